// The demo target of the README's first command, made by the installer's
// copy sequence without its dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "harness/temporary_drive.h"
#include "harness/tmux_session.h"

namespace {

using namespace tiporax::testing;
namespace fs = std::filesystem;

TEST(DemoInstall, SecondRunKeepsTheUsersDataAndRenewsTheProgram) {
  const TemporaryDrive drive = MakeTemporaryDrive();
  const std::string demo = drive.root;
  const std::string command = "'" + BinaryPath("install_demo") + "' '" + BinaryPath("medium") + "' '" + demo + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string program = demo + "/TIPORAX";
  ASSERT_EQ(ReadHostFile(program + "/Kunden/1.spi"), ReadHostFile(BinaryPath("medium") + "/1.spi"));
  EXPECT_TRUE(fs::exists(demo + "/tiporax"));
  EXPECT_TRUE(fs::exists(demo + "/TIPORAX.bat"));

  // What the user changed stays; the program and its texts come from the medium again.
  WriteHostFile(program + "/Kunden/1.spi", "user's games");
  WriteHostFile(program + "/Wettkron.ini", "7\r\n");
  WriteHostFile(program + "/TIPORAX.hlp", "old help");
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadHostFile(program + "/Kunden/1.spi"), "user's games");
  EXPECT_EQ(ReadHostFile(program + "/Wettkron.ini"), "7\r\n");
  EXPECT_EQ(ReadHostFile(program + "/TIPORAX.hlp"), ReadHostFile(BinaryPath("medium") + "/TIPORAX.hlp"));

  RemoveTemporaryDrive(drive);
}

}  // namespace

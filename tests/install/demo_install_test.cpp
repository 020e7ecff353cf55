// The demo target of the README's first command, made by the installer's
// copy sequence without its dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "harness/program_run.h"
#include "harness/tmux_session.h"

namespace {

using namespace tiporax::testing;
namespace fs = std::filesystem;

TEST(DemoInstall, SecondRunKeepsTheUsersDataAndRenewsTheProgram) {
  char pattern[] = "/tmp/tiporax-demo-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string demo = pattern;
  const std::string command = "'" + BinaryPath("install_demo") + "' '" + BinaryPath("medium") + "' '" + demo + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string program = demo + "/TIPORAX";
  ASSERT_EQ(ReadHostFile(program + "/Kunden/1.spi"), ReadHostFile(BinaryPath("medium") + "/1.spi"));
  EXPECT_TRUE(fs::exists(demo + "/tiporax"));
  EXPECT_TRUE(fs::exists(demo + "/TIPORAX.bat"));

  // What the user changed stays; the program and its texts come from the medium again.
  std::ofstream(program + "/Kunden/1.spi", std::ios::binary) << "user's games";
  std::ofstream(program + "/Wettkron.ini", std::ios::binary) << "7\r\n";
  std::ofstream(program + "/TIPORAX.hlp", std::ios::binary) << "old help";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadHostFile(program + "/Kunden/1.spi"), "user's games");
  EXPECT_EQ(ReadHostFile(program + "/Wettkron.ini"), "7\r\n");
  EXPECT_EQ(ReadHostFile(program + "/TIPORAX.hlp"), ReadHostFile(BinaryPath("medium") + "/TIPORAX.hlp"));

  std::error_code ignored;
  fs::remove_all(demo, ignored);
}

}  // namespace

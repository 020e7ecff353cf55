// TIPORAX itself in a real terminal: start, banner, a menu, Alt-X.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "harness/tmux_session.h"

namespace {

using namespace tiporax::testing;
namespace fs = std::filesystem;

TEST(TerminalFlow, StartMenuAndAltX) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  char pattern[] = "/tmp/tiporax-install-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  // The demo installation, made from this build's medium; started by its start script.
  const std::string demo = pattern;
  const std::string make = "bash '" + std::string(TIPORAX_SOURCE_DIR) + "/scripts/make_demo.sh' '" +
                           demo + "'";
  ASSERT_EQ(std::system(make.c_str()), 0);

  TmuxSession session;
  ASSERT_TRUE(StartTmux(session, demo, "'" + demo + "/tiporax'"));
  EXPECT_TRUE(WaitForPane(session, "T I P O R A X")) << CapturePane(session);
  EXPECT_TRUE(WaitForPane(session, "Weiter - Bitte eine Taste drücken"));
  SendKeys(session, "Space");
  EXPECT_TRUE(WaitForPane(session, "F10 Menü  Alt-X Ende")) << CapturePane(session);
  SendKeys(session, "M-h");
  EXPECT_TRUE(WaitForPane(session, "Hilfe Übersicht")) << CapturePane(session);
  SendKeys(session, "Escape");
  // A user pauses between keys; sent at once, Esc and Alt-X would read as Alt-Esc.
  EXPECT_TRUE(WaitForPaneWithout(session, "Hilfe Übersicht"));
  SendKeys(session, "M-x");
  EXPECT_TRUE(WaitForPane(session, "Programm beenden ?")) << CapturePane(session);
  SendKeys(session, "j");
  EXPECT_EQ(WaitForExit(session), "0");
  StopTmux(session);
  std::error_code ignored;
  fs::remove_all(pattern, ignored);
}

}  // namespace

// Each help test runs on a fresh scripted colour screen, with drive C: a new
// temporary directory whose "C:\TIPORAX" is the current directory, and the
// help started as the program starts it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "harness/console.h"
#include "harness/temporary_drive.h"
#include "harness/toolkit_start.h"
#include "help/help_context.h"
#include "help/help_index.h"
#include "help/help_window.h"
#include "platform/cell_buffer.h"
#include "platform/cp437.h"
#include "platform/dospath.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/speaker.h"
#include "ui/boxes.h"
#include "ui/colours.h"
#include "ui/frames.h"
#include "ui/screen.h"
#include "ui/screen_stack.h"
#include "ui/text_output.h"
#include "ui/window_table.h"

namespace tiporax::testing {

class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_ = MakeTemporaryDrive({"TIPORAX/Log"});
    root_ = drive_.root;
    ASSERT_EQ(platform::ChangeDirectory("C:\\TIPORAX"), 0);
    StartToolkit();
    help::InitHelp();
  }

  void TearDown() override {
    RemoveTemporaryDrive(drive_);
  }

  // Writes a file below C:\TIPORAX: UTF-8 lines with LF become code page 437
  // with CR LF, as the program's text files are.
  void WriteTextFile(const std::string& relative, std::string_view utf8Lines) const {
    std::string bytes;
    for (char c : cp437::FromUtf8(utf8Lines)) {
      if (c == '\n') bytes += '\r';
      bytes += c;
    }
    WriteRawFile(relative, bytes);
  }
  void WriteRawFile(const std::string& relative, const std::string& bytes) const {
    std::ofstream(root_ + "/TIPORAX/" + relative, std::ios::binary) << bytes;
  }
  void WriteHelpFile(std::string_view utf8Lines) const { WriteTextFile("TIPORAX.hlp", utf8Lines); }

  std::string root_;

 private:
  TemporaryDrive drive_;
};

// Runs a modal screen until the key script runs out, so that it can be
// looked at while it waits for the next key.
inline void RunUntilKeysRunOut(const std::function<void()>& screen) {
  try {
    screen();
    ADD_FAILURE() << "the screen returned before the keys ran out";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, -1);
  }
}

// `length` characters of row y from column x.
inline std::string TextAt(int x, int y, int length) {
  return RowText(y).substr(static_cast<std::size_t>(x - 1), static_cast<std::size_t>(length));
}

// Fills the whole screen with one character, so that anything a box leaves
// behind shows.
inline void FillScreen(char ch) {
  for (int y = 1; y <= platform::kScreenRows; ++y)
    platform::PutCells(1, y, std::string(platform::kScreenColumns, ch), 0x1E);
}

}  // namespace tiporax::testing

// A fresh program directory C:\TIPORAX (Kunden, Spiele, RST, Log) on a
// temporary drive C:, the headless console, and customer 1 as the current
// customer of a program state of the test's own. Helpers build the byte
// records of the customer's game files.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/game_model.h"
#include "harness/console.h"
#include "harness/temporary_drive.h"
#include "harness/toolkit_start.h"
#include "platform/dospath.h"
#include "platform/files.h"
#include "shell/program_state.h"
#include "ui/colours.h"
#include "ui/screen.h"
#include "ui/screen_stack.h"

namespace tiporax::testing {

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_ = MakeProgramDrive();
    root_ = drive_.root;
    ASSERT_EQ(platform::ChangeDirectory("C:\\TIPORAX"), 0);
    StartToolkit(true);
    state_ = std::make_unique<shell::ProgramState>();
    state().settings.programDirectory = "C:\\TIPORAX";
    state().settings.priceTip = 1;
    state().customerName = "MEIER";
    state().customerNumber = "1";
    SetGame(4);
  }

  void TearDown() override {
    while (ui::GeneralStack().count > 0) ui::PopScreen();
    RemoveTemporaryDrive(drive_);
  }

  shell::ProgramState& state() { return *state_; }

  void SetGame(int number) {
    state().gameNumber = static_cast<std::uint8_t>(number);
    state().gameNumberText = std::to_string(number);
  }

  // Files below C:\TIPORAX, host side ("Kunden/1.spi").
  std::string Host(const std::string& relative) const { return root_ + "/TIPORAX/" + relative; }
  void Write(const std::string& relative, const std::string& bytes) const {
    std::ofstream(Host(relative), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(Host(relative), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(Host(relative)); }
  // Every file of the customer directory with its bytes, to show that nothing changed.
  std::string KundenSnapshot() const {
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(Host("Kunden")))
      all += entry.path().filename().string() + "=" + Read("Kunden/" + entry.path().filename().string()) + ";";
    return all;
  }

  std::string root_;

 private:
  std::unique_ptr<shell::ProgramState> state_;
  TemporaryDrive drive_;
};

// A selection from text, three characters a match ("1X ", "12X", ...): '1',
// '2', 'X' or blank for GT, AT, ÜT. Missing matches stay empty.
inline game::MatchSelection Selection(const std::array<const char*, 12>& matches) {
  game::MatchSelection s;
  for (int m = 1; m <= 12; ++m) {
    const char* text = matches[m - 1];
    for (int c = 0; c < 3 && text != nullptr && text[c] != '\0'; ++c)
      s.at(m, c) = text[c] == '1' ? 1 : text[c] == '2' ? 2 : text[c] == 'X' ? 3 : 0;
  }
  return s;
}

// The same pattern for all twelve matches.
inline game::MatchSelection Uniform(const char* match) {
  std::array<const char*, 12> all;
  all.fill(match);
  return Selection(all);
}

// The 250-byte in-use table with the given numbers marked.
inline std::string Table(std::initializer_list<int> used) {
  std::string table(250, '\0');
  for (int n : used) table[n] = 1;
  return table;
}

inline std::string Record(int number, const game::MatchSelection& selection,
                          const std::string& raster = "") {
  std::string record(45, '\0');
  record[0] = static_cast<char>(number);
  for (int i = 0; i < 36; ++i) record[1 + i] = static_cast<char>(selection.bytes[i]);
  for (std::size_t i = 0; i < raster.size() && i < 8; ++i) record[37 + i] = raster[i];
  return record;
}

// A filter record whose block has `marker` in its first byte and the given
// filter flag bytes set.
inline std::string FilterRecord(int number, std::uint8_t marker, std::initializer_list<int> flags) {
  game::FilterBlock block;
  block.bytes[0] = marker;
  for (int f : flags) block.flag(f) = 1;
  std::string record(1, static_cast<char>(number));
  record.append(reinterpret_cast<const char*>(block.bytes.data()), block.bytes.size());
  return record;
}

// Tip rows all of one outcome code.
inline std::string TipRows(int rows, std::uint8_t code = 1) {
  return std::string(static_cast<std::size_t>(rows) * 12, static_cast<char>(code));
}

}  // namespace tiporax::testing

// The program directory C:\TIPORAX on a temporary drive, and the tips and
// rounds the results tests build their files from.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/temporary_drive.h"
#include "results/results_file.h"
#include "results/tip_bits.h"

namespace tiporax::testing {

class ResultsDirectory : public ::testing::Test {
 protected:
  void SetUp() override { drive_ = MakeProgramDrive(); }
  void TearDown() override { RemoveTemporaryDrive(drive_); }
  std::string Host(const std::string& relative) const { return drive_.root + "/TIPORAX/" + relative; }
  void Write(const std::string& relative, const std::string& bytes) { WriteHostFile(Host(relative), bytes); }
  std::string Read(const std::string& relative) const { return ReadHostFile(Host(relative)); }
  bool Exists(const std::string& relative) const { return HostFileExists(Host(relative)); }
  static constexpr const char* kDir = "C:\\TIPORAX";
  TemporaryDrive drive_;
};

// Tips as typed: "1", "2" and "X" for the outcomes, anything else as its
// byte (so "0" is an empty match).
inline std::string Tip(std::string_view typed) {
  std::string row;
  for (char c : typed) row += static_cast<char>(c == '1' ? 1 : c == '2' ? 2 : c == 'X' ? 3 : c - '0');
  return row;
}

inline results::RoundOutcomes Outcomes(std::string_view typed) {
  const std::string row = Tip(typed);
  results::RoundOutcomes out{};
  for (int k = 0; k < 12; ++k) out[k] = static_cast<std::uint8_t>(row[k]);
  return out;
}

inline results::RoundResult Round(int round, int year, std::string_view typed, int q12 = 0,
                                  int q11 = 0, int q10 = 0) {
  results::RoundResult r;
  r.round = round;
  r.year = year;
  const std::string row = Tip(typed);
  for (int k = 0; k < 12; ++k) r.results[k] = row[k];
  r.quota12 = q12;
  r.quota11 = q11;
  r.quota10 = q10;
  return r;
}

inline std::string RoundBytes(const results::RoundResult& r) {
  unsigned char record[results::kRoundRecordBytes];
  results::EncodeRound(r, record);
  return std::string(reinterpret_cast<const char*>(record), sizeof record);
}

// The nine rows of the ternary Hamming code over matches 1 to 4, with eight
// bankers "1" behind: every result of the four matches is a code word or one
// match away from exactly one.
inline std::vector<std::string> HammingRows() {
  const char symbol[3] = {'1', 'X', '2'};
  std::vector<std::string> rows;
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      const int word[4] = {a, b, (a + b) % 3, (a + 2 * b) % 3};
      std::string row;
      for (int v : word) row += symbol[v];
      rows.push_back(row + "11111111");
    }
  return rows;
}

}  // namespace tiporax::testing

#include "results/results_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tiporax::results {
namespace {

TEST(ResultsFile, RecordsRoundTripLittleEndianAndAShortTailIsIgnored) {
  RoundResult round;
  round.round = 12;
  round.year = 94;
  round.results = {1, 2, 3, 1, 1, 1, 2, 2, 2, 3, 3, 0};
  round.quota12 = 250000;
  round.quota11 = -1;
  round.joker = 7;
  unsigned char record[kRoundRecordBytes];
  EncodeRound(round, record);
  EXPECT_EQ(record[0], 12);
  EXPECT_EQ(record[4], 94);
  EXPECT_EQ(record[60] | record[61] << 8 | record[62] << 16, 250000);
  EXPECT_EQ(record[68], 0xFF);
  EXPECT_EQ(record[71], 0xFF);

  const auto dir = std::filesystem::temp_directory_path() / "results_file_test";
  std::filesystem::create_directories(dir);
  {
    std::ofstream out(dir / "TOTOerg.vgl", std::ios::binary);
    out.write(reinterpret_cast<const char*>(record), kRoundRecordBytes);
    out.write(reinterpret_cast<const char*>(record), 10);  // torn tail
  }
  std::vector<RoundResult> rounds;
  ASSERT_EQ(ReadAllRounds(ResultsFilePath(dir.string()), rounds), 0);
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds[0].round, 12);
  EXPECT_EQ(rounds[0].results[9], 3);
  EXPECT_EQ(rounds[0].quota12, 250000);
  EXPECT_EQ(rounds[0].quota11, -1);
  EXPECT_EQ(rounds[0].joker, 7);
  std::filesystem::remove(dir / "TOTOerg.vgl");
  EXPECT_EQ(ReadAllRounds(ResultsFilePath(dir.string()), rounds), 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tiporax::results

// The sample raster data/RST/Test1.4_4 for four two-way and four three-way
// matches: the nine words of the ternary Hamming code of length 4 for the
// three-way matches, each with all 16 columns of the two-way matches, 144
// rows instead of 1 296. The file is made by the first test below (run it
// with TIPORAX_WRITE_SAMPLE_RASTER=1 to write it anew); the second proves
// over all 1 296 outcomes what its help topic promises.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

#include "raster/raster_store.h"

namespace tiporax::raster {
namespace {

constexpr int kTwoWay = 4;
constexpr int kThreeWay = 4;
constexpr int kWidth = kTwoWay + kThreeWay;

const std::string kSamplePath = std::string(TIPORAX_SOURCE_DIR) + "/data/RST/Test1.4_4";

// The code words x, y, x + y, x + 2y (mod 3): any two differ in at least
// three places, and every word of length 4 is at most one place away from
// exactly one of them.
std::array<std::array<int, kThreeWay>, 9> TernaryHammingCode() {
  std::array<std::array<int, kThreeWay>, 9> words{};
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) words[x * 3 + y] = {x, y, (x + y) % 3, (x + 2 * y) % 3};
  return words;
}

// Rows of symbols 1 (GT), 2 (AT), 3 (ÜT): the two-way bytes first.
std::string SampleRows() {
  std::string rows;
  for (const auto& word : TernaryHammingCode()) {
    for (int column = 0; column < 16; ++column) {
      for (int k = 0; k < kTwoWay; ++k) rows += static_cast<char>(1 + ((column >> (3 - k)) & 1));
      for (int k = 0; k < kThreeWay; ++k) rows += static_cast<char>(1 + word[k]);
    }
  }
  return rows;
}

TEST(SampleRaster, ShippedFileIsTheHammingCodeTimesTheFullTwoWaySystem) {
  if (std::getenv("TIPORAX_WRITE_SAMPLE_RASTER") != nullptr) {
    ASSERT_EQ(WriteRasterFile(kSamplePath, SampleRows()), 0);
  }
  std::string rows;
  ASSERT_EQ(ReadRasterFile(kSamplePath, rows), 0);
  EXPECT_EQ(rows.size(), 144u * kWidth);
  EXPECT_EQ(rows, SampleRows());
  int a = 0, b = 0;
  ASSERT_TRUE(ParseRasterExtension("Test1.4_4", a, b));
  EXPECT_EQ(a + b, kWidth);
}

// Every outcome inside the system (bankers right, each result among the
// tipped columns), scored against every row of the shipped file: the counts
// of rows with 12, 11 and 10 right, and how many outcomes give each count.
TEST(SampleRaster, GivesAtLeastOneElevenForEveryOutcomeInsideTheSystem) {
  std::string rows;
  ASSERT_EQ(ReadRasterFile(kSamplePath, rows), 0);
  ASSERT_EQ(rows.size() % kWidth, 0u);
  std::map<std::tuple<int, int, int>, int> outcomesByWins;
  int outcomes = 0;
  for (int twoWay = 0; twoWay < 16; ++twoWay) {
    for (int threeWay = 0; threeWay < 81; ++threeWay) {
      std::array<int, kWidth> outcome{};
      for (int k = 0; k < kTwoWay; ++k) outcome[k] = 1 + ((twoWay >> k) & 1);
      for (int k = 0, rest = threeWay; k < kThreeWay; ++k, rest /= 3) outcome[kTwoWay + k] = 1 + rest % 3;
      std::array<int, 13> rowsWithRight{};
      for (std::size_t r = 0; r < rows.size(); r += kWidth) {
        int right = 12 - kWidth;  // the bankers
        for (int k = 0; k < kWidth; ++k) right += rows[r + k] == outcome[k] ? 1 : 0;
        ++rowsWithRight[right];
      }
      ++outcomesByWins[{rowsWithRight[12], rowsWithRight[11], rowsWithRight[10]}];
      ++outcomes;
    }
  }
  EXPECT_EQ(outcomes, 1296);
  // One outcome in nine hits a row: 1 twelve, 4 elevens, 6 tens; every
  // other one: 1 eleven, 7 tens. Never less than one eleven.
  const std::map<std::tuple<int, int, int>, int> expected = {{{1, 4, 6}, 144}, {{0, 1, 7}, 1152}};
  EXPECT_EQ(outcomesByWins, expected);
}

}  // namespace
}  // namespace tiporax::raster

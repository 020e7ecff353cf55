#include "raster/search/reduction_seed.h"

#include <gtest/gtest.h>

#include <set>

#include "raster/search/covering_search.h"
#include "raster/search/reduction_tips.h"
#include "raster/search/search_random.h"
#include "raster/search/target_cover.h"
#include "raster/search/target_set.h"

namespace tiporax::raster {
namespace {

constexpr int kOpen = 7;
constexpr int kBankers = kTipMatches - kOpen;

// Seven three-way matches after five bankers "1"; a tip is dropped when
// its first open matches are all "2" (a filter's cut on a corner of the
// system), or at random with the given share.
std::vector<std::uint32_t> DenseSystem(int droppedPercent, std::uint64_t seed) {
  std::uint64_t random = seed;
  std::vector<std::uint32_t> tips;
  for (std::int32_t x = 0; x < 2187; ++x) {
    std::uint32_t digits = 0;
    int twos = 0;
    for (int k = 0, y = x; k < kOpen; ++k, y /= 3) {
      digits |= static_cast<std::uint32_t>(y % 3) << (2 * (kBankers + k));
      twos += (y % 3 == 2 && k < 3) ? 1 : 0;
    }
    if (twos == 3 || RandomBelow(random, 100) < droppedPercent) continue;
    tips.push_back(digits);
  }
  return tips;
}

std::vector<std::uint32_t> DigitsOf(const TargetSet& set, const std::vector<std::int32_t>& targets) {
  std::vector<std::uint32_t> digits;
  for (const std::int32_t t : targets) digits.push_back(set.digits[static_cast<std::size_t>(t)]);
  return digits;
}

// The whole system's raster as tips after the bankers.
std::vector<std::uint32_t> SystemRaster(int radius) {
  CoverSearch search;
  StartCoverSearch(search, 0, kOpen, radius, 7);
  ContinueCoverSearch(search, 20000);

  std::vector<std::uint32_t> raster;
  for (const std::int32_t row : search.best)
    raster.push_back(search.space.digits[static_cast<std::size_t>(row)] << (2 * kBankers));
  return raster;
}

// The start covers every tip of the set by the plain count, with tips of
// the set only, and on a set that keeps most of its system it needs fewer
// tips than the greedy cover.
TEST(ReductionSeed, TheSystemsRasterGivesAFullCoverBelowTheGreedy) {
  for (const int radius : {1, 2}) {
    const std::vector<std::uint32_t> raster = SystemRaster(radius);
    for (const int dropped : {0, 10}) {
      const std::vector<std::uint32_t> tips = DenseSystem(dropped, 3);
      const TargetSet set = MakeTargetSet(tips, radius);
      ASSERT_TRUE(SeedsFromSystemRaster(set, 0));
      EXPECT_FALSE(SeedsFromSystemRaster(set, 10)) << "a limit takes no start";
      const std::vector<std::int32_t> cover = CoverFromSystemRaster(set, raster, 16, 5);
      ASSERT_FALSE(cover.empty());
      EXPECT_EQ(std::set<std::int32_t>(cover.begin(), cover.end()).size(), cover.size());
      EXPECT_EQ(PlainUncovered(tips, DigitsOf(set, cover), radius), 0) << radius << " " << dropped;
      const std::size_t greedy = GreedyTargetCover(set, 1).size();
      // Scattered holes cost the raster's evenness; a cut corner does not.
      if (dropped == 0) {
        EXPECT_LT(cover.size(), greedy) << cover.size() << " of greedy " << greedy;
      }
    }
  }
}

TEST(ReductionSeed, ThinSetsAndWholeSystemsGoWithoutTheStart) {
  const std::vector<std::uint32_t> whole = DenseSystem(0, 1);
  std::vector<std::uint32_t> full;
  for (std::int32_t x = 0; x < 81; ++x) {
    std::uint32_t digits = 0;
    for (int k = 0, y = x; k < 4; ++k, y /= 3) digits |= static_cast<std::uint32_t>(y % 3) << (2 * k);
    full.push_back(digits);
  }
  EXPECT_FALSE(SeedsFromSystemRaster(MakeTargetSet(full, 1), 0));
  EXPECT_FALSE(SeedsFromSystemRaster(MakeTargetSet(DenseSystem(60, 2), 1), 0));
  EXPECT_TRUE(SeedsFromSystemRaster(MakeTargetSet(whole, 1), 0));
}

// The greedy goes on from tips already chosen: they stay, and what they
// leave gets covered.
TEST(ReductionSeed, TheGreedyCompletesAChoice) {
  const std::vector<std::uint32_t> tips = DenseSystem(30, 9);
  const TargetSet set = MakeTargetSet(tips, 1);
  const std::vector<std::int32_t> start = {0, 5, 17, 40};
  const std::vector<std::int32_t> completed = GreedyCompletion(set, start, 2);
  ASSERT_GE(completed.size(), start.size());
  EXPECT_TRUE(std::equal(start.begin(), start.end(), completed.begin()));
  EXPECT_EQ(PlainUncovered(tips, DigitsOf(set, completed), 1), 0);
  // Nothing chosen: the plain greedy.
  EXPECT_EQ(GreedyCompletion(set, {}, 4), GreedyTargetCover(set, 4));
}

}  // namespace
}  // namespace tiporax::raster

#include "raster/search/reduction_seed.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "raster/search/search_random.h"
#include "raster/search/target_cover.h"

namespace tiporax::raster {

namespace {

// The renamings with the fewest tips by estimate that are completed.
constexpr std::size_t kCompletedRenamings = 3;

// Per match the outcome each outcome becomes.
struct Renaming {
  std::uint32_t value[kTipMatches][4];
};

Renaming MakeRenaming(const TargetSet& set, std::uint64_t& random, bool identity) {
  Renaming renaming{};
  for (int m = 0; m < kTipMatches; ++m) {
    std::uint32_t values[3];
    int count = 0;
    for (std::uint32_t v = 0; v < 4; ++v) {
      renaming.value[m][v] = v;
      if (v < 3 && (set.valuesOfMatch[m] & (1u << v)) != 0) values[count++] = v;
    }
    std::uint32_t shuffled[3] = {values[0], values[1], values[2]};
    if (!identity)
      for (int i = count - 1; i > 0; --i) std::swap(shuffled[i], shuffled[RandomBelow(random, i + 1)]);
    for (int i = 0; i < count; ++i) renaming.value[m][values[i]] = shuffled[i];
  }
  return renaming;
}

std::uint32_t Renamed(const Renaming& renaming, std::uint32_t tip) {
  std::uint32_t renamed = 0;
  for (int m = 0; m < kTipMatches; ++m) renamed |= renaming.value[m][(tip >> (2 * m)) & 3u] << (2 * m);
  return renamed;
}

// The raster's rows the set keeps after the renaming.
std::vector<std::int32_t> KeptRows(const TargetSet& set, const std::vector<std::uint32_t>& raster,
                                   const Renaming& renaming) {
  std::vector<std::int32_t> kept;
  for (const std::uint32_t row : raster) {
    const std::int32_t place = set.placeOf[static_cast<std::size_t>(SpaceIndexOf(Renamed(renaming, row)))];
    if (place >= 0) kept.push_back(place);
  }
  return kept;
}

std::int32_t CoveredBy(const TargetSet& set, const std::vector<std::int32_t>& chosen, std::vector<std::int32_t>& stamp,
                       std::int32_t mark, std::vector<std::int32_t>& buffer) {
  std::int32_t covered = 0;
  const std::int32_t* near = nullptr;
  for (const std::int32_t c : chosen) {
    const std::int32_t n = NearTargets(set, c, buffer, near);
    for (std::int32_t i = 0; i < n; ++i) {
      std::int32_t& seen = stamp[static_cast<std::size_t>(near[i])];
      if (seen == mark) continue;
      seen = mark;
      ++covered;
    }
  }
  return covered;
}

}  // namespace

bool SeedsFromSystemRaster(const TargetSet& set, std::int32_t limit) {
  if (set.fullProduct || limit != 0 || set.digits.empty()) return false;
  double system = 1;
  int open = 0;
  for (const std::uint32_t values : set.valuesOfMatch) {
    system *= std::popcount(values);
    open += std::popcount(values) > 1 ? 1 : 0;
  }
  return open >= 2 && static_cast<double>(set.digits.size()) >= kSeedShareOfSystem * system;
}

std::vector<std::int32_t> CoverFromSystemRaster(const TargetSet& set, const std::vector<std::uint32_t>& raster,
                                                int renamings, std::uint64_t seed) {
  const std::int32_t count = TargetCount(set);
  if (count == 0 || raster.empty()) return {};
  std::vector<std::int32_t> stamp(static_cast<std::size_t>(count), -1);
  std::vector<std::int32_t> buffer;
  // An uncovered tip costs about one tip per this many (the greedy's rate).
  const double perTip = std::max(2.0, set.largestNear / 6.0);
  std::vector<std::pair<double, std::vector<std::int32_t>>> tried;
  std::uint64_t random = seed;
  for (int r = 0; r < std::max(1, renamings); ++r) {
    std::vector<std::int32_t> kept = KeptRows(set, raster, MakeRenaming(set, random, r == 0));
    const std::int32_t uncovered = count - CoveredBy(set, kept, stamp, r, buffer);
    tried.emplace_back(static_cast<double>(kept.size()) + uncovered / perTip, std::move(kept));
  }
  std::sort(tried.begin(), tried.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::int32_t> best;
  for (std::size_t i = 0; i < std::min(kCompletedRenamings, tried.size()); ++i) {
    std::vector<std::int32_t> cover = GreedyCompletion(set, std::move(tried[i].second), NextRandom(random));
    if (best.empty() || cover.size() < best.size()) best = std::move(cover);
  }
  return best;
}

}  // namespace tiporax::raster

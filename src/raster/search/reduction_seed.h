// A start for the reduction of a set that keeps much of its whole system:
// a raster of the whole system covers every tip of the set, and those of
// its rows that the set keeps cover most of them, lying as evenly as a good
// raster's rows do. Renaming the outcomes of a match keeps the raster a
// raster of the system but moves other rows into the set; the best of
// several renamings is taken, and the tips it leaves uncovered get tips of
// their own, greedily.
#pragma once

#include <cstdint>
#include <vector>

#include "raster/search/target_set.h"

namespace tiporax::raster {

// Tips of the set's share of its system below this go without the start:
// the rows the set keeps would cover too little of it.
inline constexpr double kSeedShareOfSystem = 0.5;

// Whether a start from the system's raster is worth its search.
bool SeedsFromSystemRaster(const TargetSet& set, std::int32_t limit);

// A cover of the set from the rows of a raster of its whole system (packed
// digits, the bankers' values included), trying `renamings` renamings.
std::vector<std::int32_t> CoverFromSystemRaster(const TargetSet& set, const std::vector<std::uint32_t>& raster,
                                                int renamings, std::uint64_t seed);

}  // namespace tiporax::raster

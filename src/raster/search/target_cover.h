// The covering search on a set of tips rather than on a whole space of
// outcomes: choose tips of the set so that every tip of the set lies within
// the radius of a chosen one. A greedy cover first, then a local search at
// one tip fewer than the best: each step takes out the chosen tip whose loss
// weighs least and brings in, for an uncovered target picked at random, the
// tip near it whose gain weighs most; targets that stay uncovered gain
// weight step by step, so the search leaves the places it keeps failing at.
// A tip taken out comes back only once something near it has changed.
//
// With a limit on the tips and no cover within it, the search stays at the
// limit and keeps the choice that leaves the fewest targets uncovered.
//
// The search runs in slices of steps, so the caller can watch the clock and
// stop at any time with `best` (or `bestPartial`).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "raster/search/target_set.h"

namespace tiporax::raster {

struct TargetCover {
  const TargetSet* set = nullptr;
  std::int32_t limit = 0;               // at most this many tips; 0: no limit
  std::vector<std::int32_t> chosen;     // the tips being moved
  std::vector<std::int32_t> chosenAt;   // per target its place in `chosen`, or -1
  std::vector<std::int32_t> cover;      // chosen tips within the radius, per target
  // Per target the sum of the chosen tips within the radius: with one of
  // them left it names that one without a look at the neighbours.
  std::vector<std::int64_t> coverSum;
  std::vector<std::int64_t> weight;     // per target
  std::vector<std::int64_t> score;      // gain of bringing a tip in, or minus its loss
  std::vector<std::int64_t> changedAt;  // step of a tip's last move
  std::vector<char> mayReturn;          // something near changed since it left
  // The chosen tips as a heap, the least loss on top (ties: the older).
  std::vector<std::int32_t> heap;
  std::vector<std::int32_t> heapAt;     // per target its place in `heap`, or -1
  std::vector<std::int32_t> uncovered;
  std::vector<std::int32_t> uncoveredAt;
  std::vector<std::int32_t> best;       // the smallest cover found
  std::vector<std::int32_t> bestPartial;  // with a limit: the fewest uncovered so far
  std::int32_t bestPartialUncovered = 0;
  std::int32_t lowerBound = 1;
  std::int32_t lastAdded = -1;
  std::int64_t steps = 0;
  std::uint64_t random = 0;
  bool finished = false;                // best reached the lower bound
  std::vector<std::int32_t> bufferA;    // neighbour lists built on the fly
  std::vector<std::int32_t> bufferB;
  std::vector<std::int32_t> swapIns;    // a step's tips to bring in
  std::vector<std::pair<std::int32_t, std::int64_t>> overlapOf;  // chosen tip, weight it keeps
};

// The greedy cover of the whole set (again and again the tip that covers the
// most targets not yet covered); with a limit only its first `limit` tips
// when it needs more. Ties are broken by `seed`.
std::vector<std::int32_t> GreedyTargetCover(const TargetSet& set, std::uint64_t seed);
// The same from tips already chosen: the greedy covers what they leave.
std::vector<std::int32_t> GreedyCompletion(const TargetSet& set, std::vector<std::int32_t> chosen,
                                           std::uint64_t seed);

// Prepares the search from the greedy cover; `lowerBound` from TargetLowerBound.
void StartTargetCover(TargetCover& search, const TargetSet& set, std::int32_t limit,
                      std::int32_t lowerBound, std::uint64_t seed);
void ContinueTargetCover(TargetCover& search, std::int64_t steps);
// A cover found elsewhere, taken when smaller than the best; a partial
// choice at the limit when it leaves fewer uncovered.
void AdoptTargetCover(TargetCover& search, std::vector<std::int32_t> cover);
void AdoptTargetPartial(TargetCover& search, std::vector<std::int32_t> chosen, std::int32_t uncovered);

// Whether the search has a cover within its limit.
bool HasCoverWithinLimit(const TargetCover& search);

}  // namespace tiporax::raster

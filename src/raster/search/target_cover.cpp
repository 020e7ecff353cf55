#include "raster/search/target_cover.h"

#include <algorithm>
#include <span>

#include "raster/search/search_random.h"
#include "raster/search/uncovered_list.h"

namespace tiporax::raster {

namespace {

// Above this many uncovered targets a step weighs a sample of them.
constexpr std::size_t kWeighedPerStep = 96;
// Tips near the target weighed for a swap, those with the best gain.
constexpr std::size_t kSwapCandidates = 12;

std::int32_t Near(TargetCover& search, std::int32_t t, std::vector<std::int32_t>& buffer,
                  const std::int32_t*& out) {
  return NearTargets(*search.set, t, buffer, out);
}

// The chosen tip within the radius of target e when exactly one is.
std::int32_t LoneChosenNear(const TargetCover& search, std::int32_t e) {
  return static_cast<std::int32_t>(search.coverSum[static_cast<std::size_t>(e)]);
}

bool Better(const TargetCover& search, std::int32_t x, std::int32_t y) {
  const std::int64_t sx = search.score[static_cast<std::size_t>(x)];
  const std::int64_t sy = search.score[static_cast<std::size_t>(y)];
  if (sx != sy) return sx > sy;
  return search.changedAt[static_cast<std::size_t>(x)] < search.changedAt[static_cast<std::size_t>(y)];
}

void PlaceInHeap(TargetCover& search, std::size_t at, std::int32_t tip) {
  search.heap[at] = tip;
  search.heapAt[static_cast<std::size_t>(tip)] = static_cast<std::int32_t>(at);
}

void SiftUp(TargetCover& search, std::size_t at) {
  const std::int32_t tip = search.heap[at];
  while (at > 0) {
    const std::size_t parent = (at - 1) / 2;
    if (!Better(search, tip, search.heap[parent])) break;
    PlaceInHeap(search, at, search.heap[parent]);
    at = parent;
  }
  PlaceInHeap(search, at, tip);
}

void SiftDown(TargetCover& search, std::size_t at) {
  const std::int32_t tip = search.heap[at];
  const std::size_t size = search.heap.size();
  while (true) {
    std::size_t child = 2 * at + 1;
    if (child >= size) break;
    if (child + 1 < size && Better(search, search.heap[child + 1], search.heap[child])) ++child;
    if (!Better(search, search.heap[child], tip)) break;
    PlaceInHeap(search, at, search.heap[child]);
    at = child;
  }
  PlaceInHeap(search, at, tip);
}

void PushHeap(TargetCover& search, std::int32_t tip) {
  search.heap.push_back(tip);
  SiftUp(search, search.heap.size() - 1);
}

void PopFromHeap(TargetCover& search, std::int32_t tip) {
  const auto at = static_cast<std::size_t>(search.heapAt[static_cast<std::size_t>(tip)]);
  search.heapAt[static_cast<std::size_t>(tip)] = -1;
  const std::int32_t last = search.heap.back();
  search.heap.pop_back();
  if (last == tip) return;
  PlaceInHeap(search, at, last);
  SiftUp(search, at);
  SiftDown(search, static_cast<std::size_t>(search.heapAt[static_cast<std::size_t>(last)]));
}

// A chosen tip's score changed by `delta`.
void ChangeChosenScore(TargetCover& search, std::int32_t tip, std::int64_t delta) {
  search.score[static_cast<std::size_t>(tip)] += delta;
  const auto at = static_cast<std::size_t>(search.heapAt[static_cast<std::size_t>(tip)]);
  if (delta > 0)
    SiftUp(search, at);
  else
    SiftDown(search, at);
}

void Add(TargetCover& search, std::int32_t c) {
  search.chosenAt[static_cast<std::size_t>(c)] = static_cast<std::int32_t>(search.chosen.size());
  search.chosen.push_back(c);
  search.changedAt[static_cast<std::size_t>(c)] = search.steps;
  const std::int32_t* nearC = nullptr;
  const std::int32_t n = Near(search, c, search.bufferA, nearC);
  // The list stays valid: every inner look goes through the other buffer.
  const std::span<const std::int32_t> around(nearC, static_cast<std::size_t>(n));
  std::int64_t own = 0;
  for (const std::int32_t e : around) {
    const auto ei = static_cast<std::size_t>(e);
    const std::int32_t now = ++search.cover[ei];
    search.coverSum[ei] += c;
    if (now == 1) {
      MarkCovered(search.uncovered, search.uncoveredAt, e);
      const std::int32_t* near = nullptr;
      const std::int32_t m = Near(search, e, search.bufferB, near);
      for (std::int32_t i = 0; i < m; ++i) {
        if (near[i] == c) continue;
        search.score[static_cast<std::size_t>(near[i])] -= search.weight[ei];
        search.mayReturn[static_cast<std::size_t>(near[i])] = 1;
      }
      own -= search.weight[ei];
    } else if (now == 2) {
      ChangeChosenScore(search, static_cast<std::int32_t>(search.coverSum[ei] - c), search.weight[ei]);
    }
  }
  search.score[static_cast<std::size_t>(c)] = own;
  PushHeap(search, c);
}

void Remove(TargetCover& search, std::int32_t c) {
  const auto at = static_cast<std::size_t>(search.chosenAt[static_cast<std::size_t>(c)]);
  const std::int32_t last = search.chosen.back();
  search.chosen[at] = last;
  search.chosenAt[static_cast<std::size_t>(last)] = static_cast<std::int32_t>(at);
  search.chosen.pop_back();
  search.chosenAt[static_cast<std::size_t>(c)] = -1;
  search.changedAt[static_cast<std::size_t>(c)] = search.steps;
  PopFromHeap(search, c);
  const std::int32_t* nearC = nullptr;
  const std::int32_t n = Near(search, c, search.bufferA, nearC);
  // The list stays valid: every inner look goes through the other buffer.
  const std::span<const std::int32_t> around(nearC, static_cast<std::size_t>(n));
  std::int64_t own = 0;
  for (const std::int32_t e : around) {
    const auto ei = static_cast<std::size_t>(e);
    const std::int32_t now = --search.cover[ei];
    search.coverSum[ei] -= c;
    if (now == 0) {
      MarkUncovered(search.uncovered, search.uncoveredAt, e);
      const std::int32_t* near = nullptr;
      const std::int32_t m = Near(search, e, search.bufferB, near);
      for (std::int32_t i = 0; i < m; ++i) {
        if (near[i] == c) continue;
        search.score[static_cast<std::size_t>(near[i])] += search.weight[ei];
        search.mayReturn[static_cast<std::size_t>(near[i])] = 1;
      }
      own += search.weight[ei];
    } else if (now == 1) {
      ChangeChosenScore(search, LoneChosenNear(search, e), -search.weight[ei]);
    }
  }
  search.score[static_cast<std::size_t>(c)] = own;
  search.mayReturn[static_cast<std::size_t>(c)] = 0;
}

// Counts and scores from scratch for a list of chosen tips; weights stay.
void SetChosen(TargetCover& search, const std::vector<std::int32_t>& chosen) {
  const std::int32_t count = TargetCount(*search.set);
  for (const std::int32_t c : search.chosen) search.chosenAt[static_cast<std::size_t>(c)] = -1;
  search.chosen.clear();
  std::fill(search.cover.begin(), search.cover.end(), 0);
  std::fill(search.coverSum.begin(), search.coverSum.end(), 0);
  for (const std::int32_t c : chosen) {
    search.chosenAt[static_cast<std::size_t>(c)] = static_cast<std::int32_t>(search.chosen.size());
    search.chosen.push_back(c);
    const std::int32_t* near = nullptr;
    const std::int32_t n = Near(search, c, search.bufferA, near);
    for (std::int32_t i = 0; i < n; ++i) {
      ++search.cover[static_cast<std::size_t>(near[i])];
      search.coverSum[static_cast<std::size_t>(near[i])] += c;
    }
  }
  search.uncovered.clear();
  std::fill(search.uncoveredAt.begin(), search.uncoveredAt.end(), -1);
  for (std::int32_t e = 0; e < count; ++e)
    if (search.cover[static_cast<std::size_t>(e)] == 0) MarkUncovered(search.uncovered, search.uncoveredAt, e);
  for (std::int32_t c = 0; c < count; ++c) {
    const bool in = search.chosenAt[static_cast<std::size_t>(c)] >= 0;
    const std::int32_t* near = nullptr;
    const std::int32_t n = Near(search, c, search.bufferA, near);
    std::int64_t score = 0;
    for (std::int32_t i = 0; i < n; ++i) {
      const auto e = static_cast<std::size_t>(near[i]);
      if (in && search.cover[e] == 1) score -= search.weight[e];
      if (!in && search.cover[e] == 0) score += search.weight[e];
    }
    search.score[static_cast<std::size_t>(c)] = score;
  }
  std::fill(search.mayReturn.begin(), search.mayReturn.end(), 1);
  search.lastAdded = -1;
  for (const std::int32_t c : search.heap) search.heapAt[static_cast<std::size_t>(c)] = -1;
  search.heap.clear();
  for (const std::int32_t c : search.chosen) PushHeap(search, c);
}

// The chosen tips with the least loss, best first, not the one just brought
// in: the heap's top and what lies below it.
void TopChosen(TargetCover& search, std::int32_t* top, int wanted) {
  for (int k = 0; k < wanted; ++k) top[k] = -1;
  // The best few of a heap lie within its first levels.
  const std::size_t looks = std::min<std::size_t>(search.heap.size(), 7);
  for (std::size_t i = 0; i < looks; ++i) {
    std::int32_t c = search.heap[i];
    if (c == search.lastAdded && search.heap.size() > 1) continue;
    for (int k = 0; k < wanted && c >= 0; ++k)
      if (top[k] < 0 || Better(search, c, top[k])) std::swap(c, top[k]);
  }
}

std::int32_t TipToTakeOut(TargetCover& search) {
  std::int32_t top[1];
  TopChosen(search, top, 1);
  return top[0] < 0 ? search.chosen.front() : top[0];
}

void RaiseWeights(TargetCover& search) {
  const std::size_t count = search.uncovered.size();
  const std::size_t raised = std::min(count, kWeighedPerStep);
  // A sample stands for all: each uncovered target gains one a step, on the average.
  const auto by = static_cast<std::int64_t>((count + kWeighedPerStep - 1) / kWeighedPerStep);
  for (std::size_t k = 0; k < raised; ++k) {
    const std::int32_t e = search.uncovered[count <= kWeighedPerStep
                                                ? k
                                                : static_cast<std::size_t>(RandomBelow(
                                                      search.random, static_cast<std::int32_t>(count)))];
    search.weight[static_cast<std::size_t>(e)] += by;
    const std::int32_t* near = nullptr;
    const std::int32_t n = Near(search, e, search.bufferA, near);
    for (std::int32_t i = 0; i < n; ++i) search.score[static_cast<std::size_t>(near[i])] += by;
  }
}

void KeepPartial(TargetCover& search) {
  if (search.limit == 0 || HasCoverWithinLimit(search)) return;
  if (static_cast<std::int32_t>(search.chosen.size()) != search.limit) return;
  const auto left = static_cast<std::int32_t>(search.uncovered.size());
  if (left < search.bestPartialUncovered) {
    search.bestPartialUncovered = left;
    search.bestPartial = search.chosen;
  }
}

// A swap for an uncovered target at random: a tip near it comes in, a chosen
// tip goes out, the pair with the best weighted gain. A chosen tip whose
// lone targets the new tip also covers loses less, so those are counted
// exactly; for the others their score is their loss.
void Step(TargetCover& search) {
  const std::int32_t target = search.uncovered[static_cast<std::size_t>(
      RandomBelow(search.random, static_cast<std::int32_t>(search.uncovered.size())))];
  const std::int32_t* near = nullptr;
  const std::int32_t n = Near(search, target, search.bufferA, near);
  std::vector<std::int32_t>& ins = search.swapIns;
  ins.clear();
  for (std::int32_t i = 0; i < n; ++i)
    if (search.mayReturn[static_cast<std::size_t>(near[i])]) ins.push_back(near[i]);
  if (ins.empty()) ins.assign(near, near + n);
  if (ins.size() > kSwapCandidates) {
    std::partial_sort(ins.begin(), ins.begin() + kSwapCandidates, ins.end(),
                      [&](std::int32_t x, std::int32_t y) { return Better(search, x, y); });
    ins.resize(kSwapCandidates);
  }
  std::int32_t top[2];
  TopChosen(search, top, 2);
  std::int32_t bestIn = -1;
  std::int32_t bestOut = -1;
  std::int64_t bestValue = 0;
  std::int64_t bestAge = 0;
  auto consider = [&](std::int32_t in, std::int32_t out, std::int64_t value) {
    const std::int64_t age = search.changedAt[static_cast<std::size_t>(in)] +
                             (out < 0 ? 0 : search.changedAt[static_cast<std::size_t>(out)]);
    if (bestIn < 0 || value > bestValue || (value == bestValue && age < bestAge)) {
      bestIn = in;
      bestOut = out;
      bestValue = value;
      bestAge = age;
    }
  };
  for (const std::int32_t in : ins) {
    const std::int64_t gain = search.score[static_cast<std::size_t>(in)];
    // What the chosen tips near `in` would keep of their lone targets.
    search.overlapOf.clear();
    const std::int32_t* nearIn = nullptr;
    const std::int32_t m = Near(search, in, search.bufferA, nearIn);
    for (std::int32_t i = 0; i < m; ++i) {
      const auto e = static_cast<std::size_t>(nearIn[i]);
      if (search.cover[e] != 1) continue;
      const std::int32_t owner = LoneChosenNear(search, nearIn[i]);
      auto found = std::find_if(search.overlapOf.begin(), search.overlapOf.end(),
                                [&](const auto& entry) { return entry.first == owner; });
      if (found == search.overlapOf.end())
        search.overlapOf.emplace_back(owner, search.weight[e]);
      else
        found->second += search.weight[e];
    }
    for (const auto& [out, kept] : search.overlapOf)
      if (out != search.lastAdded) consider(in, out, gain + search.score[static_cast<std::size_t>(out)] + kept);
    for (const std::int32_t out : top) {
      if (out < 0) continue;
      std::int64_t kept = 0;
      for (const auto& entry : search.overlapOf)
        if (entry.first == out) kept = entry.second;
      consider(in, out, gain + search.score[static_cast<std::size_t>(out)] + kept);
    }
    if (search.chosen.empty()) consider(in, -1, gain);
  }
  if (bestOut >= 0) Remove(search, bestOut);
  Add(search, bestIn);
  search.lastAdded = bestIn;
  RaiseWeights(search);
  ++search.steps;
  KeepPartial(search);
}

// A complete cover in hand: the best when smaller, then one tip fewer.
void TakeCover(TargetCover& search) {
  if (search.chosen.size() < search.best.size() || search.best.empty()) search.best = search.chosen;
  if (HasCoverWithinLimit(search)) search.bestPartialUncovered = 0;
  if (static_cast<std::int32_t>(search.best.size()) <= search.lowerBound) {
    search.finished = true;
    return;
  }
  Remove(search, TipToTakeOut(search));
}

}  // namespace

std::vector<std::int32_t> GreedyTargetCover(const TargetSet& set, std::uint64_t seed) {
  return GreedyCompletion(set, {}, seed);
}

std::vector<std::int32_t> GreedyCompletion(const TargetSet& set, std::vector<std::int32_t> chosen,
                                           std::uint64_t seed) {
  const std::int32_t count = TargetCount(set);
  std::vector<std::int32_t> bufferA;
  std::vector<std::int32_t> bufferB;
  const std::int32_t* near = nullptr;
  std::vector<char> covered(static_cast<std::size_t>(count), 0);
  std::int32_t left = count;
  for (const std::int32_t c : chosen) {
    const std::int32_t n = NearTargets(set, c, bufferA, near);
    for (std::int32_t i = 0; i < n; ++i)
      if (!covered[static_cast<std::size_t>(near[i])]) {
        covered[static_cast<std::size_t>(near[i])] = 1;
        --left;
      }
  }
  std::vector<std::int32_t> gain(static_cast<std::size_t>(count), 0);
  if (chosen.empty()) {
    for (std::int32_t c = 0; c < count; ++c) gain[static_cast<std::size_t>(c)] = NearTargets(set, c, bufferA, near);
  } else {
    for (std::int32_t e = 0; e < count; ++e) {
      if (covered[static_cast<std::size_t>(e)]) continue;
      const std::int32_t n = NearTargets(set, e, bufferA, near);
      for (std::int32_t i = 0; i < n; ++i) ++gain[static_cast<std::size_t>(near[i])];
    }
  }
  std::vector<std::vector<std::int32_t>> bucket(static_cast<std::size_t>(set.largestNear) + 1);
  std::vector<std::int32_t> order(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
  std::uint64_t random = seed;
  for (std::int32_t i = count - 1; i > 0; --i)
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(RandomBelow(random, i + 1))]);
  for (const std::int32_t c : order)
    if (gain[static_cast<std::size_t>(c)] > 0) bucket[static_cast<std::size_t>(gain[static_cast<std::size_t>(c)])].push_back(c);
  std::int32_t top = set.largestNear;
  while (left > 0) {
    while (bucket[static_cast<std::size_t>(top)].empty()) --top;
    const std::int32_t pick = bucket[static_cast<std::size_t>(top)].back();
    bucket[static_cast<std::size_t>(top)].pop_back();
    const std::int32_t now = gain[static_cast<std::size_t>(pick)];
    if (now != top) {
      if (now > 0) bucket[static_cast<std::size_t>(now)].push_back(pick);
      continue;
    }
    chosen.push_back(pick);
    const std::int32_t n = NearTargets(set, pick, bufferA, near);
    const std::span<const std::int32_t> around(near, static_cast<std::size_t>(n));  // inner looks use bufferB
    for (const std::int32_t e : around) {
      if (covered[static_cast<std::size_t>(e)]) continue;
      covered[static_cast<std::size_t>(e)] = 1;
      --left;
      const std::int32_t* beyond = nullptr;
      const std::int32_t m = NearTargets(set, e, bufferB, beyond);
      for (std::int32_t i = 0; i < m; ++i) --gain[static_cast<std::size_t>(beyond[i])];
    }
  }
  return chosen;
}

void StartTargetCover(TargetCover& search, const TargetSet& set, std::int32_t limit,
                      std::int32_t lowerBound, std::uint64_t seed) {
  search = TargetCover{};
  search.set = &set;
  search.limit = limit;
  search.random = seed;
  search.lowerBound = std::max<std::int32_t>(1, lowerBound);
  const auto count = static_cast<std::size_t>(TargetCount(set));
  search.chosenAt.assign(count, -1);
  search.cover.assign(count, 0);
  search.coverSum.assign(count, 0);
  search.heapAt.assign(count, -1);
  search.weight.assign(count, 1);
  search.score.assign(count, 0);
  search.changedAt.assign(count, 0);
  search.mayReturn.assign(count, 1);
  search.uncoveredAt.assign(count, -1);
  if (count == 0) {
    search.finished = true;
    return;
  }
  search.best = GreedyTargetCover(set, NextRandom(search.random));
  if (limit > 0 && static_cast<std::int32_t>(search.best.size()) > limit) {
    // The greedy's first tips are its best choice of that many.
    search.bestPartial.assign(search.best.begin(), search.best.begin() + limit);
    SetChosen(search, search.bestPartial);
    search.bestPartialUncovered = static_cast<std::int32_t>(search.uncovered.size());
    return;
  }
  SetChosen(search, search.best);
  if (static_cast<std::int32_t>(search.best.size()) <= search.lowerBound) {
    search.finished = true;
    return;
  }
  Remove(search, TipToTakeOut(search));
}

void ContinueTargetCover(TargetCover& search, std::int64_t steps) {
  for (std::int64_t done = 0; done < steps && !search.finished; ++done) {
    if (search.uncovered.empty()) {
      TakeCover(search);
      continue;
    }
    Step(search);
  }
}

void AdoptTargetCover(TargetCover& search, std::vector<std::int32_t> cover) {
  if (search.finished || cover.empty() || cover.size() >= search.best.size()) return;
  search.best = std::move(cover);
  if (HasCoverWithinLimit(search)) search.bestPartialUncovered = 0;
  SetChosen(search, search.best);
  if (static_cast<std::int32_t>(search.best.size()) <= search.lowerBound) {
    search.finished = true;
    return;
  }
  Remove(search, TipToTakeOut(search));
}

void AdoptTargetPartial(TargetCover& search, std::vector<std::int32_t> chosen, std::int32_t uncovered) {
  if (search.finished || HasCoverWithinLimit(search) || uncovered >= search.bestPartialUncovered) return;
  search.bestPartial = std::move(chosen);
  search.bestPartialUncovered = uncovered;
  SetChosen(search, search.bestPartial);
}

bool HasCoverWithinLimit(const TargetCover& search) {
  return search.limit == 0 || (!search.best.empty() && static_cast<std::int32_t>(search.best.size()) <= search.limit);
}

}  // namespace tiporax::raster

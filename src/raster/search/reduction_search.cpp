#include "raster/search/reduction_search.h"

#include <algorithm>
#include <bit>
#include <chrono>

#include "raster/search/covering_search.h"
#include "raster/search/known_constructions.h"
#include "raster/search/reduction_seed.h"
#include "raster/search/target_cover.h"

namespace tiporax::raster {

namespace {

constexpr std::int64_t kRasterStepsPerSlice = 250;
constexpr std::int64_t kTargetStepsPerSlice = 200;
// The seeding worker's time on the whole system's raster, and the renamings
// of its rows it tries.
constexpr auto kSeedSearchTime = std::chrono::milliseconds(1500);
constexpr int kSeedRenamings = 48;

// The open matches of a whole system as the raster search numbers them: the
// two-way matches first, then the three-way ones, each in match order.
struct OpenMatches {
  int twoWay = 0;
  int threeWay = 0;
  int match[kTipMatches] = {};
  std::uint32_t value[kTipMatches][3] = {};  // digit of the raster search -> tip value
  std::uint32_t fixed = 0;                   // the bankers' values
};

OpenMatches OpenMatchesOf(const TargetSet& set) {
  OpenMatches open;
  for (int ways = 2; ways <= 3; ++ways)
    for (int m = 0; m < kTipMatches; ++m) {
      const std::uint32_t values = set.valuesOfMatch[m];
      if (std::popcount(values) != ways) continue;
      const int k = open.twoWay + open.threeWay;
      open.match[k] = m;
      int d = 0;
      for (std::uint32_t v = 0; v < 3; ++v)
        if (values & (1u << v)) open.value[k][d++] = v;
      (ways == 2 ? open.twoWay : open.threeWay)++;
    }
  for (int m = 0; m < kTipMatches; ++m)
    if (std::popcount(set.valuesOfMatch[m]) == 1)
      open.fixed |= static_cast<std::uint32_t>(std::countr_zero(set.valuesOfMatch[m])) << (2 * m);
  return open;
}

// The tip of a row of the raster search (digits in its numbering).
std::uint32_t TipOfRow(const OpenMatches& open, std::uint32_t packed) {
  std::uint32_t tip = open.fixed;
  for (int k = 0; k < open.twoWay + open.threeWay; ++k)
    tip |= open.value[k][(packed >> (2 * k)) & 3u] << (2 * open.match[k]);
  return tip;
}

std::vector<std::int32_t> TargetsOfRows(const TargetSet& set, const OpenMatches& open, const CoverSearch& search,
                                        const std::vector<std::int32_t>& rows) {
  std::vector<std::int32_t> targets;
  targets.reserve(rows.size());
  for (const std::int32_t row : rows) {
    const std::uint32_t tip = TipOfRow(open, search.space.digits[static_cast<std::size_t>(row)]);
    targets.push_back(set.placeOf[static_cast<std::size_t>(SpaceIndexOf(tip))]);
  }
  return targets;
}

std::vector<std::int32_t> RowsOfTargets(const TargetSet& set, const OpenMatches& open, const CoverSearch& search,
                                        const std::vector<std::int32_t>& targets) {
  std::vector<std::int32_t> rows;
  rows.reserve(targets.size());
  for (const std::int32_t t : targets) {
    const std::uint32_t tip = set.digits[static_cast<std::size_t>(t)];
    std::int32_t row = 0;
    for (int k = 0; k < open.twoWay + open.threeWay; ++k) {
      const std::uint32_t v = (tip >> (2 * open.match[k])) & 3u;
      const int d = open.value[k][0] == v ? 0 : (open.value[k][1] == v ? 1 : 2);
      row += d * search.space.step[k];
    }
    rows.push_back(row);
  }
  return rows;
}

// Publishes a worker's result when it beats the shared one; hands back the
// shared cover (or partial choice) when that beats the worker's.
struct WorkerResult {
  const std::vector<std::int32_t>* best = nullptr;
  const std::vector<std::int32_t>* partial = nullptr;
  std::int32_t partialUncovered = 0;
  std::int32_t lowerBound = 1;
  bool finished = false;
};

enum class Taken { kNothing, kCover, kPartial };

Taken Exchange(ReductionSearch& shared, const WorkerResult& own, std::vector<std::int32_t>& better,
               std::int32_t& betterUncovered) {
  const std::lock_guard<std::mutex> guard(shared.lock);
  shared.lowerBound = std::max(shared.lowerBound, own.lowerBound);
  if (!own.best->empty() && (shared.best.empty() || own.best->size() < shared.best.size())) shared.best = *own.best;
  if (own.partial != nullptr && !own.partial->empty() &&
      (shared.bestPartial.empty() || own.partialUncovered < shared.bestPartialUncovered)) {
    shared.bestPartial = *own.partial;
    shared.bestPartialUncovered = own.partialUncovered;
  }
  shared.started = true;
  if (own.finished) {
    shared.finished = true;
    shared.changed.notify_all();
  }
  if (!shared.best.empty() && shared.best.size() < own.best->size()) {
    better = shared.best;
    return Taken::kCover;
  }
  if (own.partial != nullptr && !shared.bestPartial.empty() && shared.bestPartialUncovered < own.partialUncovered) {
    better = shared.bestPartial;
    betterUncovered = shared.bestPartialUncovered;
    return Taken::kPartial;
  }
  return Taken::kNothing;
}

void RunRasterWorker(ReductionSearch& shared, int index, bool adopts) {
  const TargetSet& set = *shared.set;
  const OpenMatches open = OpenMatchesOf(set);
  CoverSearch search;
  StartCoverSearch(search, open.twoWay, open.threeWay, set.radius,
                   shared.seed + static_cast<std::uint64_t>(index) * 0x9E3779B97F4A7C15ull, shared.tables);
  search.cosetTurn = index;
  search.matrixTurn = index;
  std::vector<std::int32_t> better;
  std::int32_t unused = 0;
  // The best as targets, made again only when the search found a smaller one.
  std::vector<std::int32_t> best;
  std::size_t bestRows = 0;
  while (true) {
    if (best.empty() || search.best.size() != bestRows) {
      best = TargetsOfRows(set, open, search, search.best);
      bestRows = search.best.size();
    }
    const WorkerResult own{&best, nullptr, 0, search.lowerBound, search.finished};
    if (Exchange(shared, own, better, unused) == Taken::kCover && adopts)
      AdoptRaster(search, RowsOfTargets(set, open, search, better));
    if (search.finished || shared.stop || shared.finished) break;
    ContinueCoverSearch(search, kRasterStepsPerSlice);
  }
}

void RunTargetWorker(ReductionSearch& shared, int index, bool adopts, std::int32_t lowerBound,
                     std::vector<std::int32_t> start) {
  TargetCover search;
  StartTargetCover(search, *shared.set, shared.limit, lowerBound,
                   shared.seed + static_cast<std::uint64_t>(index) * 0x9E3779B97F4A7C15ull);
  if (!start.empty()) AdoptTargetCover(search, std::move(start));
  std::vector<std::int32_t> better;
  std::int32_t betterUncovered = 0;
  while (true) {
    const bool partial = !HasCoverWithinLimit(search);
    const WorkerResult own{&search.best, partial ? &search.bestPartial : nullptr, search.bestPartialUncovered,
                           search.lowerBound, search.finished};
    const Taken taken = Exchange(shared, own, better, betterUncovered);
    if (adopts && taken == Taken::kCover) AdoptTargetCover(search, std::move(better));
    if (adopts && taken == Taken::kPartial) AdoptTargetPartial(search, std::move(better), betterUncovered);
    if (search.finished || shared.stop || shared.finished) break;
    ContinueTargetCover(search, kTargetStepsPerSlice);
  }
}

// A raster of the whole system as tips: the raster search's best after a
// while, and a known raster of one three-way match fewer with the last one
// in full beside it.
std::vector<std::vector<std::uint32_t>> SystemRasters(ReductionSearch& shared, int index) {
  const TargetSet& set = *shared.set;
  const OpenMatches open = OpenMatchesOf(set);
  std::vector<std::vector<std::uint32_t>> rasters;
  CoverSearch search;
  StartCoverSearch(search, open.twoWay, open.threeWay, set.radius,
                   shared.seed + static_cast<std::uint64_t>(index) * 0x9E3779B97F4A7C15ull, nullptr, &shared.stop);
  const auto until = std::chrono::steady_clock::now() + kSeedSearchTime;
  while (!search.finished && !shared.stop && !shared.finished && std::chrono::steady_clock::now() < until)
    ContinueCoverSearch(search, kRasterStepsPerSlice);
  if (!search.best.empty()) {
    std::vector<std::uint32_t>& tips = rasters.emplace_back();
    for (const std::int32_t row : search.best)
      tips.push_back(TipOfRow(open, search.space.digits[static_cast<std::size_t>(row)]));
  }
  const int last = open.threeWay - 1;
  const KnownConstruction* known = FindKnownConstruction(0, last, set.radius);
  if (open.twoWay == 0 && known != nullptr) {
    const OutcomeSpace fewer = MakeOutcomeSpace(0, last);
    std::vector<std::uint32_t>& tips = rasters.emplace_back();
    for (const std::int32_t row : ConstructionRows(fewer, *known))
      for (std::uint32_t d = 0; d < 3; ++d)
        tips.push_back(TipOfRow(open, fewer.digits[static_cast<std::size_t>(row)] | d << (2 * last)));
  }
  return rasters;
}

std::vector<std::int32_t> SeedCover(ReductionSearch& shared, int index) {
  std::vector<std::int32_t> best;
  for (const std::vector<std::uint32_t>& raster : SystemRasters(shared, index)) {
    if (shared.stop || shared.finished) break;
    std::vector<std::int32_t> cover = CoverFromSystemRaster(*shared.set, raster, kSeedRenamings, shared.seed + 1);
    if (!cover.empty() && (best.empty() || cover.size() < best.size())) best = std::move(cover);
  }
  return best;
}

void RunWorker(ReductionSearch& shared, int index, std::int32_t lowerBound, int seedWorker) {
  const bool adopts = index % 2 == 0;
  if (ReducesAsWholeSystem(*shared.set, shared.limit))
    RunRasterWorker(shared, index, adopts);
  else if (index == seedWorker && SeedsFromSystemRaster(*shared.set, shared.limit))
    RunTargetWorker(shared, index, adopts, lowerBound, SeedCover(shared, index));
  else
    RunTargetWorker(shared, index, adopts, lowerBound, {});
  const std::lock_guard<std::mutex> guard(shared.lock);
  --shared.running;
  shared.changed.notify_all();
}

}  // namespace

bool ReducesAsWholeSystem(const TargetSet& set, std::int32_t limit) {
  if (!set.fullProduct || limit != 0) return false;
  for (const std::uint32_t values : set.valuesOfMatch)
    if (std::popcount(values) > 1) return true;
  return false;
}

void StartReduction(ReductionSearch& search, const TargetSet& set, std::int32_t limit,
                    std::int32_t lowerBound, std::uint64_t seed, int workers) {
  search.set = &set;
  search.limit = limit;
  search.seed = seed;
  search.lowerBound = std::max<std::int32_t>(1, lowerBound);
  if (ReducesAsWholeSystem(set, limit)) {
    const OpenMatches open = OpenMatchesOf(set);
    search.tables = MakeSearchTables(open.twoWay, open.threeWay, set.radius);
  }
  const int count = std::max(1, workers);
  search.running = count;
  // One worker that keeps its own way starts from the whole system's raster.
  const int seedWorker = count > 1 ? 1 : 0;
  for (int i = 0; i < count; ++i)
    search.workers.emplace_back(RunWorker, std::ref(search), i, search.lowerBound, seedWorker);
}

void WaitForReduction(ReductionSearch& search, int ms) {
  std::unique_lock<std::mutex> guard(search.lock);
  search.changed.wait_for(guard, std::chrono::milliseconds(ms),
                          [&] { return search.finished || search.running == 0; });
}

void StopReduction(ReductionSearch& search) {
  search.stop = true;
  for (std::thread& worker : search.workers)
    if (worker.joinable()) worker.join();
  search.workers.clear();
}

ReductionSnapshot SnapshotOfReduction(ReductionSearch& search) {
  const std::lock_guard<std::mutex> guard(search.lock);
  return {search.best, search.bestPartial, search.bestPartialUncovered, search.lowerBound, search.started};
}

const std::vector<std::int32_t>& ReducedTargets(const ReductionSnapshot& snapshot, std::int32_t limit) {
  if (limit == 0 || (!snapshot.best.empty() && static_cast<std::int32_t>(snapshot.best.size()) <= limit))
    return snapshot.best;
  return snapshot.bestPartial;
}

}  // namespace tiporax::raster

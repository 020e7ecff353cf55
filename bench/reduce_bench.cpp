// The reduction of filtered systems to a guarantee, against the plain greedy
// cover (again and again the tip that covers the most tips not yet covered,
// found by looking at every tip). The tips come from the filters' own
// analysis of a selection, as the calculation keeps them: 4 to 12 open
// matches, 28 to 100 % of the system kept, a sure 11 and a sure 10. Every
// result is checked by the plain count (every kept tip against every chosen
// one) before anything is reported. The reduction gets 10 s on every core,
// or stops earlier at its lower bound; a case is marked as failed when it
// keeps more than 0.85 x the greedy rows.
//
// TIPORAX_BENCH_SECONDS caps the search time (for a quick look).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "calc/filter_effect.h"
#include "raster/search/outcome_space.h"
#include "raster/search/reduction_search.h"
#include "raster/search/reduction_tips.h"
#include "raster/search/target_set.h"

namespace {

using namespace tiporax;
using Clock = std::chrono::steady_clock;

constexpr double kMostOfGreedy = 0.85;

struct Case {
  const char* name;
  int twoWay;
  int threeWay;
  // One result group over all matches: "1" and "X" between these counts
  // (0 0: no filter).
  int onesMin, onesMax, drawsMin, drawsMax;
  int guarantee;
};

// 4 to 12 open matches, 20 to 100 % of the tips kept, a sure 11 and a sure 10.
constexpr Case kCases[] = {
    {"4 Dreiwege, Filter, 11", 0, 4, 1, 4, 0, 4, 11},
    {"4 Dreiwege, Filter, 10", 0, 4, 1, 4, 0, 4, 10},
    {"5 Dreiwege, Filter, 11", 0, 5, 0, 4, 0, 3, 11},
    {"5 Dreiwege, 39 %, 11", 0, 5, 1, 3, 0, 1, 11},
    {"2+3 Wege, Filter, 11", 2, 3, 1, 4, 0, 4, 11},
    {"6 Dreiwege, 100 %, 11", 0, 6, 0, 0, 0, 0, 11},
    {"6 Dreiwege, 32 %, 11", 0, 6, 2, 3, 2, 3, 11},
    {"6 Dreiwege, 69 %, 10", 0, 6, 1, 3, 1, 3, 10},
    {"7 Dreiwege, 100 %, 11", 0, 7, 0, 0, 0, 0, 11},
    {"7 Dreiwege, 40 %, 11", 0, 7, 2, 4, 1, 2, 11},
    {"2+6 Wege, Filter, 11", 2, 6, 2, 6, 1, 9, 11},
    {"2+6 Wege, Filter, 10", 2, 6, 1, 6, 0, 9, 10},
    {"8 Dreiwege, 32 %, 11", 0, 8, 2, 3, 2, 3, 11},
    {"8 Dreiwege, 47 %, 10", 0, 8, 1, 3, 1, 3, 10},
    {"9 Dreiwege, 54 %, 11", 0, 9, 2, 4, 2, 4, 11},
    {"9 Dreiwege, 88 %, 11", 0, 9, 1, 5, 1, 5, 11},
    {"10 Dreiwege, 82 %, 11", 0, 10, 1, 5, 1, 5, 11},
    {"10 Dreiwege, 82 %, 10", 0, 10, 1, 5, 1, 5, 10},
    {"10 Dreiwege, 32 %, 11", 0, 10, 3, 5, 2, 3, 11},
    {"10 Dreiwege, 48 %, 10", 0, 10, 2, 4, 2, 4, 10},
    {"11 Dreiwege, 39 %, 11", 0, 11, 2, 4, 2, 4, 11},
    {"11 Dreiwege, 74 %, 11", 0, 11, 1, 5, 1, 5, 11},
    {"12 Dreiwege, 44 %, 11", 0, 12, 3, 5, 3, 5, 11},
    {"12 Dreiwege, 86 %, 11", 0, 12, 1, 6, 1, 6, 11},
    {"12 Dreiwege, 28 %, 10", 0, 12, 4, 6, 3, 4, 10},
    {"12 Dreiwege, 79 %, 10", 0, 12, 2, 6, 2, 6, 10},
};

// Bankers first, then the two-way matches, then the three-way ones.
calc::FilterEffectJob JobOf(const Case& c) {
  calc::FilterEffectJob job;
  const int bankers = 12 - c.twoWay - c.threeWay;
  for (int m = 1; m <= 12; ++m) {
    job.selection.at(m, game::kColumnGT) = game::kOutcomeOne;
    if (m > bankers) job.selection.at(m, game::kColumnAT) = game::kOutcomeX;
    if (m > bankers + c.twoWay) job.selection.at(m, game::kColumnUT) = game::kOutcomeTwo;
  }
  if (c.onesMax != 0) {
    job.filters.flag(game::kFilterFlagByte[game::kFilterResult]) = 1;
    job.filters.groupCount(game::kFilterResult) = 1;
    for (int m = 1; m <= 12; ++m) job.filters.member(game::kFilterResult, 1, m) = 1;
    job.filters.minimum(game::kFilterResult, 1, 1) = static_cast<std::uint8_t>(c.onesMin + bankers);
    job.filters.maximum(game::kFilterResult, 1, 1) = static_cast<std::uint8_t>(c.onesMax + bankers);
    job.filters.minimum(game::kFilterResult, 1, 3) = static_cast<std::uint8_t>(c.drawsMin);
    job.filters.maximum(game::kFilterResult, 1, 3) = static_cast<std::uint8_t>(c.drawsMax);
    job.activeFilterCount = 1;
  }
  return job;
}

std::vector<std::uint32_t> KeptTips(const Case& c, std::int64_t& system) {
  const calc::FilterEffect effect = calc::AnalyseFilters(JobOf(c));
  system = effect.candidates;
  std::string bytes;
  for (const game::TipRow& tip : effect.tips) bytes.append(reinterpret_cast<const char*>(tip.data()), tip.size());
  std::vector<std::uint32_t> tips;
  if (!raster::TipsOfBytes(bytes, tips)) std::abort();
  return tips;
}

// The plain greedy: each round looks at every tip for the most new cover.
std::size_t PlainGreedyRows(const raster::TargetSet& set) {
  const std::int32_t count = raster::TargetCount(set);
  std::vector<std::int32_t> gain(static_cast<std::size_t>(count));
  std::vector<char> covered(static_cast<std::size_t>(count), 0);
  std::vector<std::int32_t> a;
  std::vector<std::int32_t> b;
  const std::int32_t* near = nullptr;
  for (std::int32_t t = 0; t < count; ++t) gain[static_cast<std::size_t>(t)] = raster::NearTargets(set, t, a, near);
  std::int32_t left = count;
  std::size_t rows = 0;
  std::vector<std::int32_t> around;
  while (left > 0) {
    const auto pick = static_cast<std::int32_t>(std::max_element(gain.begin(), gain.end()) - gain.begin());
    ++rows;
    const std::int32_t n = raster::NearTargets(set, pick, a, near);
    around.assign(near, near + n);
    for (const std::int32_t e : around) {
      if (covered[static_cast<std::size_t>(e)]) continue;
      covered[static_cast<std::size_t>(e)] = 1;
      --left;
      const std::int32_t* beyond = nullptr;
      const std::int32_t m = raster::NearTargets(set, e, b, beyond);
      for (std::int32_t i = 0; i < m; ++i) --gain[static_cast<std::size_t>(beyond[i])];
    }
  }
  return rows;
}

int SearchSeconds() {
  const char* cap = std::getenv("TIPORAX_BENCH_SECONDS");
  return cap != nullptr ? std::max(1, std::min(10, std::atoi(cap))) : 10;
}

void BM_ReduceAgainstGreedy(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  const int radius = raster::RadiusOfGuarantee(c.guarantee);
  std::int64_t system = 0;
  const std::vector<std::uint32_t> tips = KeptTips(c, system);
  const raster::TargetSet set = raster::MakeTargetSet(tips, radius);
  for (auto _ : state) {
    const std::size_t greedy = PlainGreedyRows(set);
    const auto start = Clock::now();
    raster::ReductionSearch search;
    const std::int32_t bound = raster::ReducesAsWholeSystem(set, 0) ? 1 : raster::TargetLowerBound(set);
    const int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    raster::StartReduction(search, set, 0, bound, 4711, workers);
    const auto until = start + std::chrono::seconds(SearchSeconds());
    while (!search.finished && search.running > 0 && Clock::now() < until) raster::WaitForReduction(search, 50);
    raster::StopReduction(search);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const raster::ReductionSnapshot result = raster::SnapshotOfReduction(search);
    std::vector<std::uint32_t> chosen;
    for (const std::int32_t t : result.best) chosen.push_back(set.digits[static_cast<std::size_t>(t)]);
    if (result.best.empty() || raster::PlainUncovered(tips, chosen, radius) != 0) {
      state.SkipWithError("the reduction misses a tip by the plain count");
      return;
    }
    const double ratio = static_cast<double>(result.best.size()) / static_cast<double>(greedy);
    std::printf("| %s | %lld | %zu | %zu | %zu | %d | %.2f | %.1f s |\n", c.name, static_cast<long long>(system),
                tips.size(), greedy, result.best.size(), result.lowerBound, ratio, seconds);
    state.counters["tips"] = static_cast<double>(tips.size());
    state.counters["greedy"] = static_cast<double>(greedy);
    state.counters["rows"] = static_cast<double>(result.best.size());
    state.counters["bound"] = result.lowerBound;
    state.counters["ratio"] = ratio;
    if (ratio > kMostOfGreedy) state.SkipWithError("more than 0.85 x the greedy rows");
  }
}

void AllCases(benchmark::internal::Benchmark* b) {
  for (std::size_t i = 0; i < std::size(kCases); ++i) b->Arg(static_cast<int>(i));
}

BENCHMARK(BM_ReduceAgainstGreedy)->Apply(AllCases)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

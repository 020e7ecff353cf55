// The calculation of the full system of twelve three-way matches (531441
// candidates) with all four filters active, twelve groups each, writing the
// tip file; beside it a plain calculation that recounts every group of every
// filter for every candidate.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "calc/engine_core.h"
#include "calc/filter_preparation.h"
#include "game/game_model.h"
#include "platform/console.h"
#include "platform/dospath.h"
#include "platform/files.h"

namespace {

using namespace tiporax;
using game::FilterBlock;

constexpr const char* kTipFile = "C:\\Spiele\\1_1.tps";

struct Setup {
  game::MatchSelection selection;
  std::array<FilterBlock, 2> filters;  // 0 typical, 1 loose
  std::string directory;
};

void SetWindow(FilterBlock& block, int f, int g, int first, int length) {
  for (int k = 0; k < length; ++k) block.member(f, g, (first - 1 + k) % 12 + 1) = 1;
}

// Typical bounds: each group cuts a little, together they keep a few
// thousand tips, as a system bet is reduced in practice.
FilterBlock TypicalFilters() {
  FilterBlock b;
  for (int f : {0, 1, 2, 4}) b.flag(f) = 1;
  for (int f = 0; f < 4; ++f) b.groupCount(f) = 12;
  for (int g = 1; g <= 12; ++g) {
    const int length = 3 + g % 4;  // 3 to 6 matches from g on
    SetWindow(b, game::kFilterTipType, g, g, length);
    b.maximum(0, g, 2) = static_cast<std::uint8_t>(length / 2 + 1);  // AT
    b.maximum(0, g, 3) = static_cast<std::uint8_t>(length / 2);      // ÜT
    SetWindow(b, game::kFilterResult, g, 2 * g - 1, length + 1);
    for (int line = 1; line <= 3; ++line) b.maximum(1, g, line) = static_cast<std::uint8_t>(length / 2 + 1);
    SetWindow(b, game::kFilterLink, g, g, 6);
    for (int line = 1; line <= 3; ++line) b.maximum(2, g, line) = 2;
    SetWindow(b, game::kFilterInterruption, g, g, 5);
    b.interruptionMinimum(g) = 2;
    b.interruptionMaximum(g) = 4;
  }
  return b;
}

// Loose bounds: half of all candidates pass, so nearly nothing can be
// skipped early; the engine's worst case.
FilterBlock LooseFilters() {
  FilterBlock b;
  for (int f : {0, 1, 2, 4}) b.flag(f) = 1;
  for (int f = 0; f < 4; ++f) b.groupCount(f) = 12;
  for (int g = 1; g <= 12; ++g) {
    SetWindow(b, game::kFilterTipType, g, g, 4);
    b.maximum(0, g, 2) = 3;
    b.maximum(0, g, 3) = 3;
    SetWindow(b, game::kFilterResult, g, g, 5);
    for (int line = 1; line <= 3; ++line) b.maximum(1, g, line) = 4;
    SetWindow(b, game::kFilterLink, g, g, 6);
    for (int line = 1; line <= 3; ++line) b.maximum(2, g, line) = 3;
    SetWindow(b, game::kFilterInterruption, g, g, 5);
    b.interruptionMinimum(g) = 1;
    b.interruptionMaximum(g) = 4;
  }
  return b;
}

Setup& TheSetup() {
  static Setup* setup = [] {
    auto* s = new Setup;
    std::string pattern = (std::filesystem::temp_directory_path() / "tiporax-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    s->directory = pattern;
    std::filesystem::create_directories(pattern + "/Spiele");
    platform::MapDrive('C', pattern);
    platform::StartConsole(platform::ConsoleKind::Headless);

    const char* columns[] = {"1X2", "X21", "21X"};
    for (int m = 1; m <= 12; ++m)
      for (int c = 0; c < 3; ++c) {
        const char ch = columns[m % 3][c];
        s->selection.at(m, c) = ch == '1' ? 1 : ch == '2' ? 2 : 3;
      }
    s->filters = {TypicalFilters(), LooseFilters()};
    return s;
  }();
  return *setup;
}

calc::EngineJob Job(int config) {
  calc::EngineJob job;
  job.filters = TheSetup().filters[config];
  job.activeFilterCount = game::CountFilterFlags(job.filters);
  job.selection = TheSetup().selection;
  job.tipFilePath = kTipFile;
  job.progressStep = 531441 / 31;
  return job;
}

// The plain calculation: the same candidates in the same order, every group
// of every active filter counted afresh, the passed filters counted (a failed
// link filter skips the interruption test), accepted tips written in the
// same blocks.
bool CountsPass(FilterBlock& block, int f, int g, const int counts[3]) {
  for (int line = 1; line <= 3; ++line) {
    const int max = block.maximum(f, g, line);
    if (counts[line - 1] < block.minimum(f, g, line) || (max != 0 && max != 15 && counts[line - 1] > max))
      return false;
  }
  return true;
}

bool TipTypeOrResultPasses(FilterBlock& block, int f, const std::array<int, 12>& column,
                           const std::array<std::uint8_t, 12>& tip) {
  for (int g = 1; g <= block.groupCount(f); ++g) {
    int counts[3] = {0, 0, 0};
    for (int m = 1; m <= 12; ++m)
      if (block.member(f, g, m)) ++counts[f == 0 ? column[m - 1] : tip[m - 1] - 1];
    if (!CountsPass(block, f, g, counts)) return false;
  }
  return true;
}

bool LinkPasses(FilterBlock& block, const std::array<std::uint8_t, 12>& tip) {
  for (int g = 1; g <= block.groupCount(2); ++g) {
    int values[3];
    for (int line = 1; line <= 3; ++line) {
      int run = 0, longest = 1;
      for (int m = 1; m <= 12; ++m) {
        if (!block.member(2, g, m)) continue;
        if (tip[m - 1] == line) {
          ++run;
        } else {
          if (run > longest) longest = run;
          run = 0;
        }
      }
      values[line - 1] = run > longest ? run : longest;
    }
    if (!CountsPass(block, 2, g, values)) return false;
  }
  return true;
}

bool InterruptionPasses(FilterBlock& block, const std::array<std::uint8_t, 12>& tip) {
  for (int g = 1; g <= block.groupCount(3); ++g) {
    int count = 0, previous = -1;
    for (int m = 1; m <= 12; ++m) {
      if (!block.member(3, g, m)) continue;
      if (previous >= 0 && tip[m - 1] != previous) ++count;
      previous = tip[m - 1];
    }
    if (count < block.interruptionMinimum(g) || count > block.interruptionMaximum(g)) return false;
  }
  return true;
}

std::uint32_t ReferenceRun(int config) {
  FilterBlock block = TheSetup().filters[config];
  calc::PrepareFilters(block);
  const int active = game::CountFilterFlags(block);
  const game::MatchSelection& sel = TheSetup().selection;
  platform::BinaryFile file;
  platform::OpenBinary(file, kTipFile, platform::OpenMode::Create);
  std::vector<std::uint8_t> buffer(36000);
  std::size_t fill = 0;
  std::uint32_t accepted = 0;

  std::array<int, 12> column{};
  std::array<std::uint8_t, 12> tip{};
  for (;;) {
    for (int m = 0; m < 12; ++m) tip[m] = sel.at(m + 1, column[m]);
    int passed = 0;
    if (block.active(0) && TipTypeOrResultPasses(block, 0, column, tip)) ++passed;
    if (block.active(1) && TipTypeOrResultPasses(block, 1, column, tip)) ++passed;
    bool linkFailed = false;
    if (block.active(2)) {
      linkFailed = !LinkPasses(block, tip);
      if (!linkFailed) ++passed;
    }
    if (block.active(3) && !linkFailed && InterruptionPasses(block, tip)) ++passed;
    if (passed == active) {
      ++accepted;
      std::copy(tip.begin(), tip.end(), buffer.begin() + static_cast<long>(fill));
      fill += 12;
      if (fill == buffer.size()) {
        platform::WriteBlock(file, buffer.data(), fill);
        fill = 0;
      }
    }
    int m = 11;
    while (m >= 0 && ++column[m] == 3) column[m--] = 0;
    if (m < 0) break;
  }
  if (fill != 0) platform::WriteBlock(file, buffer.data(), fill);
  platform::CloseBinary(file);
  return accepted;
}

long MaxResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Argument 0: typical filters, 1: loose filters.
void Engine(benchmark::State& state) {
  const calc::EngineJob job = Job(static_cast<int>(state.range(0)));
  std::uint32_t accepted = 0;
  for (auto _ : state) accepted = calc::RunEngine(job).accepted;
  state.counters["accepted"] = accepted;
  state.counters["maxRSS_kB"] = static_cast<double>(MaxResidentKilobytes());
}

// As the program runs it: the key test before every candidate and a stop
// for every progress cell.
void EngineWithKeyTest(benchmark::State& state) {
  calc::EngineJob job = Job(static_cast<int>(state.range(0)));
  job.pollKeys = true;
  std::uint32_t accepted = 0;
  for (auto _ : state) {
    auto run = std::make_unique<calc::EngineRun>();
    calc::StartEngine(*run, job);
    while (calc::ContinueEngine(*run) != calc::EngineStop::Finished) {
    }
    accepted = run->cursor.accepted;
  }
  state.counters["accepted"] = accepted;
}

void PlainReference(benchmark::State& state) {
  const int config = static_cast<int>(state.range(0));
  std::uint32_t accepted = 0;
  for (auto _ : state) accepted = ReferenceRun(config);
  if (accepted != calc::RunEngine(Job(config)).accepted) state.SkipWithError("engine and reference differ");
  state.counters["accepted"] = accepted;
  state.counters["maxRSS_kB"] = static_cast<double>(MaxResidentKilobytes());
}

BENCHMARK(Engine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineWithKeyTest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReference)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The enumeration of candidates and the filter decision per candidate.
#include <cstring>
#include <memory>

#include "calc/engine_core.h"
#include "calc/filter_preparation.h"
#include "platform/process.h"
#include "ui/keycodes.h"

namespace tiporax::calc {
namespace {

constexpr int kLastMatch = game::kMatches - 1;
constexpr std::uint8_t kBanker = 255;

bool IsOutcome(std::uint8_t code) { return code >= game::kOutcomeOne && code <= game::kOutcomeX; }

// Sets match m (0-based) of the candidate and carries every group it belongs
// to one step on; groups whose last member it is give their verdict.
inline void SetMatch(EngineRun& run, int m, std::uint32_t column, std::uint32_t outcome) {
  run.tip[m] = static_cast<std::uint8_t>(outcome);
  run.column[m] = static_cast<std::uint8_t>(column);
  std::uint32_t failures = run.failures[m];
  const MatchSteps& at = run.tables.matches[m];
  const auto& masks = run.tables.masks;
  std::uint32_t* states = run.states.data();
  for (int i = 0; i < at.count[game::kFilterTipType]; ++i) {
    const MemberStep& s = at.steps[game::kFilterTipType][i];
    const std::uint32_t state = CountStep(states[s.previous], static_cast<int>(column));
    states[s.state] = state;
    if (s.last && !CountsPass(masks[s.slot], state)) failures += FailureOf(game::kFilterTipType);
  }
  for (int i = 0; i < at.count[game::kFilterResult]; ++i) {
    const MemberStep& s = at.steps[game::kFilterResult][i];
    const std::uint32_t state = CountStep(states[s.previous], static_cast<int>(outcome) - 1);
    states[s.state] = state;
    if (s.last && !CountsPass(masks[s.slot], state)) failures += FailureOf(game::kFilterResult);
  }
  for (int i = 0; i < at.count[game::kFilterLink]; ++i) {
    const MemberStep& s = at.steps[game::kFilterLink][i];
    const std::uint32_t state = LinkStep(states[s.previous], outcome);
    states[s.state] = state;
    if (s.last && !LinkPasses(masks[s.slot], state)) failures += FailureOf(game::kFilterLink);
  }
  for (int i = 0; i < at.count[game::kFilterInterruption]; ++i) {
    const MemberStep& s = at.steps[game::kFilterInterruption][i];
    const std::uint32_t state = InterruptionStep(states[s.previous], outcome);
    states[s.state] = state;
    if (s.last && !InterruptionPasses(masks[s.slot], state))
      failures += FailureOf(game::kFilterInterruption);
  }
  run.failures[m + 1] = failures;
}

// Counting the passed filters in the order tip-type, result, link,
// interruption; a failed link filter skips the interruption test.
bool CountedFiltersPass(const FilterTables& tables, std::uint32_t failures) {
  int passed = 0;
  for (int f = game::kFilterTipType; f <= game::kFilterResult; ++f)
    if (tables.active[f] && ((failures >> (8 * f)) & 0xFF) == 0) ++passed;
  bool linkFailed = false;
  if (tables.active[game::kFilterLink]) {
    linkFailed = ((failures >> 16) & 0xFF) != 0;
    if (!linkFailed) ++passed;
  }
  if (tables.active[game::kFilterInterruption] && !linkFailed && (failures >> 24) == 0) ++passed;
  return passed == tables.activeFilterCount;
}

inline bool CandidatePasses(const EngineRun& run) {
  switch (run.tables.mode) {
    case FilterMode::None: return true;
    case FilterMode::AllMust: return run.failures[game::kMatches] == 0;
    default: return CountedFiltersPass(run.tables, run.failures[game::kMatches]);
  }
}

// System game: match 1 outermost, match 12 fastest, columns GT, AT, ÜT.
// With every active filter required, a match level where a group has
// already failed skips everything below it at once: those candidates would
// all be rejected.
bool NextSystemCandidate(EngineRun& run, std::uint32_t& skipped) {
  const bool prune = run.tables.mode == FilterMode::AllMust;
  int m = run.level;
  bool descend = false;
  if (!run.started) {
    run.started = true;
    for (int i = 0; i < game::kMatches; ++i)
      if (run.columnCount[i] == 0) return false;
    m = -1;
    descend = true;
  }
  for (;;) {
    if (descend) {
      if (m == kLastMatch) {
        run.level = m;
        return true;
      }
      ++m;
      run.pick[m] = 0;
    } else {
      while (run.pick[m] + 1 >= run.columnCount[m])
        if (--m < 0) return false;
      ++run.pick[m];
    }
    const int k = run.pick[m];
    SetMatch(run, m, run.columns[m][k], run.outcomes[m][k]);
    descend = !(prune && m < kLastMatch && run.failures[m + 1] != 0);
    if (!descend) skipped += run.below[m];
  }
}

// Makes sure a whole raster row is in the buffer; false at the end of the
// file (a last incomplete row is left unread).
bool RasterRowReady(EngineRun& run) {
  const auto width = static_cast<std::size_t>(run.rowWidth);
  while (run.rasterFill - run.rasterAt < width) {
    if (run.rasterAtEnd) return false;
    const std::size_t left = run.rasterFill - run.rasterAt;
    std::memmove(run.rasterBuffer.data(), run.rasterBuffer.data() + run.rasterAt, left);
    run.rasterFill = left;
    run.rasterAt = 0;
    const std::size_t wanted = run.rasterBuffer.size() - run.rasterFill;
    std::size_t got = 0;
    const int error = platform::ReadBlock(run.rasterFile, run.rasterBuffer.data() + run.rasterFill,
                                          wanted, got);
    if (error != 0) platform::ExitWithIoError(error, run.rasterFile.path);
    run.rasterFill += got;
    if (got < wanted) run.rasterAtEnd = true;
  }
  return true;
}

// Raster game: one candidate per raster row. A row that names a column the
// match does not have (a byte outside 1 to 3, or ÜT of a two-way match)
// would give a tip with an empty match; it is passed over.
bool NextRasterCandidate(EngineRun& run) {
  if (run.rowWidth == 0) return false;
  for (;;) {
    if (!RasterRowReady(run)) return false;
    const std::uint8_t* row = run.rasterBuffer.data() + run.rasterAt;
    run.rasterAt += static_cast<std::size_t>(run.rowWidth);
    std::array<std::uint8_t, game::kMatches> column{};
    bool usable = true;
    for (int m = 0; m < game::kMatches && usable; ++m) {
      if (run.rasterByte[m] != kBanker) {
        const std::uint8_t symbol = row[run.rasterByte[m]];
        usable = symbol >= 1 && symbol <= 3;
        column[m] = static_cast<std::uint8_t>(symbol - 1);
      }
      usable = usable && IsOutcome(run.selection.at(m + 1, column[m]));
    }
    if (!usable) {
      ++run.skippedRasterRows;
      continue;
    }
    for (int m = 0; m < game::kMatches; ++m)
      SetMatch(run, m, column[m], run.selection.at(m + 1, column[m]));
    return true;
  }
}

void AddProgress(EngineRun& run, std::uint32_t candidates) {
  if (run.progressStep == 0) return;
  while (candidates > 0 && run.cellNumber <= kProgressCells) {
    const std::uint32_t need = run.progressStep - run.progressCounter;
    if (candidates < need) {
      run.progressCounter += candidates;
      return;
    }
    candidates -= need;
    run.progressCounter = 0;
    ++run.cellNumber;
  }
}

void CloseRaster(EngineRun& run) {
  if (run.rasterFile.handle != nullptr) platform::CloseBinary(run.rasterFile);
}

void SetUpSystem(EngineRun& run, const game::MatchSelection& selection) {
  for (int m = 0; m < game::kMatches; ++m) {
    int n = 0;
    for (int c = game::kColumnGT; c <= game::kColumnUT; ++c) {
      const std::uint8_t code = selection.at(m + 1, c);
      if (!IsOutcome(code)) continue;
      run.columns[m][n] = static_cast<std::uint8_t>(c);
      run.outcomes[m][n] = code;
      ++n;
    }
    run.columnCount[m] = static_cast<std::uint8_t>(n);
  }
  run.below[kLastMatch] = 1;
  for (int m = kLastMatch - 1; m >= 0; --m) run.below[m] = run.below[m + 1] * run.columnCount[m + 1];
}

// Two-way matches first, then three-way matches, each in match order.
void SetUpRasterColumns(EngineRun& run) {
  run.rasterByte.fill(kBanker);
  int k = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (int m = 1; m <= game::kMatches; ++m) {
      const bool at = run.selection.at(m, game::kColumnAT) != 0;
      const bool ut = run.selection.at(m, game::kColumnUT) != 0;
      if (at && ut == (pass == 1)) run.rasterByte[m - 1] = static_cast<std::uint8_t>(k++);
    }
  run.rowWidth = k;
}

}  // namespace

bool StartEngine(EngineRun& run, const EngineJob& job) {
  game::FilterBlock block = job.filters;
  PrepareFilters(block);
  BuildFilterTables(block, job.activeFilterCount, run.tables);
  for (int slot = 0; slot < kGroupSlots; ++slot)
    run.states[slot * kStatesPerSlot] = run.tables.initialState[slot];
  run.failures[0] = run.tables.constantFailures;
  run.rasterGame = job.rasterGame;
  run.pollKeys = job.pollKeys;
  run.progressStep = job.progressStep;
  run.selection = job.selection;

  OpenTipFile(run.writer, job.tipFilePath);
  if (job.rasterGame) {
    SetUpRasterColumns(run);
    if (platform::OpenBinary(run.rasterFile, job.rasterPath, platform::OpenMode::Read) != 0) {
      AbandonTipFile(run.writer);
      run.finished = true;
      return false;
    }
    run.rasterBuffer.assign(static_cast<std::size_t>(kTipBlockRows) * (run.rowWidth == 0 ? 1 : run.rowWidth), 0);
  } else {
    SetUpSystem(run, job.selection);
  }
  return true;
}

EngineStop ContinueEngine(EngineRun& run) {
  if (run.finished) return EngineStop::Finished;
  for (;;) {
    if (run.nextToDraw < run.cellNumber) {
      run.cellToDraw = run.nextToDraw++;
      return EngineStop::ProgressCell;
    }
    if (!run.candidatePending) {
      if (run.exhausted) {
        FinishTipFile(run.writer);
        CloseRaster(run);
        run.finished = true;
        return EngineStop::Finished;
      }
      std::uint32_t skipped = 0;
      const bool got = run.rasterGame ? NextRasterCandidate(run) : NextSystemCandidate(run, skipped);
      if (skipped != 0) {
        run.candidates += skipped;
        AddProgress(run, skipped);
      }
      if (!got) {
        run.exhausted = true;
        continue;
      }
      ++run.candidates;
      AddProgress(run, 1);
      run.candidatePending = true;
      if (run.nextToDraw < run.cellNumber) continue;
    }
    if (run.pollKeys && ui::KeyWaiting()) return EngineStop::KeyWaiting;
    run.candidatePending = false;
    if (CandidatePasses(run)) {
      ++run.accepted;
      AppendTip(run.writer, run.tip);
    }
  }
}

void CancelEngine(EngineRun& run) {
  if (run.finished) return;
  AbandonTipFile(run.writer);
  CloseRaster(run);
  run.finished = true;
}

EngineCounts CountsOf(const EngineRun& run, EngineStop outcome) {
  EngineCounts counts;
  counts.outcome = outcome;
  counts.candidates = run.candidates;
  counts.accepted = run.accepted;
  counts.fullBlocks = run.writer.fullBlocks;
  counts.lastWriteBytes = run.writer.lastWriteBytes;
  counts.skippedRasterRows = run.skippedRasterRows;
  return counts;
}

EngineCounts RunEngine(const EngineJob& job) {
  EngineJob quiet = job;
  quiet.pollKeys = false;
  auto run = std::make_unique<EngineRun>();
  if (!StartEngine(*run, quiet)) return CountsOf(*run, EngineStop::RasterMissing);
  EngineStop stop;
  do stop = ContinueEngine(*run);
  while (stop != EngineStop::Finished);
  return CountsOf(*run, stop);
}

}  // namespace tiporax::calc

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
constexpr std::uint32_t kNoMoreCells = 0xFFFFFFFFu;

bool IsOutcome(std::uint8_t code) { return code >= game::kOutcomeOne && code <= game::kOutcomeX; }

// One filter's steps at one match: the groups that go on are carried
// forward (and, when a failure rejects, tested for whether they can still
// pass), the groups the match completes give their verdict. Gives the
// number of failed groups; when a failure rejects, it stops at the first:
// what it leaves undone belongs to candidates that are skipped anyway.
template <int F>
inline std::uint32_t StepFilter(const MatchSteps& at, const FilterTables& tables,
                                std::uint32_t* states, std::uint32_t column, std::uint32_t outcome) {
  const auto& masks = tables.masks;
  const bool rejectAtOnce = tables.testEarly;
  auto step = [&](std::uint32_t before) {
    if constexpr (F == game::kFilterTipType) return CountStep(before, static_cast<int>(column));
    if constexpr (F == game::kFilterResult) return CountStep(before, static_cast<int>(outcome) - 1);
    if constexpr (F == game::kFilterLink) return LinkStep(before, outcome);
    if constexpr (F == game::kFilterInterruption) return InterruptionStep(before, outcome);
  };
  std::uint32_t failed = 0;
  const int goingOn = at.goingOn[F];
  const int count = at.count[F];
  for (int i = 0; i < goingOn; ++i) {
    const MemberStep& s = at.steps[F][i];
    const std::uint32_t state = step(states[s.previous]);
    states[s.state] = state;
    if (rejectAtOnce) {
      bool possible;
      if constexpr (F == game::kFilterLink)
        possible = LinkPossible(masks[s.slot], state, s.remaining);
      else if constexpr (F == game::kFilterInterruption)
        possible = InterruptionPossible(masks[s.slot], state, s.remaining);
      else
        possible = CountsPossible(masks[s.slot], state, s.remaining);
      if (!possible) return 1;
    }
  }
  for (int i = goingOn; i < count; ++i) {
    const MemberStep& s = at.steps[F][i];
    const std::uint32_t state = step(states[s.previous]);
    bool passes;
    if constexpr (F == game::kFilterLink)
      passes = LinkPasses(masks[s.slot], state);
    else if constexpr (F == game::kFilterInterruption)
      passes = InterruptionPasses(masks[s.slot], state);
    else
      passes = CountsPass(masks[s.slot], state);
    failed += passes ? 0 : 1;
  }
  return failed;
}

// Sets match m (0-based) of the candidate and carries every group it belongs
// to one step on.
inline void SetMatch(const FilterTables& tables, std::uint32_t* states, EngineCursor& c, int m,
                     std::uint32_t column, std::uint32_t outcome) {
  if (m < 8) {
    const int shift = 8 * m;
    c.tipLow = (c.tipLow & ~(std::uint64_t{0xFF} << shift)) | (std::uint64_t{outcome} << shift);
  } else {
    const int shift = 8 * (m - 8);
    c.tipHigh = (c.tipHigh & ~(0xFFu << shift)) | (outcome << shift);
  }
  const MatchSteps& at = tables.matches[m];
  std::uint32_t failures = c.failures[m];
  if (tables.testEarly) {
    // Any failure rejects: the cheaper filters first, none after a failure.
    failures += StepFilter<game::kFilterTipType>(at, tables, states, column, outcome);
    if (failures == 0) failures += StepFilter<game::kFilterResult>(at, tables, states, column, outcome);
    if (failures == 0) failures += StepFilter<game::kFilterInterruption>(at, tables, states, column, outcome);
    if (failures == 0) failures += StepFilter<game::kFilterLink>(at, tables, states, column, outcome);
  } else {
    failures +=
        StepFilter<game::kFilterTipType>(at, tables, states, column, outcome) * FailureOf(game::kFilterTipType) +
        StepFilter<game::kFilterResult>(at, tables, states, column, outcome) * FailureOf(game::kFilterResult) +
        StepFilter<game::kFilterLink>(at, tables, states, column, outcome) * FailureOf(game::kFilterLink) +
        StepFilter<game::kFilterInterruption>(at, tables, states, column, outcome) *
            FailureOf(game::kFilterInterruption);
  }
  c.failures[m + 1] = failures;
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

// The progress counter: a cell is due whenever `progressStep` more
// candidates have been counted, for cells 1 to 31.
inline void CountCandidates(EngineCursor& c, std::uint32_t n, std::uint32_t step) {
  c.candidates += n;
  while (n >= c.untilCell) {
    n -= c.untilCell;
    ++c.cellNumber;
    c.untilCell = c.cellNumber > kProgressCells ? kNoMoreCells : step;
  }
  c.untilCell -= n;
}

// The verdicts of the groups that match 12 completes, for each of its
// columns at once: the states before it are the same for all of them.
template <int F>
inline void LastMatchVerdicts(const EngineRun& run, const std::uint32_t* states,
                              std::array<std::uint32_t, 3>& failures) {
  const MatchSteps& at = run.tables.matches[kLastMatch];
  const int columns = run.columnCount[kLastMatch];
  // Always three columns (a missing one repeats the first), so that the
  // inner loop has a fixed length; only the real ones are read at the end.
  std::array<std::uint32_t, 3> column{};
  std::array<std::uint32_t, 3> outcome{};
  for (int k = 0; k < 3; ++k) {
    const int from = k < columns ? k : 0;
    column[k] = run.columns[kLastMatch][from];
    outcome[k] = run.outcomes[kLastMatch][from];
  }
  std::uint32_t passing = 7;
  for (int i = 0; i < at.count[F]; ++i) {
    const MemberStep& s = at.steps[F][i];
    const auto& mask = run.tables.masks[s.slot];
    const std::uint32_t before = states[s.previous];
    for (int k = 0; k < 3; ++k) {
      bool passes;
      if constexpr (F == game::kFilterTipType)
        passes = CountsPass(mask, CountStep(before, static_cast<int>(column[k])));
      else if constexpr (F == game::kFilterResult)
        passes = CountsPass(mask, CountStep(before, static_cast<int>(outcome[k]) - 1));
      else if constexpr (F == game::kFilterLink)
        passes = LinkPasses(mask, LinkStep(before, outcome[k]));
      else
        passes = InterruptionPasses(mask, InterruptionStep(before, outcome[k]));
      passing &= ~(static_cast<std::uint32_t>(!passes) << k);
    }
  }
  for (int k = 0; k < columns; ++k)
    if (!((passing >> k) & 1)) failures[k] += FailureOf(F);
}

inline void PrepareLastMatch(const EngineRun& run, const std::uint32_t* states, EngineCursor& c) {
  c.lastFailures = {0, 0, 0};
  LastMatchVerdicts<game::kFilterTipType>(run, states, c.lastFailures);
  LastMatchVerdicts<game::kFilterResult>(run, states, c.lastFailures);
  LastMatchVerdicts<game::kFilterLink>(run, states, c.lastFailures);
  LastMatchVerdicts<game::kFilterInterruption>(run, states, c.lastFailures);
}

inline void SetLastMatch(const EngineRun& run, EngineCursor& c, int k) {
  c.tipHigh = (c.tipHigh & 0x00FFFFFFu) | (std::uint32_t{run.outcomes[kLastMatch][k]} << 24);
  c.failures[game::kMatches] = c.failures[kLastMatch] + c.lastFailures[k];
}

// The next column of match 12 at or after `k` that can give a candidate:
// with every active filter required, columns that fail are passed over.
inline bool NextLastColumn(const EngineRun& run, EngineCursor& c, int k, bool prune,
                           std::uint32_t& skipped) {
  const int columns = run.columnCount[kLastMatch];
  if (prune)
    for (; k < columns && c.lastFailures[k] != 0; ++k) ++skipped;
  if (k >= columns) return false;
  c.pick[kLastMatch] = k;
  SetLastMatch(run, c, k);
  return true;
}

// System game: match 1 outermost, match 12 fastest, columns GT, AT, ÜT.
// With every active filter required, a match level where a group has
// already failed skips everything below it at once: those candidates would
// all be rejected.
inline bool NextSystemCandidate(const EngineRun& run, std::uint32_t* states, EngineCursor& c,
                                bool prune, std::uint32_t& skipped) {
  const FilterTables& tables = run.tables;
  int m = c.level;
  if (m == kLastMatch && NextLastColumn(run, c, c.pick[m] + 1, prune, skipped)) return true;
  bool descend = m < 0;
  if (m == kLastMatch) m = kLastMatch - 1;  // match 12 is done for this prefix
  for (;;) {
    if (descend) {
      if (m == kLastMatch - 1) {
        PrepareLastMatch(run, states, c);
        c.level = kLastMatch;
        if (NextLastColumn(run, c, 0, prune, skipped)) return true;
        descend = false;
        continue;
      }
      ++m;
      c.pick[m] = 0;
    } else {
      while (c.pick[m] + 1 >= run.columnCount[m])
        if (--m < 0) return false;
      ++c.pick[m];
    }
    const int k = c.pick[m];
    SetMatch(tables, states, c, m, run.columns[m][k], run.outcomes[m][k]);
    descend = !(prune && c.failures[m + 1] != 0);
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
bool NextRasterCandidate(EngineRun& run, std::uint32_t* states, EngineCursor& c) {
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
      SetMatch(run.tables, states, c, m, column[m], run.selection.at(m + 1, column[m]));
    return true;
  }
}

void CloseRaster(EngineRun& run) {
  if (run.rasterFile.handle != nullptr) platform::CloseBinary(run.rasterFile);
}

// The run itself, on a local copy of the cursor.
template <bool kRaster>
EngineStop Continue(EngineRun& run) {
  EngineCursor c = run.cursor;
  bool pending = run.candidatePending;
  std::uint32_t* states = run.states.data();
  const FilterTables& tables = run.tables;
  const bool prune = tables.mode == FilterMode::AllMust;
  const bool counting = tables.mode == FilterMode::Counting;
  const bool poll = run.pollKeys;
  const std::uint32_t step = run.progressStep;
  auto stop = [&](EngineStop why) {
    run.cursor = c;
    run.candidatePending = pending;
    return why;
  };
  for (;;) {
    if (c.nextToDraw < c.cellNumber) {
      run.cellToDraw = c.nextToDraw++;
      return stop(EngineStop::ProgressCell);
    }
    if (!pending) {
      if (run.exhausted) {
        FinishTipFile(run.writer);
        CloseRaster(run);
        run.finished = true;
        return stop(EngineStop::Finished);
      }
      std::uint32_t skipped = 0;
      bool got;
      if constexpr (kRaster)
        got = NextRasterCandidate(run, states, c);
      else
        got = NextSystemCandidate(run, states, c, prune, skipped);
      if (skipped != 0) CountCandidates(c, skipped, step);
      if (!got) {
        run.exhausted = true;
        continue;
      }
      CountCandidates(c, 1, step);
      pending = true;
      if (c.nextToDraw < c.cellNumber) continue;
    }
    if (poll && ui::KeyWaiting()) return stop(EngineStop::KeyWaiting);
    pending = false;
    const std::uint32_t failures = c.failures[game::kMatches];
    if (counting ? CountedFiltersPass(tables, failures) : failures == 0) {
      ++c.accepted;
      AppendPackedTip(run.writer, c.tipLow, c.tipHigh);
    }
  }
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
    run.columnCount[m] = n;
    if (n == 0) run.exhausted = true;  // a match without a column: no candidate at all
  }
  run.below[kLastMatch] = 1;
  for (int m = kLastMatch - 1; m >= 0; --m)
    run.below[m] = run.below[m + 1] * static_cast<std::uint32_t>(run.columnCount[m + 1]);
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
  run.cursor = EngineCursor{};
  run.cursor.failures[0] = run.tables.constantFailures;
  run.cursor.untilCell = job.progressStep == 0 ? kNoMoreCells : job.progressStep;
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
    const int width = run.rowWidth == 0 ? 1 : run.rowWidth;
    run.rasterBuffer.assign(static_cast<std::size_t>(kTipBlockRows) * static_cast<std::size_t>(width), 0);
  } else {
    SetUpSystem(run, job.selection);
  }
  return true;
}

EngineStop ContinueEngine(EngineRun& run) {
  if (run.finished) return EngineStop::Finished;
  return run.rasterGame ? Continue<true>(run) : Continue<false>(run);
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
  counts.candidates = run.cursor.candidates;
  counts.accepted = run.cursor.accepted;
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

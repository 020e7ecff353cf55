#include "calc/filter_tables.h"

#include <algorithm>

#include "calc/filter_rules.h"

namespace tiporax::calc {
namespace {

using game::FilterBlock;

std::uint16_t LineMask(std::uint8_t minimum, std::uint8_t maximum) {
  std::uint16_t mask = 0;
  for (int v = 0; v <= 15; ++v)
    if (LineAllows(minimum, maximum, v)) mask |= static_cast<std::uint16_t>(1u << v);
  return mask;
}

std::uint16_t InterruptionMask(std::uint8_t minimum, std::uint8_t maximum) {
  std::uint16_t mask = 0;
  for (int v = 0; v <= 14; ++v)
    if (InterruptionAllows(minimum, maximum, v)) mask |= static_cast<std::uint16_t>(1u << v);
  return mask;
}

// Lays out the member steps of one group in match order.
void AddGroup(FilterTables& tables, int filter, int slot, std::uint16_t members) {
  const int base = slot * kStatesPerSlot;
  int previous = base;
  int remaining = MemberCount(members);
  for (int m = 1; m <= game::kMatches; ++m) {
    if (!IsMember(members, m)) continue;
    MatchSteps& at = tables.matches[m - 1];
    MemberStep& step = at.steps[filter][at.count[filter]++];
    step.state = static_cast<std::uint16_t>(base + m);
    step.previous = static_cast<std::uint16_t>(previous);
    step.slot = static_cast<std::uint8_t>(slot);
    step.remaining = static_cast<std::uint8_t>(--remaining);
    previous = base + m;
  }
  if (members == 0 && !GroupStatePasses(tables, filter, slot, tables.initialState[slot]))
    tables.constantFailures += FailureOf(filter);
}

}  // namespace

bool GroupStatePasses(const FilterTables& tables, int filter, int slot, std::uint32_t state) {
  const auto& mask = tables.masks[slot];
  switch (filter) {
    case game::kFilterLink: return LinkPasses(mask, state);
    case game::kFilterInterruption: return InterruptionPasses(mask, state);
    default: return CountsPass(mask, state);
  }
}

void BuildFilterTables(const FilterBlock& block, int activeFilterCount, FilterTables& tables) {
  tables = FilterTables{};
  tables.activeFilterCount = static_cast<std::uint8_t>(activeFilterCount);
  int flagged = 0;
  for (int f = 0; f < 4; ++f) {
    tables.active[f] = block.active(f);
    if (tables.active[f]) ++flagged;
  }
  if (activeFilterCount == 0) return;
  tables.mode = flagged == activeFilterCount ? FilterMode::AllMust : FilterMode::Counting;

  for (int f = game::kFilterTipType; f <= game::kFilterLink; ++f) {
    if (!tables.active[f]) continue;
    const int groups = std::min(GroupCountByte(block, f), 12);
    for (int g = 1; g <= groups; ++g) {
      const int slot = f * 12 + g - 1;
      const LineBounds bounds = GroupLineBounds(block, f, g);
      for (int line = 0; line < 3; ++line)
        tables.masks[slot][line] = LineMask(bounds.minimum[line], bounds.maximum[line]);
      tables.initialState[slot] = f == game::kFilterLink ? kLinkInitialState : 0;
      AddGroup(tables, f, slot, GroupMembers(block, f, g));
    }
  }
  tables.testEarly = tables.mode == FilterMode::AllMust;
  if (tables.active[game::kFilterInterruption]) {
    // The groups with members, wherever they stand.
    int slot = game::kFilterInterruption * 12;
    for (int g = 1; g <= 12; ++g) {
      const std::uint16_t members = GroupMembers(block, game::kFilterInterruption, g);
      if (members == 0) continue;
      tables.masks[slot][0] =
          InterruptionMask(block.bytes[game::kInterruptionBoundsOffset + 2 * (g - 1)],
                           block.bytes[game::kInterruptionBoundsOffset + 2 * (g - 1) + 1]);
      AddGroup(tables, game::kFilterInterruption, slot, members);
      ++slot;
    }
  }
  for (MatchSteps& at : tables.matches)
    for (int f = 0; f < 4; ++f) {
      auto first = at.steps[f].begin();
      auto end = first + at.count[f];
      const auto finished = std::stable_partition(first, end, [](const MemberStep& s) { return s.remaining > 0; });
      at.goingOn[f] = static_cast<std::uint8_t>(finished - first);
    }
  // A group going on after match 11 can only go on to match 12.
  const MatchSteps& at11 = tables.matches[game::kMatches - 2];
  const MatchSteps& at12 = tables.matches[game::kMatches - 1];
  for (int f = 0; f < 4; ++f) {
    auto add = [&](std::uint16_t before, std::uint8_t slot, PairKind kind) {
      tables.pairSteps[f][tables.pairCount[f]++] = PairStep{before, slot, kind};
    };
    for (int i = 0; i < at11.count[f]; ++i)
      if (at11.steps[f][i].remaining > 0) add(at11.steps[f][i].previous, at11.steps[f][i].slot, PairKind::Has11And12);
    tables.pairBoth[f] = tables.pairCount[f];
    for (int i = 0; i < at11.count[f]; ++i)
      if (at11.steps[f][i].remaining == 0) add(at11.steps[f][i].previous, at11.steps[f][i].slot, PairKind::EndsAt11);
    tables.pairUpTo11[f] = tables.pairCount[f];
    for (int i = 0; i < at12.count[f]; ++i) {
      const MemberStep& s = at12.steps[f][i];
      if (s.previous != s.slot * kStatesPerSlot + game::kMatches - 1) add(s.previous, s.slot, PairKind::EndsAt12);
    }
  }
}

}  // namespace tiporax::calc

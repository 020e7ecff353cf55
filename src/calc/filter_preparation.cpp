#include "calc/filter_preparation.h"

#include <algorithm>

#include "calc/filter_rules.h"

namespace tiporax::calc {
namespace {

using game::FilterBlock;

void ClearInterruptionGroup(FilterBlock& block, int g) {
  block.interruptionMinimum(g) = 0;
  block.interruptionMaximum(g) = 0;
  for (int m = 1; m <= game::kMatches; ++m) block.member(game::kFilterInterruption, g, m) = 0;
}

void PrepareInterruptionGroups(FilterBlock& block) {
  const int f = game::kFilterInterruption;
  bool someEmpty = false;
  for (int g = 1; g <= 12; ++g)
    if (GroupMembers(block, f, g) == 0) someEmpty = true;
  if (someEmpty) ClearInterruptionGroup(block, 12);
  int inUse = 0;
  for (int g = 1; g <= 12; ++g)
    if (GroupMembers(block, f, g) != 0) ++inUse;
  block.groupCount(f) = static_cast<std::uint8_t>(inUse);
}

bool HasSomeMaximum(const FilterBlock& block, int f, int g) {
  const LineBounds bounds = GroupLineBounds(block, f, g);
  return std::any_of(bounds.maximum.begin(), bounds.maximum.end(),
                     [](std::uint8_t maximum) { return !IsBlankMaximum(maximum); });
}

// Moves group `from` to the place of group `to` (to < from) and clears it.
void MoveGroup(FilterBlock& block, int f, int from, int to) {
  for (int i = 0; i < 6; ++i) {
    std::uint8_t& target = block.bytes[game::kGroupBoundsOffset[f] + 6 * (to - 1) + i];
    std::uint8_t& source = block.bytes[game::kGroupBoundsOffset[f] + 6 * (from - 1) + i];
    target = source;
    source = 0;
  }
  for (int m = 1; m <= game::kMatches; ++m) {
    block.member(f, to, m) = block.member(f, from, m);
    block.member(f, from, m) = 0;
  }
}

void ClearGroup(FilterBlock& block, int f, int g) {
  for (int i = 0; i < 6; ++i) block.bytes[game::kGroupBoundsOffset[f] + 6 * (g - 1) + i] = 0;
  for (int m = 1; m <= game::kMatches; ++m) block.member(f, g, m) = 0;
}

void DropGroupsWithoutMaximum(FilterBlock& block, int f) {
  int kept = 0;
  for (int g = 1; g <= 12; ++g) {
    if (!HasSomeMaximum(block, f, g)) {
      ClearGroup(block, f, g);
      continue;
    }
    ++kept;
    if (kept != g) MoveGroup(block, f, g, kept);
  }
  block.groupCount(f) = static_cast<std::uint8_t>(kept);
}

}  // namespace

void PrepareFilters(FilterBlock& block) {
  PrepareInterruptionGroups(block);
  for (int f = game::kFilterTipType; f <= game::kFilterLink; ++f) DropGroupsWithoutMaximum(block, f);
}

}  // namespace tiporax::calc

#include "calc/filter_rules.h"

#include <algorithm>

namespace tiporax::calc {

using game::FilterBlock;

bool LineAllows(std::uint8_t minimum, std::uint8_t maximum, int value) {
  return minimum <= value && (IsBlankMaximum(maximum) || value <= maximum);
}

bool LinesAllow(const LineBounds& bounds, const std::array<int, 3>& values) {
  for (int line = 0; line < 3; ++line)
    if (!LineAllows(bounds.minimum[line], bounds.maximum[line], values[line])) return false;
  return true;
}

bool InterruptionAllows(std::uint8_t minimum, std::uint8_t maximum, int interruptions) {
  return minimum <= interruptions && interruptions <= maximum;
}

std::uint16_t GroupMembers(const FilterBlock& block, int f, int g) {
  std::uint16_t members = 0;
  const int row = game::kGroupTableOffset[f] + 12 * g;
  for (int m = 1; m <= game::kMatches; ++m)
    if (block.bytes[row + m - 1] != 0) members |= static_cast<std::uint16_t>(1u << (m - 1));
  return members;
}

int GroupCountByte(const FilterBlock& block, int f) {
  return block.bytes[game::kGroupTableOffset[f]];
}

LineBounds GroupLineBounds(const FilterBlock& block, int f, int g) {
  LineBounds bounds;
  const int at = game::kGroupBoundsOffset[f] + 6 * (g - 1);
  for (int line = 0; line < 3; ++line) {
    bounds.minimum[line] = block.bytes[at + 2 * line];
    bounds.maximum[line] = block.bytes[at + 2 * line + 1];
  }
  return bounds;
}

int MemberCount(std::uint16_t members) {
  int n = 0;
  for (; members != 0; members &= static_cast<std::uint16_t>(members - 1)) ++n;
  return n;
}

namespace {

// Line of an outcome code: "1" 0, "2" 1, "X" 2; -1 for anything else.
int OutcomeLine(std::uint8_t outcome) {
  return outcome >= game::kOutcomeOne && outcome <= game::kOutcomeX ? outcome - 1 : -1;
}

bool SelectionHas(const game::MatchSelection& selection, int match, std::uint8_t outcome) {
  for (int column = 0; column < 3; ++column)
    if (selection.at(match, column) == outcome) return true;
  return false;
}

}  // namespace

std::array<int, 3> TipTypeCounts(const ColumnChoice& columns, std::uint16_t members) {
  std::array<int, 3> counts{};
  for (int m = 1; m <= game::kMatches; ++m)
    if (IsMember(members, m) && columns[m - 1] < 3) ++counts[columns[m - 1]];
  return counts;
}

std::array<int, 3> ResultCounts(const game::TipRow& tip, std::uint16_t members) {
  std::array<int, 3> counts{};
  for (int m = 1; m <= game::kMatches; ++m) {
    const int line = OutcomeLine(tip[m - 1]);
    if (IsMember(members, m) && line >= 0) ++counts[line];
  }
  return counts;
}

std::array<int, 3> LinkValues(const game::TipRow& tip, std::uint16_t members) {
  std::array<int, 3> values{};
  for (int line = 0; line < 3; ++line) {
    const auto outcome = static_cast<std::uint8_t>(line + 1);
    int run = 0;
    int longest = 1;
    for (int m = 1; m <= game::kMatches; ++m) {
      if (!IsMember(members, m)) continue;
      if (tip[m - 1] == outcome) {
        ++run;
      } else {
        longest = std::max(longest, run);
        run = 0;
      }
    }
    values[line] = std::max(longest, run);
  }
  return values;
}

int Interruptions(const game::TipRow& tip, std::uint16_t members) {
  int count = 0;
  int previous = -1;
  for (int m = 1; m <= game::kMatches; ++m) {
    if (!IsMember(members, m)) continue;
    if (previous >= 0 && tip[m - 1] != previous) ++count;
    previous = tip[m - 1];
  }
  return count;
}

bool TipTypeGroupPasses(const FilterBlock& block, int g, const ColumnChoice& columns) {
  return LinesAllow(GroupLineBounds(block, game::kFilterTipType, g),
                    TipTypeCounts(columns, GroupMembers(block, game::kFilterTipType, g)));
}

bool ResultGroupPasses(const FilterBlock& block, int g, const game::TipRow& tip) {
  return LinesAllow(GroupLineBounds(block, game::kFilterResult, g),
                    ResultCounts(tip, GroupMembers(block, game::kFilterResult, g)));
}

bool LinkGroupPasses(const FilterBlock& block, int g, const game::TipRow& tip) {
  return LinesAllow(GroupLineBounds(block, game::kFilterLink, g),
                    LinkValues(tip, GroupMembers(block, game::kFilterLink, g)));
}

bool InterruptionGroupPasses(const FilterBlock& block, int g, const game::TipRow& tip) {
  const int at = game::kInterruptionBoundsOffset + 2 * (g - 1);
  return InterruptionAllows(block.bytes[at], block.bytes[at + 1],
                            Interruptions(tip, GroupMembers(block, game::kFilterInterruption, g)));
}

std::array<int, 3> GroupHints(int filter, const game::MatchSelection& selection,
                              std::uint16_t members) {
  std::array<int, 3> hints{};
  for (int line = 0; line < 3; ++line) {
    const auto outcome = static_cast<std::uint8_t>(line + 1);
    int run = 0;
    for (int m = 1; m <= game::kMatches; ++m) {
      if (!IsMember(members, m)) continue;
      if (filter == game::kFilterTipType) {
        if (selection.at(m, line) != 0) ++hints[line];
      } else if (filter == game::kFilterResult) {
        if (SelectionHas(selection, m, outcome)) ++hints[line];
      } else if (SelectionHas(selection, m, outcome)) {
        hints[line] = std::max(hints[line], ++run);
      } else {
        run = 0;
      }
    }
  }
  return hints;
}

int InterruptionHint(const game::MatchSelection& selection, std::uint16_t members) {
  if (members == 0) return 0;
  int bankers = 0;
  for (int m = 1; m <= game::kMatches; ++m) {
    const bool banker = selection.at(m, game::kColumnGT) != 0 &&
                        selection.at(m, game::kColumnAT) == 0 &&
                        selection.at(m, game::kColumnUT) == 0;
    if (IsMember(members, m) && banker) ++bankers;
  }
  // A group of bankers alone cannot change its outcome at all.
  return std::max(0, MemberCount(members) - 1 - bankers);
}

std::uint8_t StoredGroupBound(int typed) { return static_cast<std::uint8_t>(std::clamp(typed, 0, 15)); }

std::uint8_t StoredInterruptionBound(int typed) {
  return static_cast<std::uint8_t>(std::clamp(typed, 0, 14));
}

}  // namespace tiporax::calc

#include "calc/filter_groups.h"

namespace tiporax::calc {

std::uint16_t TableMembers(const std::uint8_t* table, int group) {
  std::uint16_t members = 0;
  for (int m = 1; m <= 12; ++m)
    if (table[12 * group + m - 1] != 0) members |= static_cast<std::uint16_t>(1u << (m - 1));
  return members;
}

void ToggleMember(std::uint8_t* table, int group, int match) {
  std::uint8_t& cell = table[12 * group + match - 1];
  cell = cell != 0 ? 0 : 1;
}

void ClearTableGroup(std::uint8_t* table, std::uint8_t* bounds, int boundBytes, int group) {
  for (int m = 1; m <= 12; ++m) table[12 * group + m - 1] = 0;
  for (int i = 0; i < boundBytes; ++i) bounds[boundBytes * (group - 1) + i] = 0;
}

int CloseUpGroups(std::uint8_t* table, std::uint8_t* bounds, int boundBytes) {
  int inUse = 0;
  for (int g = 1; g <= 12; ++g) {
    if (TableMembers(table, g) == 0) continue;
    ++inUse;
    if (inUse == g) continue;
    for (int m = 1; m <= 12; ++m) table[12 * inUse + m - 1] = table[12 * g + m - 1];
    for (int i = 0; i < boundBytes; ++i) bounds[boundBytes * (inUse - 1) + i] = bounds[boundBytes * (g - 1) + i];
    ClearTableGroup(table, bounds, boundBytes, g);
  }
  for (int g = inUse + 1; g <= 12; ++g) ClearTableGroup(table, bounds, boundBytes, g);
  table[0] = static_cast<std::uint8_t>(inUse);
  return inUse;
}

}  // namespace tiporax::calc

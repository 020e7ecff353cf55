// The scrolling list of the selection dialogs: the names, which eight of
// them are shown and which one is highlighted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tiporax::customers {

inline constexpr std::size_t kListLimit = 3000;  // names beyond are not listed
inline constexpr int kListRows = 8;

struct NameList {
  std::vector<std::string> names;
  int top = 1;     // entry shown in the first row, from 1
  int cursor = 0;  // highlighted row, 0 to 7
};

int ListCount(const NameList& list);
// Entry top + cursor; nullptr when the list is empty.
const std::string* HighlightedName(const NameList& list);

// Ascending by code page 437 byte values; a prefix sorts first.
void SortNames(NameList& list);

// The list keys of the dialogs, by their one-byte codes (the scan code of an
// extended key, the character of a plain one).
enum ListKeyCode : std::uint8_t {
  kListHelp = 59,
  kListEnter = 13,
  kListEsc = 27,
  kListShiftTab = 15,
  kListTab = 9,
  kListHome = 71,
  kListEnd = 79,
  kListUp = 72,
  kListDown = 80,
  kListPgUp = 73,
  kListPgDn = 81,
};

// Applies a movement key; false for any other code.
bool MoveInList(NameList& list, std::uint8_t code);

}  // namespace tiporax::customers

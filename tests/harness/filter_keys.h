// Keys for the group filter dialog's match boxes.
#pragma once

#include <initializer_list>
#include <string>

#include "harness/console.h"

namespace tiporax::testing {

// In a filter dialog, from the box of match 1: toggles the listed matches,
// ends on the box of match 12.
inline std::string Toggle(std::initializer_list<int> matches) {
  std::string keys;
  for (int m = 1; m <= 12; ++m) {
    for (int t : matches)
      if (t == m) keys += " ";
    if (m < 12) keys += kTab;
  }
  return keys;
}

}  // namespace tiporax::testing

// Keys as the entry screens, the dialogs, the help index, the file viewer and
// the shell's LastKey compare them: the character of a plain key, or the PC
// scan code that follows the zero byte of an extended key, in one code space
// (so a plain "P" moves down like the Down key, a plain "O" is End and a
// plain ";" is F1). A few keys count only as plain characters; `extended`
// tells them apart.
#pragma once

#include "platform/scancodes.h"

namespace tiporax::ui {

struct DirectKey {
  int code = 0;
  bool extended = false;
  bool plain(int c) const { return !extended && code == c; }
};

// Waits for one key and gives it in this code space.
DirectKey ReadDirectKey();

namespace direct_key {
inline constexpr int kCtrlG = 7;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;
inline constexpr int kShiftTab = platform::scan::kShiftTab;
inline constexpr int kF1 = platform::scan::F(1);
inline constexpr int kHome = platform::scan::kHome;
inline constexpr int kUp = platform::scan::kUp;
inline constexpr int kPgUp = platform::scan::kPgUp;
inline constexpr int kLeft = platform::scan::kLeft;
inline constexpr int kRight = platform::scan::kRight;
inline constexpr int kEnd = platform::scan::kEnd;
inline constexpr int kDown = platform::scan::kDown;
inline constexpr int kPgDn = platform::scan::kPgDn;
inline constexpr int kDel = platform::scan::kDel;
}  // namespace direct_key

}  // namespace tiporax::ui

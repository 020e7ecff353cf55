// Keys as the entry screens compare them: the character of a plain key or
// the scan code after the zero byte of an extended key, in one code space
// (so a plain "P" moves down like the Down key). A few keys count only as
// plain characters; `extended` tells them apart.
#pragma once

namespace tiporax::game {

struct EntryKey {
  int code = 0;
  bool extended = false;
  bool plain(int c) const { return !extended && code == c; }
};

EntryKey ReadEntryKey();

namespace entry_key {
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kShiftTab = 15;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;
inline constexpr int kF1 = 59;
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPgUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPgDn = 81;
inline constexpr int kDel = 83;
}  // namespace entry_key

}  // namespace tiporax::game

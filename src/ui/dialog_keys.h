// Keys as the boxes and button pairs compare them: the character of a plain
// key, or the scan code that follows the zero byte of an extended key, in one
// code space (a plain "O" and the End key are both 79).
#pragma once

namespace tiporax::ui {

namespace dialog_key {
inline constexpr int kCtrlG = 7;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kShiftTab = 15;  // scan code
inline constexpr int kEsc = 27;
inline constexpr int kF1 = 59;    // scan code, the same as ";"
inline constexpr int kPgUp = 73;  // the same as "I"
inline constexpr int kEnd = 79;   // the same as "O"
inline constexpr int kPgDn = 81;  // the same as "Q"
inline constexpr int kDel = 83;   // the same as "S"
}  // namespace dialog_key

int ReadDialogKey();

}  // namespace tiporax::ui

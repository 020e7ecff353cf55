// Pieces the results screens share: their boxes, their key reading, the
// small fields, and the message that names a file that is missing or
// damaged.
#pragma once

#include <string>
#include <string_view>

#include "ui/keycodes.h"

namespace tiporax::results {

// A key as the screens compare it: the character of a plain key or the scan
// code after the zero byte, with `extended` telling the two apart.
struct ScreenKey {
  int code = 0;
  bool extended = false;
  bool plain(int c) const { return !extended && code == c; }
  bool scan(int c) const { return extended && code == c; }
};
ScreenKey ReadScreenKey();

namespace scan_code {
inline constexpr int kShiftTab = 15;
inline constexpr int kF1 = 59;
}  // namespace scan_code

// A double-framed box black on light grey, `inner` cells wide, from row
// `top` to `bottom` at column x, with its black shadow two columns right and
// one row down and its title white on black at `titleX`.
void DrawResultsBox(int x, int top, int bottom, int inner, std::string_view title, int titleX,
                    int back = 7);
// One interior row of such a box: the text between the two borders.
void WriteBoxRow(int x, int y, std::string_view inner);

// A field of `width` cells starting at column x, the text right-aligned or
// left-aligned, in the given colours.
void DrawField(int x, int y, int width, std::string_view text, bool rightAligned, int text_colour,
               int back);
// Edits a field of `width` cells at column x; the text comes back without
// blanks. Plain keys only, Tab, Shift-Tab, Enter, Esc and F1 leave it.
ui::KeyCode EditSmallField(std::string& text, int x, int y, int width);

enum class FileProblem { Missing, Damaged, NoRound, NotWritten };
void ShowFileProblem(std::string_view fileName, FileProblem problem);

}  // namespace tiporax::results

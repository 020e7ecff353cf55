// Pieces shared by the boxes: the black shadow under a box, the rows of a
// double frame and the picture of a push button.
#pragma once

#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace tiporax::ui {

using namespace tiporax::literals;

// Clears the screen rectangle in the background colour and leaves the
// full-screen window active.
void ClearRectangle(int x1, int y1, int x2, int y2, int back);

// Rows of a double frame with `inner` cells between its edges.
std::string DoubleFrameTop(int inner);
std::string DoubleFrameMiddle(int inner);
std::string DoubleFrameBottom(int inner);

// A push button: three rows of 14 cells; the label stands in the middle row
// from the third cell on.
inline constexpr std::string_view kButtonTop = "┌────────────╖"_cp;
inline constexpr std::string_view kButtonMiddle = "│            ║"_cp;
inline constexpr std::string_view kButtonBottom = "╘════════════╝"_cp;
inline constexpr int kButtonLabelOffset = 2;

}  // namespace tiporax::ui

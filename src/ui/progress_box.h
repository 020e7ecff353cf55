// The progress box with its bar of 31 cells.
#pragma once

#include <string_view>

namespace tiporax::ui {

// Draws the box and returns; the caller fills the bar from the left with
// full blocks and restores the screen afterwards.
void ProgressBox(std::string_view text);
inline constexpr int kProgressBarRow = 13;
inline constexpr int kProgressBarFirstColumn = 24;
inline constexpr int kProgressBarCells = 31;

}  // namespace tiporax::ui

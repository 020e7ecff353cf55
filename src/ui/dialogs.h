// Message box, yes/no question, button row, progress and wait boxes.
#pragma once

#include <string_view>

namespace tiporax::ui {

// Waits for Enter, Esc or E; puts the screen back.
void MessageBox(std::string_view text);
// 1 for yes, 0 for no.
int AskYesNo(std::string_view question, std::string_view yesKey, std::string_view yesLabel,
             std::string_view noKey, std::string_view noLabel);
// Label sets 1 "Start", 2 "Ok", 3 "Druck", 4 "Ja". Mode 1 only draws (0);
// mode 10 starts on the second button. Gives 1 for the main button, 3 for
// the second one or Esc, 2 for Tab past the row, 10 for Shift-Tab out of it.
int ButtonRow(int xMain, int xSecond, int row, int labelSet, int mode, int background,
              std::string_view helpMain, std::string_view helpSecond);
void DrawButton(int x, int y, int frameColour, int background, std::string_view label);
// Draws the box and returns; the caller fills the bar of row 13 from the
// left with full blocks and restores the screen afterwards.
void ProgressBox(std::string_view text);
inline constexpr int kProgressBarRow = 13;
inline constexpr int kProgressBarFirstColumn = 24;
inline constexpr int kProgressBarCells = 31;
// Draws the box and returns; the caller restores the screen.
void ShowWaitBox(std::string_view text);

}  // namespace tiporax::ui

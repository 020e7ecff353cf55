// Message box, yes/no question, button row, progress and wait boxes.
#pragma once

#include <string_view>

namespace tiporax::ui {

void MessageBox(std::string_view text);
// 1 for yes, 0 for no.
int AskYesNo(std::string_view question, std::string_view yesKey, std::string_view yesLabel,
             std::string_view noKey, std::string_view noLabel);
// Label sets 1 "Start", 2 "Ok", 3 "Druck", 4 "Ja"; gives 0, 1, 2, 3 or 10.
int ButtonRow(int xMain, int xSecond, int row, int labelSet, int mode, int background,
              std::string_view helpMain, std::string_view helpSecond);
void DrawButton(int x, int y, int frameColour, int background, std::string_view label);
void ProgressBox(std::string_view text);
void ShowWaitBox(std::string_view text);

}  // namespace tiporax::ui

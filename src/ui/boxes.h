// The two modal boxes: error and notice.
#pragma once

#include <string_view>

namespace tiporax::ui {

// Both return on Esc only.
void ShowError(std::string_view text);
// The same box without saving the screen under it: for the reports that end
// the program, when the general stack itself is full or memory is short.
void ShowErrorUnsaved(std::string_view text);
void ShowNotice(int x, int y, std::string_view title, std::string_view text);

}  // namespace tiporax::ui

// Rows of text inside the active window, for the help and the file viewer.
#pragma once

#include <string_view>

namespace tiporax::help {

// Writes the text on interior row `row` of the active window in the current
// colours, cut to the window's width. The bytes go straight into the cells,
// so a line of a listed file can neither wrap, move the cursor nor ring the
// bell, whatever it holds.
void WriteWindowRow(int row, std::string_view text);

// Clears the rectangle in black, then makes the full screen the window.
void ClearShadow(int x1, int y1, int x2, int y2);

}  // namespace tiporax::help

// Window frames.
#pragma once

#include <string_view>

namespace tiporax::ui {

// Style 205 double, 220 half blocks, 254 squares, anything else single.
void DrawFrame(int x1, int y1, int x2, int y2, int style, bool clear, std::string_view title,
               std::string_view footer);

}  // namespace tiporax::ui

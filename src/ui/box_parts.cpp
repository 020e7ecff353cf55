#include "ui/box_parts.h"

#include "ui/colours.h"
#include "ui/text_output.h"
#include "ui/window_table.h"

namespace tiporax::ui {
namespace {

std::string FrameRow(std::string_view left, std::string_view fill, std::string_view right,
                     int inner) {
  std::string row(left);
  for (int i = 0; i < inner; ++i) row += fill;
  row += right;
  return row;
}

}  // namespace

void ClearRectangle(int x1, int y1, int x2, int y2, int back) {
  SetWindow(x1, y1, x2, y2);
  SetBackColour(back);
  ClearWindow();
  FullScreenWindow();
}

std::string DoubleFrameTop(int inner) { return FrameRow("╔"_cp, "═"_cp, "╗"_cp, inner); }
std::string DoubleFrameMiddle(int inner) { return FrameRow("║"_cp, " ", "║"_cp, inner); }
std::string DoubleFrameBottom(int inner) { return FrameRow("╚"_cp, "═"_cp, "╝"_cp, inner); }

}  // namespace tiporax::ui

#include "ui/progress_box.h"

#include <string>

#include "ui/box_parts.h"
#include "ui/colours.h"
#include "ui/screen.h"
#include "ui/text_output.h"
#include "ui/window_table.h"

namespace tiporax::ui {

void ProgressBox(std::string_view text) {
  HideCursor();
  ClearRectangle(22, 11, 60, 16, 0);
  SetTextColour(0);
  SetBackColour(7);
  FullScreenWindow();
  std::string bar{"║   "_cp};
  for (int i = 0; i < kProgressBarCells; ++i) bar += "▒"_cp;
  bar += "   ║"_cp;
  WriteAt(20, 10, DoubleFrameTop(37));
  WriteAt(20, 11, DoubleFrameMiddle(37));
  WriteAt(20, 12, DoubleFrameMiddle(37));
  WriteAt(kProgressBarFirstColumn - 4, kProgressBarRow, bar);
  WriteAt(20, 14, DoubleFrameMiddle(37));
  WriteAt(20, 15, DoubleFrameBottom(37));
  WriteCentred(20, 60, 11, Cut79(text));
}

}  // namespace tiporax::ui

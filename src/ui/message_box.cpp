#include "ui/message_box.h"

#include "help/help_window.h"
#include "ui/box_parts.h"
#include "ui/colours.h"
#include "ui/direct_keys.h"
#include "ui/screen.h"
#include "ui/screen_stack.h"
#include "ui/status.h"
#include "ui/text_output.h"

namespace tiporax::ui {
namespace {

// The box of rows 10 to 15 with its shadow, 39 columns from column 20,
// drawn black on light grey.
void DrawMessageFrame() {
  ClearRectangle(22, 11, 60, 16, 0);
  SetTextColour(0);
  SetBackColour(7);
  WriteAt(20, 10, DoubleFrameTop(37));
  for (int row = 11; row <= 14; ++row) WriteAt(20, row, DoubleFrameMiddle(37));
  WriteAt(20, 15, DoubleFrameBottom(37));
}

void DrawEscButton() {
  SetTextColour(15);
  WriteAt(42, 12, kButtonTop);
  WriteAt(42, 13, kButtonMiddle);
  WriteAt(42, 14, kButtonBottom);
  SetTextColour(0);
  WriteAt(45, 13, "Esc");
  SetTextColour(4);
  WriteAt(45, 13, "E");
  SetTextColour(0);
}

bool ClosesMessage(int key) {
  return key == direct_key::kEnter || key == direct_key::kEsc || key == 'E' || key == 'e';
}

}  // namespace

void MessageBox(std::string_view text) {
  HideCursor();
  ScreenImage under;
  CopyScreenTo(under);
  DrawMessageFrame();
  WriteCentred(20, 60, 11, Cut79(text));
  DrawEscButton();
  ShowStatus(6);
  for (;;) {
    const int key = ReadDirectKey().code;
    if (key == direct_key::kF1) help::ShowHelp("Meldung");
    if (ClosesMessage(key)) break;
  }
  CopyScreenFrom(under, true);
  ShowCursor();
}

void ShowWaitBox(std::string_view text) {
  DrawMessageFrame();
  WriteCentred(20, 59, 12, Cut79(text));
}

}  // namespace tiporax::ui

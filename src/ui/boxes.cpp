#include "ui/boxes.h"

#include <algorithm>

#include "platform/cell_buffer.h"
#include "ui/colours.h"
#include "ui/frames.h"
#include "ui/keycodes.h"
#include "ui/screen.h"
#include "ui/screen_stack.h"
#include "ui/text_output.h"
#include "ui/window_table.h"

namespace tiporax::ui {
namespace {

using namespace std::string_view_literals;

// The red box on rows 23 to 25, waiting for Esc.
void DrawErrorBoxAndWait(std::string_view text) {
  const int length = static_cast<int>(text.size());
  const int width = length < 12 ? 17 : length + 5;
  const int half = width / 2;
  // The longest texts would push the box past the screen edges; keep the
  // frame on the screen and let the text run over it instead.
  const int x1 = std::max(1, 40 - half);
  const int x2 = std::min(80, 40 + half);
  platform::SetForeground(15);
  platform::SetBackground(4);
  DrawFrame(x1, 23, x2, 25, 196, false, ">> Fehler <<"sv, ""sv);
  RepeatCharAt(x1 + 1, 24, x2 - x1 - 1, ' ');
  WriteCentred(x1 + 1, x2 - 1, 24, text);
  HideCursor();
  Beep();
  WaitForKey(key::kEsc);
}

}  // namespace

void ShowError(std::string_view text) {
  text = Cut79(text);
  const bool cursorWasVisible = CursorVisible();
  const WindowState saved = GetWindowState();
  PushScreen();
  FullScreenWindow();
  DrawErrorBoxAndWait(text);
  if (cursorWasVisible) ShowCursor();
  PopScreen();
  ApplyWindowColours();
  SetWindowState(saved);
}

void ShowErrorUnsaved(std::string_view text) {
  FullScreenWindow();
  DrawErrorBoxAndWait(Cut79(text));
}

void ShowNotice(int x, int y, std::string_view title, std::string_view text) {
  title = Cut79(title);
  text = Cut79(text);
  const bool cursorWasVisible = CursorVisible();
  const WindowState saved = GetWindowState();
  PushScreen();
  FullScreenWindow();
  const int width = static_cast<int>(std::max(title.size(), text.size())) + 5;
  platform::SetForeground(15);
  platform::SetBackground(1);
  DrawFrame(x, y, x + width + 1, y + 2, 196, false, title, ""sv);
  RepeatCharAt(x + 1, y + 1, width, ' ');
  WriteCentred(x + 1, x + width, y + 1, text);
  BeepTimes(1);
  HideCursor();
  WaitForKey(key::kEsc);
  if (cursorWasVisible) ShowCursor();
  PopScreen();
  ApplyWindowColours();
  SetWindowState(saved);
}

}  // namespace tiporax::ui

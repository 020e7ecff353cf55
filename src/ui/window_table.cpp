#include "ui/window_table.h"

#include <array>
#include <string>

#include "platform/cell_buffer.h"
#include "ui/colours.h"
#include "ui/frames.h"
#include "ui/text_output.h"

namespace tiporax::ui {
namespace {

constexpr int kWindowCount = 25;

struct WindowEntry {
  int x1 = 1, y1 = 1, x2 = 80, y2 = 25;
  int frame = 0;  // 0 none, 1 single, 2 double
  int text = 15, back = 0;
  int column = 1, row = 1;  // cursor inside the interior when last left
  std::string title, footer;
};

struct WindowTable {
  std::array<WindowEntry, kWindowCount> entries;
  std::array<bool, kWindowCount> inUse{};
};

WindowTable g_windows;

bool ValidNumber(int n) { return n >= 1 && n <= kWindowCount; }
bool InUse(int n) { return ValidNumber(n) && g_windows.inUse[n - 1]; }

std::string FittingLabel(std::string_view text, int x1, int x2) {
  text = Cut79(text);
  return static_cast<int>(text.size()) > x2 - x1 - 3 ? std::string() : std::string(text);
}

}  // namespace

WindowCorners CurrentWindow() {
  const platform::Screen& s = platform::TheScreen();
  return WindowCorners{s.x1, s.y1, s.x2, s.y2};
}

int SetWindow(int x1, int y1, int x2, int y2) {
  if (x1 >= 1 && x1 <= 80 && x2 >= 1 && x2 <= 80 && y1 >= 1 && y1 <= 25 && y2 >= 1 &&
      y2 <= 25 && x2 >= x1 && y2 >= y1)
    platform::SetTextWindow(x1, y1, x2, y2);
  return CurrentWindow().height();
}

void FullScreenWindow() { SetWindow(1, 1, 80, 25); }

WindowState GetWindowState() {
  const WindowCorners w = CurrentWindow();
  return WindowState{w.x1, w.y1, w.x2, w.y2, WhereX(), WhereY()};
}

void SetWindowState(const WindowState& state) {
  SetWindow(state.x1, state.y1, state.x2, state.y2);
  GotoXY(state.column, state.row);
}

void DefineWindow(int n, int x1, int y1, int x2, int y2, int frame, int text, int back,
                  std::string_view title, std::string_view footer) {
  if (!ValidNumber(n)) return;
  g_windows.inUse[n - 1] = true;
  ValidateColours(text, back);
  platform::SetForeground(text);
  platform::SetBackground(back);
  SetWindow(x1, y1, x2, y2);
  ClearWindow();
  FullScreenWindow();
  if (frame < 0 || frame > 2) frame = 0;

  WindowEntry& e = g_windows.entries[n - 1];
  e = WindowEntry{x1, y1, x2, y2, frame, text, back, 1, 1,
                  FittingLabel(title, x1, x2), FittingLabel(footer, x1, x2)};

  switch (frame) {
    case 0:
      WriteCentred(x1 + 1, x2 - 1, y1, e.title);
      WriteCentred(x1 + 1, x2 - 1, y2, e.footer);
      break;
    case 1: DrawFrame(x1, y1, x2, y2, 196, false, e.title, e.footer); break;
    case 2: DrawFrame(x1, y1, x2, y2, 205, false, e.title, e.footer); break;
  }
  // A title puts the text colour back to WindowText; the interior is meant
  // to be written in the window's own colours.
  platform::SetForeground(text);
  platform::SetBackground(back);
  SetWindow(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
}

void LeaveWindow(int n) {
  if (!InUse(n)) return;
  WindowEntry& e = g_windows.entries[n - 1];
  e.column = WhereX();
  e.row = WhereY();
  FullScreenWindow();
}

void EnterWindow(int n, bool clear) {
  if (!InUse(n)) return;
  const WindowEntry& e = g_windows.entries[n - 1];
  SetWindow(e.x1 + 1, e.y1 + 1, e.x2 - 1, e.y2 - 1);
  platform::SetForeground(e.text);
  platform::SetBackground(e.back);
  if (clear) ClearWindow();
  GotoXY(e.column, e.row);
}

void ResetWindows() {
  FullScreenWindow();
  g_windows.inUse.fill(false);
}

}  // namespace tiporax::ui

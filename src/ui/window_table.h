// The active text window and the numbered window table.
#pragma once

#include <string_view>

namespace tiporax::ui {

struct WindowCorners {
  int x1 = 1, y1 = 1, x2 = 80, y2 = 25;
  int width() const { return x2 - x1 + 1; }
  int height() const { return y2 - y1 + 1; }
};
// The active text window, as the screen has it.
WindowCorners CurrentWindow();

struct WindowState {
  int x1 = 1, y1 = 1, x2 = 80, y2 = 25;
  int column = 1, row = 1;
};

// Window table, numbers 1 to 25.
int SetWindow(int x1, int y1, int x2, int y2);  // gives the window height
void FullScreenWindow();
WindowState GetWindowState();
void SetWindowState(const WindowState& state);
void DefineWindow(int n, int x1, int y1, int x2, int y2, int frame, int text, int back,
                  std::string_view title, std::string_view footer);
void LeaveWindow(int n);
void EnterWindow(int n, bool clear);
void ResetWindows();

}  // namespace tiporax::ui

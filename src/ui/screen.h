// Colours, cursor, speaker, text output, frames, the window table and the
// two modal boxes: the lowest layer of the toolkit, drawn through the active
// text window of the platform screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tiporax::ui {

// Colour state.
struct ColourState {
  std::uint8_t colourMode = 1;  // 1 colour, 0 monochrome mapping, other: colour calls do nothing
  std::uint8_t requestedText = 15;
  std::uint8_t requestedBack = 0;
  std::uint8_t windowText = 15;
  std::uint8_t windowBack = 0;
  std::uint8_t startText = 15;
  std::uint8_t startBack = 0;
};
ColourState& Colours();

struct WindowCorners {
  int x1 = 1, y1 = 1, x2 = 80, y2 = 25;
  int width() const { return x2 - x1 + 1; }
  int height() const { return y2 - y1 + 1; }
};
// The active text window, as the screen has it.
WindowCorners CurrentWindow();

// Read once at start by DetectScreen.
struct ScreenGeometry {
  int columns = 80;
  int rows = 25;
};
const ScreenGeometry& Geometry();

struct WindowState {
  int x1 = 1, y1 = 1, x2 = 80, y2 = 25;
  int column = 1, row = 1;
};

// Screen set-up.
void InitScreen();
void DetectScreen();
bool IsColourDisplay();
void SetColourDisplay(bool colour);  // what the terminal or a test says

// Cursor and speaker.
void InitCursor();
void HideCursor();
void ShowCursor();
bool CursorVisible();
void Beep();
void BeepTimes(int n);

// Colours.
void SetTextColour(int c);
void SetBackColour(int c);
void ApplyWindowColours();
void ValidateColours(int& text, int& back);
void SetWindowColours(int text, int back, bool clear);
void ResetWindowColours(bool clear);

// Text output, relative to the active window; texts cut to 79 characters.
void GotoXY(int x, int y);
int WhereX();
int WhereY();
void WriteAt(int x, int y, std::string_view text);
void WriteReverseAt(int x, int y, std::string_view text);
void WriteCentred(int left, int right, int y, std::string_view text, bool reverse = false,
                  bool blink = false);
void WriteColouredAt(int x, int y, int colour, std::string_view text);
void RepeatCharAt(int x, int y, int n, std::uint8_t ch);
void RepeatCharDown(int x, int y, int n, std::uint8_t ch);
void PutTextDirect(std::string_view text, int x, int y, std::uint8_t attribute);
void ClearWindow();
void ClearToEndOfRow();

// Frames: style 205 double, 220 half blocks, 254 squares, anything else single.
void DrawFrame(int x1, int y1, int x2, int y2, int style, bool clear, std::string_view title,
               std::string_view footer);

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

// Boxes; both return on Esc only.
void ShowError(std::string_view text);
// The same box without saving the screen under it: for the reports that end
// the program, when the general stack itself is full or memory is short.
void ShowErrorUnsaved(std::string_view text);
void ShowNotice(int x, int y, std::string_view title, std::string_view text);

// Cuts a text argument to the toolkit's 79 characters.
std::string_view Cut79(std::string_view text);

}  // namespace tiporax::ui

// The text screen: an 80x25 cell buffer with an active window, a cursor and a
// current attribute. This is the only screen model; the terminal backend
// mirrors it to the real terminal, the test console reads it directly.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tiporax::platform {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCells = kScreenColumns * kScreenRows;
inline constexpr int kScreenImageBytes = 2 * kScreenCells;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;  // bits 0-3 text, 4-6 background, 7 blink
  bool operator==(const Cell&) const = default;
};

// Character then attribute per cell, row by row: the layout of a saved screen.
using ScreenBytes = std::array<std::uint8_t, kScreenImageBytes>;

struct Screen {
  std::array<Cell, kScreenCells> cells{};
  // Active window in screen coordinates, 1-based and inclusive.
  int x1 = 1, y1 = 1, x2 = kScreenColumns, y2 = kScreenRows;
  // Cursor relative to the window; column may be one past the right edge
  // after the last cell of a row was written (the wrap happens on the next
  // character, so the bottom-right cell can be written without a scroll).
  int cursorX = 1, cursorY = 1;
  std::uint8_t attr = 0x07;
  std::uint8_t startAttr = 0x07;
  bool cursorVisible = true;
  bool colourDisplay = true;
  // Bumped on every change so the backend knows when to redraw.
  std::uint64_t changes = 0;
};

Screen& TheScreen();
void ResetScreen();  // blank screen, full window, attribute 7, cursor home

// Window and cursor (positions relative to the active window).
void SetTextWindow(int x1, int y1, int x2, int y2);
void MoveCursor(int x, int y);
int CursorColumn();
int CursorRow();
void SetCursorVisible(bool visible);

// Writing in the current attribute; every byte is a glyph. Wraps at the
// window's right edge and scrolls the window up past its last row.
void WriteText(std::string_view cp437);
void ClearWindow();
void ClearToEndOfRow();
void InsertRow();
void DeleteRow();

// Attribute: text colour 0-15 (above 15 blinks), background 0-7.
void SetTextAttribute(std::uint8_t attr);
std::uint8_t TextAttribute();
void SetForeground(int colour);
void SetBackground(int colour);
void RestoreNormalVideo();  // the attribute in effect at start

// Cells at absolute screen positions, no clipping beyond the buffer end.
void PutCells(int x, int y, std::string_view cp437, std::uint8_t attr);
Cell CellAt(int x, int y);

void CopyScreenBytes(ScreenBytes& out);
void LoadScreenBytes(const ScreenBytes& in);

}  // namespace tiporax::platform

#include "platform/cell_buffer.h"

#include <algorithm>

namespace tiporax::platform {
namespace {

Screen g_screen;

Cell& At(int x, int y) { return g_screen.cells[(y - 1) * kScreenColumns + (x - 1)]; }

int WindowWidth() { return g_screen.x2 - g_screen.x1 + 1; }
int WindowHeight() { return g_screen.y2 - g_screen.y1 + 1; }

void Changed() { ++g_screen.changes; }

void FillRow(int absY, int fromX, int toX) {
  for (int x = fromX; x <= toX; ++x) At(x, absY) = Cell{' ', g_screen.attr};
}

void CopyRow(int fromY, int toY) {
  for (int x = g_screen.x1; x <= g_screen.x2; ++x) At(x, toY) = At(x, fromY);
}

// Moves the window rows from `top` (relative) down to the last row up by one.
void ScrollUpFrom(int top) {
  for (int y = g_screen.y1 + top - 1; y < g_screen.y2; ++y) CopyRow(y + 1, y);
  FillRow(g_screen.y2, g_screen.x1, g_screen.x2);
}

void LineFeed() {
  if (g_screen.cursorY < WindowHeight())
    ++g_screen.cursorY;
  else
    ScrollUpFrom(1);
}

void PutGlyph(std::uint8_t ch) {
  if (g_screen.cursorX > WindowWidth()) {
    g_screen.cursorX = 1;
    LineFeed();
  }
  At(g_screen.x1 + g_screen.cursorX - 1, g_screen.y1 + g_screen.cursorY - 1) =
      Cell{ch, g_screen.attr};
  ++g_screen.cursorX;
}

}  // namespace

Screen& TheScreen() { return g_screen; }

void ResetScreen() {
  const bool colour = g_screen.colourDisplay;
  g_screen = Screen{};
  g_screen.colourDisplay = colour;
  Changed();
}

void SetTextWindow(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kScreenColumns || y2 > kScreenRows || x2 < x1 || y2 < y1) return;
  g_screen.x1 = x1;
  g_screen.y1 = y1;
  g_screen.x2 = x2;
  g_screen.y2 = y2;
  g_screen.cursorX = 1;
  g_screen.cursorY = 1;
  Changed();
}

void MoveCursor(int x, int y) {
  if (x < 1 || y < 1 || x > WindowWidth() || y > WindowHeight()) return;
  g_screen.cursorX = x;
  g_screen.cursorY = y;
  Changed();
}

int CursorColumn() { return std::min(g_screen.cursorX, WindowWidth()); }
int CursorRow() { return g_screen.cursorY; }

void SetCursorVisible(bool visible) {
  g_screen.cursorVisible = visible;
  Changed();
}

void WriteText(std::string_view text) {
  // Every byte is a glyph: a control character typed into a field shows as
  // its symbol instead of moving the cursor or ringing the bell.
  for (unsigned char c : text) PutGlyph(c);
  Changed();
}

void ClearWindow() {
  for (int y = g_screen.y1; y <= g_screen.y2; ++y) FillRow(y, g_screen.x1, g_screen.x2);
  g_screen.cursorX = 1;
  g_screen.cursorY = 1;
  Changed();
}

void ClearToEndOfRow() {
  const int x = g_screen.x1 + CursorColumn() - 1;
  FillRow(g_screen.y1 + g_screen.cursorY - 1, x, g_screen.x2);
  Changed();
}

void InsertRow() {
  const int row = g_screen.y1 + g_screen.cursorY - 1;
  for (int y = g_screen.y2; y > row; --y) CopyRow(y - 1, y);
  FillRow(row, g_screen.x1, g_screen.x2);
  Changed();
}

void DeleteRow() {
  ScrollUpFrom(g_screen.cursorY);
  Changed();
}

void SetTextAttribute(std::uint8_t attr) { g_screen.attr = attr; }
std::uint8_t TextAttribute() { return g_screen.attr; }

void SetForeground(int colour) {
  g_screen.attr = static_cast<std::uint8_t>((g_screen.attr & 0x70) | (colour & 0x8F));
  if (colour > 15) g_screen.attr |= 0x80;
}

void SetBackground(int colour) {
  g_screen.attr = static_cast<std::uint8_t>((g_screen.attr & 0x8F) | ((colour & 0x07) << 4));
}

void RestoreNormalVideo() { g_screen.attr = g_screen.startAttr; }

void PutCells(int x, int y, std::string_view text, std::uint8_t attr) {
  int index = (y - 1) * kScreenColumns + (x - 1);
  for (unsigned char c : text) {
    if (index >= 0 && index < kScreenCells) g_screen.cells[index] = Cell{c, attr};
    ++index;
  }
  Changed();
}

Cell CellAt(int x, int y) {
  if (x < 1 || y < 1 || x > kScreenColumns || y > kScreenRows) return Cell{};
  return At(x, y);
}

void CopyScreenBytes(ScreenBytes& out) {
  for (int i = 0; i < kScreenCells; ++i) {
    out[2 * i] = g_screen.cells[i].ch;
    out[2 * i + 1] = g_screen.cells[i].attr;
  }
}

void LoadScreenBytes(const ScreenBytes& in) {
  for (int i = 0; i < kScreenCells; ++i) g_screen.cells[i] = Cell{in[2 * i], in[2 * i + 1]};
  Changed();
}

}  // namespace tiporax::platform

#include "ui/text_output.h"

#include <string>

#include "platform/cell_buffer.h"
#include "ui/colours.h"

namespace tiporax::ui {

namespace {
constexpr std::size_t kMaxText = 79;
}

std::string_view Cut79(std::string_view text) { return text.substr(0, kMaxText); }

void GotoXY(int x, int y) { platform::MoveCursor(x, y); }
int WhereX() { return platform::CursorColumn(); }
int WhereY() { return platform::CursorRow(); }

void ClearWindow() { platform::ClearWindow(); }
void ClearToEndOfRow() { platform::ClearToEndOfRow(); }

void WriteAt(int x, int y, std::string_view text) {
  platform::MoveCursor(x, y);
  platform::WriteText(Cut79(text));
}

void WriteReverseAt(int x, int y, std::string_view text) {
  const ColourState& c = Colours();
  platform::SetForeground(c.windowBack);
  platform::SetBackground(c.windowText);
  WriteAt(x, y, text);
  ApplyWindowColours();
}

void WriteCentred(int left, int right, int y, std::string_view text, bool reverse, bool blink) {
  text = Cut79(text);
  const ColourState& c = Colours();
  const double offset = (right - left) / 2.0 - static_cast<double>(text.size()) / 2.0;
  const int x = left + static_cast<int>(offset);  // truncates towards zero
  if (reverse) {
    platform::SetForeground(c.windowBack);
    platform::SetBackground(c.windowText);
  }
  if (blink) platform::SetForeground(c.windowText + 128);
  WriteAt(x, y, text);
  if (reverse)
    ApplyWindowColours();
  else if (blink)
    platform::SetForeground(c.windowText);
}

void WriteColouredAt(int x, int y, int colour, std::string_view text) {
  const ColourState& c = Colours();
  if (colour != c.windowBack && IsColourDisplay()) {
    platform::SetForeground(colour);
    WriteAt(x, y, text);
    platform::SetForeground(c.windowText);
  } else {
    WriteAt(x, y, text);
  }
}

void RepeatCharAt(int x, int y, int n, std::uint8_t ch) {
  if (n <= 0) return;
  platform::MoveCursor(x, y);
  platform::WriteText(std::string(static_cast<std::size_t>(n), static_cast<char>(ch)));
}

void RepeatCharDown(int x, int y, int n, std::uint8_t ch) {
  const std::string one(1, static_cast<char>(ch));
  for (int row = y; row < y + n; ++row) WriteAt(x, row, one);
}

void PutTextDirect(std::string_view text, int x, int y, std::uint8_t attribute) {
  platform::PutCells(x, y, Cut79(text), attribute);
}

}  // namespace tiporax::ui

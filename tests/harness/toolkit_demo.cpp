// A small program on the platform layer alone, for trying the terminal by
// hand and for the pseudo-terminal test: a coloured double frame, and the
// last key read shown on row 10 as "KEY <byte>" or "KEY 0 <scan code>".
// Alt-X ends it with exit code 0.
#include <string>

#include "platform/cell_buffer.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/process.h"

using namespace tiporax::literals;
namespace platform = tiporax::platform;

namespace {

constexpr std::uint8_t kWhiteOnBlue = 0x1F;
constexpr std::uint8_t kYellowOnBlue = 0x1E;
constexpr std::uint8_t kBlinkingWhiteOnBlue = 0x9F;
constexpr std::uint8_t kBlackOnGrey = 0x70;
constexpr int kLeft = 5, kTop = 3, kRight = 75, kBottom = 20;
constexpr std::uint8_t kAltXScan = 45;

void DrawFrame() {
  const int inner = kRight - kLeft - 1;
  platform::PutCells(kLeft, kTop, "╔"_cp, kWhiteOnBlue);
  platform::PutCells(kLeft + 1, kTop, std::string(inner, '\xCD'), kWhiteOnBlue);
  platform::PutCells(kRight, kTop, "╗"_cp, kWhiteOnBlue);
  for (int y = kTop + 1; y < kBottom; ++y) {
    platform::PutCells(kLeft, y, "║"_cp, kWhiteOnBlue);
    platform::PutCells(kLeft + 1, y, std::string(inner, ' '), kWhiteOnBlue);
    platform::PutCells(kRight, y, "║"_cp, kWhiteOnBlue);
  }
  platform::PutCells(kLeft, kBottom, "╚"_cp, kWhiteOnBlue);
  platform::PutCells(kLeft + 1, kBottom, std::string(inner, '\xCD'), kWhiteOnBlue);
  platform::PutCells(kRight, kBottom, "╝"_cp, kWhiteOnBlue);

  const auto title = " TIPORAX Werkzeug-Demo "_cp;
  platform::PutCells(40 - static_cast<int>(title.size()) / 2, kTop, title, kYellowOnBlue);
  platform::PutCells(8, 5, "Gelb auf Blau: Größe, Übermaß, äöü"_cp, kYellowOnBlue);
  platform::PutCells(8, 6, "Muster: █▒ ↑↓ ∙ ─│┌┐└┘"_cp, kWhiteOnBlue);
  platform::PutCells(8, 7, "Blinkend"_cp, kBlinkingWhiteOnBlue);
  platform::PutCells(8, 8, "Eine Taste zeigt ihren Code, Alt-X beendet."_cp, kWhiteOnBlue);
  platform::PutCells(1, 25, std::string(80, ' '), kBlackOnGrey);
  platform::PutCells(2, 25, "Alt-X Ende"_cp, kBlackOnGrey);
}

// The key text goes through the window and cursor, so the cursor ends
// right after it.
void ShowKey(const std::string& text, int count) {
  platform::PutCells(8, 11, "Tasten: " + std::to_string(count) + "    ", kWhiteOnBlue);
  platform::SetTextWindow(kLeft + 1, kTop + 1, kRight - 1, kBottom - 1);
  platform::SetTextAttribute(kWhiteOnBlue);
  platform::MoveCursor(3, 10 - kTop);
  platform::WriteText(text);
  platform::ClearToEndOfRow();
}

}  // namespace

int main() {
  platform::StartConsole(platform::ConsoleKind::Terminal);
  DrawFrame();
  ShowKey("KEY -", 0);
  for (int count = 1;; ++count) {
    const std::uint8_t first = platform::ReadKeyByte();
    if (first != 0) {
      ShowKey("KEY " + std::to_string(first), count);
      continue;
    }
    const std::uint8_t scanCode = platform::ReadKeyByte();
    if (scanCode == kAltXScan) platform::ExitProgram(0);
    ShowKey("KEY 0 " + std::to_string(scanCode), count);
  }
}

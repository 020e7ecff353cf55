#include "harness/console.h"

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/scancodes.h"

namespace tiporax::testing {

namespace scan = platform::scan;

void StartHeadlessConsole(bool colour) {
  platform::StartConsole(platform::ConsoleKind::Headless);
  platform::TheScreen().colourDisplay = colour;
}

std::string F(int n) { return Extended(scan::F(n)); }
std::string ShiftF(int n) { return Extended(scan::ShiftF(n)); }
std::string CtrlF(int n) { return Extended(scan::CtrlF(n)); }
std::string AltF(int n) { return Extended(scan::AltF(n)); }
std::string Alt(char c) {
  return Extended(c >= '0' && c <= '9' ? scan::AltDigit(c) : scan::AltLetter(c));
}
std::string Ctrl(char letter) {
  const char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 32) : letter;
  return std::string(1, static_cast<char>(upper - '@'));
}



std::string Text(std::string_view utf8) { return cp437::FromUtf8(utf8); }

void QueueKeys(std::string_view script) { platform::QueueKeyBytes(script); }
void QueueTypedAhead(std::string_view script) { platform::QueueTypedAheadKeys(script); }
std::size_t KeysLeft() { return platform::QueuedKeyCount(); }

std::string RowText(int y) {
  std::string row;
  for (int x = 1; x <= platform::kScreenColumns; ++x)
    row += static_cast<char>(platform::CellAt(x, y).ch);
  return row;
}

std::string RowUtf8(int y) { return cp437::ToUtf8(RowText(y)); }

std::string ScreenUtf8() {
  std::string all;
  for (int y = 1; y <= platform::kScreenRows; ++y) all += RowUtf8(y) + "\n";
  return all;
}

int FindOnRow(int y, std::string_view utf8, int from) {
  const auto pos = RowText(y).find(cp437::FromUtf8(utf8), static_cast<std::size_t>(from - 1));
  return pos == std::string::npos ? 0 : static_cast<int>(pos) + 1;
}

int FindRow(std::string_view utf8) {
  for (int y = 1; y <= platform::kScreenRows; ++y)
    if (FindOnRow(y, utf8) != 0) return y;
  return 0;
}

std::uint8_t AttrAt(int x, int y) { return platform::CellAt(x, y).attr; }
std::uint8_t CharAt(int x, int y) { return platform::CellAt(x, y).ch; }

}  // namespace tiporax::testing

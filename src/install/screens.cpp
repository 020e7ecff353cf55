#include "install/screens.h"

#include <initializer_list>
#include <string_view>

#include "platform/cp437.h"
#include "platform/speaker.h"
#include "ui/box_parts.h"
#include "ui/colours.h"
#include "ui/direct_keys.h"
#include "ui/text_output.h"

namespace tiporax::install {
namespace {

using namespace tiporax::literals;

constexpr std::uint8_t kBannerAttribute = 31;  // white on blue
constexpr std::uint8_t kBoxAttribute = 127;    // white on light grey
constexpr std::uint8_t kProgressAttribute = 0x71;  // blue on light grey
constexpr int kBoxInner = 61;
constexpr int kMessageInner = 57;

std::string Row(std::string_view left, std::string_view inner, std::string_view right) {
  return std::string(" ") + std::string(left) + std::string(inner) + std::string(right) + " ";
}

std::string Repeat(std::string_view piece, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += piece;
  return text;
}

std::string Top(int inner) { return Row("╔"_cp, Repeat("═"_cp, inner), "╗"_cp); }
std::string Bottom(int inner) { return Row("╚"_cp, Repeat("═"_cp, inner), "╝"_cp); }
std::string Empty(int inner) { return Row("║"_cp, std::string(static_cast<std::size_t>(inner), ' '), "║"_cp); }
// A row with the text after `blanks` blanks, filled to the inner width.
std::string Text(int inner, int blanks, std::string_view text) {
  std::string middle = std::string(static_cast<std::size_t>(blanks), ' ') + std::string(text);
  middle.resize(static_cast<std::size_t>(inner), ' ');
  return Row("║"_cp, middle, "║"_cp);
}

void WriteRows(int column, int firstRow, std::uint8_t attribute,
               std::initializer_list<std::string> rows) {
  int row = firstRow;
  for (const std::string& text : rows) ui::PutTextDirect(text, column, row++, attribute);
}

void WriteTitle() {
  ui::SetTextColour(15);
  ui::SetBackColour(0);
  ui::WriteAt(29, 5, " Installation TIPORAX ");
}

// The space warning and the success box share their frame and their end.
bool MessageBoxRows(std::initializer_list<std::string> rows) {
  platform::WaitMilliseconds(1000);
  ui::ClearRectangle(10, 7, 72, 16, 0);
  WriteRows(10, 6, kBoxAttribute, rows);
  WriteTitle();
  return ui::ReadDirectKey().code == ui::direct_key::kEsc;
}

}  // namespace

void DrawBanner() {
  ui::ClearRectangle(10, 6, 74, 19, 0);
  WriteRows(8, 5, kBannerAttribute,
            {Top(kBoxInner), Empty(kBoxInner), Text(kBoxInner, 24, "T I P O R A X"),
             Empty(kBoxInner), Text(kBoxInner, 27, "Install"), Empty(kBoxInner), Empty(kBoxInner),
             Text(kBoxInner, 24, "Version  1.0"), Empty(kBoxInner), Empty(kBoxInner),
             Empty(kBoxInner), Empty(kBoxInner), Empty(kBoxInner), Bottom(kBoxInner)});
  ui::SetTextColour(0);
  ui::SetBackColour(7);
}

void DrawDirectoryBox() {
  platform::WaitMilliseconds(3000);
  ui::ClearRectangle(10, 6, 74, 19, 0);
  WriteRows(8, 5, kBoxAttribute,
            {Top(kBoxInner), Empty(kBoxInner), Empty(kBoxInner),
             Row("║"_cp, " In welchem Verzeichnis soll TIPORAX Installiert werden ?    ", "║"_cp),
             Empty(kBoxInner), Row("║"_cp, " [" + std::string(kFieldWidth, ' ') + "]           ", "║"_cp),
             Empty(kBoxInner), Row("╟"_cp, Repeat("─"_cp, kBoxInner), "╢"_cp),
             Row("║"_cp, "   0%          25%          50%          75%          100%   ", "║"_cp),
             Empty(kBoxInner), Empty(kBoxInner), Empty(kBoxInner), Empty(kBoxInner),
             Bottom(kBoxInner)});
  WriteTitle();
}

void AdvanceProgress(int firstColumn, int lastColumn) {
  for (int column = firstColumn; column <= lastColumn; ++column)
    for (int row = 14; row <= 16; ++row) ui::PutTextDirect("█"_cp, column, row, kProgressAttribute);
}

bool ShowSpaceWarning() {
  const int n = kMessageInner;
  return !MessageBoxRows(
      {Top(n), Text(n, 24, "ACHTUNG"), Empty(n),
       Text(n, 1, "Auf Ihrem System ist zuwenig Speicherplatz um TIPORAX"),
       Text(n, 1, "erfolgreich zu installieren."), Empty(n),
       Text(n, 1, "Speicherplatz von mindestens 8 MB erforderlich!!!"), Empty(n),
       Text(n, 40, "Beenden mit Esc"), Bottom(n)});
}

bool ShowSuccessBox() {
  const int n = kMessageInner;
  return MessageBoxRows({Top(n), Empty(n), Empty(n),
                         Text(n, 1, "TIPORAX wurde erfolgreich installiert, Sie können"_cp),
                         Text(n, 1, "TIPORAX von Laufwerk C:  mit der Eingabe TIPORAX"),
                         Text(n, 12, "starten."), Empty(n), Empty(n), Text(n, 40, "Beenden mit Esc"),
                         Bottom(n)});
}

}  // namespace tiporax::install

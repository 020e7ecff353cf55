#include "ui/editfield.h"

#include <algorithm>
#include <string>

#include "platform/cell_buffer.h"
#include "ui/colours.h"
#include "ui/format.h"
#include "ui/screen.h"
#include "ui/text_output.h"

namespace tiporax::ui {
namespace {

constexpr int kHintColour = 14;
constexpr int kMaxLength = 79;

struct Editor {
  std::string text;
  int offset = 0;       // characters before the cursor
  int startColumn = 1;  // first cell of the field
  int row = 1;
  int maxLength = 0;
  int kind = kFieldText;
};

int Length(const Editor& e) { return static_cast<int>(e.text.size()); }

void PlaceCursor(const Editor& e) { GotoXY(e.startColumn + e.offset, e.row); }

void Redraw(const Editor& e) {
  const int blanks = std::max(0, e.maxLength - Length(e));
  WriteAt(e.startColumn, e.row, e.text + std::string(static_cast<std::size_t>(blanks), ' '));
  PlaceCursor(e);
}

void WriteBlankBar(const Editor& e) {
  WriteAt(e.startColumn, e.row, std::string(static_cast<std::size_t>(e.maxLength), ' '));
}

// The characters from..from+count-1 (1-based), as far as the text has them.
std::string_view Part(const std::string& text, std::size_t from, std::size_t count) {
  if (from > text.size()) return {};
  return std::string_view(text).substr(from - 1, count);
}

bool ParsedWhole(std::string_view text, int& value) {
  value = ParseInteger(text);
  return TakeParseError() == kParseOk;
}

// Tests the text for the field's kind; dates, times and yes/no are brought
// into their normal form on success.
bool CheckContent(Editor& e) {
  switch (e.kind) {
    case kFieldNumber:
      ParseReal(e.text);
      return TakeParseError() == kParseOk;
    case kFieldWholeNumber:
      ParseInteger(e.text);
      return TakeParseError() == kParseOk;
    case kFieldDate: {
      const int day = ParseInteger(Part(e.text, 1, 2));
      const int month = ParseInteger(Part(e.text, 4, 2));
      const int year = ParseInteger(Part(e.text, 7, 4));
      TakeParseError();
      const std::string date = FormatDate(day, month, year);
      if (date == "00.00.0000") return false;
      e.text = date;
      return true;
    }
    case kFieldTime: {
      int hours = 0, minutes = 0, seconds = 0;
      if (!ParsedWhole(Part(e.text, 1, 2), hours) || !ParsedWhole(Part(e.text, 4, 2), minutes) ||
          !ParsedWhole(Part(e.text, 7, 2), seconds))
        return false;
      const std::string time = FormatTime(hours, minutes, seconds, 0, true, false);
      if (time == "00:00:00") return false;  // also what an impossible time gives
      e.text = time;
      return true;
    }
    case kFieldYesNo: {
      if (e.text.empty()) return false;
      char first = e.text[0];
      if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
      if (first != 'J' && first != 'N') return false;
      e.text[0] = first;
      return true;
    }
    default:
      return true;
  }
}

// Gives true when the typed character filled an auto-exit field.
bool Type(Editor& e, KeyCode code, bool stayWhenFull) {
  const char ch = static_cast<char>(code);
  if (e.offset < Length(e)) {
    e.text[static_cast<std::size_t>(e.offset++)] = ch;  // always overwrites
  } else if (Length(e) < e.maxLength) {
    e.text += ch;
    ++e.offset;
    if (Length(e) == e.maxLength && !stayWhenFull) return true;
  }
  return false;
}

void ShowHint(std::string_view hint) {
  GotoXY(1, 25);
  ClearToEndOfRow();
  const int x = 1 + static_cast<int>(39 - static_cast<double>(hint.size()) / 2);
  WriteColouredAt(x, 25, kHintColour, hint);
}

}  // namespace

bool IsFieldExitKey(KeyCode code) {
  switch (code) {
    case key::kTab:
    case key::kEnter:
    case key::kCtrlHome:
    case key::kDown:
    case key::kUp:
    case key::kDel:
    case key::kEsc:
    case key::kCtrlPrtSc:
    case key::kCtrlPgDn:
    case key::kCtrlEnd:
    case key::kCtrlRight:
    case key::kCtrlLeft:
    case key::kPgDn:
    case key::kPgUp:
    case key::kShiftTab:
      return true;
    default:
      // Alt-digits and Alt-letters 174..209, function keys 210..250 (225 is "ß").
      return (code >= 174 && code <= 250 && code != 225);
  }
}

void EditField(std::string& result, int column, int row, int maxLength, int kind,
               bool cursorAtStart, bool reverseField, bool stayWhenFull, std::string_view label,
               std::string_view initial, std::string_view hint, KeyCode& exitKey) {
  label = Cut79(label);
  initial = Cut79(initial);
  hint = Cut79(hint);
  const ColourState& colours = Colours();

  if (!hint.empty()) ShowHint(hint);

  Editor e;
  e.kind = (kind >= kFieldText && kind <= kFieldYesNo) ? kind : kFieldText;
  switch (e.kind) {
    case kFieldDate: maxLength = 10; break;
    case kFieldTime: maxLength = 8; break;
    case kFieldYesNo: maxLength = 1; break;
    default: break;
  }
  e.maxLength = std::clamp(maxLength, 0, kMaxLength);
  e.row = row;
  e.startColumn = column + static_cast<int>(label.size()) + 1;
  WriteAt(column, row, label);
  WriteBlankBar(e);

  e.text = std::string(initial);
  e.offset = cursorAtStart ? 0 : Length(e);

  if (reverseField) {
    platform::SetBackground(colours.windowText);
    platform::SetForeground(colours.windowText);
    WriteBlankBar(e);
    platform::SetForeground(colours.windowBack);
  }
  Redraw(e);

  bool done = false;
  while (!done) {
    const KeyCode code = ReadKeyCode();
    switch (code) {
      case key::kRight:
        if (e.offset < Length(e))
          ++e.offset;
        else
          BeepTimes(1);
        break;
      case key::kLeft:
        if (e.offset >= 1 && e.offset <= Length(e))
          --e.offset;
        else
          BeepTimes(1);
        break;
      case key::kHome:
        e.offset = 0;
        break;
      case key::kEnd:
        e.offset = Length(e);
        break;
      case key::kIns:
        if (Length(e) < e.maxLength) e.text.insert(static_cast<std::size_t>(e.offset), 1, ' ');
        break;
      case key::kCtrlT:
        e.text.erase(static_cast<std::size_t>(e.offset));
        break;
      case key::kCtrlY:
        e.text.clear();
        e.offset = 0;
        break;
      case key::kBackspace:
        if (e.offset >= 1 && e.offset <= Length(e)) e.text.erase(static_cast<std::size_t>(--e.offset), 1);
        break;
      default:
        if (IsFieldExitKey(code)) {
          exitKey = code;
          done = true;
        } else if (Type(e, code, stayWhenFull)) {
          exitKey = key::kEnter;
          done = true;
        }
    }
    if (done && !CheckContent(e)) {
      Beep();
      done = false;
    }
    Redraw(e);
  }

  if (reverseField) {
    platform::SetBackground(colours.windowBack);
    platform::SetForeground(colours.windowBack);
    WriteBlankBar(e);
    platform::SetForeground(colours.windowText);
    Redraw(e);
  }
  result = e.text;
  if (!hint.empty()) {
    GotoXY(1, 25);
    ClearToEndOfRow();
  }
}

}  // namespace tiporax::ui

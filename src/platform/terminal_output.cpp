#include "platform/terminal_output.h"

#include <algorithm>
#include <string>

#include "platform/cp437.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace tiporax::platform::terminal::output {
namespace {

// Text-mode palette order (black, blue, green, cyan, red, magenta, brown,
// grey) in curses colour numbers.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

enum class Palette { None, Eight, Sixteen };

struct OutputState {
  Palette palette = Palette::None;
  // With only 64 pairs, pair 0 (the terminal's grey on black) stands for
  // colour 7 on 0 and the others shift by one; otherwise pairs 1..128.
  bool pairZeroIsGreyOnBlack = false;
  Screen wanted;              // the last screen given to Paint
  Screen shown;               // what the terminal shows
  bool shownValid = false;    // false: everything must be sent again
  bool haveWanted = false;
  int shownCursorVisible = -1;
  std::uint64_t paintedChanges = 0;
  bool tooSmall = false;
};

OutputState g_out;

int ForegroundCount() { return g_out.palette == Palette::Sixteen ? 16 : 8; }

short PairFor(int fg, int bg) {
  const int colours = ForegroundCount();
  const int combination = (fg % colours) + colours * bg;
  if (!g_out.pairZeroIsGreyOnBlack) return static_cast<short>(combination + 1);
  if (combination == 7) return 0;
  return static_cast<short>(combination < 7 ? combination + 1 : combination);
}

short CursesColour(int colour) {
  const short base = kCursesColour[colour & 7];
  return colour >= 8 ? static_cast<short>(base + 8) : base;
}

void SetUpColours() {
  g_out.palette = Palette::None;
  if (!has_colors() || start_color() == ERR) return;
  if (COLORS >= 16 && COLOR_PAIRS > 16 * 8) {
    g_out.palette = Palette::Sixteen;
    g_out.pairZeroIsGreyOnBlack = false;
  } else if (COLORS >= 8 && COLOR_PAIRS > 8 * 8) {
    g_out.palette = Palette::Eight;
    g_out.pairZeroIsGreyOnBlack = false;
  } else if (COLORS >= 8 && COLOR_PAIRS >= 8 * 8) {
    g_out.palette = Palette::Eight;
    g_out.pairZeroIsGreyOnBlack = true;
  } else {
    return;
  }
  const int colours = ForegroundCount();
  for (int bg = 0; bg < 8; ++bg)
    for (int fg = 0; fg < colours; ++fg) {
      const short pair = PairFor(fg, bg);
      if (pair != 0) init_pair(pair, CursesColour(fg), CursesColour(bg));
    }
}

// The look of one cell: bits 0-3 text colour, 4-6 background, 7 blink.
void CellLook(std::uint8_t attr, attr_t& attrs, short& pair) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  attrs = A_NORMAL;
  pair = 0;
  if (attr & 0x80) attrs |= A_BLINK;
  switch (g_out.palette) {
    case Palette::Sixteen:
      pair = PairFor(fg, bg);
      break;
    case Palette::Eight:
      pair = PairFor(fg & 7, bg);
      if (fg >= 8) attrs |= A_BOLD;
      break;
    case Palette::None:
      if (bg != 0) attrs |= A_REVERSE;
      if (fg >= 8) attrs |= A_BOLD;
      break;
  }
}

void PutCell(int index, const Cell& cell) {
  wchar_t text[2] = {static_cast<wchar_t>(cp437::kGlyph[cell.ch]), L'\0'};
  attr_t attrs;
  short pair;
  CellLook(cell.attr, attrs, pair);
  cchar_t cc;
  setcchar(&cc, text, attrs, pair, nullptr);
  // The bottom-right cell reports ERR (the cursor cannot move on) but is set.
  mvadd_wch(index / kScreenColumns, index % kScreenColumns, &cc);
}

void PlaceCursor(const Screen& s) {
  const int visible = s.cursorVisible ? 1 : 0;
  if (visible != g_out.shownCursorVisible) {
    curs_set(visible);
    g_out.shownCursorVisible = visible;
  }
  const int width = s.x2 - s.x1 + 1;
  const int column = s.x1 + std::min(s.cursorX, width) - 1;
  const int row = s.y1 + s.cursorY - 1;
  move(std::clamp(row, 1, kScreenRows) - 1, std::clamp(column, 1, kScreenColumns) - 1);
}

void ShowTooSmall(int rows, int columns) {
  attrset(A_NORMAL);
  erase();
  curs_set(0);
  g_out.shownCursorVisible = 0;
  const std::string lines[] = {
      "Das Terminal ist zu klein: TIPORAX braucht mindestens 80x25 Zeichen.",
      "Jetzt sind es " + std::to_string(columns) + "x" + std::to_string(rows) +
          ". Bitte das Fenster vergr\xc3\xb6\xc3\x9f" "ern.",
  };
  // A narrow terminal wraps the lines, so each starts below the last.
  int y = std::max(0, rows / 2 - 1);
  for (const std::string& line : lines) {
    mvaddstr(y, 0, line.c_str());
    int x;
    getyx(stdscr, y, x);
    y += x > 0 ? 1 : 0;
  }
  refresh();
}

}  // namespace

void Begin() {
  SetUpColours();
  g_out.shownValid = false;
  g_out.haveWanted = false;
  g_out.shownCursorVisible = -1;
  g_out.tooSmall = LINES < kScreenRows || COLS < kScreenColumns;
  if (g_out.tooSmall) ShowTooSmall(LINES, COLS);
}

void Paint(const Screen& screen) {
  if (g_out.haveWanted && g_out.shownValid && screen.changes == g_out.paintedChanges &&
      screen.cursorVisible == (g_out.shownCursorVisible == 1))
    return;
  g_out.wanted = screen;
  g_out.haveWanted = true;
  g_out.paintedChanges = screen.changes;
  if (g_out.tooSmall) return;
  for (int i = 0; i < kScreenCells; ++i) {
    if (g_out.shownValid && g_out.shown.cells[i] == screen.cells[i]) continue;
    PutCell(i, screen.cells[i]);
    g_out.shown.cells[i] = screen.cells[i];
  }
  g_out.shownValid = true;
  PlaceCursor(screen);
  refresh();
}

void Resized(int rows, int columns) {
  g_out.tooSmall = rows < kScreenRows || columns < kScreenColumns;
  if (g_out.tooSmall) {
    ShowTooSmall(rows, columns);
    return;
  }
  // Everything again: the terminal may have lost or moved its contents.
  attrset(A_NORMAL);
  erase();
  clearok(curscr, TRUE);
  g_out.shownValid = false;
  g_out.shownCursorVisible = -1;
  if (g_out.haveWanted) {
    const Screen last = g_out.wanted;
    g_out.haveWanted = false;
    Paint(last);
  } else {
    refresh();
  }
}

bool TooSmall() { return g_out.tooSmall; }

}  // namespace tiporax::platform::terminal::output

#include "shell/main_loop.h"

#include <array>

#include "calc/totals.h"
#include "help/help_window.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/scancodes.h"
#include "shell/commands.h"
#include "shell/menu_state.h"
#include "ui/menus.h"
#include "ui/status_line.h"

namespace tiporax::shell {
namespace {

namespace scan = platform::scan;

// Hot keys that stand for a menu item: usable only while the item is.
struct HotKey {
  std::uint8_t scanCode;
  int menu, item;  // the item that must be usable
  int command;
};

constexpr std::array<HotKey, 11> kHotKeys = {{
    {scan::F(2), 1, 6, 106},
    {scan::F(3), 1, 1, 101},
    {scan::F(4), 1, 4, 104},
    {scan::F(5), 1, 5, 105},
    {scan::F(6), 1, 9, 109},
    {scan::F(7), 1, 10, 110},
    {scan::F(8), 3, 1, 301},
    {scan::F(9), 4, 1, 401},
    {scan::ShiftF(7), 2, 5, 205},
    {scan::ShiftF(8), 3, 2, 302},
    {scan::CtrlF(8), 3, 3, 303},
}};

// Alt letters that open a pull-down at once.
struct MenuKey {
  std::uint8_t scanCode;
  int menu;
};

constexpr std::array<MenuKey, 6> kMenuKeys = {{
    {scan::AltLetter('S'), 1},
    {scan::AltLetter('F'), 2},
    {scan::AltLetter('G'), 3},
    {scan::AltLetter('D'), 4},
    {scan::AltLetter('O'), 5},
    {scan::AltLetter('H'), 6},
}};

int CommandOfKey(ProgramState& state, std::uint8_t scanCode) {
  for (const HotKey& hot : kHotKeys)
    if (hot.scanCode == scanCode)
      return state.menu.usable(hot.menu, hot.item) ? hot.command : 0;
  for (const MenuKey& key : kMenuKeys) {
    if (key.scanCode == scanCode) {
      ui::Menus().lastMenu = key.menu;
      ui::Menus().openAtOnce = true;
      return ui::RunMenu(6, state.menu);
    }
  }
  if (scanCode == scan::F(10)) return ui::RunMenu(6, state.menu);
  if (scanCode == scan::AltLetter('X')) return 111;
  if (scanCode == scan::F(1)) {
    help::ShowHelp("Programm");
    return 0;
  }
  if ((scanCode == scan::kPgUp || scanCode == scan::kPgDn) && state.activeFilterCount != 0) {
    state.dialogResult = scanCode == scan::kPgUp ? 100 : 10;
    calc::ShowTotals(state);
  }
  return 0;
}

}  // namespace

void RunMainLoopOnce(ProgramState& state) {
  SetMenuState(state, 15);
  if (state.gameSaved) state.menu.set(1, 6, false);
  ui::StatusLine(state.menu);
  state.lastKey = 255;
  state.commandCode = 0;
  state.lastKey = platform::ReadKeyByte();
  if (state.lastKey == 0) {
    state.lastKey = platform::ReadKeyByte();
    ui::Menus().openAtOnce = false;
    state.commandCode = static_cast<std::int16_t>(CommandOfKey(state, state.lastKey));
    RunCommand(state);
  }
  if (state.commandCode == 111) platform::ExitProgram(0);
}

void RunMainLoop(ProgramState& state) {
  for (;;) RunMainLoopOnce(state);
}

}  // namespace tiporax::shell

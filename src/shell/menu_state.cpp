#include "shell/menu_state.h"

#include <array>
#include <cstdint>
#include <initializer_list>

#include "platform/cp437.h"
#include "ui/text_output.h"
#include "ui/window_table.h"

namespace tiporax::shell {
namespace {

using namespace tiporax::literals;

using ItemMask = std::uint16_t;  // bit i - 1 = item i usable

consteval ItemMask Items(std::initializer_list<int> items) {
  ItemMask mask = 0;
  for (int item : items) mask = static_cast<ItemMask>(mask | (1u << (item - 1)));
  return mask;
}
consteval ItemMask UpTo(int last) { return static_cast<ItemMask>((1u << last) - 1); }

struct MenuStateRow {
  std::array<int, 4> states;  // the states that share this row (0 = unused)
  std::array<ItemMask, 6> menus;
};

constexpr ItemMask kNone = 0;

constexpr std::array<MenuStateRow, 7> kMenuStates = {{
    {{1, 0, 0, 0}, {Items({1, 11}), kNone, Items({4, 5, 6}), Items({5, 6}), Items({4, 5, 6, 7}), UpTo(3)}},
    {{2, 6, 7, 10},
     {Items({1, 2, 3, 4, 9, 11}), kNone, Items({4, 5, 6}), Items({5, 6}), Items({4, 5, 6, 7}), UpTo(3)}},
    {{3, 5, 0, 0},
     {static_cast<ItemMask>(UpTo(9) | Items({11})), UpTo(5), Items({6}), Items({3, 5, 6}),
      Items({4, 5, 6, 7}), UpTo(3)}},
    {{4, 0, 0, 0}, {UpTo(11), kNone, Items({1, 3}), Items({1, 2, 5, 6}), UpTo(7), UpTo(3)}},
    {{8, 0, 0, 0}, {UpTo(11), UpTo(5), Items({1, 3, 6}), Items({1, 2, 3, 5, 6}), UpTo(7), UpTo(3)}},
    {{9, 0, 0, 0}, {UpTo(11), UpTo(5), Items({1, 2, 3, 6}), UpTo(6), UpTo(7), UpTo(3)}},
    // State 9 with a private game: no filters, no protocol, no system text.
    {{0, 0, 0, 0},
     {UpTo(11), kNone, Items({1, 2, 3, 6}), Items({1, 2, 4, 5, 6}), Items({1, 2, 4, 5, 6, 7}), UpTo(3)}},
}};
constexpr int kPrivateState9Row = 6;

const MenuStateRow* RowFor(int menuState, std::uint8_t gameKind) {
  if (menuState == 9 && gameKind == game::kGamePrivate) return &kMenuStates[kPrivateState9Row];
  for (const MenuStateRow& row : kMenuStates)
    for (int s : row.states)
      if (s != 0 && s == menuState) return &row;
  return nullptr;
}

}  // namespace

void SetMenuState(ProgramState& state, int menuState) {
  MenuEnableTable& table = state.menu;
  if (menuState == 15) {
    table.set(1, 15, true);
    return;
  }
  if (menuState == 16) {
    table.set(1, 15, false);
    const ui::WindowState saved = ui::GetWindowState();
    ui::FullScreenWindow();
    ui::WriteColouredAt(53, 25, 8, "F10 Menü"_cp);
    ui::SetWindowState(saved);
    return;
  }
  table = MenuEnableTable{};
  const MenuStateRow* row = RowFor(menuState, state.gameKind);
  if (row == nullptr) return;
  for (int menu = 1; menu <= 6; ++menu)
    for (int item = 1; item <= 15; ++item)
      if (row->menus[menu - 1] & (1u << (item - 1))) table.set(menu, item, true);
}

}  // namespace tiporax::shell

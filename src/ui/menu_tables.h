// The six titles of the menu bar and their pull-down menus.
#pragma once

#include <array>
#include <string_view>

#include "ui/keycodes.h"

namespace tiporax::ui {

inline constexpr int kMaxMenuItems = 15;

struct MenuItem {
  std::string_view text;         // shown as it stands, blanks included
  std::string_view description;  // shown on row 25 while the item is highlighted
  KeyCode hotKey;                // an upper-case character or a key code
  int letter;                    // position (from 1) of the highlighted letter in text
};

struct PullDownMenu {
  int itemCount;
  int innerWidth;
  std::array<MenuItem, kMaxMenuItems> items;
};

struct MenuTitle {
  std::string_view text;
  bool hasPullDown;
  KeyCode altKey;
  std::string_view description;
  int column, row;
  int letter;  // position (from 1) of the highlighted letter in text
};

const std::array<MenuTitle, 6>& MenuTitles();
const std::array<PullDownMenu, 6>& PullDownMenus();

}  // namespace tiporax::ui

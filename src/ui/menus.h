// The pull-down menus of the menu bar, with their own window table and
// screen stack.
#pragma once

#include "ui/menu_enable.h"

namespace tiporax::ui {

struct MenuState {
  int lastMenu = 1;        // the menu the bar opens on, 1 to 6
  bool openAtOnce = false; // open its pull-down at once
  // ... remembered items and the menus' window table live in menus.cpp
};
MenuState& Menus();

void ResetMenuWindows();
void MarkMenuTitlesUnavailable();
// Runs the menu bar; gives the chosen CommandCode (100 x menu + item) or 0.
int RunMenu(int titles, const MenuEnableTable& menu);

}  // namespace tiporax::ui

// Paging through a help topic inside its window.
#pragma once

#include "help/help_file.h"
#include "ui/keycodes.h"

namespace tiporax::help {

// Body lines top to bottom are shown on the interior rows 1 to the page height.
struct HelpPage {
  int top = 1;
  int bottom = 1;
  int height = 1;
};

HelpPage FirstPage(const HelpTopic& topic);

// Reads keys and pages until Esc, Alt-F1, Ctrl-F1 or Shift-F1, which it
// gives back. With `firstDrawing` the page is drawn before the first key.
ui::KeyCode PageThroughTopic(const HelpTopic& topic, HelpPage& page, bool firstDrawing);

}  // namespace tiporax::help

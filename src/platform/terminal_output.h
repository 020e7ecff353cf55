// The drawing half of the terminal backend: cells to ncursesw, colours, the
// cursor and the too-small message. Used only by terminal.cpp.
#pragma once

#include "platform/cell_buffer.h"

namespace tiporax::platform::terminal::output {

// Sets up the colour pairs and forgets what was drawn; after the terminal
// was taken.
void Begin();
// Sends the cells that differ from what the terminal shows, then the cursor.
// While the terminal is too small only remembers the screen.
void Paint(const Screen& screen);
// After a size change: the too-small message, or the whole last screen again.
void Resized(int rows, int columns);
bool TooSmall();

}  // namespace tiporax::platform::terminal::output

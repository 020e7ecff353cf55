// Screen set-up, the cursor and the speaker of the toolkit.
#pragma once

namespace tiporax::ui {

// Read once at start by DetectScreen.
struct ScreenGeometry {
  int columns = 80;
  int rows = 25;
};
const ScreenGeometry& Geometry();

// Screen set-up.
void InitScreen();
void DetectScreen();

// Cursor and speaker.
void InitCursor();
void HideCursor();
void ShowCursor();
bool CursorVisible();
void Beep();
void BeepTimes(int n);

}  // namespace tiporax::ui

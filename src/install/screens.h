// The installer's screens: banner, directory box with its progress band,
// space warning and success box, written straight into the screen.
#pragma once

#include <string>

namespace tiporax::install {

inline constexpr int kFieldColumn = 11;  // the field starts one further, at 12
inline constexpr int kFieldRow = 10;
inline constexpr int kFieldWidth = 47;

void DrawBanner();
// Waits three seconds with the banner shown, then draws the box.
void DrawDirectoryBox();
// Fills the columns of the progress band.
void AdvanceProgress(int firstColumn, int lastColumn);
// After a second, the box; true when the user goes on (any key but Esc).
bool ShowSpaceWarning();
// The box and one key; true when it was Esc.
bool ShowSuccessBox();

}  // namespace tiporax::install

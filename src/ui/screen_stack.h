// Saved copies of the whole screen: one slot for the program screens and the
// general stack of 25 levels for boxes, help and viewer. The menus use a
// second stack of the same kind (MenuStack).
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "platform/cell_buffer.h"

namespace tiporax::ui {

struct ScreenImage {
  platform::ScreenBytes bytes{};
};

inline constexpr int kScreenStackLimit = 25;

// Level i (1 to count) is held at index i - 1; the cursor column and row are
// the ones current when that level was pushed.
struct ScreenStack {
  int count = 0;
  std::array<std::unique_ptr<ScreenImage>, kScreenStackLimit> images;
  std::array<int, kScreenStackLimit> column{};
  std::array<int, kScreenStackLimit> row{};
};

ScreenStack& GeneralStack();
ScreenStack& MenuStack();

void CopyScreenTo(ScreenImage& image);
void CopyScreenFrom(const ScreenImage& image, bool resetWindow);

void SaveScreen();
void RestoreScreen();
bool ScreenSaved();

// A push on a full stack reports and ends the program; a pop on an empty
// stack does nothing.
void PushScreen();  // on the general stack
void PopScreen();
void PushScreenOn(ScreenStack& stack);
void PopScreenFrom(ScreenStack& stack);

// Ends the program after its message when the memory is short.
void EnsureHeap(std::size_t bytes);

}  // namespace tiporax::ui

#include "ui/colours.h"

#include "platform/cell_buffer.h"
#include "ui/text_output.h"

namespace tiporax::ui {
namespace {

ColourState g_colours;

// What a monochrome screen can show: every true colour becomes white text or a
// light grey background (reverse video).
int MonoText(int c) {
  if ((c >= 1 && c <= 6) || (c >= 9 && c <= 14)) return 15;
  return c;
}

int MonoBack(int c) {
  if (c == 1 || (c >= 3 && c <= 6)) return 7;
  return c;
}

}  // namespace

ColourState& Colours() { return g_colours; }

bool IsColourDisplay() { return platform::TheScreen().colourDisplay; }
void SetColourDisplay(bool colour) { platform::TheScreen().colourDisplay = colour; }

void SetTextColour(int c) {
  g_colours.requestedText = static_cast<std::uint8_t>(c);
  if (g_colours.colourMode == 1) {
    platform::SetForeground(c);
  } else if (g_colours.colourMode == 0) {
    platform::SetForeground(MonoText(c));
    // Dark text on the "green" background would vanish: show normal video.
    if (g_colours.requestedBack == 2 && (c == 0 || c == 8)) {
      platform::SetForeground(7);
      SetBackColour(0);
    }
  }
}

void SetBackColour(int c) {
  g_colours.requestedBack = static_cast<std::uint8_t>(c);
  if (g_colours.colourMode == 1) {
    platform::SetBackground(c);
  } else if (g_colours.colourMode == 0) {
    platform::SetBackground(MonoBack(c));
    if (c == 2) {
      platform::SetBackground(0);
      platform::SetForeground(7);
    }
  }
}

void ApplyWindowColours() {
  platform::SetForeground(g_colours.windowText);
  platform::SetBackground(g_colours.windowBack);
}

void ValidateColours(int& text, int& back) {
  if (text < 0 || text > 15) text = 15;
  if (back < 0 || back > 7) back = 0;
  if (text == back || !IsColourDisplay()) {
    text = 15;
    back = 0;
  }
}

void SetWindowColours(int text, int back, bool clear) {
  ValidateColours(text, back);
  g_colours.windowText = static_cast<std::uint8_t>(text);
  g_colours.windowBack = static_cast<std::uint8_t>(back);
  ApplyWindowColours();
  if (clear) platform::ClearWindow();
}

void ResetWindowColours(bool clear) {
  SetWindowColours(g_colours.startText, g_colours.startBack, clear);
}

}  // namespace tiporax::ui

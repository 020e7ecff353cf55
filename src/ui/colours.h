// Text and background colours, with the mapping for monochrome displays.
#pragma once

#include <cstdint>

namespace tiporax::ui {

// Colour state.
struct ColourState {
  std::uint8_t colourMode = 1;  // 1 colour, 0 monochrome mapping, other: colour calls do nothing
  std::uint8_t requestedText = 15;
  std::uint8_t requestedBack = 0;
  std::uint8_t windowText = 15;
  std::uint8_t windowBack = 0;
  std::uint8_t startText = 15;
  std::uint8_t startBack = 0;
};
ColourState& Colours();

// Colour or monochrome display.
bool IsColourDisplay();
void SetColourDisplay(bool colour);  // what the terminal or a test says

// Colours.
void SetTextColour(int c);
void SetBackColour(int c);
void ApplyWindowColours();
void ValidateColours(int& text, int& back);
void SetWindowColours(int text, int back, bool clear);
void ResetWindowColours(bool clear);

}  // namespace tiporax::ui

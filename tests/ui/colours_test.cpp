#include <vector>

#include "ui_fixture.h"

namespace tiporax::testing {
namespace {

struct ColourCall {
  char which;  // 'T' SetTextColour, 'B' SetBackColour
  int colour;
};

struct MappingCase {
  int mode;
  std::vector<ColourCall> calls;
  Colour shown;
};

class ColourMapping : public ToolkitTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(ColourMapping, ShowsTheMappedAttribute) {
  const MappingCase& c = GetParam();
  ui::Colours().colourMode = static_cast<std::uint8_t>(c.mode);
  platform::SetTextAttribute(0x1E);  // yellow on blue before the calls
  for (const ColourCall& call : c.calls)
    call.which == 'T' ? ui::SetTextColour(call.colour) : ui::SetBackColour(call.colour);
  const std::uint8_t a = platform::TextAttribute();
  EXPECT_EQ((Colour{a & 0x0F, (a >> 4) & 0x07}), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, ColourMapping,
    ::testing::Values(
        // Monochrome: colours become white text, backgrounds light grey.
        MappingCase{0, {{'T', 4}}, {15, 1}}, MappingCase{0, {{'T', 1}}, {15, 1}},
        MappingCase{0, {{'T', 6}}, {15, 1}}, MappingCase{0, {{'T', 9}}, {15, 1}},
        MappingCase{0, {{'T', 14}}, {15, 1}}, MappingCase{0, {{'T', 0}}, {0, 1}},
        MappingCase{0, {{'T', 7}}, {7, 1}}, MappingCase{0, {{'T', 8}}, {8, 1}},
        MappingCase{0, {{'B', 3}}, {14, 7}}, MappingCase{0, {{'B', 1}}, {14, 7}},
        MappingCase{0, {{'B', 6}}, {14, 7}}, MappingCase{0, {{'B', 7}}, {14, 7}},
        MappingCase{0, {{'B', 0}}, {14, 0}},
        // Background 2 is normal video, and keeps dark text readable.
        MappingCase{0, {{'B', 2}}, {7, 0}}, MappingCase{0, {{'B', 2}, {'T', 0}}, {7, 0}},
        MappingCase{0, {{'B', 2}, {'T', 8}}, {7, 0}},
        MappingCase{0, {{'B', 2}, {'T', 4}}, {15, 0}},
        // Colour: used as given.
        MappingCase{1, {{'T', 4}, {'B', 3}}, {4, 3}}, MappingCase{1, {{'B', 2}, {'T', 0}}, {0, 2}},
        // Any other mode leaves the screen alone.
        MappingCase{2, {{'T', 4}, {'B', 3}}, {14, 1}}));

TEST_F(ToolkitTest, MonochromeDarkTextOnGreenForgetsTheGreenBackground) {
  ui::Colours().colourMode = 0;
  ui::SetBackColour(2);
  ui::SetTextColour(0);
  EXPECT_EQ(ui::Colours().requestedText, 0);
  EXPECT_EQ(ui::Colours().requestedBack, 0);
}

TEST_F(ToolkitTest, MonochromeKeepsTheBlinkOfABlinkingColour) {
  ui::Colours().colourMode = 0;
  ui::SetTextColour(15 + 128);
  EXPECT_EQ(platform::TextAttribute() & 0x8F, 0x8F);
}

struct ValidateCase {
  int text, back;
  bool colourDisplay;
  int wantText, wantBack;
};

TEST_F(ToolkitTest, ValidateColoursTable) {
  const ValidateCase cases[] = {
      {4, 1, true, 4, 1},    {16, 1, true, 15, 1}, {-1, 1, true, 15, 1}, {4, 8, true, 4, 0},
      {4, -1, true, 4, 0},   {7, 7, true, 15, 0},  {0, 0, true, 15, 0},  {15, 9, true, 15, 0},
      {4, 1, false, 15, 0},  {0, 7, false, 15, 0},
  };
  for (const ValidateCase& c : cases) {
    ui::SetColourDisplay(c.colourDisplay);
    int text = c.text, back = c.back;
    ui::ValidateColours(text, back);
    EXPECT_EQ((Colour{text, back}), (Colour{c.wantText, c.wantBack}))
        << c.text << "/" << c.back << " colour display " << c.colourDisplay;
  }
}

TEST_F(ToolkitTest, SetWindowColoursStoresValidatedColoursAndClearsTheWindow) {
  ui::SetWindow(10, 5, 20, 8);
  ui::SetWindowColours(7, 7, true);
  EXPECT_EQ(ui::Colours().windowText, 15);
  EXPECT_EQ(ui::Colours().windowBack, 0);

  ui::SetWindowColours(14, 1, true);
  EXPECT_EQ(ColourAt(10, 5), (Colour{14, 1}));
  EXPECT_EQ(ColourAt(20, 8), (Colour{14, 1}));
  EXPECT_EQ(ColourAt(21, 8), (Colour{15, 0}));  // outside the window
  EXPECT_EQ(ColourAt(10, 9), (Colour{15, 0}));

  ui::SetWindowColours(3, 4, false);
  EXPECT_EQ(ColourAt(10, 5), (Colour{14, 1}));  // no clear
  EXPECT_EQ(platform::TextAttribute(), 0x43);

  ui::ResetWindowColours(false);
  EXPECT_EQ(platform::TextAttribute(), 0x0F);
}

TEST_F(ToolkitTest, SetWindowColoursOnAMonochromeDisplayIsAlwaysWhiteOnBlack) {
  ui::SetColourDisplay(false);
  EXPECT_FALSE(platform::TheScreen().colourDisplay);
  for (int text : {1, 4, 14})
    for (int back : {1, 3, 7}) {
      ui::SetWindowColours(text, back, false);
      EXPECT_EQ(platform::TextAttribute(), 0x0F) << text << "/" << back;
    }
}

}  // namespace
}  // namespace tiporax::testing

#include <string>

#include "ui_fixture.h"

namespace tiporax::testing {
namespace {

using namespace tiporax::literals;

struct FrameCase {
  int style;
  std::string_view chars;  // TL TR BL BR top bottom left right
};

TEST_F(ToolkitTest, DrawFrameUsesTheBoxCharactersOfEachStyle) {
  const FrameCase cases[] = {
      {205, "╔╗╚╝══║║"_cp}, {220, "▄▄▀▀▄▀▌▐"_cp}, {254, "■■■■■■■■"_cp},
      {196, "┌┐└┘──││"_cp}, {0, "┌┐└┘──││"_cp},  {1, "┌┐└┘──││"_cp},
  };
  for (const FrameCase& c : cases) {
    StartToolkit();
    ui::DrawFrame(10, 5, 20, 9, c.style, false, "", "");
    const auto at = [](int x, int y) { return static_cast<char>(CharAt(x, y)); };
    const std::string got{at(10, 5), at(20, 5), at(10, 9), at(20, 9),
                          at(15, 5), at(15, 9), at(10, 7), at(20, 7)};
    EXPECT_EQ(got, c.chars) << "style " << c.style;
    // The edges run the whole way between the corners, nothing beyond.
    EXPECT_EQ(RowText(5).substr(9, 11), std::string(1, c.chars[0]) +
                                            std::string(9, c.chars[4]) + c.chars[1]);
    EXPECT_EQ(CharAt(10, 6), static_cast<std::uint8_t>(c.chars[6]));
    EXPECT_EQ(CharAt(10, 8), static_cast<std::uint8_t>(c.chars[6]));
    EXPECT_EQ(CharAt(9, 5), ' ');
    EXPECT_EQ(CharAt(15, 7), ' ');
  }
}

TEST_F(ToolkitTest, DrawFrameWritesTitleAndFooterOnlyWhenTheyFit) {
  platform::SetForeground(14);
  platform::SetBackground(1);
  // Frame 10..20: x2 - x1 - 2 = 8 characters fit.
  ui::DrawFrame(10, 5, 20, 9, 196, false, "12345678", "abc");
  EXPECT_EQ(FindOnRow(5, "12345678"), 11);  // 5 + 10 - 4
  EXPECT_EQ(ColourAt(11, 5), (Colour{15, 1}));
  EXPECT_EQ(ColourAt(10, 5), (Colour{14, 1}));  // the frame in the current colours
  EXPECT_EQ(FindOnRow(9, "abc"), 14);
  EXPECT_EQ(platform::TextAttribute(), 0x1F);  // back to WindowText after the title

  StartToolkit();
  ui::DrawFrame(10, 5, 20, 9, 196, false, "123456789", "123456789");
  EXPECT_EQ(RowText(5).substr(9, 11), "┌─────────┐"_cp);
  EXPECT_EQ(RowText(9).substr(9, 11), "└─────────┘"_cp);
}

TEST_F(ToolkitTest, DrawFrameClearsOnlyWhenAsked) {
  ui::WriteAt(12, 7, "x");
  ui::DrawFrame(10, 5, 20, 9, 205, false, "", "");
  EXPECT_EQ(CharAt(12, 7), 'x');
  ui::DrawFrame(10, 5, 20, 9, 205, true, "", "");
  EXPECT_EQ(CharAt(12, 7), ' ');
  EXPECT_EQ(CharAt(10, 5), 201);
}

struct CentreCase {
  int left, right, length, column;
};

TEST_F(ToolkitTest, WriteCentredColumnTable) {
  const CentreCase cases[] = {
      {1, 80, 10, 35}, {1, 80, 11, 35}, {1, 80, 9, 36}, {10, 20, 3, 13},
      {10, 12, 7, 8},  // the offset -2.5 is cut towards zero
  };
  for (const CentreCase& c : cases) {
    StartToolkit();
    const std::string text(static_cast<std::size_t>(c.length), 'A');
    ui::WriteCentred(c.left, c.right, 3, text);
    EXPECT_EQ(FindOnRow(3, text), c.column) << c.left << ".." << c.right << " length " << c.length;
  }
}

TEST_F(ToolkitTest, WriteCentredIsRelativeToTheWindow) {
  ui::SetWindow(11, 4, 30, 10);
  ui::WriteCentred(1, 20, 2, "abcd");  // 1 + trunc(9.5 - 2) = 8
  EXPECT_EQ(FindOnRow(5, "abcd"), 18);
}

TEST_F(ToolkitTest, ReverseAndBlinkingWritesRestoreTheColours) {
  ui::SetWindowColours(14, 1, false);
  ui::WriteReverseAt(1, 1, "rev");
  EXPECT_EQ(ColourAt(1, 1), (Colour{1, 6}));  // background 14 shows as 14 & 7
  EXPECT_EQ(platform::TextAttribute(), 0x1E);

  ui::WriteCentred(1, 80, 2, "rev", true, false);
  EXPECT_EQ(ColourAt(FindOnRow(2, "rev"), 2), (Colour{1, 6}));
  EXPECT_EQ(platform::TextAttribute(), 0x1E);

  ui::WriteCentred(1, 80, 3, "blink", false, true);
  EXPECT_EQ(AttrAt(FindOnRow(3, "blink"), 3), 0x9E);
  EXPECT_EQ(platform::TextAttribute(), 0x1E);
}

TEST_F(ToolkitTest, WriteColouredAtOnlyColoursWhereItShows) {
  ui::SetWindowColours(15, 1, false);
  ui::WriteColouredAt(1, 1, 14, "a");
  ui::WriteColouredAt(1, 2, 1, "b");  // same as the background: plain
  EXPECT_EQ(ColourAt(1, 1), (Colour{14, 1}));
  EXPECT_EQ(ColourAt(1, 2), (Colour{15, 1}));
  EXPECT_EQ(platform::TextAttribute(), 0x1F);

  ui::SetColourDisplay(false);
  ui::WriteColouredAt(1, 3, 14, "c");
  EXPECT_EQ(ColourAt(1, 3), (Colour{15, 1}));
}

TEST_F(ToolkitTest, TextOutputCutsTextsTo79Characters) {
  ui::WriteAt(1, 1, std::string(85, 'x'));
  EXPECT_EQ(RowText(1), std::string(79, 'x') + " ");
  EXPECT_EQ(RowText(2), std::string(80, ' '));
}

TEST_F(ToolkitTest, RepeatCharactersAcrossAndDown) {
  ui::RepeatCharAt(5, 2, 3, '*');
  ui::RepeatCharDown(10, 4, 3, '#');
  ui::RepeatCharDown(12, 4, 0, '#');
  EXPECT_EQ(RowText(2).substr(3, 5), " *** ");
  for (int y = 4; y <= 6; ++y) EXPECT_EQ(CharAt(10, y), '#') << y;
  EXPECT_EQ(CharAt(10, 7), ' ');
  EXPECT_EQ(CharAt(12, 4), ' ');
}

TEST_F(ToolkitTest, PutTextDirectIgnoresWindowAndCursor) {
  ui::SetWindow(20, 10, 30, 12);
  ui::GotoXY(3, 2);
  ui::PutTextDirect("abc", 79, 3, 0x4E);
  EXPECT_EQ(CharAt(79, 3), 'a');
  EXPECT_EQ(CharAt(80, 3), 'b');
  EXPECT_EQ(CharAt(1, 4), 'c');  // no clipping: the next cell of the buffer
  EXPECT_EQ(AttrAt(1, 4), 0x4E);
  EXPECT_EQ(ui::WhereX(), 3);
  EXPECT_EQ(ui::WhereY(), 2);
  EXPECT_EQ(ui::CurrentWindow().x1, 20);
  EXPECT_EQ(platform::TextAttribute(), 0x0F);
}

TEST_F(ToolkitTest, WritingIntoTheBottomRightCellDoesNotScroll) {
  ui::WriteAt(1, 1, "top");
  ui::WriteAt(80, 25, "z");
  EXPECT_EQ(CharAt(80, 25), 'z');
  EXPECT_EQ(FindOnRow(1, "top"), 1);
}

TEST_F(ToolkitTest, CursorVisibilityFollowsHideAndShow) {
  ui::HideCursor();
  EXPECT_FALSE(ui::CursorVisible());
  EXPECT_FALSE(platform::TheScreen().cursorVisible);
  ui::ShowCursor();
  EXPECT_TRUE(ui::CursorVisible());
  EXPECT_TRUE(platform::TheScreen().cursorVisible);
}

TEST_F(ToolkitTest, BeepTimesRingsOncePerBeep) {
  ui::BeepTimes(0);
  ui::BeepTimes(-2);
  EXPECT_EQ(platform::BellCount(), 0);
  ui::BeepTimes(3);
  EXPECT_EQ(platform::BellCount(), 3);
  ui::Beep();
  EXPECT_EQ(platform::BellCount(), 4);
}

}  // namespace
}  // namespace tiporax::testing

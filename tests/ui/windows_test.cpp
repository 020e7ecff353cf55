/*
 * Checks the current window rectangle and the table of numbered windows built on it. Defining a
 * window draws its outer rectangle and makes the interior, one cell in on each side, the current
 * window. Leaving it stores its cursor and returns to the full screen; entering it brings back
 * corners, cursor and colours. Numbers run from 1 to 25, and others are ignored.
 */
#include "ui_fixture.h"

namespace tiporax::testing {
namespace {

using namespace tiporax::literals;

bool SameWindow(const ui::WindowCorners& w, int x1, int y1, int x2, int y2) {
  return w.x1 == x1 && w.y1 == y1 && w.x2 == x2 && w.y2 == y2;
}

TEST_F(ToolkitTest, SetWindowRefusesRectanglesOffTheScreenOrInverted) {
  // The result is the height in rows, both edges included: 12 - 3 + 1 = 10.
  EXPECT_EQ(ui::SetWindow(5, 3, 40, 12), 10);
  // Each rectangle breaks one rule by a single step: below 1, beyond column 80 or row 25, or a
  // first corner past the second.
  const int bad[][4] = {{0, 3, 40, 12}, {5, 0, 40, 12}, {5, 3, 81, 12}, {5, 3, 40, 26},
                        {41, 3, 40, 12}, {5, 13, 40, 12}};
  for (const auto& r : bad) {
    ui::SetWindow(r[0], r[1], r[2], r[3]);
    EXPECT_TRUE(SameWindow(ui::CurrentWindow(), 5, 3, 40, 12)) << r[0] << "," << r[1] << "-"
                                                              << r[2] << "," << r[3];
  }
  EXPECT_EQ(ui::SetWindow(7, 7, 7, 7), 1);
  ui::FullScreenWindow();
  EXPECT_TRUE(SameWindow(ui::CurrentWindow(), 1, 1, 80, 25));
}

TEST_F(ToolkitTest, WindowStateRoundTrips) {
  ui::SetWindow(5, 3, 40, 12);
  ui::GotoXY(7, 4);
  const ui::WindowState s = ui::GetWindowState();
  ui::FullScreenWindow();
  ui::SetWindowState(s);
  EXPECT_TRUE(SameWindow(ui::CurrentWindow(), 5, 3, 40, 12));
  EXPECT_EQ(ui::WhereX(), 7);
  EXPECT_EQ(ui::WhereY(), 4);
}

TEST_F(ToolkitTest, DefineWindowDrawsTheFrameAndEntersTheInterior) {
  ui::WriteAt(15, 7, "old");
  ui::DefineWindow(3, 10, 5, 30, 10, 2, 14, 1, "Titel", "Fuss");
  EXPECT_EQ(CharAt(10, 5), 201);
  EXPECT_EQ(CharAt(30, 10), 188);
  // Half the frame width less half the text length, both rounded down; "Fuss" also loses 2 and
  // lands in the same column.
  EXPECT_EQ(FindOnRow(5, "Titel"), 18);  // 10 + 10 - 2
  EXPECT_EQ(FindOnRow(10, "Fuss"), 18);
  EXPECT_EQ(CharAt(15, 7), ' ');
  EXPECT_EQ(ColourAt(15, 7), (Colour{14, 1}));
  EXPECT_EQ(ColourAt(10, 5), (Colour{14, 1}));
  EXPECT_TRUE(SameWindow(ui::CurrentWindow(), 11, 6, 29, 9));
  ui::WriteAt(1, 1, "in");
  EXPECT_EQ(FindOnRow(6, "in"), 11);
  EXPECT_EQ(ColourAt(11, 6), (Colour{14, 1}));
}

TEST_F(ToolkitTest, DefineWindowDropsTitlesLongerThanTheFrameLeavesRoom) {
  // x2 - x1 - 3 = 17 characters are kept, 18 are dropped.
  ui::DefineWindow(1, 10, 5, 30, 10, 1, 15, 0, "12345678901234567", "123456789012345678");
  EXPECT_EQ(FindOnRow(5, "12345678901234567"), 12);
  // Offset 9 is column 10, and 21 characters reach column 30, so the bottom edge is unbroken where
  // the footer was dropped.
  EXPECT_EQ(RowText(10).substr(9, 21), "└───────────────────┘"_cp);
}

TEST_F(ToolkitTest, DefineWindowWithoutFrameCentresTheTitleOnTheTopRow) {
  for (int frame : {0, 5, -1}) {
    // Without a fresh screen, the title from the previous round could satisfy the check.
    StartToolkit();
    ui::DefineWindow(2, 10, 5, 30, 10, frame, 15, 1, "Kopf", "");
    EXPECT_EQ(FindOnRow(5, "Kopf"), 18) << frame;  // 11 + trunc(9 - 2)
    EXPECT_EQ(CharAt(10, 5), ' ') << frame;
    EXPECT_EQ(ColourAt(10, 5), (Colour{15, 1})) << frame;
    EXPECT_TRUE(SameWindow(ui::CurrentWindow(), 11, 6, 29, 9)) << frame;
  }
}

TEST_F(ToolkitTest, LeaveAndEnterWindowKeepTheCursorOfEachWindow) {
  ui::DefineWindow(4, 10, 5, 30, 10, 1, 14, 1, "", "");
  ui::WriteAt(3, 2, "abc");  // cursor now at column 6, row 2
  ui::LeaveWindow(4);
  EXPECT_TRUE(SameWindow(ui::CurrentWindow(), 1, 1, 80, 25));
  // Changes the colours so that the 0x1E below can only come from entering window 4.
  ui::SetWindowColours(15, 0, false);

  ui::EnterWindow(4, false);
  EXPECT_TRUE(SameWindow(ui::CurrentWindow(), 11, 6, 29, 9));
  EXPECT_EQ(ui::WhereX(), 6);
  EXPECT_EQ(ui::WhereY(), 2);
  EXPECT_EQ(platform::TextAttribute(), 0x1E);
  EXPECT_EQ(FindOnRow(7, "abc"), 13);

  ui::LeaveWindow(4);
  ui::EnterWindow(4, true);
  // Passing true clears the interior alone; the frame lies outside it and survives.
  EXPECT_EQ(FindOnRow(7, "abc"), 0);
  EXPECT_EQ(ColourAt(13, 7), (Colour{14, 1}));
  EXPECT_EQ(CharAt(10, 5), 218);  // the frame stays
}

TEST_F(ToolkitTest, WindowNumbersOutsideTheTableOrNotInUseDoNothing) {
  ui::SetWindow(5, 5, 20, 20);
  ui::DefineWindow(0, 10, 5, 30, 10, 1, 14, 1, "", "");
  ui::DefineWindow(26, 10, 5, 30, 10, 1, 14, 1, "", "");
  EXPECT_EQ(CharAt(10, 5), ' ');
  // Number 7 is within the table but was never defined, so both calls leave the window as it is.
  ui::EnterWindow(7, true);
  ui::LeaveWindow(7);
  EXPECT_TRUE(SameWindow(ui::CurrentWindow(), 5, 5, 20, 20));

  ui::DefineWindow(25, 40, 5, 60, 10, 1, 14, 1, "", "");
  ui::LeaveWindow(25);
  ui::ResetWindows();
  ui::EnterWindow(25, false);
  // Had the reset kept entry 25, entering it would have set 41, 6 to 59, 9.
  EXPECT_TRUE(SameWindow(ui::CurrentWindow(), 1, 1, 80, 25));
}

}  // namespace
}  // namespace tiporax::testing

#include <functional>
#include <string>

#include "ui_fixture.h"

namespace tiporax::testing {
namespace {

using namespace tiporax::literals;

// Runs a box until the key script runs out, so the box can be looked at
// while it waits.
void RunUntilKeysRunOut(const std::function<void()>& box) {
  try {
    box();
    ADD_FAILURE() << "the box returned";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, -1);
  }
}

bool SameCornersAndCursor(const platform::Screen& a, const platform::Screen& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
         a.cursorX == b.cursorX && a.cursorY == b.cursorY;
}

struct ErrorBoxCase {
  int length, x1, x2;
};

TEST_F(ToolkitTest, ErrorBoxWidthFollowsTheText) {
  const ErrorBoxCase cases[] = {{11, 32, 48}, {20, 28, 52}, {1, 32, 48}, {12, 32, 48}, {13, 31, 49}};
  for (const ErrorBoxCase& c : cases) {
    StartToolkit();
    const std::string text(static_cast<std::size_t>(c.length), 'E');
    RunUntilKeysRunOut([&] { ui::ShowError(text); });
    EXPECT_EQ(CharAt(c.x1, 23), 218) << c.length;
    EXPECT_EQ(CharAt(c.x2, 23), 191) << c.length;
    EXPECT_EQ(CharAt(c.x1, 25), 192) << c.length;
    EXPECT_EQ(CharAt(c.x2, 25), 217) << c.length;
    EXPECT_EQ(CharAt(c.x1, 24), 179) << c.length;
    EXPECT_EQ(CharAt(c.x1 - 1, 24), ' ') << c.length;
    EXPECT_NE(FindOnRow(23, ">> Fehler <<"), 0) << c.length;
    EXPECT_EQ(FindOnRow(24, text), c.x1 + 1 + ((c.x2 - c.x1 - 2) - c.length) / 2) << c.length;
    EXPECT_EQ(ColourAt(c.x1 + 1, 24), (Colour{15, 4})) << c.length;
  }
}

TEST_F(ToolkitTest, ErrorBoxOfTheLongestTextStaysOnTheScreen) {
  const std::string text(79, 'E');
  RunUntilKeysRunOut([&] { ui::ShowError(text); });
  EXPECT_EQ(CharAt(1, 23), 218);
  EXPECT_EQ(CharAt(80, 23), 191);
  EXPECT_EQ(CharAt(80, 25), 217);
  EXPECT_EQ(FindOnRow(24, text), 1);
  EXPECT_EQ(RowText(22), std::string(80, ' '));  // nothing scrolled
}

TEST_F(ToolkitTest, ErrorBoxClosesOnlyOnEscAndRestoresEverything) {
  ui::SetWindowColours(14, 1, true);
  ui::WriteAt(1, 1, "Bildschirm");
  ui::SetWindow(5, 20, 60, 25);
  ui::GotoXY(3, 4);
  const platform::Screen before = platform::TheScreen();

  QueueKeys("x" + kEnter + " " + F(1) + Alt('x') + kEsc + "z");
  ui::ShowError("Datei fehlt");
  EXPECT_EQ(KeysLeft(), 1u);  // everything up to Esc was swallowed
  EXPECT_EQ(platform::BellCount(), 1);

  const platform::Screen& after = platform::TheScreen();
  EXPECT_TRUE(after.cells == before.cells);
  EXPECT_TRUE(SameCornersAndCursor(after, before));
  EXPECT_EQ(after.attr, 0x1E);
  EXPECT_TRUE(ui::CursorVisible());
  EXPECT_EQ(ui::GeneralStack().count, 0);
}

TEST_F(ToolkitTest, ErrorBoxLeavesAHiddenCursorHidden) {
  ui::HideCursor();
  QueueKeys(kEsc);
  ui::ShowError("x");
  EXPECT_FALSE(ui::CursorVisible());
}

TEST_F(ToolkitTest, ErrorBoxHidesTheCursorWhileItWaits) {
  RunUntilKeysRunOut([] { ui::ShowError("x"); });
  EXPECT_FALSE(platform::TheScreen().cursorVisible);
  EXPECT_EQ(ui::GeneralStack().count, 1);
}

TEST_F(ToolkitTest, NoticeBoxShowsTitleAndTextInWhiteOnBlue) {
  RunUntilKeysRunOut([] { ui::ShowNotice(10, 5, "Hinweis", "Text abc"); });
  // Width 8 + 5: the box spans columns 10 to 24.
  EXPECT_EQ(CharAt(10, 5), 218);
  EXPECT_EQ(CharAt(24, 5), 191);
  EXPECT_EQ(CharAt(10, 7), 192);
  EXPECT_EQ(CharAt(24, 7), 217);
  EXPECT_EQ(CharAt(25, 6), ' ');
  EXPECT_EQ(FindOnRow(5, "Hinweis"), 14);
  EXPECT_EQ(FindOnRow(6, "Text abc"), 13);
  EXPECT_EQ(ColourAt(11, 6), (Colour{15, 1}));
  EXPECT_EQ(platform::BellCount(), 1);
}

TEST_F(ToolkitTest, NoticeBoxClosesOnlyOnEsc) {
  ui::WriteAt(12, 6, "unten");
  QueueKeys(kEnter + "a" + kEsc);
  ui::ShowNotice(10, 5, "Titel", "Text");
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_EQ(FindOnRow(6, "unten"), 12);
  EXPECT_EQ(FindOnRow(5, "Titel"), 0);
  EXPECT_EQ(ui::GeneralStack().count, 0);
}

}  // namespace
}  // namespace tiporax::testing

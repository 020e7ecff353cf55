/*
 * Fills and empties the general and the menu stack and the single save slot, then reads back
 * cells, cursor, window and counts. Each stack takes 25 screens and counts its own. A push beyond
 * that ends the program, which arrives here as a thrown platform::ProgramExit carrying the exit
 * code. Pop leaves the window alone, while restoring the save slot also sets the full-screen
 * window.
 */
#include <string>

#include "ui_fixture.h"

namespace tiporax::testing {
namespace {

const std::string kStackFull = "Mehr als  25 Bild(er) auf dem Heap. Programm wird abgebrochen!";

void PushTimes(ui::ScreenStack& stack, int n) {
  for (int i = 0; i < n; ++i) ui::PushScreenOn(stack);
}

TEST_F(ToolkitTest, TwentyFivePushesFitOnTheStack) {
  PushTimes(ui::GeneralStack(), 25);
  EXPECT_EQ(ui::GeneralStack().count, 25);
  PushTimes(ui::MenuStack(), 25);
  EXPECT_EQ(ui::MenuStack().count, 25);
}

TEST_F(ToolkitTest, TheTwentySixthPushReportsAndEndsTheProgram) {
  PushTimes(ui::GeneralStack(), 25);
  // Without Esc the report stays up and can be read.
  try {
    ui::PushScreen();
    FAIL() << "the push returned";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, -1);
  }
  EXPECT_NE(FindOnRow(24, kStackFull), 0) << ScreenUtf8();
  EXPECT_NE(FindOnRow(23, ">> Fehler <<"), 0);
  EXPECT_EQ(ui::GeneralStack().count, 25);  // the report was not pushed

  // After Esc the screen is cleared in the start attribute and the program ends with 0.
  StartToolkit();
  // The restart has to leave the stack empty, or one of these pushes would be the 26th and throw
  // outside the try block.
  PushTimes(ui::GeneralStack(), 25);
  ui::SetWindowColours(14, 1, false);
  ui::SetWindow(10, 10, 20, 20);
  QueueKeys(kEsc);
  try {
    ui::PushScreen();
    FAIL() << "the push returned";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_EQ(FindRow("Mehr als"), 0);
  // The report is 62 characters long, so on an 80 column row it covers column 40 wherever it
  // starts.
  EXPECT_EQ(AttrAt(40, 24), platform::TheScreen().startAttr);
  EXPECT_EQ(ui::CurrentWindow().x1, 1);
  EXPECT_EQ(ui::CurrentWindow().y2, 25);
}

TEST_F(ToolkitTest, AFullMenuStackReportsOverTheGeneralStack) {
  PushTimes(ui::MenuStack(), 25);
  try {
    ui::PushScreenOn(ui::MenuStack());
    FAIL() << "the push returned";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, -1);
  }
  EXPECT_NE(FindOnRow(24, kStackFull), 0);
  // The general stack had room here, so the report first pushed the screen beneath it there.
  EXPECT_EQ(ui::GeneralStack().count, 1);
  EXPECT_EQ(ui::MenuStack().count, 25);
}

TEST_F(ToolkitTest, PopPutsScreenAndCursorBackButNotTheWindow) {
  ui::SetWindow(5, 5, 40, 20);
  ui::WriteAt(3, 4, "vorher");  // cursor at 9, 4
  ui::PushScreen();
  ui::WriteAt(1, 1, "danach");
  ui::SetWindow(1, 1, 30, 10);
  ui::GotoXY(20, 8);
  ui::PopScreen();
  EXPECT_EQ(ui::GeneralStack().count, 0);
  EXPECT_EQ(FindRow("danach"), 0);
  EXPECT_EQ(FindOnRow(8, "vorher"), 7);
  // The cursor is kept in window coordinates: it returns as 9, 4 in the new window, not as the
  // screen cell 13, 8 where it stood.
  EXPECT_EQ(ui::WhereX(), 9);
  EXPECT_EQ(ui::WhereY(), 4);
  EXPECT_EQ(ui::CurrentWindow().x2, 30);  // the window is left as it was
}

TEST_F(ToolkitTest, NestedPushesComeBackInOrder) {
  ui::WriteAt(1, 1, "eins");
  ui::PushScreen();
  ui::WriteAt(1, 1, "zwei");
  ui::PushScreenOn(ui::MenuStack());
  ui::PushScreen();
  ui::WriteAt(1, 1, "drei");
  // The general stack holds eins and zwei, the menu stack its own zwei, so two general pops reach
  // eins and leave the menu entry untouched.
  ui::PopScreen();
  EXPECT_EQ(FindOnRow(1, "zwei"), 1);
  ui::PopScreen();
  EXPECT_EQ(FindOnRow(1, "eins"), 1);
  EXPECT_EQ(ui::MenuStack().count, 1);
  ui::PopScreenFrom(ui::MenuStack());
  EXPECT_EQ(FindOnRow(1, "zwei"), 1);
}

TEST_F(ToolkitTest, PopOnAnEmptyStackChangesNothing) {
  ui::WriteAt(4, 6, "da");
  const platform::Screen before = platform::TheScreen();
  ui::PopScreen();
  ui::PopScreenFrom(ui::MenuStack());
  EXPECT_TRUE(platform::TheScreen().cells == before.cells);
  EXPECT_EQ(ui::WhereX(), 6);
  EXPECT_EQ(ui::WhereY(), 6);
  EXPECT_EQ(ui::GeneralStack().count, 0);
}

TEST_F(ToolkitTest, RestoreScreenBringsBackTheSlotAndTheFullWindow) {
  ui::WriteAt(1, 2, "gesichert");
  ui::SaveScreen();
  EXPECT_TRUE(ui::ScreenSaved());
  ui::SetWindow(10, 10, 30, 15);
  ui::ClearWindow();
  ui::FullScreenWindow();
  ui::ClearWindow();
  ui::SetWindow(10, 10, 30, 15);
  ui::RestoreScreen();
  EXPECT_FALSE(ui::ScreenSaved());
  EXPECT_EQ(FindOnRow(2, "gesichert"), 1);
  EXPECT_EQ(ui::CurrentWindow().x1, 1);
  EXPECT_EQ(ui::CurrentWindow().y2, 25);

  // Padded to nine characters to cover all of "gesichert"; a second restore from the used slot
  // would bring that word back.
  ui::WriteAt(1, 2, "neu      ");
  ui::RestoreScreen();  // nothing saved: nothing happens
  EXPECT_EQ(FindOnRow(2, "neu"), 1);
}

TEST_F(ToolkitTest, AnImageHoldsCharactersAndAttributes) {
  ui::SetWindowColours(14, 1, false);
  ui::WriteAt(80, 25, "z");
  ui::ScreenImage image;
  ui::CopyScreenTo(image);
  // A cell takes two bytes, character first: (24 * 80 + 79) * 2 = 3998. The attribute after it is
  // 1 * 16 + 14 = 0x1E.
  EXPECT_EQ(image.bytes[3998], 'z');
  EXPECT_EQ(image.bytes[3999], 0x1E);
  StartToolkit();
  ui::SetWindow(5, 5, 10, 10);
  ui::CopyScreenFrom(image, false);
  EXPECT_EQ(CharAt(80, 25), 'z');
  EXPECT_EQ(ui::CurrentWindow().x1, 5);
  ui::CopyScreenFrom(image, true);
  EXPECT_EQ(ui::CurrentWindow().x1, 1);
}

}  // namespace
}  // namespace tiporax::testing

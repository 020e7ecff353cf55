#include "game/choose_game_kind.h"

#include "game_fixture.h"

namespace tiporax::testing {
namespace {

class ChooseGameKindTest : public GameFixture {};

TEST_F(ChooseGameKindTest, KeysChooseTheKind) {
  struct Case {
    std::string keys;
    int kind;
  };
  const Case cases[] = {
      {kEnter, 1},
      {kUp + kEnter, 5},                       // before "System Spiel" comes "Raster einlesen"
      {kUp + kDown + kEnter, 1},               // and after it "System Spiel" again
      {kDown + kEnter, 2},
      {kDown + kDown + kDown + kEnter, 4},
      {kDown + kDown + kTab + kEnter, 3},      // Enter on "Ok"
      {kDown + kDown + kTab + Text("o"), 3},
      {kDown + kEsc, 0},
      {kDown + kTab + kTab + kEnter, 0},       // Enter on "Esc"
      {kDown + kShiftTab + kEnter, 0},
      {kTab + kShiftTab + kDown + kEnter, 2},  // back from "Ok" to the options
      {kShiftTab + kTab + kUp + kEnter, 5},    // back from "Esc" to the options
  };
  for (const Case& c : cases) {
    state().gameKind = 9;
    QueueKeys(c.keys);
    game::ChooseGameKind(state());
    EXPECT_EQ(state().gameKind, c.kind) << ::testing::PrintToString(c.keys);
    EXPECT_EQ(KeysLeft(), 0u);
  }
}

TEST_F(ChooseGameKindTest, HighlightedOptionAndChoiceKeptOnTheButtons) {
  QueueKeys(kDown);
  EXPECT_ANY_THROW(game::ChooseGameKind(state()));  // waits for the next key
  EXPECT_EQ(FindOnRow(8, " Spiel-Auswahl "), 33);
  EXPECT_EQ(FindOnRow(10, "( )   System Spiel"), 31);
  EXPECT_EQ(FindOnRow(11, "(∙)   Privat Spiel"), 31);
  EXPECT_EQ(Foreground(AttrAt(37, 11)), 15);
  EXPECT_EQ(Foreground(AttrAt(37, 10)), 0);

  QueueKeys(kDown + kTab);
  EXPECT_ANY_THROW(game::ChooseGameKind(state()));
  EXPECT_EQ(FindOnRow(11, "(∙)   Privat Spiel"), 31);
  EXPECT_EQ(Foreground(AttrAt(37, 11)), 0);
}

}  // namespace
}  // namespace tiporax::testing

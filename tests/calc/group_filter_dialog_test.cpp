// The group filter dialog driven by keys: groups, bounds, hints, the check on
// accepting, paging and clearing, and what reaches the game's filter.
#include <gtest/gtest.h>

#include "calc/filter_rules.h"
#include "calc/group_filter_dialog.h"
#include "calc_fixture.h"
#include "harness/filter_keys.h"
#include "platform/process.h"

namespace tiporax::testing {
namespace {

using game::FilterBlock;

class GroupDialogTest : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    // Matches 1-6 two-way, 7-9 three-way, 10-12 bankers.
    state_.matchSelection = Selection("12 12 12 12 12 12 1X2 1X2 1X2 1 X 2");
    state_.filterMode = 1;
  }
  // Runs the dialog on the keys; true when it returned, false when it was
  // still waiting for a key at the end of the script.
  bool Run(const std::string& keys) {
    QueueKeys(keys);
    try {
      calc::GroupFilterDialog(state_);
      return true;
    } catch (const platform::ProgramExit& exit) {
      EXPECT_EQ(exit.code, -1);
      return false;
    }
  }
  static std::string Tabs(int n) { return std::string(static_cast<std::size_t>(n), '\t'); }
  std::uint16_t Members(int f, int g) const { return calc::GroupMembers(state_.filters, f, g); }
  static std::uint16_t Mask(std::initializer_list<int> matches) {
    std::uint16_t mask = 0;
    for (int m : matches) mask |= static_cast<std::uint16_t>(1u << (m - 1));
    return mask;
  }
};

TEST_F(GroupDialogTest, LayoutOfTheThreeFilters) {
  struct Case {
    int mode;
    const char* title;
    int column;
    const char* label;
  };
  const Case cases[] = {{1, " Tipart-Filter ", 51, "GT"}, {2, " Ergebnis Filter ", 49, "1:"},
                        {3, " Bindungs-Filter ", 48, "1:"}};
  for (const auto& c : cases) {
    StartCalcScreen();
    state_.filterMode = static_cast<std::uint8_t>(c.mode);
    ASSERT_TRUE(Run(kEsc));
    EXPECT_EQ(FindOnRow(4, c.title), c.column) << c.mode;
    EXPECT_EQ(FindOnRow(8, c.label), 53) << c.mode;
    EXPECT_EQ(FindOnRow(6, "Spiel  1 [ ]              Gruppe [ 1]"), 39) << ScreenUtf8();
    EXPECT_EQ(FindOnRow(17, "Spiel 12 [ ]"), 39);
    EXPECT_EQ(FindOnRow(21, "╚"), 37);
    EXPECT_EQ(FindOnRow(19, "OK"), 48);
    EXPECT_EQ(Background(AttrAt(79, 22)), 0);  // the shadow
  }
  EXPECT_EQ(FindOnRow(10, "X:  [  ]  [  ] (0 .. 0)"), 53);
}

TEST_F(GroupDialogTest, AtMostTwoAtAmongMatchesOneToSix) {
  // Members 1-6, then to field 4 (AT maximum): "2", Enter.
  ASSERT_TRUE(Run(Toggle({1, 2, 3, 4, 5, 6}) + kTab + Tabs(3) + "2" + kEnter));
  const FilterBlock& f = state_.filters;
  EXPECT_EQ(f.bytes[game::kFilterFlagsOffset], 1);
  EXPECT_EQ(f.bytes[game::kGroupTableOffset[0]], 1);
  EXPECT_EQ(Members(0, 1), Mask({1, 2, 3, 4, 5, 6}));
  const auto bounds = calc::GroupLineBounds(f, 0, 1);
  EXPECT_EQ(bounds.maximum, (std::array<std::uint8_t, 3>{15, 2, 15}));  // blanks became 15
  EXPECT_EQ(bounds.minimum, (std::array<std::uint8_t, 3>{0, 0, 0}));
  EXPECT_TRUE(state_.filterChanged);
  EXPECT_FALSE(state_.gameSaved);
}

TEST_F(GroupDialogTest, HintsOfTheGroupShown) {
  ASSERT_FALSE(Run(Toggle({1, 7, 8, 10})));
  // GT: 4 members, AT: 1 two-way + 2 three-way, ÜT: 2 three-way.
  EXPECT_EQ(FindOnRow(8, "(0 .. 4)"), 68);
  EXPECT_EQ(FindOnRow(9, "(0 .. 3)"), 68);
  EXPECT_EQ(FindOnRow(10, "(0 .. 2)"), 68);
  EXPECT_EQ(CharAt(49, 6), 'X');
  EXPECT_EQ(CharAt(49, 7), ' ');
}

TEST_F(GroupDialogTest, LinkHintCountsRunsOfMembers) {
  state_.filterMode = 3;
  // "X" is in some column of 7, 8, 9 and 11; 10 (banker "1") ends the run.
  ASSERT_FALSE(Run(Toggle({7, 8, 9, 10, 11})));
  EXPECT_EQ(FindOnRow(10, "(0 .. 3)"), 68) << ScreenUtf8();
  StartCalcScreen();
  ASSERT_FALSE(Run(Toggle({7, 8, 9, 11})));
  EXPECT_EQ(FindOnRow(10, "(0 .. 4)"), 68);  // every member has "X"
}

TEST_F(GroupDialogTest, WrongInputsKeepTheDialogOpen) {
  struct Case {
    const char* what;
    std::string keys;
  };
  const Case cases[] = {
      {"no maximum at all", Toggle({1, 2}) + kEnter},
      {"maxima above the hints", Toggle({10, 11}) + kTab + Tabs(3) + "3" + kEnter},
      {"empty group", std::string(kEnter)},
  };
  for (const auto& c : cases) {
    StartCalcScreen();
    state_.filters = {};
    EXPECT_FALSE(Run(c.keys)) << c.what;
    EXPECT_NE(FindRow(" Falsche Filtereingaben "), 0) << c.what;
    EXPECT_EQ(state_.filters.bytes, FilterBlock{}.bytes) << c.what;
  }
  // Confirmed with Esc, the dialog goes on with its entries.
  StartCalcScreen();
  ASSERT_TRUE(Run(Toggle({10, 11}) + kTab + Tabs(3) + "3" + kEnter + kEsc + kBackspace + "2" + kEnter));
  EXPECT_EQ(state_.filters.maximum(0, 1, 2), 2);
}

TEST_F(GroupDialogTest, BoundDigitsAndTheirStorage) {
  struct Case {
    std::string typed;
    std::uint8_t stored;
  };
  const Case cases[] = {{"7", 7}, {"15", 15}, {"12", 12}, {"20", 15}, {"99", 15}, {"123", 3}, {"05", 5}};
  for (const auto& c : cases) {
    StartCalcScreen();
    state_.filters = {};
    // Field 2 is the GT maximum; the AT maximum 1 in field 4 makes the group
    // acceptable whatever the GT maximum is.
    ASSERT_TRUE(Run(Toggle({1, 2, 3, 4, 5, 6, 7, 8, 9}) + kTab + kTab + c.typed + kTab + kTab + "1" +
                    kEnter))
        << c.typed;
    EXPECT_EQ(state_.filters.maximum(0, 1, 1), c.stored) << c.typed;
  }
}

TEST_F(GroupDialogTest, BoundsShownOnlyInTheirRange) {
  auto& f = state_.filters;
  f.flag(0) = 1;
  f.groupCount(0) = 1;
  SetMembers(f, 0, 1, "1-6");
  f.minimum(0, 1, 1) = 12;
  f.maximum(0, 1, 1) = 14;
  f.minimum(0, 1, 2) = 13;
  f.maximum(0, 1, 2) = 15;
  ASSERT_TRUE(Run(kEsc));
  EXPECT_EQ(FindOnRow(8, "GT  [12]  [14]"), 53);
  EXPECT_EQ(FindOnRow(9, "AT  [  ]  [  ]"), 53);
}

TEST_F(GroupDialogTest, PagingBetweenGroupsAndClosingUp) {
  // Group 1: matches 1-3 with AT maximum 1 (field 4), then PgDn.
  const std::string group1 = Toggle({1, 2, 3}) + kTab + Tabs(3) + "1";
  ASSERT_FALSE(Run(group1 + kPgDn));
  EXPECT_EQ(FindOnRow(6, "Gruppe [ 2]"), 65);
  EXPECT_EQ(CharAt(49, 6), ' ');

  // Group 2 left empty, group 3: matches 4-6 with AT maximum 2, accepted
  // while shown. From field 4: back to the boxes and up to match 4.
  StartCalcScreen();
  state_.filters = {};
  std::string toMatch4;
  for (int i = 0; i < 12; ++i) toMatch4 += kShiftTab;
  ASSERT_TRUE(Run(group1 + kPgDn + kPgDn + toMatch4 + " " + kTab + " " + kTab + " " + Tabs(7) +
                  Tabs(3) + "2" + kEnter));
  FilterBlock& f = state_.filters;
  EXPECT_EQ(f.bytes[game::kGroupTableOffset[0]], 2);
  EXPECT_EQ(Members(0, 1), Mask({1, 2, 3}));
  EXPECT_EQ(Members(0, 2), Mask({4, 5, 6}));
  EXPECT_EQ(Members(0, 3), 0);
  EXPECT_EQ(f.maximum(0, 1, 2), 1);
  EXPECT_EQ(f.maximum(0, 2, 2), 2);
  EXPECT_EQ(f.maximum(0, 3, 2), 0);
}

TEST_F(GroupDialogTest, PageKeysStayWithinTwelveGroups) {
  ASSERT_FALSE(Run(kPgUp));
  EXPECT_EQ(FindOnRow(6, "Gruppe [ 1]"), 65);
  StartCalcScreen();
  std::string keys;
  for (int i = 0; i < 14; ++i) keys += kPgDn;
  ASSERT_FALSE(Run(keys));
  EXPECT_EQ(FindOnRow(6, "Gruppe [12]"), 65);
  StartCalcScreen();
  ASSERT_FALSE(Run("QQI"));  // the plain letters share the codes of PgDn and PgUp
  EXPECT_EQ(FindOnRow(6, "Gruppe [ 2]"), 65);
}

TEST_F(GroupDialogTest, DelClearsTheGroupAndGoesBack) {
  auto& f = state_.filters;
  f.flag(0) = 1;
  f.groupCount(0) = 2;
  SetMembers(f, 0, 1, "1-3");
  f.maximum(0, 1, 2) = 1;
  SetMembers(f, 0, 2, "4-6");
  f.maximum(0, 2, 2) = 2;
  // Del on group 2 shows group 1; accepting keeps group 1 only.
  ASSERT_TRUE(Run(kPgDn + kDel + kEnter));
  EXPECT_EQ(f.groupCount(0), 1);
  EXPECT_EQ(Members(0, 1), Mask({1, 2, 3}));
  EXPECT_TRUE(state_.filterChanged);
  // Del (or "S") on group 1 clears it and stays on group 1.
  StartCalcScreen();
  ASSERT_FALSE(Run("S"));
  EXPECT_EQ(FindOnRow(6, "Gruppe [ 1]"), 65);
  EXPECT_EQ(CharAt(49, 6), ' ');
}

TEST_F(GroupDialogTest, EscDiscardsAllButTheFlagsOfChange) {
  auto& f = state_.filters;
  f.flag(0) = 1;
  f.groupCount(0) = 1;
  SetMembers(f, 0, 1, "1-3");
  f.maximum(0, 1, 2) = 1;
  const FilterBlock before = f;
  // Membership toggles alone change neither flag.
  ASSERT_TRUE(Run(Toggle({4, 5}) + kEsc));
  EXPECT_EQ(f.bytes, before.bytes);
  EXPECT_FALSE(state_.filterChanged);
  EXPECT_TRUE(state_.gameSaved);
  // A bound typed counts as a change even when left with Esc.
  ASSERT_TRUE(Run(Toggle({}) + kTab + "4" + kEsc));
  EXPECT_EQ(f.bytes, before.bytes);
  EXPECT_TRUE(state_.filterChanged);
  EXPECT_FALSE(state_.gameSaved);
}

TEST_F(GroupDialogTest, CtrlGSwitchesTheFilterOffAtOnce) {
  auto& f = state_.filters;
  f.flag(0) = 1;
  f.groupCount(0) = 1;
  SetMembers(f, 0, 1, "1-3");
  f.maximum(0, 1, 2) = 1;
  ASSERT_TRUE(Run(Ctrl('g') + kEsc));
  EXPECT_EQ(f.flag(0), 0);
  EXPECT_EQ(Members(0, 1), Mask({1, 2, 3}));  // the tables stay as they were
  EXPECT_EQ(f.maximum(0, 1, 2), 1);
  EXPECT_TRUE(state_.filterChanged);
}

TEST_F(GroupDialogTest, ButtonPairTakesTheFocusAndThePageKeys) {
  // Shift-Tab on match 1 goes to "Esc"; Enter there leaves.
  ASSERT_TRUE(Run(Toggle({}) + kShiftTab + kShiftTab + kShiftTab + kShiftTab + kShiftTab + kShiftTab +
                  kShiftTab + kShiftTab + kShiftTab + kShiftTab + kShiftTab + kShiftTab + kEnter));
  EXPECT_EQ(state_.filters.bytes, FilterBlock{}.bytes);
  // After field 6 comes "OK"; PgDn on it shows group 2 and keeps the focus,
  // PgUp back to group 1, "O" accepts.
  StartCalcScreen();
  ASSERT_TRUE(Run(Toggle({1, 2}) + kTab + Tabs(3) + "1" + Tabs(3) + kPgDn + kPgUp + "O"));
  EXPECT_EQ(state_.filters.flag(0), 1);
  EXPECT_EQ(Members(0, 1), Mask({1, 2}));
}

}  // namespace
}  // namespace tiporax::testing

// The interruption filter dialog driven by keys.
#include <gtest/gtest.h>

#include "calc/filter_rules.h"
#include "calc/interruption_dialog.h"
#include "calc_fixture.h"
#include "platform/process.h"

namespace tiporax::testing {
namespace {

using game::FilterBlock;
constexpr int kI = game::kFilterInterruption;

class InterruptionDialogTest : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    // Matches 1, 2 and 7-12 bankers; 3-6 two-way.
    state_.matchSelection = Selection("1 X 12 X1 21 2X 1 1 1 2 2 X");
  }
  bool Run(const std::string& keys) {
    QueueKeys(keys);
    try {
      calc::InterruptionFilterDialog(state_);
      return true;
    } catch (const platform::ProgramExit& exit) {
      EXPECT_EQ(exit.code, -1);
      return false;
    }
  }
  // From match 1: toggles the listed matches and ends on the minimum field.
  static std::string Toggle(std::initializer_list<int> matches) {
    std::string keys;
    for (int m = 1; m <= 12; ++m) {
      for (int t : matches)
        if (t == m) keys += " ";
      keys += kTab;
    }
    return keys;
  }
  std::uint16_t Members(int g) const { return calc::GroupMembers(state_.filters, kI, g); }
  void GiveGroups() {
    auto& f = state_.filters;
    f.flag(4) = 1;
    f.groupCount(kI) = 2;
    SetMembers(f, kI, 1, "1-5");
    f.interruptionMinimum(1) = 2;
    f.interruptionMaximum(1) = 2;
    SetMembers(f, kI, 2, "3,7,11");
    f.interruptionMaximum(2) = 1;
  }
};

TEST_F(InterruptionDialogTest, LayoutAndHint) {
  // Six matches of which two are bankers: 0 .. 3.
  ASSERT_FALSE(Run(std::string(" ") + kTab + " " + kTab + " " + kTab + " " + kTab + " " + kTab + " "));
  EXPECT_EQ(FindOnRow(4, " Unterbrechungs-Filter "), 46);
  EXPECT_EQ(FindOnRow(9, "[  ]  [  ] (0 .. 3)"), 57) << ScreenUtf8();
  EXPECT_EQ(FindOnRow(6, "Gruppe [ 1]"), 65);
  EXPECT_EQ(CharAt(49, 11), 'X');
  EXPECT_EQ(FindOnRow(8, "Spiel  3 [X]                          "), 39);
}

TEST_F(InterruptionDialogTest, GroupWithBoundsIsStored) {
  ASSERT_TRUE(Run(Toggle({1, 2, 3, 4, 5}) + "2" + kTab + "2" + kEnter));
  const FilterBlock& f = state_.filters;
  EXPECT_EQ(f.bytes[game::kFilterFlagsOffset + 4], 1);
  EXPECT_EQ(f.bytes[game::kGroupTableOffset[kI]], 1);
  EXPECT_EQ(Members(1), 0b11111);
  EXPECT_EQ(f.bytes[game::kInterruptionBoundsOffset], 2);
  EXPECT_EQ(f.bytes[game::kInterruptionBoundsOffset + 1], 2);
  EXPECT_TRUE(state_.filterChanged);
  EXPECT_FALSE(state_.gameSaved);
}

TEST_F(InterruptionDialogTest, TypedBoundsAreKeptWithinTheTable) {
  struct Case {
    std::string typed;
    int stored;
  };
  const Case cases[] = {{"7", 7}, {"14", 14}, {"15", 14}, {"99", 14}, {" 3", 3}, {"", 0}, {"x", 0}};
  for (const auto& c : cases) {
    state_.filters = {};
    ASSERT_TRUE(Run(Toggle({3, 4}) + kTab + c.typed + kEnter)) << c.typed;
    EXPECT_EQ(state_.filters.interruptionMaximum(1), c.stored) << c.typed;
  }
}

TEST_F(InterruptionDialogTest, EscPutsEverythingBack) {
  GiveGroups();
  const FilterBlock before = state_.filters;
  // Ctrl-G switches the filter off; Esc restores groups and flag.
  ASSERT_TRUE(Run(Ctrl('g') + kEsc));
  EXPECT_EQ(state_.filters.bytes, before.bytes);
  EXPECT_TRUE(state_.filterChanged);
  // Bounds typed and members toggled, then Esc from the maximum field.
  ASSERT_TRUE(Run(Toggle({6}) + "5" + kTab + "9" + kEsc));
  EXPECT_EQ(state_.filters.bytes, before.bytes);
}

TEST_F(InterruptionDialogTest, FinishClosesUpEmptyGroups) {
  GiveGroups();
  auto& f = state_.filters;
  SetMembers(f, kI, 3, "8-12");
  f.interruptionMaximum(3) = 4;
  f.groupCount(kI) = 3;
  // Group 2: Del empties it (on the boxes "S" does the same); then OK.
  ASSERT_TRUE(Run(kPgDn + "S" + kEnter));
  EXPECT_EQ(f.groupCount(kI), 2);
  EXPECT_EQ(Members(2), 0b111110000000);
  EXPECT_EQ(f.interruptionMaximum(2), 4);
  EXPECT_EQ(Members(3), 0);
  EXPECT_EQ(f.interruptionMaximum(3), 0);
  EXPECT_EQ(f.flag(4), 1);
  // Every group emptied: the filter is off.
  ASSERT_TRUE(Run(Ctrl('g') + kEnter));
  EXPECT_EQ(f.flag(4), 0);
  EXPECT_EQ(f.groupCount(kI), 0);
}

TEST_F(InterruptionDialogTest, FieldsTabAndPageKeys) {
  GiveGroups();
  // Minimum, maximum, then "OK" with PgDn (group 2 shown), "O" finishes.
  ASSERT_FALSE(Run(Toggle({}) + kTab + kTab + kPgDn));
  EXPECT_EQ(FindOnRow(6, "Gruppe [ 2]"), 65);
  EXPECT_EQ(FindOnRow(9, "[  ]  [1 ]"), 57) << ScreenUtf8();
  // PgDn in a bound field changes the group as well.
  ASSERT_FALSE(Run(Toggle({}) + kPgDn));
  EXPECT_EQ(FindOnRow(6, "Gruppe [ 2]"), 65);
  // Shift-Tab from the minimum field goes back to match 12, then Esc.
  ASSERT_TRUE(Run(Toggle({}) + kShiftTab + kEsc));
}

}  // namespace
}  // namespace tiporax::testing

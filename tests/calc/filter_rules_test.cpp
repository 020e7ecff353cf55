// The four filter rules, decided for single tips and groups.
#include <gtest/gtest.h>

#include "calc/filter_rules.h"
#include "calc/filter_tables.h"
#include "calc_fixture.h"

namespace tiporax::testing {
namespace {

using calc::ColumnChoice;
using game::FilterBlock;

// Matches as a member mask from a text such as "1-6" or "3,7,11".
std::uint16_t Members(const std::string& matches) {
  FilterBlock block;
  SetMembers(block, 0, 1, matches);
  return calc::GroupMembers(block, 0, 1);
}

struct LinkCase {
  const char* tip;
  const char* members;
  std::array<int, 3> values;  // "1", "2", "X"
};

TEST(LinkValues, RunsOverMembersOnly) {
  const LinkCase cases[] = {
      {"111111111111", "1-12", {12, 1, 1}},
      {"XXX111XXXX22", "1-12", {3, 2, 4}},
      // Non-members are skipped and do not break a run.
      {"1112X2222XXX", "1-12", {3, 4, 3}},
      {"1112X2222XXX", "1-4,6-12", {3, 5, 3}},
      {"222X111X1XXX", "4,8,10-12", {1, 1, 5}},
      // The value is never below 1, also for an outcome that does not occur.
      {"111111111111", "5", {1, 1, 1}},
      {"111111111111", "", {1, 1, 1}},
      // A member with another outcome ends the run.
      {"111X11111111", "1-6", {3, 1, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(calc::LinkValues(Tip(c.tip), Members(c.members)), c.values) << c.tip << " " << c.members;
}

TEST(LinkRule, ExamplesOfTheDialogHelp) {
  FilterBlock block;
  SetMembers(block, game::kFilterLink, 1, "1-12");
  block.maximum(game::kFilterLink, 1, 1) = 2;
  EXPECT_FALSE(calc::LinkGroupPasses(block, 1, Tip("2X2111X2X2X2")));  // 1 in 4, 5, 6
  EXPECT_TRUE(calc::LinkGroupPasses(block, 1, Tip("2X211X12X2X2")));   // 1 in 4, 5, 7; X in 6
  SetMembers(block, game::kFilterLink, 1, "1-5,7-12");                 // 6 outside
  EXPECT_FALSE(calc::LinkGroupPasses(block, 1, Tip("2X211X12X2X2")));

  // "2" at least 2: a tip without two "2" in a row fails, and so does one
  // without any "2" (its value is 1).
  FilterBlock two;
  SetMembers(two, game::kFilterLink, 1, "1-12");
  two.minimum(game::kFilterLink, 1, 2) = 2;
  EXPECT_TRUE(calc::LinkGroupPasses(two, 1, Tip("122111111111")));
  EXPECT_FALSE(calc::LinkGroupPasses(two, 1, Tip("212121212121")));
  EXPECT_FALSE(calc::LinkGroupPasses(two, 1, Tip("111111111111")));
}

struct InterruptionCase {
  const char* tip;
  const char* members;
  int interruptions;
};

TEST(Interruptions, CountedAcrossSkippedMatches) {
  const InterruptionCase cases[] = {
      {"11XX2XXXXXXX", "1-5", 2},
      {"1X1X1XXXXXXX", "1-5", 4},
      {"11111XXXXXXX", "1-5", 0},
      {"XX2XXX2XXX1X", "3,7,11", 1},  // 2, 2, 1 in the members
      {"1X1X1X1X1X1X", "1,3,5,7,9,11", 0},
      {"1X1X1X1X1X1X", "1-12", 11},
      {"1X1X1X1X1X1X", "4", 0},
      {"1X1X1X1X1X1X", "", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(calc::Interruptions(Tip(c.tip), Members(c.members)), c.interruptions)
        << c.tip << " " << c.members;
}

TEST(InterruptionRule, BoundsWithoutBlankConvention) {
  FilterBlock block;
  SetMembers(block, game::kFilterInterruption, 1, "1-5");
  block.interruptionMinimum(1) = 2;
  block.interruptionMaximum(1) = 2;
  EXPECT_TRUE(calc::InterruptionGroupPasses(block, 1, Tip("11XX2XXXXXXX")));
  EXPECT_FALSE(calc::InterruptionGroupPasses(block, 1, Tip("1X1X1XXXXXXX")));
  EXPECT_FALSE(calc::InterruptionGroupPasses(block, 1, Tip("11111XXXXXXX")));
  // A maximum left empty admits only tips without interruptions.
  block.interruptionMinimum(1) = 0;
  block.interruptionMaximum(1) = 0;
  EXPECT_TRUE(calc::InterruptionGroupPasses(block, 1, Tip("11111XXXXXXX")));
  EXPECT_FALSE(calc::InterruptionGroupPasses(block, 1, Tip("11112XXXXXXX")));
}

struct BoundCase {
  int minimum, maximum, value;
  bool allowed;
};

TEST(LineBounds, BlankAndFifteenSetNoUpperBound) {
  const BoundCase cases[] = {
      {0, 0, 0, true},  {0, 0, 12, true},  {0, 15, 12, true}, {0, 15, 0, true},
      {0, 2, 2, true},  {0, 2, 3, false},  {3, 0, 2, false},  {3, 0, 3, true},
      {3, 15, 12, true}, {12, 0, 11, false}, {0, 14, 14, true}, {0, 14, 15, false},
      {15, 0, 12, false}, {0, 1, 0, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(calc::LineAllows(static_cast<std::uint8_t>(c.minimum), static_cast<std::uint8_t>(c.maximum),
                               c.value),
              c.allowed)
        << c.minimum << ".." << c.maximum << " " << c.value;
}

TEST(TipTypeAndResultRules, CountMembersOnly) {
  FilterBlock block;
  // Matches 1 to 6, at most two AT.
  SetMembers(block, game::kFilterTipType, 1, "1-6");
  block.maximum(game::kFilterTipType, 1, 2) = 2;
  ColumnChoice columns{};
  columns[0] = columns[1] = game::kColumnAT;
  columns[7] = columns[8] = columns[9] = game::kColumnAT;  // outside the group
  EXPECT_TRUE(calc::TipTypeGroupPasses(block, 1, columns));
  columns[5] = game::kColumnAT;
  EXPECT_FALSE(calc::TipTypeGroupPasses(block, 1, columns));
  columns[5] = game::kColumnUT;  // ÜT is line 3, without bounds
  EXPECT_TRUE(calc::TipTypeGroupPasses(block, 1, columns));

  // All twelve matches, "X" at most 3.
  SetMembers(block, game::kFilterResult, 1, "1-12");
  block.maximum(game::kFilterResult, 1, 3) = 3;
  EXPECT_TRUE(calc::ResultGroupPasses(block, 1, Tip("X1X1X1222222")));
  EXPECT_FALSE(calc::ResultGroupPasses(block, 1, Tip("X1X1X1X22222")));
  EXPECT_EQ(calc::ResultCounts(Tip("X1X1X1X22222"), Members("1-6")), (std::array<int, 3>{3, 0, 3}));
}

TEST(GroupHints, FromTheSelectionOfTheMembers) {
  const auto selection = Selection("1X2 1 12 X 2X 1X2 X 1 2 X1 12 2");
  const std::uint16_t all = Members("1-12");
  EXPECT_EQ(calc::GroupHints(game::kFilterTipType, selection, all), (std::array<int, 3>{12, 6, 2}));
  EXPECT_EQ(calc::GroupHints(game::kFilterResult, selection, all), (std::array<int, 3>{7, 7, 6}));
  // Runs of members holding the outcome in some column: "1" in 1 to 3, "2"
  // in 5, 6 and in 11, 12, "X" in 4 to 7.
  EXPECT_EQ(calc::GroupHints(game::kFilterLink, selection, all), (std::array<int, 3>{3, 2, 4}));
  // A non-member does not break a run; with match 5 outside, "1" runs 1-3 only.
  EXPECT_EQ(calc::GroupHints(game::kFilterLink, selection, Members("1-4,6-12"))[0], 3);
  EXPECT_EQ(calc::GroupHints(game::kFilterLink, selection, Members("4,6,7"))[2], 3);
  // A group where every member has "X" shows the member count as the "X" hint.
  EXPECT_EQ(calc::GroupHints(game::kFilterLink, selection, Members("4-7,10"))[2], 5);
  EXPECT_EQ(calc::GroupHints(game::kFilterLink, selection, 0), (std::array<int, 3>{0, 0, 0}));
}

TEST(InterruptionHint, MembersLessOneLessBankers) {
  const auto selection = Selection("1 X 12 1X2 2X X1 1 1 1 1 1 1");
  EXPECT_EQ(calc::InterruptionHint(selection, Members("1-6")), 3);  // two bankers of six
  EXPECT_EQ(calc::InterruptionHint(selection, Members("3-4")), 1);
  EXPECT_EQ(calc::InterruptionHint(selection, 0), 0);
  EXPECT_EQ(calc::InterruptionHint(selection, Members("1")), 0);
}

TEST(StoredBounds, ClampedIntoTheTables) {
  EXPECT_EQ(calc::StoredGroupBound(7), 7);
  EXPECT_EQ(calc::StoredGroupBound(15), 15);
  EXPECT_EQ(calc::StoredGroupBound(99), 15);
  EXPECT_EQ(calc::StoredInterruptionBound(14), 14);
  EXPECT_EQ(calc::StoredInterruptionBound(99), 14);
  EXPECT_EQ(calc::StoredInterruptionBound(-3), 0);
}

// The engine's packed group states give the same values as the rules.
TEST(GroupStates, StepwiseEqualsTheRules) {
  const char* tips[] = {"1112X2222XXX", "XXX111XXXX22", "121212121212", "222222222222", "1X1X1XXXXXXX"};
  const char* groups[] = {"1-12", "1-4,6-12", "4,8,10-12", "5", "2,3,11"};
  for (const char* t : tips)
    for (const char* g : groups) {
      const auto tip = Tip(t);
      const std::uint16_t members = Members(g);
      std::uint32_t link = calc::kLinkInitialState;
      std::uint32_t interruption = 0;
      for (int m = 1; m <= 12; ++m)
        if (calc::IsMember(members, m)) {
          link = calc::LinkStep(link, tip[m - 1]);
          interruption = calc::InterruptionStep(interruption, tip[m - 1]);
        }
      const auto values = calc::LinkValues(tip, members);
      for (int line = 0; line < 3; ++line) {
        // The verdict for a bound that admits exactly this value.
        std::array<std::uint16_t, 3> mask{0xFFFF, 0xFFFF, 0xFFFF};
        mask[line] = static_cast<std::uint16_t>(1u << values[line]);
        EXPECT_TRUE(calc::LinkPasses(mask, link)) << t << " " << g << " line " << line;
        mask[line] = static_cast<std::uint16_t>(~(1u << values[line]));
        EXPECT_FALSE(calc::LinkPasses(mask, link)) << t << " " << g << " line " << line;
      }
      EXPECT_EQ(static_cast<int>(interruption & 15), calc::Interruptions(tip, members)) << t << " " << g;
    }
}

}  // namespace
}  // namespace tiporax::testing

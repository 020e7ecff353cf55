// The lines of the win determination: round line, header, totals, the
// 64-bit wins.
#include <gtest/gtest.h>

#include "results/win_evaluation.h"
#include "results/win_report.h"
#include "results_fixture.h"

namespace tiporax::results {
namespace {

using testing::Round;

TEST(WinLine, LaysOutRoundResultsCountsAndWin) {
  struct Case {
    RoundResult round;
    RoundCounts counts;
    const char* line;
  } cases[] = {
      {Round(5, 94, "1X221X112X21", 0, 1500, 1000), {0, 1, 3},
       " 5 94  1X2 21X 112 X21        -         1         3        4.500,--"},
      {Round(12, 94, "111111111111", 10), {0, 0, 0},
       "12 94  111 111 111 111        -         -         -            0,--"},
      {Round(3, 95, "1X2000111222", 123456), {1, 0, 0},
       " 3 95  1X2000 111 222        1         -         -      123.456,--"},
      {Round(10, 95, "222222222222", 1234567), {1, 0, 0},
       "10 95  222 222 222 222        1         -         -    1,234.567,--"},
      {Round(1, 96, "XXXXXXXXXXXX", 0, 0, 1000000), {0, 0, 3000},
       " 1 96  XXX XXX XXX XXX        -         -      3000   3000000000,--"},
  };
  for (const Case& c : cases) {
    const long long win = RoundWin(c.round, c.counts);
    EXPECT_EQ(WinLine(c.round, c.counts, win), c.line);
  }
}

TEST(WinTotals, AreSummedInSixtyFourBitsWithDashesOnScreenAndZerosInTheReport) {
  WinTotals none;
  EXPECT_EQ(ScreenTotals(none), "           -         -         -            0,00");
  EXPECT_EQ(ReportTotals(none)[1],
            "Gesamtsummen                  0         0         0            0,--");

  const RoundResult round = Round(1, 96, "XXXXXXXXXXXX", 2000000000, 2000000000, 1000000);
  const RoundCounts counts{2, 3, 3000};
  WinTotals totals;
  AddRound(totals, counts, RoundWin(round, counts));
  AddRound(totals, counts, RoundWin(round, counts));
  EXPECT_EQ(totals.win, 2 * (10000000000LL + 3000000000LL));
  EXPECT_EQ(ScreenTotals(totals), "           4         6     6.000  26000000000,00");
  EXPECT_EQ(ReportTotals(totals)[1],
            "Gesamtsummen                  4         6     6.000  26000000000,--");
}

TEST(WinReport, HeaderCarriesTheDateAndTheNames) {
  const std::vector<std::string> header = WinReportHeader({2026, 3, 7, 6}, "MEIER", "Spiel A");
  ASSERT_EQ(header.size(), 12u);
  EXPECT_EQ(header[0], std::string(34, ' ') + "TIPORAX");
  EXPECT_EQ(header[1], std::string(31, ' ') + "Gewinnermittlung ");
  EXPECT_EQ(header[3], std::string(58, ' ') + "     7.  3. 2026");
  EXPECT_EQ(header[8], "Kunde : MEIER                      Spiel : Spiel A");
  EXPECT_EQ(header[11], std::string(67, '\xCD'));
  const std::string text = WinReportText(header, {"line"}, WinTotals{});
  EXPECT_NE(text.find("\r\nline\r\n\xCD\xCD"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 3), ",--");  // no line end after the totals
}

TEST(RoundPosition, TakesTheLaterOfTwoRecordsAndZeroForAMissingRound) {
  const std::vector<RoundResult> rounds = {Round(5, 94, ""), Round(6, 94, ""), Round(5, 94, "")};
  EXPECT_EQ(RoundPosition(rounds, 5, 94), 3);
  EXPECT_EQ(RoundPosition(rounds, 6, 94), 2);
  EXPECT_EQ(RoundPosition(rounds, 7, 95), 0);
}

}  // namespace
}  // namespace tiporax::results

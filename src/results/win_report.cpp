#include "results/win_report.h"

#include "platform/cp437.h"
#include "ui/format.h"

namespace tiporax::results {
namespace {

using namespace tiporax::literals;

constexpr std::string_view kColumnTitles =
    "Rd Jg    Ergebnisse         12er      11er      10er        Summen";
constexpr char kDoubleRule = '\xCD';  // ═

std::string CountOrDash(std::uint64_t count, int width) {
  return ui::RightAligned(count == 0 ? std::string("-") : std::to_string(count), width);
}

std::string GroupedOrDash(std::uint64_t count, int width) {
  return ui::RightAligned(count == 0 ? std::string("-") : ui::FormatGrouped(static_cast<long long>(count)),
                      width);
}

std::string Grouped(std::uint64_t value, int width) {
  return ui::RightAligned(ui::FormatGrouped(static_cast<long long>(value)), width);
}

}  // namespace

long long RoundWin(const RoundResult& round, const RoundCounts& counts) {
  return static_cast<long long>(round.quota12) * counts.count12 +
         static_cast<long long>(round.quota11) * counts.count11 +
         static_cast<long long>(round.quota10) * counts.count10;
}

void AddRound(WinTotals& totals, const RoundCounts& counts, long long win) {
  totals.count12 += counts.count12;
  totals.count11 += counts.count11;
  totals.count10 += counts.count10;
  totals.win += win;
}

std::string WinLine(const RoundResult& round, const RoundCounts& counts, long long win) {
  std::string line = round.round >= 1 && round.round <= 9 ? " " : "";
  line += std::to_string(round.round) + " " + std::to_string(round.year);
  for (int k = 0; k < 12; ++k) {
    const char* gap = k == 0 ? "  " : k % 3 == 0 ? " " : "";
    switch (round.results[k]) {
      case 1: line += std::string(gap) + "1"; break;
      case 2: line += std::string(gap) + "2"; break;
      case 3: line += std::string(gap) + "X"; break;
      default: line += "0"; break;  // an open match, written without its gap
    }
  }
  line += CountOrDash(counts.count12, 9);
  line += CountOrDash(counts.count11, 10);
  line += CountOrDash(counts.count10, 10);
  line += ui::RightAligned(ui::FormatGrouped(win), 13) + ",--";
  return line;
}

std::vector<std::string> WinReportHeader(const platform::CalendarDate& date,
                                         std::string_view customerName,
                                         std::string_view gameName) {
  return {
      std::string(34, ' ') + "TIPORAX",
      std::string(31, ' ') + "Gewinnermittlung ",
      "",
      std::string(58, ' ') + ui::RightAligned(std::to_string(date.day), 6) + "." +
          ui::RightAligned(std::to_string(date.month), 3) + "." +
          ui::RightAligned(std::to_string(date.year), 5),
      std::string(10, ' '),
      std::string(12, ' '),
      std::string(10, ' '),
      "",
      "Kunde : " + std::string(customerName) + std::string(22, ' ') + "Spiel : " +
          std::string(gameName),
      "",
      std::string(kColumnTitles),
      std::string(67, kDoubleRule),
  };
}

std::string ScreenTotals(const WinTotals& totals) {
  return GroupedOrDash(totals.count12, 12) + GroupedOrDash(totals.count11, 10) +
         GroupedOrDash(totals.count10, 10) + ui::RightAligned(ui::FormatGrouped(totals.win), 13) +
         ",00";
}

std::vector<std::string> ReportTotals(const WinTotals& totals) {
  return {std::string(67, kDoubleRule),
          "Gesamtsummen        " + Grouped(totals.count12, 11) + Grouped(totals.count11, 10) +
              Grouped(totals.count10, 10) + ui::RightAligned(ui::FormatGrouped(totals.win), 13) +
              ",--"};
}

std::string WinReportText(const std::vector<std::string>& header,
                          const std::vector<std::string>& roundLines, const WinTotals& totals) {
  std::string text;
  for (const std::string& line : header) text += line + "\r\n";
  for (const std::string& line : roundLines) text += line + "\r\n";
  const std::vector<std::string> last = ReportTotals(totals);
  text += last[0] + "\r\n" + last[1];
  return text;
}

}  // namespace tiporax::results

// The page layouts checked through the text of the PDF they render to:
// coupons, raster, protocol, win report and the results list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/pdf_render.h"
#include "print/coupon_layout.h"
#include "print/protocol_layout.h"
#include "print/report_layouts.h"
#include "print/pages.h"
#include "harness/temporary_drive.h"
#include "print/pdf_reading.h"
#include "print/print_output.h"

namespace tiporax::print {
namespace {

using namespace tiporax::testing;
using namespace tiporax::literals;

class RenderedLayout : public ::testing::Test {
 protected:
  void SetUp() override { drive_ = MakeTemporaryDrive(); }
  void TearDown() override { RemoveTemporaryDrive(drive_); }

  // Renders the document and gives the PDF's text; `pages` its page count.
  std::string Render(const PrintDocument& document, int& pages) {
    const std::string path = drive_.root + "/out.pdf";
    bool cancelled = true;
    EXPECT_EQ(RenderDocument(document, path, platform::PaperSize::A4, false, cancelled), 0);
    EXPECT_FALSE(cancelled);
    pages = PdfPageCount(path);
    return PdfText(path);
  }

  TemporaryDrive drive_;
};

GameHeading Heading() { return {"MEIER", "Wochenende", "14/26", "24.12.2026"}; }

// A word the reader finds on the page and where it starts.
struct PlacedWord {
  double x;
  double y;
  std::string text;
};

// The words of a PDF's first page with their places (pdftotext's boxes).
std::vector<PlacedWord> WordsOnFirstPage(const std::string& hostPath) {
  const std::string boxes = CommandOutput("pdftotext -bbox -f 1 -l 1 '" + hostPath + "' - 2>/dev/null");
  std::vector<PlacedWord> words;
  for (std::size_t at = boxes.find("<word "); at != std::string::npos; at = boxes.find("<word ", at + 1)) {
    const std::size_t x = boxes.find("xMin=\"", at) + 6;
    const std::size_t y = boxes.find("yMin=\"", at) + 6;
    const std::size_t text = boxes.find('>', at) + 1;
    words.push_back({std::stod(boxes.substr(x)), std::stod(boxes.substr(y)),
                     boxes.substr(text, boxes.find("</word>", text) - text)});
  }
  return words;
}

// Every character stays in its cell however its line is spaced: blanks at
// the start of a line, short and long runs of them inside it, blanks only,
// umlauts and box characters.
TEST_F(RenderedLayout, EveryWordStandsAtItsColumn) {
  const std::vector<std::string> lines = {
      "Links",
      std::string("          eingerückt"_cp),
      "A" + std::string(20, ' ') + "B" + std::string(40, ' ') + "C",
      " 1  X  2" + std::string(16, ' ') + "16" + std::string(17, ' ') + "17",
      std::string(12, ' '),
      std::string("ÄÖÜ äöü ß  ╔═╗ ║ ╚═╝"_cp),
      std::string(79, ' ') + "Z",
      "Ende   ",
  };
  const std::string path = drive_.root + "/out.pdf";
  platform::PdfDocument measures;
  ASSERT_EQ(platform::BeginPdf(measures, path, platform::PaperSize::A4), platform::kPdfOk);
  platform::AbandonPdf(measures);
  PrintDocument document;
  document.pages.push_back(lines);
  int pages = 0;
  Render(document, pages);

  std::vector<PlacedWord> expected;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double y = measures.top + static_cast<double>(i) * measures.lineHeight;
    for (std::size_t column = lines[i].find_first_not_of(' '); column != std::string::npos;) {
      const std::size_t end = std::min(lines[i].find(' ', column), lines[i].size());
      expected.push_back({measures.left + static_cast<double>(column) * measures.advance, y,
                          cp437::ToUtf8(lines[i].substr(column, end - column))});
      column = lines[i].find_first_not_of(' ', end);
    }
  }
  // In the order of the page's lines, left to right.
  std::vector<PlacedWord> read = WordsOnFirstPage(path);
  const auto line = [&](const PlacedWord& word) { return std::lround((word.y - measures.top) / measures.lineHeight); };
  std::sort(read.begin(), read.end(), [&](const PlacedWord& a, const PlacedWord& b) {
    return line(a) != line(b) ? line(a) < line(b) : a.x < b.x;
  });
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].text, expected[i].text);
    // The reader adds up the font's widths in thousandths of its size.
    EXPECT_NEAR(read[i].x, expected[i].x, measures.advance / 10) << expected[i].text;
    EXPECT_NEAR(read[i].y, expected[i].y, measures.lineHeight / 4) << expected[i].text;
  }
}

// Tip t takes outcome 1, X, 2 in turn, shifted by the match.
std::vector<game::TipRow> Tips(int count) {
  constexpr std::uint8_t kOrder[3] = {game::kOutcomeOne, game::kOutcomeX, game::kOutcomeTwo};
  std::vector<game::TipRow> tips(count);
  for (int t = 0; t < count; ++t)
    for (int m = 0; m < 12; ++m) tips[t][m] = kOrder[(t + m) % 3];
  return tips;
}

TEST_F(RenderedLayout, TwentyFiveTipsMakeThreeCouponsTheLastOneShortOnOnePage) {
  int pages = 0;
  const std::string text = Render(CouponPrint(Heading(), Tips(25), 10), pages);
  EXPECT_EQ(pages, 1);
  EXPECT_TRUE(Has(text, "Toto-Schein 1 von 3"));
  EXPECT_TRUE(Has(text, "Tips 11 bis 20"));
  EXPECT_TRUE(Has(text, "Toto-Schein 3 von 3"));
  EXPECT_TRUE(Has(text, "Tips 21 bis 25"));
  EXPECT_EQ(Occurrences(Squeezed(text), "Kunde: MEIER"), 3);
  EXPECT_EQ(Occurrences(Squeezed(text), "Runde: 14/26"), 3);
  EXPECT_EQ(Occurrences(Squeezed(text), "Datum: 24.12.2026"), 3);
  EXPECT_TRUE(Has(text, "Seite 1 von 1"));
  // Match 1 of the first coupon: tips 1 to 10 marked 1, X, 2 in turn, each
  // in its own cell; the short coupon has five columns only.
  EXPECT_TRUE(Has(text, "Spiel 1│ 1·· ·X· ··2 1·· ·X· ··2 1·· ·X· ··2 1··")) << text;
  EXPECT_TRUE(Has(text, "Spiel 12│ ··2 1·· ·X· ··2 1·· ·X· ··2 1·· ·X· ··2"));
  EXPECT_EQ(Occurrences(Squeezed(text), "Spiel 1│"), 3);
  const std::string squeezed = Squeezed(text);
  const auto last = squeezed.rfind("Spiel 1│");
  EXPECT_EQ(squeezed.substr(last, squeezed.find('\n', last) - last),
            "Spiel 1│ ··2 1·· ·X· ··2 1·· ║");
}

TEST_F(RenderedLayout, CouponsOverflowOntoMorePagesAndWideCouponsUseBands) {
  int pages = 0;
  std::string text = Render(CouponPrint(Heading(), Tips(70), 10), pages);
  EXPECT_EQ(pages, 3);  // three coupons a page
  EXPECT_TRUE(Has(PdfPage(text, 2), "Toto-Schein 7 von 7"));
  EXPECT_TRUE(Has(PdfPage(text, 2), "Seite 3 von 3"));

  text = Render(CouponPrint(Heading(), Tips(20), 20), pages);
  EXPECT_EQ(pages, 1);
  EXPECT_TRUE(Has(text, "Toto-Schein 1 von 1"));
  EXPECT_EQ(Occurrences(Squeezed(text), "Spiel 12│"), 2);  // tips 1-17 and 18-20
  EXPECT_TRUE(Has(text, " 18 19 20"));
}

TEST_F(RenderedLayout, RasterPrintsAllTipsNumberedHundredToAPage) {
  int pages = 0;
  const std::string text = Render(RasterPrint(Heading(), Tips(130)), pages);
  EXPECT_EQ(pages, 2);
  EXPECT_TRUE(Has(PdfPage(text, 0), "Tips 76 bis 100 von 130"));
  EXPECT_TRUE(Has(PdfPage(text, 1), "Tips 126 bis 130 von 130"));
  EXPECT_TRUE(Has(PdfPage(text, 1), "Spiel: Wochenende"));  // head on every page
  // Tip 1 reads down its column 1, X, 2, 1, ...; match 1 across the tips.
  EXPECT_TRUE(Has(text, " 1  1  X  2  1  X  2")) << PdfPage(text, 0);
  EXPECT_TRUE(Has(text, " 2  X  2  1  X  2  1"));
}

ProtocolGame SampleProtocolGame() {
  ProtocolGame game;
  game.kind = game::kGameSystem;
  game.priceTip = 2;
  for (int m = 1; m <= 12; ++m) {
    game.selection.at(m, game::kColumnGT) = game::kOutcomeOne;
    if (m <= 4) game.selection.at(m, game::kColumnAT) = game::kOutcomeX;
    if (m <= 2) game.selection.at(m, game::kColumnUT) = game::kOutcomeTwo;
  }
  game.tipCount = 9 * 4;
  game.storedTipCount = 1234;
  game::FilterBlock& block = game.filters;
  // Tip-type filter: group 1 = matches 1-6, at least 2 GT, at most 1 ÜT;
  // group 2 = matches 7, 12 with no bounds.
  block.flag(game::kFilterFlagByte[game::kFilterTipType]) = 1;
  block.groupCount(game::kFilterTipType) = 2;
  for (int m = 1; m <= 6; ++m) block.member(game::kFilterTipType, 1, m) = 1;
  block.member(game::kFilterTipType, 2, 7) = 1;
  block.member(game::kFilterTipType, 2, 12) = 1;
  block.minimum(game::kFilterTipType, 1, 1) = 2;
  block.maximum(game::kFilterTipType, 1, 3) = 1;
  block.maximum(game::kFilterTipType, 2, 2) = 15;
  // Interruption filter: matches 1-4 with 0 to 0 interruptions.
  block.flag(game::kFilterFlagByte[game::kFilterInterruption]) = 1;
  block.groupCount(game::kFilterInterruption) = 1;
  for (int m = 1; m <= 4; ++m) block.member(game::kFilterInterruption, 1, m) = 1;
  // A result filter with groups but switched off is not printed.
  block.groupCount(game::kFilterResult) = 1;
  block.member(game::kFilterResult, 1, 1) = 1;
  return game;
}

TEST_F(RenderedLayout, ProtocolListsSelectionActiveFiltersTipsAndCost) {
  int pages = 0;
  const std::string text = Render(ProtocolPrint(SampleProtocolGame(), Heading()), pages);
  EXPECT_EQ(pages, 1);
  EXPECT_TRUE(Has(text, "Kunde   : MEIER")) << text;
  EXPECT_TRUE(Has(text, "Spielart : System Spiel"));
  EXPECT_TRUE(Has(text, "GT   AT   ÜT"));
  EXPECT_TRUE(Has(text, "Spiel 1         1    X    2"));
  EXPECT_TRUE(Has(text, "Spiel 12        1"));
  EXPECT_TRUE(Has(text, "Tipart-Filter"));
  EXPECT_TRUE(Has(text, "Gruppe 1: Spiele 1 2 3 4 5 6"));
  EXPECT_TRUE(Has(text, "GT 2 ..             AT    ..             ÜT    .. 1"));
  EXPECT_TRUE(Has(text, "Gruppe 2: Spiele 7 12"));
  EXPECT_TRUE(Has(text, "Unterbrechungs-Filter"));
  EXPECT_TRUE(Has(text, "Unterbrechungen 0 .. 0"));
  EXPECT_FALSE(Has(text, "Ergebnisfilter"));
  EXPECT_TRUE(Has(text, "Tips im Vollsystem                  36     Kosten:              72,--"));
  EXPECT_TRUE(Has(text, "Tips nach den Filtern            1.234     Kosten:           2.468,--"));
}

TEST_F(RenderedLayout, WinReportAndResultsList) {
  int pages = 0;
  std::vector<std::string> report(70, "Zeile");
  report.back() = "Gesamtsummen                  0         1         0        4.500,--";
  std::string text = Render(WinReportPrint(report), pages);
  EXPECT_EQ(pages, 2);
  EXPECT_TRUE(Has(PdfPage(text, 1), "Gesamtsummen"));

  std::vector<results::RoundResult> rounds(3);
  for (int i = 0; i < 3; ++i) {
    rounds[i].round = 7 + i;
    rounds[i].year = 95;
    rounds[i].results = {1, 3, 2, 2, 1, 3, 1, 1, 2, 3, 2, 1};
    rounds[i].quota12 = 123456;
    rounds[i].quota11 = 1500;
    rounds[i].quota10 = 45;
  }
  rounds[2].results[11] = 0;
  text = Render(ResultsPrint(rounds, "24.12.2026"), pages);
  EXPECT_EQ(pages, 1);
  EXPECT_TRUE(
      Has(text, " 7 95   1X2 21X 112 X21      123.456,--         1.500,--            45,--"))
      << text;
  EXPECT_TRUE(Has(text, " 9 95   1X2 21X 112 X20"));
  EXPECT_TRUE(Has(text, "Runden gesamt: 3"));
  EXPECT_EQ(NextRoundText(rounds), "10/95");
  rounds.back().round = 52;
  rounds.back().year = 99;
  EXPECT_EQ(NextRoundText(rounds), "1/00");
}

}  // namespace
}  // namespace tiporax::print

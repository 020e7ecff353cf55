// The coupons and the raster of the current game's tips.
#include <algorithm>

#include "platform/cp437.h"
#include "print/coupon_layout.h"

namespace tiporax::print {
namespace {

using namespace tiporax::literals;

constexpr int kCouponInner = kPageColumns - 2;
constexpr int kLabelWidth = 9;  // "Spiel 12 " beside the grid
constexpr int kCellWidth = 4;   // a blank and the three marks
constexpr int kTipsPerBand = (kCouponInner - kLabelWidth - 1) / kCellWidth;
constexpr int kRasterTipsPerBand = 25;
constexpr int kRasterCellWidth = 3;

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The three cells 1, X, 2 of one match with the tip's one marked.
std::string Marks(std::uint8_t outcome) {
  const std::string empty("·"_cp);
  std::string marks = empty + empty + empty;
  switch (outcome) {
    case game::kOutcomeOne: marks[0] = '1'; break;
    case game::kOutcomeX: marks[1] = 'X'; break;
    case game::kOutcomeTwo: marks[2] = '2'; break;
    default: break;
  }
  return marks;
}

std::string FramedLine(std::string_view inside) {
  std::string line(inside.substr(0, kCouponInner));
  line.resize(kCouponInner, ' ');
  return std::string("║"_cp) + line + std::string("║"_cp);
}

std::string GridRule(std::string_view left, std::string_view across, std::string_view joint,
                     std::string_view right) {
  return std::string(left) + Repeat(across, kLabelWidth) + std::string(joint) +
         Repeat(across, kCouponInner - kLabelWidth - 1) + std::string(right);
}

std::string MatchLabel(int match) { return " Spiel " + RightAligned(std::to_string(match), 2); }

// One band of up to kTipsPerBand tips of a coupon: numbers, mark heads,
// twelve matches.
void AddBand(std::vector<std::string>& block, const std::vector<game::TipRow>& tips, int first,
             int count, int numberOffset, const std::array<std::string, 12>& teams) {
  std::string numbers = " Tip     ";
  std::string heads(kLabelWidth, ' ');
  numbers += "│"_cp;
  heads += "│"_cp;
  for (int k = 0; k < count; ++k) {
    numbers += " " + RightAligned(std::to_string(numberOffset + k + 1), 3);
    heads += " 1X2";
  }
  block.push_back(FramedLine(numbers));
  block.push_back(FramedLine(heads));
  for (int m = 1; m <= game::kMatches; ++m) {
    std::string row = MatchLabel(m) + std::string("│"_cp);
    for (int k = 0; k < count; ++k) row += " " + Marks(tips[first + k][m - 1]);
    // The teams where a short band leaves room, cut to it.
    const int teamsColumn = kLabelWidth + 1 + count * kCellWidth + 3;
    if (!teams[m - 1].empty() && kCouponInner - teamsColumn >= 8)
      PutAt(row, teamsColumn, teams[m - 1].substr(0, static_cast<std::size_t>(kCouponInner - teamsColumn)));
    block.push_back(FramedLine(row));
  }
}

std::vector<std::string> CouponBlock(const GameHeading& heading,
                                     const std::vector<game::TipRow>& tips, int first, int count,
                                     int number, int coupons) {
  std::vector<std::string> block;
  block.push_back(std::string("╔"_cp) + Repeat("═"_cp, kCouponInner) + std::string("╗"_cp));
  std::string top;
  PutAt(top, 2, "Toto-Schein " + std::to_string(number) + " von " + std::to_string(coupons));
  PutAt(top, 28, "Tips " + std::to_string(first + 1) + " bis " + std::to_string(first + count));
  PutAt(top, 58, "Datum: " + heading.date);
  block.push_back(FramedLine(top));
  std::string names;
  PutAt(names, 2, "Kunde: " + heading.customer);
  PutAt(names, 33, "Spiel: " + heading.game);
  if (!heading.round.empty()) PutAt(names, 62, "Runde: " + heading.round);
  block.push_back(FramedLine(names));
  for (int band = 0; band < count; band += kTipsPerBand) {
    block.push_back(GridRule("╟"_cp, "─"_cp, band == 0 ? "┬"_cp : "┼"_cp, "╢"_cp));
    AddBand(block, tips, first + band, std::min(kTipsPerBand, count - band), band, heading.teams);
  }
  block.push_back(GridRule("╚"_cp, "═"_cp, "╧"_cp, "╝"_cp));
  return block;
}

std::string HeadLine(std::string_view what, const GameHeading& heading) {
  std::string line = "TIPORAX";
  PutAt(line, 20, what);
  PutAt(line, 70, heading.date);
  return line;
}

}  // namespace

PrintDocument CouponPrint(const GameHeading& heading, const std::vector<game::TipRow>& tips,
                          int tipsPerCoupon) {
  PrintDocument document;
  document.title = "Toto-Scheine " + heading.customer + " " + heading.game;
  document.fileKind = "Schein";
  const int perCoupon = std::clamp(tipsPerCoupon, 1, 99);
  const int count = static_cast<int>(tips.size());
  const int coupons = (count + perCoupon - 1) / perCoupon;
  for (int c = 0; c < coupons; ++c) {
    const int first = c * perCoupon;
    AddBlock(document,
             CouponBlock(heading, tips, first, std::min(perCoupon, count - first), c + 1, coupons));
    AddLine(document, "");
  }
  FinishPages(document);
  return document;
}

PrintDocument RasterPrint(const GameHeading& heading, const std::vector<game::TipRow>& tips) {
  PrintDocument document;
  document.title = "Raster " + heading.customer + " " + heading.game;
  document.fileKind = "Raster";
  document.head.push_back(
      HeadLine("Raster  Kunde: " + heading.customer + "  Spiel: " + heading.game, heading));
  document.head.push_back(std::string(kPageColumns, '-'));
  const int count = static_cast<int>(tips.size());
  const std::string total = std::to_string(count);
  // A band's lines are built in place, band after band: a full system
  // prints tens of thousands of them.
  std::vector<std::string> block(game::kMatches + 3);
  for (std::string& line : block) line.reserve(kPageColumns);
  for (int first = 0; first < count; first += kRasterTipsPerBand) {
    const int band = std::min(kRasterTipsPerBand, count - first);
    block[0] = "Tips " + std::to_string(first + 1) + " bis " + std::to_string(first + band) + " von " + total;
    std::string& numbers = block[1];
    numbers.assign("Sp");
    for (int k = 0; k < band; ++k) numbers += RightAligned(std::to_string(k + 1), kRasterCellWidth);
    for (int m = 1; m <= game::kMatches; ++m) {
      std::string& row = block[1 + m];
      row = RightAligned(std::to_string(m), 2);
      for (int k = 0; k < band; ++k) {
        row.append(kRasterCellWidth - 1, ' ');
        row += game::OutcomeChar(tips[first + k][m - 1]);
      }
    }
    AddBlock(document, block);
  }
  if (count == 0) AddLine(document, "Keine Tips");
  FinishPages(document);
  return document;
}

}  // namespace tiporax::print

#include "install/tools/sample_data.h"

namespace tiporax::install::sample {
namespace {

using game::kColumnAT;
using game::kColumnGT;
using game::kColumnUT;
using game::kOutcomeOne;
using game::kOutcomeTwo;
using game::kOutcomeX;

// Outcomes typed as on the screen: '1', 'X', '2'.
std::uint8_t Outcome(char c) { return c == '1' ? kOutcomeOne : c == '2' ? kOutcomeTwo : kOutcomeX; }

game::TipRow Tip(std::string_view text) {
  game::TipRow row{};
  for (int m = 0; m < game::kMatches; ++m) row[static_cast<std::size_t>(m)] = Outcome(text[static_cast<std::size_t>(m)]);
  return row;
}

// GT, AT and ÜT of each match, blank for an empty column.
game::MatchSelection Selection(const char* const (&columns)[12]) {
  game::MatchSelection selection;
  for (int m = 1; m <= game::kMatches; ++m) {
    const std::string_view c = columns[m - 1];
    for (int col = kColumnGT; col <= kColumnUT; ++col)
      if (static_cast<std::size_t>(col) < c.size() && c[static_cast<std::size_t>(col)] != ' ')
        selection.at(m, col) = Outcome(c[static_cast<std::size_t>(col)]);
  }
  return selection;
}

constexpr const char* kPrivateTips[] = {
    "1X21X2111X21", "1X21X2111X22", "1X21X2112X11", "11X21X2X1121", "2X11X21X1X21",
    "1121X2111X21", "X121X21112X1", "1X2XX2111X21", "1X21X21X1X21", "121X1X2111X2",
};

}  // namespace

std::vector<SampleGame> Games() {
  std::vector<SampleGame> games;

  SampleGame system;
  system.number = 1;
  system.name = "Systemspiel";
  system.kind = game::kGameSystem;
  system.selection = Selection({"1X2", "1X2", "1X2", "1X2", "1X", "1X", "X2", "12", "1", "X", "1", "2"});
  // Tip-type filter: of all twelve matches 6 to 10 on the first tip (GT).
  game::FilterBlock& f = system.filters;
  f.groupCount(game::kFilterTipType) = 1;
  for (int m = 1; m <= game::kMatches; ++m) f.member(game::kFilterTipType, 1, m) = 1;
  f.minimum(game::kFilterTipType, 1, 1) = 6;
  f.maximum(game::kFilterTipType, 1, 1) = 10;
  f.flag(game::kFilterFlagByte[game::kFilterTipType]) = 1;
  games.push_back(system);

  // Two-way matches 2, 5, 7, 9 and three-way matches 3, 4, 10, 12.
  SampleGame raster;
  raster.number = 2;
  raster.name = "Rasterspiel";
  raster.kind = game::kGameRaster;
  raster.selection = Selection({"1", "1X", "1X2", "X12", "21", "1", "X1", "2", "1X", "1X2", "X", "21X"});
  raster.rasterName = kRasterName;
  games.push_back(raster);

  SampleGame privat;
  privat.number = 4;
  privat.name = "Privatspiel";
  privat.kind = game::kGamePrivate;
  for (const char* tip : kPrivateTips) privat.tips.rows[static_cast<std::size_t>(privat.tipRows++)] = Tip(tip);
  games.push_back(privat);
  return games;
}

std::vector<results::RoundResult> Rounds() {
  struct Round {
    int round;
    const char* outcomes;
    int quota12, quota11, quota10;
  };
  // Round 10 gives the private game's first tip ten right, round 11 eleven,
  // round 12 all twelve.
  constexpr Round kRounds[] = {
      {10, "1X21X2111X12", 512340, 4310, 287},
      {11, "1X21X2111X2X", 98760, 1520, 95},
      {12, "1X21X2111X21", 1250000, 8400, 410},
  };
  std::vector<results::RoundResult> rounds;
  for (const Round& r : kRounds) {
    results::RoundResult round;
    round.round = r.round;
    round.year = 26;
    for (int m = 0; m < game::kMatches; ++m) round.results[static_cast<std::size_t>(m)] = Outcome(r.outcomes[m]);
    round.value12 = 1;
    round.quota12 = r.quota12;
    round.value11 = 12;
    round.quota11 = r.quota11;
    round.value10 = 60;
    round.quota10 = r.quota10;
    round.joker = 0;
    rounds.push_back(round);
  }
  return rounds;
}

std::string FreeLogRegister() {
  std::string bytes(kLogRegisterBytes, '\0');
  for (int n = 0; n < kLogSlots; ++n) bytes[static_cast<std::size_t>(n)] = static_cast<char>(kFreeSlot);
  return bytes;
}

std::string CoveringRaster44() {
  // Two-way part: every pattern of four is at most one away from one of
  // these four; three-way part: the nine words of the ternary Hamming code.
  constexpr const char* kTwoWay[] = {"1111", "1112", "2221", "2222"};
  std::string rows;
  for (const char* two : kTwoWay)
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y) {
        rows += two;
        const int three[4] = {x, y, (x + y) % 3, (x + 2 * y) % 3};
        for (int v : three) rows += static_cast<char>('1' + v);
      }
  for (char& c : rows) c = static_cast<char>(c - '0');
  return rows;
}

bool IsRaster44(std::string_view rows) {
  if (rows.empty() || rows.size() % 8 != 0) return false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int symbol = static_cast<unsigned char>(rows[i]);
    const int highest = i % 8 < 4 ? 2 : 3;
    if (symbol < 1 || symbol > highest) return false;
  }
  return true;
}

}  // namespace tiporax::install::sample

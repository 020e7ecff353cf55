// Tips held bit by bit, 64 to a word: for every match and outcome one word
// whose bit i says that tip i has that outcome. Counting the correct matches
// of 64 tips against a round then takes a few word operations per match.
#pragma once

#include <array>
#include <cstdint>

namespace tiporax::results {

inline constexpr int kTipBytes = 12;
inline constexpr int kTipsPerWord = 64;
inline constexpr int kWordsPerBlock = 16;
inline constexpr int kTipsPerBlock = kTipsPerWord * kWordsPerBlock;  // 1024
inline constexpr int kBlockBytes = kTipsPerBlock * kTipBytes;

// A round's twelve results as outcome codes 1 "1", 2 "2", 3 "X"; anything
// else is 0 and matches no tip.
using RoundOutcomes = std::array<std::uint8_t, 12>;
RoundOutcomes OutcomesOf(const std::array<std::int32_t, 12>& results);

struct TipBits {
  // [word][match][outcome]; outcome 0 stays empty, so a result 0 or a tip
  // byte outside 1..3 never counts as correct.
  std::array<std::array<std::array<std::uint64_t, 4>, 12>, kWordsPerBlock> outcome{};
  std::array<std::uint64_t, kWordsPerBlock> present{};
  int words = 0;
  int tips = 0;
};

// Takes up to kTipsPerBlock rows of 12 bytes.
void LoadTipBits(const unsigned char* rows, int tips, TipBits& bits);

// The tips of one word with exactly 12, 11 and 10 correct. A tip is given
// up as soon as it has three wrong matches, and the whole word once all its
// tips have.
struct WinningTips {
  std::uint64_t with12 = 0;
  std::uint64_t with11 = 0;
  std::uint64_t with10 = 0;
  std::uint64_t any() const { return with12 | with11 | with10; }
};
WinningTips CountWord(const TipBits& bits, int word, const RoundOutcomes& round);

}  // namespace tiporax::results

// Tips held bit by bit, 64 to a word: for every match and outcome one word
// whose bit i says that tip i has that outcome. Counting the correct matches
// of 64 tips against a round then takes a few word operations per match.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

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

// For one round alone the tips are compared in place, eight and four bytes
// at a time: the round's bytes and a mask of its entered matches.
struct RoundPattern {
  std::uint64_t first8 = 0, mask8 = 0;
  std::uint32_t last4 = 0, mask4 = 0;
};
RoundPattern PatternOf(const RoundOutcomes& round);

inline int CorrectMatches(const unsigned char* tip, const RoundPattern& p) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  constexpr std::uint32_t kLow7Short = 0x7F7F7F7FU;
  std::uint64_t a;
  std::uint32_t b;
  std::memcpy(&a, tip, 8);
  std::memcpy(&b, tip + 8, 4);
  a ^= p.first8;
  b ^= p.last4;
  // 0x80 in every byte that is zero, that is where tip and round agree.
  const std::uint64_t za = ~(((a & kLow7) + kLow7) | a | kLow7) & p.mask8;
  const std::uint32_t zb = ~(((b & kLow7Short) + kLow7Short) | b | kLow7Short) & p.mask4;
  return static_cast<int>(((za >> 7) * 0x0101010101010101ULL) >> 56) +
         static_cast<int>(((zb >> 7) * 0x01010101U) >> 24);
}

}  // namespace tiporax::results

#include "results/tip_bits.h"

namespace tiporax::results {

RoundOutcomes OutcomesOf(const std::array<std::int32_t, 12>& results) {
  RoundOutcomes out{};
  for (int k = 0; k < 12; ++k)
    out[k] = results[k] >= 1 && results[k] <= 3 ? static_cast<std::uint8_t>(results[k]) : 0;
  return out;
}

void LoadTipBits(const unsigned char* rows, int tips, TipBits& bits) {
  bits.tips = tips;
  bits.words = (tips + kTipsPerWord - 1) / kTipsPerWord;
  for (int w = 0; w < bits.words; ++w) {
    const int first = w * kTipsPerWord;
    const int count = tips - first < kTipsPerWord ? tips - first : kTipsPerWord;
    bits.present[w] = count == kTipsPerWord ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
    const unsigned char* word = rows + static_cast<std::size_t>(first) * kTipBytes;
    for (int k = 0; k < 12; ++k) {
      // Kept in registers across the word's tips; byte & 3 would take 4..255
      // for an outcome, so the three codes are compared one by one.
      std::uint64_t ones = 0, twos = 0, draws = 0;
      for (int i = 0; i < count; ++i) {
        const unsigned char b = word[i * kTipBytes + k];
        ones |= static_cast<std::uint64_t>(b == 1) << i;
        twos |= static_cast<std::uint64_t>(b == 2) << i;
        draws |= static_cast<std::uint64_t>(b == 3) << i;
      }
      bits.outcome[w][k] = {0, ones, twos, draws};
    }
  }
}

WinningTips CountWord(const TipBits& bits, int word, const RoundOutcomes& round) {
  const auto& matches = bits.outcome[word];
  const std::uint64_t present = bits.present[word];
  // Tips with at least one, two and three wrong matches so far.
  std::uint64_t wrong1 = 0, wrong2 = 0, wrong3 = 0;
  for (int k = 0; k < 12; ++k) {
    const std::uint64_t wrong = ~matches[k][round[k]];
    wrong3 |= wrong2 & wrong;
    wrong2 |= wrong1 & wrong;
    wrong1 |= wrong;
    if ((wrong3 & present) == present) return {};
  }
  return {~wrong1 & present, wrong1 & ~wrong2 & present, wrong2 & ~wrong3 & present};
}

RoundPattern PatternOf(const RoundOutcomes& round) {
  unsigned char bytes[12], mask[12];
  for (int k = 0; k < 12; ++k) {
    bytes[k] = round[k];
    mask[k] = round[k] != 0 ? 0x80 : 0;
  }
  RoundPattern p;
  std::memcpy(&p.first8, bytes, 8);
  std::memcpy(&p.mask8, mask, 8);
  std::memcpy(&p.last4, bytes + 8, 4);
  std::memcpy(&p.mask4, mask + 8, 4);
  return p;
}

}  // namespace tiporax::results

#include "platform/dosname.h"

#include <utility>

namespace tiporax::platform {
namespace {

// Small letter, capital letter.
constexpr std::pair<unsigned char, unsigned char> kAccentedPairs[] = {
    {0x87, 0x80},  // ç Ç
    {0x81, 0x9A},  // ü Ü
    {0x82, 0x90},  // é É
    {0x84, 0x8E},  // ä Ä
    {0x86, 0x8F},  // å Å
    {0x91, 0x92},  // æ Æ
    {0x94, 0x99},  // ö Ö
    {0xA4, 0xA5},  // ñ Ñ
};

bool SameChar(char a, char b) { return FoldNameCase(a) == FoldNameCase(b); }

bool Glob(std::string_view name, std::string_view pattern) {
  // Iterative match with one backtrack point for the last "*".
  std::size_t n = 0, p = 0;
  std::size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || SameChar(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

char FoldNameCase(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 'a' + 'A');
  for (const auto& [small, capital] : kAccentedPairs)
    if (u == small) return static_cast<char>(capital);
  return c;
}

bool SameFileName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameChar(a[i], b[i])) return false;
  return true;
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  if (Glob(name, pattern)) return true;
  const bool nameHasDot = name.find('.') != std::string_view::npos;
  if (nameHasDot) return false;
  if (pattern.ends_with(".*")) return Glob(name, pattern.substr(0, pattern.size() - 2));
  if (pattern.ends_with('.')) return Glob(name, pattern.substr(0, pattern.size() - 1));
  return false;
}

}  // namespace tiporax::platform

#include <gtest/gtest.h>

#include "platform/cp437.h"

using namespace tiporax::literals;
namespace cp437 = tiporax::cp437;

TEST(Cp437Literal, GermanLettersBecomeTheirCodePageBytes) {
  constexpr auto text = "äöüÄÖÜß"_cp;
  EXPECT_EQ(text, std::string_view("\x84\x94\x81\x8E\x99\x9A\xE1"));
  EXPECT_EQ("Spiel überschreiben ?"_cp.size(), 21u);
  EXPECT_EQ("═║╔╗╚╝─│┌┐└┘█▒∙"_cp, std::string_view("\xCD\xBA\xC9\xBB\xC8\xBC\xC4\xB3\xDA\xBF\xC0\xD9\xDB\xB1\xF9"));
  EXPECT_EQ("↑↓"_cp, std::string_view("\x18\x19"));
}

TEST(Cp437Conversion, RoundTripsEveryGlyphByte) {
  for (int b = 0x20; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(cp437::FromUtf8(cp437::ToUtf8(one)), one) << b;
  }
  EXPECT_EQ(cp437::FromUtf8("€"), "?");
}

#include <gtest/gtest.h>

#include <string>

#include "shell/settings.h"

namespace {

using tiporax::shell::ParseSettings;

std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

TEST(Settings, ReadsTheSixtyNineLines) {
  std::string text = Lines({"1", "2", "1", "C:\\TIPORAX"});
  for (int i = 5; i <= 69; ++i) text += std::to_string(i) + "\r\n";
  text += "999\r\n";  // beyond line 69: not read
  const auto s = ParseSettings(text);
  EXPECT_EQ(s.priceTip, 1);
  EXPECT_EQ(s.priceJoker, 2);
  EXPECT_EQ(s.colourDisplay, 1);
  EXPECT_EQ(s.programDirectory, "C:\\TIPORAX");
  for (int i = 0; i < 65; ++i) EXPECT_EQ(s.extraValues[i], i + 5);
}

TEST(Settings, NumberRules) {
  struct Case {
    std::string text;
    int tip, joker, colour;
    const char* directory;
  };
  const Case cases[] = {
      {Lines({"256", "257", "1"}), 0, 1, 1, ""},            // low 8 bits only
      {Lines({"12 Pfennig", "  7", "0"}), 12, 7, 0, ""},    // rest of the line ignored
      {Lines({"x1", "70000", "1"}), 0, 0, 1, ""},           // not a 16-bit integer: 0
      {Lines({"1", "", "2", "1", "/srv/tiporax"}), 1, 2, 1, "/srv/tiporax"},  // empty line skipped
      {Lines({"3", "4"}), 3, 4, 0, ""},                     // short file: the rest is 0
      {"", 0, 0, 0, ""},
      {"5\n6\n1\nD:\\TOTO\n", 5, 6, 1, "D:\\TOTO"},          // LF line ends
  };
  for (const Case& c : cases) {
    const auto s = ParseSettings(c.text);
    EXPECT_EQ(s.priceTip, c.tip) << c.text;
    EXPECT_EQ(s.priceJoker, c.joker) << c.text;
    EXPECT_EQ(s.colourDisplay, c.colour) << c.text;
    EXPECT_EQ(s.programDirectory, c.directory) << c.text;
  }
}

TEST(Settings, LongDirectoryLineIsCutTo255) {
  const std::string longLine(300, 'A');
  const auto s = ParseSettings(Lines({"1", "1", "1", longLine.c_str(), "42"}));
  EXPECT_EQ(s.programDirectory, std::string(255, 'A'));
  EXPECT_EQ(s.extraValues[0], 42);
}

}  // namespace

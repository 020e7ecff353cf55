// The help file format as the lookup reads it.
#include <gtest/gtest.h>

#include <string>

#include "help/help_file.h"

namespace tiporax::help {
namespace {

std::string Crlf(std::string_view lf) {
  std::string out;
  for (char c : lf) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string Block(const std::string& header, int bodyLines) {
  std::string text = header + "\n5 5 60 20\nTitel\n";
  for (int i = 1; i <= bodyLines; ++i) text += "Zeile " + std::to_string(i) + "\n";
  return text + "#end\n";
}

struct LookupCase {
  const char* what;
  std::string file;
  bool found;
  int badWindows;
  HelpWindow window;  // when found
  std::string firstLine;
};

TEST(HelpFileFormat, LookupFollowsTheBlockRules) {
  const LookupCase cases[] = {
      {"plain block", "#1031\n1 2 60 20\nTitel\nErste\n#end\n", true, 0, {1, 2, 60, 20}, "Erste"},
      {"comments around it", "Kommentar\n#Anders\n#1031\n2 3 40 10\n\nA\n#end\nRest\n", true, 0,
       {2, 3, 40, 10}, "A"},
      {"corners over several lines, rest of the fourth line ignored",
       "#1031\n3\n 4   50\n\t12 Rest der Zeile\nT\nB\n#end\n", true, 0, {3, 4, 50, 12}, "B"},
      {"trailing blank in the header", "#1031 \n1 2 60 20\nT\nB\n#end\n", false, 0, {}, ""},
      {"other case", "#Programm\n1 2 60 20\nT\nB\n#end\n", false, 0, {}, ""},
      {"first complete block counts",
       "#1031\n1 2 60 20\nT\nerster\n#end\n#1031\n1 2 70 22\nT\nzweiter\n#end\n", true, 0,
       {1, 2, 60, 20}, "erster"},
      {"no whole numbers, then a good block",
       "#1031\n1 zwei 60 20\nT\nB\n#end\n#1031\n4 4 44 14\nT\nguter\n#end\n", true, 1,
       {4, 4, 44, 14}, "guter"},
      {"no numbers at all", "#1031\nTitel\nText\n#end\n", false, 1, {}, ""},
      {"file ends in the numbers", "#1031\n1 2 60", false, 1, {}, ""},
      {"file ends before the title", "#1031\n1 2 60 20\n", false, 0, {}, ""},
      {"no end line", "#1031\n1 2 60 20\nT\nB\n", false, 0, {}, ""},
      {"left of the screen", "#1031\n0 2 60 20\nT\nB\n#end\n", false, 1, {}, ""},
      {"shadow right of the screen", "#1031\n1 2 79 20\nT\nB\n#end\n", false, 1, {}, ""},
      {"shadow below the screen", "#1031\n1 2 60 25\nT\nB\n#end\n", false, 1, {}, ""},
      {"negative corner", "#1031\n-3 2 60 20\nT\nB\n#end\n", false, 1, {}, ""},
      {"corners the wrong way round", "#1031\n60 2 1 20\nT\nB\n#end\n", false, 1, {}, ""},
      {"no interior", "#1031\n1 2 2 20\nT\nB\n#end\n", false, 1, {}, ""},
      {"widest window", "#1031\n1 1 78 24\nT\nB\n#end\n", true, 0, {1, 1, 78, 24}, "B"},
      {"250 body lines", Block("#1031", 250), true, 0, {5, 5, 60, 20}, "Zeile 1"},
      {"251 body lines", Block("#1031", 251), false, 0, {}, ""},
      {"251 body lines, then a complete block", Block("#1031", 251) + Block("#1031", 2), true, 0,
       {5, 5, 60, 20}, "Zeile 1"},
      {"binary rubbish", std::string("\0\xff#1031\r\x1a\n\n#", 12), false, 0, {}, ""},
      {"empty file", "", false, 0, {}, ""},
  };
  for (const LookupCase& c : cases) {
    for (const std::string& file : {c.file, Crlf(c.file)}) {
      HelpTopic topic;
      const TopicLookup lookup = FindTopic(file, "1031", topic);
      EXPECT_EQ(lookup.outcome == LookupOutcome::Found, c.found) << c.what;
      EXPECT_EQ(lookup.badWindowHeaders, c.badWindows) << c.what;
      if (!c.found) continue;
      EXPECT_EQ(topic.window, c.window) << c.what;
      EXPECT_EQ(topic.lines[0], c.firstLine) << c.what;
    }
  }
}

TEST(HelpFileFormat, TitleAndBodyAreKeptAsTheWindowNeedsThem) {
  const std::string longLine(100, 'L');
  const std::string file = "#K\n10 5 30 12 Kommentar\n" + longLine + "\nEins\n\n" + longLine +
                           "\nVier\n#end\n";
  HelpTopic topic;
  ASSERT_EQ(FindTopic(file, "K", topic).outcome, LookupOutcome::Found);
  EXPECT_EQ(topic.title, std::string(79, 'L'));
  EXPECT_FALSE(TitleFits(topic));
  EXPECT_EQ(topic.lineCount, 4);
  EXPECT_EQ(topic.lines[1], "");
  EXPECT_EQ(topic.lines[2], std::string(79, 'L'));
  EXPECT_EQ(topic.lines[3], "Vier");
  EXPECT_EQ(topic.lines[4], "");
  EXPECT_EQ(topic.window.interiorWidth(), 19);
  EXPECT_EQ(topic.window.pageHeight(), 6);

  topic.title = std::string(17, 'T');  // x2 - x1 - 3
  EXPECT_TRUE(TitleFits(topic));
}

TEST(HelpFileFormat, AnEmptyTitleAndNoBodyMakeACompleteBlock) {
  HelpTopic topic;
  ASSERT_EQ(FindTopic("#K\n1 2 20 10\n\n#end\n", "K", topic).outcome, LookupOutcome::Found);
  EXPECT_EQ(topic.title, "");
  EXPECT_EQ(topic.lineCount, 0);
}

}  // namespace
}  // namespace tiporax::help

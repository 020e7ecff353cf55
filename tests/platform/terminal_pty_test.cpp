// The terminal backend on a real pseudo-terminal: toolkit_demo runs in a
// detached tmux session of 80x25, keys go in with send-keys, the screen comes
// back with capture-pane.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr auto kPatience = std::chrono::seconds(5);
constexpr auto kPollStep = std::chrono::milliseconds(20);

std::string DemoPath() {
  const char* dir = std::getenv("TIPORAX_BINARY_DIR");
  return std::string(dir != nullptr ? dir : TIPORAX_BINARY_DIR) + "/toolkit_demo";
}

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

class TerminalPty : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    demo_ = DemoPath();
    ASSERT_TRUE(fs::exists(demo_)) << demo_ << " is missing: build the toolkit_demo target";
    char pattern[] = "/tmp/tiporax-pty-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    socket_ = dir_.filename().string();
    const bool haveTmuxTerm = std::system("infocmp tmux-256color >/dev/null 2>&1") == 0;
    std::ofstream(dir_ / "tmux.conf")
        << "set -g status off\n"
        << "set -g default-terminal " << (haveTmuxTerm ? "tmux-256color" : "screen-256color") << "\n"
        << "set -g xterm-keys on\n";
    // Records the terminal modes around the run and the exit status.
    std::ofstream(dir_ / "run.sh")
        << "stty -g > \"$1/modes.before\"\n"
        << "sh -c 'echo $$ > \"$1/pid\"; exec env -u LC_ALL LANG=C.UTF-8 \"$2\"' run \"$1\" \"$2\"\n"
        << "echo $? > \"$1/rc\"\n"
        << "stty -g > \"$1/modes.after\"\n"
        << "exec sleep 60\n";  // a live pane, so tmux shows its state as the demo left it
  }

  void TearDown() override {
    if (dir_.empty()) return;
    Tmux("kill-server");
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string Tmux(const std::string& args, int* status = nullptr) {
    const std::string command = "env -u TMUX LC_ALL=C.UTF-8 tmux -L " + socket_ + " -f '" +
                                (dir_ / "tmux.conf").string() + "' " + args + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    const int rc = pclose(pipe);
    if (status != nullptr) *status = rc;
    return out;
  }

  void StartDemo(int rows) {
    int status = -1;
    Tmux("new-session -d -s demo -x 80 -y " + std::to_string(rows) + " \"sh '" +
             (dir_ / "run.sh").string() + "' '" + dir_.string() + "' '" + demo_ + "'\"",
         &status);
    ASSERT_EQ(status, 0) << "tmux did not start";
  }

  std::string Capture(bool withColours = false) {
    return Tmux(std::string("capture-pane -p -t demo") + (withColours ? " -e" : ""));
  }

  std::string Row(int y) {
    std::istringstream lines(Capture());
    std::string line;
    for (int k = 0; k < y && std::getline(lines, line); ++k) {
    }
    return line;
  }

  std::string Format(const std::string& format) {
    return Trimmed(Tmux("display-message -p -t demo '" + format + "'"));
  }

  // Polls until the pane holds the text (on row y, or anywhere for 0).
  bool WaitForText(const std::string& text, int y = 0) {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
      const std::string where = y == 0 ? Capture() : Row(y);
      if (where.find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(kPollStep);
    }
    return false;
  }

  // The exit status the wrapper recorded, or "" when the demo did not end.
  std::string WaitForExitStatus() {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
      const std::string after = ReadWholeFile(dir_ / "modes.after");
      if (!after.empty() && after.back() == '\n') return Trimmed(ReadWholeFile(dir_ / "rc"));
      std::this_thread::sleep_for(kPollStep);
    }
    return "";
  }

  void ExpectTerminalGivenBack() {
    EXPECT_EQ(ReadWholeFile(dir_ / "modes.after"), ReadWholeFile(dir_ / "modes.before"))
        << "terminal modes not restored";
    EXPECT_EQ(Format("#{alternate_on}"), "0") << "still on the alternate screen";
    EXPECT_EQ(Format("#{cursor_flag}"), "1") << "cursor left hidden";
  }

  void SendKeys(const std::string& keys) { Tmux("send-keys -t demo " + keys); }

  pid_t DemoPid() { return static_cast<pid_t>(std::atoi(ReadWholeFile(dir_ / "pid").c_str())); }

  std::string demo_;
  fs::path dir_;
  std::string socket_;
};

TEST_F(TerminalPty, DrawsFrameGlyphsAndColours) {
  StartDemo(25);
  ASSERT_TRUE(WaitForText("KEY -", 10)) << Capture();
  EXPECT_NE(Row(3).find("╔═══"), std::string::npos) << Row(3);
  EXPECT_NE(Row(3).find("TIPORAX Werkzeug-Demo"), std::string::npos) << Row(3);
  EXPECT_NE(Row(4).find("║"), std::string::npos) << Row(4);
  EXPECT_NE(Row(5).find("Größe, Übermaß, äöü"), std::string::npos) << Row(5);
  EXPECT_NE(Row(6).find("█▒ ↑↓ ∙ ─│┌┐└┘"), std::string::npos) << Row(6);
  EXPECT_NE(Row(20).find("╚═══"), std::string::npos) << Row(20);
  EXPECT_NE(Row(25).find("Alt-X Ende"), std::string::npos) << Row(25);

  const std::string coloured = Capture(true);
  EXPECT_NE(coloured.find("44m"), std::string::npos) << "no blue background";
  EXPECT_NE(coloured.find("93m"), std::string::npos) << "no yellow (bright) text";
  EXPECT_NE(coloured.find("\x1b[5m"), std::string::npos) << "no blinking text";
  EXPECT_EQ(Format("#{alternate_on}"), "1");
  // The cursor stands after "KEY -" (row 10, column 13 counted from 1).
  EXPECT_EQ(Format("#{cursor_x},#{cursor_y}"), "12,9");
}

TEST_F(TerminalPty, KeysArriveAsPcCodesAndAltXEnds) {
  StartDemo(25);
  ASSERT_TRUE(WaitForText("KEY -", 10)) << Capture();
  struct KeyCase {
    const char* sent;
    const char* shown;
  };
  const KeyCase cases[] = {
      {"S-F7", "KEY 0 90"},     {"C-F8", "KEY 0 101"}, {"M-F1", "KEY 0 104"},
      {"Escape", "KEY 27"},     {"-H c3 a4", "KEY 132"}, {"F10", "KEY 0 68"},
      {"Home", "KEY 0 71"},     {"C-Left", "KEY 0 115"}, {"BTab", "KEY 0 15"},
      {"M-a", "KEY 0 30"},      {"Enter", "KEY 13"},    {"C-y", "KEY 25"},
  };
  int count = 0;
  for (const KeyCase& c : cases) {
    SendKeys(c.sent);
    ++count;
    // One keystroke must give exactly one key.
    const std::string counted = "Tasten: " + std::to_string(count) + " ";
    EXPECT_TRUE(WaitForText(counted, 11)) << c.sent << ":\n" << Capture();
    EXPECT_NE(Row(10).find(std::string(c.shown) + " "), std::string::npos) << c.sent << ": " << Row(10);
  }
  EXPECT_EQ(Format("#{cursor_x},#{cursor_y}"), "13,9");  // after "KEY 25"

  SendKeys("M-x");
  EXPECT_EQ(WaitForExitStatus(), "0");
  ExpectTerminalGivenBack();
}

TEST_F(TerminalPty, TooSmallTerminalWaitsThenDrawsEverything) {
  StartDemo(24);
  ASSERT_TRUE(WaitForText("Das Terminal ist zu klein")) << Capture();
  EXPECT_TRUE(WaitForText("Jetzt sind es 80x24.")) << Capture();
  Tmux("resize-window -t demo -x 80 -y 25");
  ASSERT_TRUE(WaitForText("KEY -", 10)) << Capture();
  EXPECT_EQ(Capture().find("zu klein"), std::string::npos) << Capture();
  EXPECT_NE(Row(3).find("╔═══"), std::string::npos) << Row(3);
  EXPECT_NE(Row(25).find("Alt-X Ende"), std::string::npos) << Row(25);
  SendKeys("F1");
  EXPECT_TRUE(WaitForText("KEY 0 59", 10)) << Capture();
}

TEST_F(TerminalPty, EndingSignalsGiveTheTerminalBack) {
  for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE("signal " + std::to_string(sig));
    StartDemo(25);
    ASSERT_TRUE(WaitForText("KEY -", 10)) << Capture();
    ASSERT_EQ(kill(DemoPid(), sig), 0);
    EXPECT_EQ(WaitForExitStatus(), std::to_string(128 + sig));
    ExpectTerminalGivenBack();
    Tmux("kill-server");
    socket_ += "n";  // a fresh server: the old one may still be on its way out
    for (const char* name : {"pid", "rc", "modes.before", "modes.after"}) fs::remove(dir_ / name);
  }
}

}  // namespace

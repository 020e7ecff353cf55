#include "harness/tmux_session.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace tiporax::testing {
namespace {

namespace fs = std::filesystem;
constexpr auto kPatience = std::chrono::seconds(5);
constexpr auto kPollStep = std::chrono::milliseconds(20);

std::string Run(const TmuxSession& session, const std::string& args) {
  const std::string command = "env -u TMUX LC_ALL=C.UTF-8 tmux -L " + session.socket + " -f '" +
                              session.directory + "/tmux.conf' " + args + " 2>/dev/null";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  pclose(pipe);
  return out;
}

}  // namespace

std::string BinaryPath(const std::string& name) {
  const char* dir = std::getenv("TIPORAX_BINARY_DIR");
  return std::string(dir != nullptr ? dir : TIPORAX_BINARY_DIR) + "/" + name;
}

bool TmuxAvailable() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

bool StartTmux(TmuxSession& session, const std::string& workingDirectory, const std::string& command) {
  char pattern[] = "/tmp/tiporax-tmux-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return false;
  session.directory = pattern;
  session.socket = fs::path(session.directory).filename().string();
  std::ofstream(session.directory + "/tmux.conf") << "set -g status off\n"
                                                   << "set -g default-terminal screen-256color\n"
                                                   << "set -g xterm-keys on\n";
  std::ofstream(session.directory + "/run.sh")
      << "cd '" << workingDirectory << "' || exit 99\n"
      << "env -u LC_ALL LANG=C.UTF-8 " << command << "\n"
      << "echo $? > '" << session.directory << "/rc'\n"
      << "exec sleep 60\n";
  Run(session, "new-session -d -s main -x 80 -y 25 \"sh '" + session.directory + "/run.sh'\"");
  return true;
}

void SendKeys(const TmuxSession& session, const std::string& keys) {
  Run(session, "send-keys -t main " + keys);
}

std::string CapturePane(const TmuxSession& session, bool withColours) {
  return Run(session, std::string("capture-pane -p -t main") + (withColours ? " -e" : ""));
}

namespace {

bool WaitForPaneState(const TmuxSession& session, const std::string& text, bool present) {
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < until) {
    if ((CapturePane(session).find(text) != std::string::npos) == present) return true;
    std::this_thread::sleep_for(kPollStep);
  }
  return false;
}

}  // namespace

bool WaitForPane(const TmuxSession& session, const std::string& text) {
  return WaitForPaneState(session, text, true);
}

bool WaitForPaneWithout(const TmuxSession& session, const std::string& text) {
  return WaitForPaneState(session, text, false);
}

std::string WaitForExit(const TmuxSession& session) {
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < until) {
    std::ifstream in(session.directory + "/rc");
    std::string rc;
    if (in >> rc) return rc;
    std::this_thread::sleep_for(kPollStep);
  }
  return "";
}

void StopTmux(TmuxSession& session) {
  if (session.directory.empty()) return;
  Run(session, "kill-server");
  std::error_code ignored;
  fs::remove_all(session.directory, ignored);
  session.directory.clear();
}

}  // namespace tiporax::testing

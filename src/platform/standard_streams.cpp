#include "platform/standard_streams.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "platform/cp437.h"

namespace tiporax::platform {

namespace {

volatile std::sig_atomic_t interruptSeen = 0;

void OnInterrupt(int) { interruptSeen = 1; }

void WriteLine(std::FILE* stream, std::string_view text) {
  std::string line = cp437::ToUtf8(text);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

}  // namespace

void WriteOutputLine(std::string_view text) { WriteLine(stdout, text); }

void WriteErrorLine(std::string_view text) { WriteLine(stderr, text); }

bool ProgressCanShow() { return isatty(STDERR_FILENO) == 1; }

void ShowProgress(std::string_view text) {
  // Carriage return, the text, and clear to the end of the line. A line that
  // reached the edge of an 80-column terminal would wrap, and every rewrite
  // would leave a line behind, so it is cut short of the edge.
  constexpr std::size_t kWidest = 79;
  std::string line = "\r" + cp437::ToUtf8(text.substr(0, kWidest)) + "\x1b[K";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void ClearProgress() {
  std::fputs("\r\x1b[K", stderr);
  std::fflush(stderr);
}

void WatchInterrupt() {
  interruptSeen = 0;
  std::signal(SIGINT, OnInterrupt);
}

bool InterruptRequested() { return interruptSeen != 0; }

}  // namespace tiporax::platform

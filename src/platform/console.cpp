#include "platform/console.h"

#include <string>

#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/terminal.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace tiporax::platform {
namespace {

ConsoleKind g_kind = ConsoleKind::Headless;
bool g_terminalStarted = false;
std::string g_keys;  // key bytes not yet read, in ReadKeyByte form
// On the scripted console, how many of the first queued bytes count as typed
// before the program asked; only those are thrown away by DiscardKeys.
std::size_t g_typedAhead = 0;
long long g_lastFlush = 0;
long long g_lastLook = 0;
int g_bells = 0;

constexpr int kFlushIntervalMs = 40;
constexpr int kLookIntervalMs = 5;

}  // namespace

void StartConsole(ConsoleKind kind) {
  g_kind = kind;
  g_keys.clear();
  g_typedAhead = 0;
  g_bells = 0;
  ResetScreen();
  if (kind == ConsoleKind::Terminal) {
    if (!terminal::Start()) {
      std::fputs("TIPORAX: Das Terminal kann nicht benutzt werden (UTF-8 und mindestens 80x25 Zeichen n\xc3\xb6tig).\n",
                 stderr);
      std::exit(1);
    }
    g_terminalStarted = true;
  }
}

ConsoleKind CurrentConsole() { return g_kind; }

void FlushScreen() {
  if (!g_terminalStarted) return;
  terminal::Draw(TheScreen());
  g_lastFlush = MonotonicMilliseconds();
}

void FlushScreenThrottled() {
  if (!g_terminalStarted) return;
  if (MonotonicMilliseconds() - g_lastFlush >= kFlushIntervalMs) FlushScreen();
}

void StopConsole() {
  if (g_terminalStarted) {
    terminal::Stop();
    g_terminalStarted = false;
  }
}

// Keyboard

std::uint8_t ReadKeyByte() {
  if (g_keys.empty()) {
    if (g_kind == ConsoleKind::Headless) throw ProgramExit{-1};  // the script ran out
    FlushScreen();
    while (g_keys.empty()) terminal::ReadInput(g_keys, -1);
  }
  const auto b = static_cast<std::uint8_t>(g_keys.front());
  g_keys.erase(0, 1);
  if (g_typedAhead > 0) --g_typedAhead;
  return b;
}

bool KeyWaiting() {
  if (!g_keys.empty()) return true;
  if (g_kind == ConsoleKind::Headless) return false;
  // Called once per computed tip: the coarse clock keeps the test cheap.
  const long long now = CoarseMonotonicMilliseconds();
  if (now - g_lastLook < kLookIntervalMs) return false;
  g_lastLook = now;
  FlushScreenThrottled();
  terminal::ReadInput(g_keys, 0);
  return !g_keys.empty();
}

void DiscardKeys() {
  if (g_kind == ConsoleKind::Terminal) {
    terminal::ReadInput(g_keys, 0);
    g_keys.clear();
    return;
  }
  g_keys.erase(0, g_typedAhead);
  g_typedAhead = 0;
}

void QueueKeyBytes(std::string_view bytes) { g_keys.append(bytes); }

void QueueTypedAheadKeys(std::string_view bytes) {
  g_keys.insert(g_typedAhead, bytes);
  g_typedAhead += bytes.size();
}
std::size_t QueuedKeyCount() { return g_keys.size(); }

// Speaker

void SoundTone(int) {
  ++g_bells;
  if (g_kind == ConsoleKind::Terminal) terminal::Bell();
}
void StopTone() {}

void WaitMilliseconds(int ms) {
  if (g_kind != ConsoleKind::Terminal || ms <= 0) return;
  FlushScreen();
  const long long until = MonotonicMilliseconds() + ms;
  // Keys typed during the wait stay queued for the next read.
  for (long long now = MonotonicMilliseconds(); now < until; now = MonotonicMilliseconds())
    terminal::ReadInput(g_keys, static_cast<int>(until - now));
}

int BellCount() { return g_bells; }

// Process

void ExitProgram(int code) {
  if (g_kind == ConsoleKind::Headless) throw ProgramExit{code};
  FlushScreen();
  StopConsole();
  std::exit(code);
}

void ExitWithIoError(int dosError, std::string_view file) {
  if (g_kind == ConsoleKind::Terminal) StopConsole();
  std::cerr << "TIPORAX: Ein-/Ausgabefehler " << dosError << " bei Datei " << cp437::ToUtf8(file)
            << "\n";
  ExitProgram(dosError);
}

}  // namespace tiporax::platform

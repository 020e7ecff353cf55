// The console's own record, shared by the console, keyboard and speaker
// code of the platform layer; nothing above the platform includes it.
#pragma once

#include <cstddef>
#include <string>

#include "platform/console.h"

namespace tiporax::platform {

struct ConsoleRecord {
  ConsoleKind kind = ConsoleKind::Headless;
  bool terminalStarted = false;
  std::string keys;  // key bytes not yet read, in ReadKeyByte form
  // On the scripted console, how many of the first queued bytes count as
  // typed before the program asked; only those are thrown away by DiscardKeys.
  std::size_t typedAhead = 0;
  long long lastFlush = 0;
  long long lastLook = 0;
  int bells = 0;
};

ConsoleRecord& TheConsole();

}  // namespace tiporax::platform

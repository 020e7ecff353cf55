#include "platform/speaker.h"

#include "platform/clock.h"
#include "platform/console_record.h"
#include "platform/terminal.h"

namespace tiporax::platform {

void SoundTone(int) {
  ConsoleRecord& console = TheConsole();
  ++console.bells;
  if (console.kind == ConsoleKind::Terminal) terminal::Bell();
}

void StopTone() {}

void WaitMilliseconds(int ms) {
  ConsoleRecord& console = TheConsole();
  if (console.kind != ConsoleKind::Terminal || ms <= 0) return;
  FlushScreen();
  const long long until = MonotonicMilliseconds() + ms;
  // Keys typed during the wait stay queued for the next read.
  for (long long now = MonotonicMilliseconds(); now < until; now = MonotonicMilliseconds())
    terminal::ReadInput(console.keys, static_cast<int>(until - now));
}

int BellCount() { return TheConsole().bells; }

}  // namespace tiporax::platform

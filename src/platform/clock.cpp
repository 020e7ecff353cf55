#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <time.h>

namespace tiporax::platform {
namespace {
CalendarDate g_fixed{0, 0, 0, 0};
}

CalendarDate Today() {
  if (g_fixed.year != 0) return g_fixed;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

void FixToday(CalendarDate date) { g_fixed = date; }

long long MonotonicMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace tiporax::platform

namespace tiporax::platform {

long long CoarseMonotonicMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace tiporax::platform

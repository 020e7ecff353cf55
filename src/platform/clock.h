#pragma once

namespace tiporax::platform {

struct CalendarDate {
  int year;
  int month;    // 1-12
  int day;      // 1-31
  int weekday;  // 0 Sunday .. 6 Saturday
};

CalendarDate Today();
// Tests pin the date; a year of 0 unpins it.
void FixToday(CalendarDate date);
long long MonotonicMilliseconds();
// The same from the kernel's coarse clock: a few nanoseconds to read, a few
// milliseconds of resolution; for polling inside tight loops.
long long CoarseMonotonicMilliseconds();

}  // namespace tiporax::platform

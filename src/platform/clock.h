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

}  // namespace tiporax::platform

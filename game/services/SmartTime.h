#pragma once
#include <cstdint>
#include <string>

// A local date and time as the device clock gave it, with the zone it was read in.
struct SmartTime {
    int year = 0;
    int month = 0;   // 1..12
    int day = 0;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..60
    // Whole hours east of UTC, truncated toward zero (+5:30 gives 5, -3:30 gives -3).
    int timezone = 0;
    // The same date and time as the decimal number YYYYMMDDhhmmss, or 0.
    int64_t timestamp = 0;
    // "%d-%d-%d" of year, month and day.
    std::string date = "0-0-0";
};

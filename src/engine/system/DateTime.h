#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace starwake {

/// A local date and time, kept as ticks of 100 ns since the start of the year 1.
struct DateTime {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerDay = ticksPerSecond * 86'400;

    std::int64_t ticks = 0;

    static DateTime now();
    static DateTime today() { return now().date(); }
    /// From here on `now()` is `start` plus the real time of the frames run since, not the system's clock.
    static void setNow(DateTime start);

    /// Throws for a date that does not exist.
    static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "yyyy/MM/dd" or "yyyy-MM-dd", optionally followed by " HH:mm" or " HH:mm:ss".
    static std::optional<DateTime> tryParse(std::string_view text);
    static DateTime parse(std::string_view text);
    /// Replaces yyyy, MM, dd, HH, mm and ss in the pattern.
    std::string format(std::string_view pattern) const;

    DateTime date() const { return {ticks - ticks % ticksPerDay}; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    /// 0 is Sunday.
    int dayOfWeek() const;

    DateTime plusSeconds(double seconds) const;
    DateTime plusDays(double days) const { return plusSeconds(days * 86'400); }
    double secondsSince(DateTime earlier) const { return double(ticks - earlier.ticks) / ticksPerSecond; }
    double daysSince(DateTime earlier) const { return double(ticks - earlier.ticks) / ticksPerDay; }

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace starwake

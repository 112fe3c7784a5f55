/*
 * Converts between tick counts, calendar fields and text. Calendar work is left to `std::chrono`,
 * which counts days from 1970, so a fixed number of days bridges the two starting points. Dates
 * built from numbers or read from text pass through one check that refuses those that do not
 * exist. The present time comes from the system until a caller sets it, and from then on it
 * follows the engine's real time until the reset.
 */
#include "engine/system/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/system/Clock.h"
#include "engine/system/Frame.h"
#include "engine/system/Log.h"

namespace starwake {

namespace {

namespace chrono = std::chrono;

constexpr int daysBefore1970 = 719'162;
/// The last second that the date texts can hold; no sum goes past it, nor before the year 1, so that every
/// date the game writes reads back.
constexpr std::int64_t lastTick = 3'652'059 * DateTime::ticksPerDay - DateTime::ticksPerSecond;

/// The date and time at real time 0, once a caller has set the clock.
std::optional<DateTime> origin;
// Without this a clock set in one run would carry over into the next. The order must be unique
// within the phase, or the program aborts at start.
const FrameHook resetting(FramePhase::Reset, 110, [] { origin.reset(); });

chrono::year_month_day calendarDay(DateTime time) {
    return chrono::sys_days(chrono::days(time.ticks / DateTime::ticksPerDay - daysBefore1970));
}

std::optional<DateTime> tryMake(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The ranges are checked before the chrono types are built, as those hold a month or day in a
    // small unsigned type. This also refuses the -1 that `tryParse` puts in for an unreadable
    // number.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches days that the month lacks, such as 30 February, or 29 February outside a leap year.
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + daysBefore1970;
    return DateTime{days * DateTime::ticksPerDay +
                    (hour * 3600 + minute * 60 + second) * DateTime::ticksPerSecond};
}

}  // namespace

DateTime DateTime::now() {
    if (origin) return origin->plusSeconds(engineClock.real);
    timespec instant{};
    std::timespec_get(&instant, TIME_UTC);
    // Needed only for its offset from UTC, which covers daylight saving at that instant.
    std::tm local{};
    localtime_r(&instant.tv_sec, &local);
    return {std::clamp<std::int64_t>(daysBefore1970 * ticksPerDay +
                                         (instant.tv_sec + local.tm_gmtoff) * ticksPerSecond +
                                         instant.tv_nsec / 100,
                                     0, lastTick)};
}

// Stores the time that belongs to real time 0. If the clock is set at 90 real seconds, the origin
// lies 90 seconds before `start`, and at 100 `now()` gives `start` plus 10.
void DateTime::setNow(DateTime start) {
    // Unclamped, so that now() gives back `start` itself at the edges of the range.
    origin = DateTime{start.ticks - std::llround(engineClock.real * ticksPerSecond)};
}

DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second) {
    if (const auto time = tryMake(year, month, day, hour, minute, second)) return *time;
    fail("there is no {0}-{1}-{2} {3}:{4}:{5}", year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::tryParse(std::string_view text) {
    const std::vector<std::string> halves = split(trimmed(text), ' ');
    std::vector<std::string> parts = split(replaceAll(halves[0], "/", "-"), '-');
    if (halves.size() > 2 || parts.size() != 3) return std::nullopt;
    if (halves.size() == 2) {
        const std::vector<std::string> clock = split(halves[1], ':');
        if (clock.size() != 2 && clock.size() != 3) return std::nullopt;
        parts.insert(parts.end(), clock.begin(), clock.end());
    }
    // There are at most 3 date and 3 clock parts, so six places are enough. Parts left out stay 0:
    // "2024/2/29 7:05" becomes 2024, 2, 29, 7, 5, 0.
    int numbers[6] = {};
    for (std::size_t i = 0; i < parts.size(); ++i) numbers[i] = tryParseInt(parts[i]).value_or(-1);
    return tryMake(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
}

DateTime DateTime::parse(std::string_view text) {
    if (const auto time = tryParse(text)) return *time;
    fail("\"{0}\" is not a date", text);
}

std::string DateTime::format(std::string_view pattern) const {
    std::string text = replaceAll(pattern, "yyyy", formatText("{0:D4}", year()));
    const std::pair<const char*, int> parts[] = {
        {"MM", month()}, {"dd", day()}, {"HH", hour()}, {"mm", minute()}, {"ss", second()}};
    // The values put in are digits, so no later mark can match inside them. Month and minute
    // differ only by case.
    for (const auto& [mark, value] : parts) text = replaceAll(text, mark, formatText("{0:D2}", value));
    return text;
}

int DateTime::year() const {
    return int(calendarDay(*this).year());
}
int DateTime::month() const {
    return unsigned(calendarDay(*this).month());
}
int DateTime::day() const {
    return unsigned(calendarDay(*this).day());
}
int DateTime::hour() const {
    return ticks / ticksPerSecond / 3600 % 24;
}
int DateTime::minute() const {
    return ticks / ticksPerSecond / 60 % 60;
}
int DateTime::second() const {
    return ticks / ticksPerSecond % 60;
}
int DateTime::dayOfWeek() const {
    // Day 0, 1 January of the year 1, is a Monday and gives 1; day 6 gives 7 % 7, which is
    // Sunday's 0.
    return (ticks / ticksPerDay + 1) % 7;
}

DateTime DateTime::plusSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // This rough sum only sorts out results beyond the range, infinities included, which `llround`
    // could not hold.
    const double sum = double(ticks) + seconds * ticksPerSecond;
    if (sum >= double(lastTick)) return {lastTick};
    if (sum <= 0) return {0};
    // Added in integers to stay exact: near 6.4e17 ticks, around the year 2020, neighbouring
    // doubles are 128 ticks apart.
    return {std::clamp<std::int64_t>(ticks + std::llround(seconds * ticksPerSecond), 0, lastTick)};
}

}  // namespace starwake

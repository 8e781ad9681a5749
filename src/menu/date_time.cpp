/*
 * Converts UTC moments to a fixed-width text and back, and measures the time between such a text
 * and a given moment. HoursLeft and DaysSince both read the text through ParseUtc and pass its
 * empty result on, but subtract in opposite directions.
 */
#include "menu/date_time.h"

#include <cstdio>

namespace fd {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads `count` digits at `pos`; the layout is fixed, so no sign and no blanks.
bool ReadNumber(const std::string& text, std::size_t pos, std::size_t count, int& out) {
    // No bounds are checked here: ParseUtc must have confirmed the 19 characters first. Fields
    // have at most four digits, so the sum cannot overflow an int.
    out = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (!IsDigit(c))
            return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

}  // namespace

std::string FormatUtc(UtcTime moment) {
    // Rounding down rather than towards zero keeps the time of day non-negative before 1970: one
    // second before the epoch gives 1969-12-31 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss hms{moment - day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d",
                  static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(hms.hours().count()),
                  static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
    return buffer;
}

std::optional<UtcTime> ParseUtc(const std::string& text) {
    // "YYYY-MM-DD HH:MM:SS", exactly 19 characters.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, 0, 4, y) || !ReadNumber(text, 5, 2, mo) || !ReadNumber(text, 8, 2, d) ||
        !ReadNumber(text, 11, 2, h) || !ReadNumber(text, 14, 2, mi) ||
        !ReadNumber(text, 17, 2, s)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day ymd{std::chrono::year{y},
                                          std::chrono::month{static_cast<unsigned>(mo)},
                                          std::chrono::day{static_cast<unsigned>(d)}};
    // ok() also checks the month's length, so 2024-02-29 passes and 2025-02-29 does not. Upper
    // limits suffice for the time, as ReadNumber accepts no sign; a leap second of 60 is refused.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return std::chrono::sys_days{ymd} + std::chrono::hours{h} + std::chrono::minutes{mi} +
           std::chrono::seconds{s};
}

std::optional<double> HoursLeft(const std::string& stored, UtcTime now) {
    const auto moment = ParseUtc(stored);
    if (!moment)
        return std::nullopt;
    // The fraction is kept: a moment 90 minutes ahead gives 1.5, one 30 minutes past gives -0.5.
    return std::chrono::duration<double, std::ratio<3600>>(*moment - now).count();
}

std::optional<double> DaysSince(const std::string& stored, UtcTime now) {
    const auto moment = ParseUtc(stored);
    if (!moment)
        return std::nullopt;
    // 36 hours after the stored moment gives 1.5; a moment still ahead gives a negative count.
    return std::chrono::duration<double, std::ratio<86400>>(now - *moment).count();
}

}  // namespace fd

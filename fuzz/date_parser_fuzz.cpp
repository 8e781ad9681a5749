// Stored date-times come from the player's file: any text must parse or be refused, and what
// parses must print back as the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "menu/date_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto moment = fd::ParseUtc(text);
    if (moment && fd::FormatUtc(*moment) != text)
        std::abort();
    const fd::UtcTime now{};
    fd::HoursLeft(text, now);
    fd::DaysSince(text, now);
    return 0;
}

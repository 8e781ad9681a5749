#pragma once

#include <optional>
#include <string>

#include "platform/device_services.h"

namespace fd {

/// The stored text form of a moment: UTC to the whole second, "2026-12-22 23:18:36".
std::string FormatUtc(UtcTime moment);

/// Reads the stored form back; anything else (another layout, a time zone, out-of-range
/// fields, trailing text) gives none.
std::optional<UtcTime> ParseUtc(const std::string& text);

/// Hours from `now` until the stored moment (negative once passed), or none when the text is
/// not a stored moment.
std::optional<double> HoursLeft(const std::string& stored, UtcTime now);

/// Days from the stored moment until `now`, or none when the text is not a stored moment.
std::optional<double> DaysSince(const std::string& stored, UtcTime now);

}  // namespace fd

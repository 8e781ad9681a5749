#pragma once

#include <string>
#include <string_view>

namespace fd {

/// `text` with every `slot` replaced by `value`; the inserted value is never searched again,
/// so a value that itself holds the slot stays as it is.
std::string FillSlot(std::string_view text, std::string_view slot, std::string_view value);

/// A format text of the catalogue with every "{0}" replaced by `value` (a character's name).
std::string FormatText(std::string_view format, std::string_view value);

/// A format text of the catalogue with every "{0}" replaced by the decimal digits of `value`.
std::string FormatText(std::string_view format, int value);

}  // namespace fd

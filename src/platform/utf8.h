#pragma once

#include <string>
#include <string_view>

namespace fd {

/// The characters of a UTF-8 text; each malformed byte sequence reads as one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// Whether `text` is well-formed UTF-8 throughout.
bool IsValidUtf8(std::string_view text);

}  // namespace fd

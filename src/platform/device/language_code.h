#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fd {

/// The lower-case language part of a locale name ("es" from "es_ES", "ES" or "es-ES.UTF-8"), or
/// none when it is not a two- or three-letter code (as with "C" and "POSIX").
std::optional<std::string> LanguageCode(std::string_view locale);

}  // namespace fd

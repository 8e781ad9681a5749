#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace fd {

/// Parses a content file's text without throwing. On any error (syntax, a number out of range)
/// returns nothing and sets `error` to the place and the cause: "line 3, column 18: ...".
std::optional<nlohmann::json> ParseJsonDocument(const std::string& text, std::string& error);

}  // namespace fd

#pragma once

#include <optional>
#include <string>

namespace fd {

/// The app-store address of a package identifier ("market://details?id=" + identifier), or
/// none when the text is not a package identifier (dot-separated names of letters, digits and
/// underscores, each starting with a letter), so that no text can change what is opened.
std::optional<std::string> StoreAddress(const std::string& package);

}  // namespace fd

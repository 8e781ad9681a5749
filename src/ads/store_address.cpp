/*
 * Checks a package identifier's form before building a store address from it.
 */
#include "ads/store_address.h"

#include <regex>

namespace fd {

std::optional<std::string> StoreAddress(const std::string& package) {
    const std::regex kPackage(R"([A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+)");
    // The whole text must match: "com.facedown.duel" passes, "duel" lacks a dot and is refused.
    if (!std::regex_match(package, kPackage))
        return std::nullopt;
    return "market://details?id=" + package;
}

}  // namespace fd

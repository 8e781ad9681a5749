#pragma once

#include <string>
#include <vector>

namespace fd {

/// One game the carousel advertises.
struct PromotedGame {
    std::string package;  // store package identifier, not an address
    std::string clip;     // promotional video clip name
    std::string name;     // shown under the video
};

/// The games the carousel advertises. They are configuration, kept in this one place so that
/// a release can list its real games without touching the code that shows them.
std::vector<PromotedGame> PromotedGames();

}  // namespace fd

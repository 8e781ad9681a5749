#pragma once

#include <string>
#include <vector>

namespace fd {

class AssetStore;

/// What the game's scenes cannot be played without, each as a sentence naming the file or
/// folder: a roster that is missing or broken (its board would be empty), a board with no
/// portraits at all. The details (the place in a file) go to the log. Empty when all is there.
std::vector<std::string> MissingGameContent(const AssetStore& assets);

}  // namespace fd

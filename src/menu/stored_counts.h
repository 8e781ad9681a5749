#pragma once

#include <string>

namespace fd {

/// A stored count ("COINS", "GAMES_DONE") as the player sees it: a stored negative reads as 0.
int StoredCount(const std::string& key);

/// Adds `amount` to a stored count in one read-modify-write step, saturating at 0 and at the
/// largest integer rather than wrapping. Returns the new count.
int AddToStoredCount(const std::string& key, int amount);

}  // namespace fd

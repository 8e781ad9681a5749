/*
 * Keeps stored counts between 0 and the largest int, on reading and on adding.
 */
#include "menu/stored_counts.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/settings_store.h"

namespace fd {

int StoredCount(const std::string& key) {
    return std::max(0, Settings().ReadInt(key));
}

int AddToStoredCount(const std::string& key, int amount) {
    // Summed in 64 bits: 2147483647 plus 1 clamps to 2147483647, and a stored -5 plus 3 gives 3.
    const std::int64_t sum = std::int64_t{StoredCount(key)} + amount;
    const int count =
        static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    Settings().WriteInt(key, count);
    return count;
}

}  // namespace fd

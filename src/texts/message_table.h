#pragma once

#include <span>

#include "texts/message.h"

namespace fd {

/// Every message of the game in catalogue order. Composed messages hold their argument's slot
/// ("{n}" or "{time}"); format texts hold the "{0}" their caller fills in.
std::span<const Message> MessageTable();

}  // namespace fd

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "texts/language_variant.h"
#include "texts/message.h"

namespace fd {

/// The message with `id`, or null when the catalogue has none (the miss is logged).
const Message* FindMessage(std::string_view id);

/// The ids of every message in catalogue order, for the automation driver.
std::vector<std::string_view> MessageIds();

/// The text of message `id` in `variant`; the empty text (logged) for an unknown id.
std::string MessageText(std::string_view id, LanguageVariant variant);

/// The text of message `id` in the language stored now. Parameterless messages give exactly
/// what the game shows; composed ones give their text with the slot ("{n}", "{time}") unfilled.
std::string MessageText(std::string_view id);

}  // namespace fd

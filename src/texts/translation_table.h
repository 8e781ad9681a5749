#pragma once

#include <span>
#include <string>

#include "texts/message.h"

namespace fd {

/// A Markdown document with one table row per message and one column per variant, each text
/// quoted so that leading and trailing blanks stay visible.
std::string TranslationTableMarkdown(std::span<const Message> messages);

}  // namespace fd

/*
 * Looks messages up by id with a linear scan of the table; both text functions go through
 * FindMessage, which logs an unknown id on each lookup.
 */
#include "texts/message_catalogue.h"

#include <algorithm>

#include "platform/log.h"
#include "texts/message_table.h"

namespace fd {

const Message* FindMessage(std::string_view id) {
    const auto table = MessageTable();
    const auto it =
        std::find_if(table.begin(), table.end(), [id](const Message& m) { return m.id == id; });
    if (it == table.end()) {
        Log("texts: no message with id " + std::string(id));
        return nullptr;
    }
    // Points at the element the span views, not at the local span, so it lasts as long as the
    // table's own storage.
    return &*it;
}

std::vector<std::string_view> MessageIds() {
    std::vector<std::string_view> ids;
    for (const auto& message : MessageTable())
        ids.push_back(message.id);
    return ids;
}

std::string MessageText(std::string_view id, LanguageVariant variant) {
    const Message* message = FindMessage(id);
    return message ? std::string(message->In(variant)) : std::string{};
}

std::string MessageText(std::string_view id) {
    return MessageText(id, CurrentVariant());
}

}  // namespace fd

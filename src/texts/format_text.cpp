/*
 * Fills the slots of a text in one left-to-right pass; both FormatText overloads end in FillSlot
 * with the "{0}" slot.
 */
#include "texts/format_text.h"

#include "texts/message.h"

namespace fd {

std::string FillSlot(std::string_view text, std::string_view slot, std::string_view value) {
    // An empty slot is found at every position without moving `from` on, so the loop below would
    // never end.
    if (slot.empty())
        return std::string(text);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(slot); at != std::string_view::npos;
         at = text.find(slot, from)) {
        out.append(text.substr(from, at - from)).append(value);
        from = at + slot.size();
    }
    out.append(text.substr(from));
    return out;
}

std::string FormatText(std::string_view format, std::string_view value) {
    return FillSlot(format, kFormatSlot, value);
}

std::string FormatText(std::string_view format, int value) {
    return FormatText(format, std::to_string(value));
}

}  // namespace fd

/*
 * Decodes and checks UTF-8 through one shared step, DecodeAt, which gives a character's length or
 * 0 if it is malformed. DecodeUtf8 replaces a bad byte and moves on by one, so it gets through any
 * input; IsValidUtf8 stops at the first fault.
 */
#include "platform/utf8.h"

namespace fd {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Refuses overlong forms, surrogates and values past the Unicode range. The bytes E0 80 80 decode
// to 0, below the 0x800 that three bytes must reach.
bool Acceptable(char32_t c, int length) {
    static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    return c >= kSmallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Decodes the character at `i`: its length in bytes, or 0 for a malformed sequence.
int DecodeAt(std::string_view text, std::size_t i, char32_t& c) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size())
        return 0;
    // The mask keeps the lead's payload bits, 0x0F for length 3. E2 82 AC goes from 0x2 to 0x82 to
    // 0x20AC.
    c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (next & 0x3F);
    }
    return Acceptable(c, length) ? length : 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each character takes at least one byte, so this is enough room.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const int length = DecodeAt(text, i, c);
        out.push_back(length ? c : kReplacement);
        i += static_cast<std::size_t>(length ? length : 1);
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const int length = DecodeAt(text, i, c);
        if (length == 0)
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

}  // namespace fd

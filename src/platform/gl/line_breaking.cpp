#include "platform/gl/line_breaking.h"

#include <string_view>

namespace fd {
namespace {

bool OneOf(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

}  // namespace

bool IsWideCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) ||  // hangul jamo
           (c >= 0x2E80 && c <= 0x303F) ||  // radicals, CJK symbols and punctuation
           (c >= 0x3040 && c <= 0x33FF) ||  // kana and CJK compatibility
           (c >= 0x3400 && c <= 0x4DBF) ||  // ideographs, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // unified ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||  // vertical and compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||  // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||  // full-width signs
           (c >= 0x20000 && c <= 0x3FFFF);  // further ideograph planes
}

bool MustNotStartLine(char32_t c) {
    return OneOf(c, U",.;:!?)]}%'\"»…、。，．：；！？）］｝」』】〉》〕〗〙〛ー々〜・") ||
           c == U'\u2019' || c == U'\u201D';
}

bool MustNotEndLine(char32_t c) {
    return OneOf(c, U"([{¿¡«（［｛「『【〈《〔〖〘〚") || c == U'\u2018' || c == U'\u201C';
}

bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (!IsWideCharacter(before) && !IsWideCharacter(after))
        return false;
    return !MustNotStartLine(after) && !MustNotEndLine(before);
}

}  // namespace fd

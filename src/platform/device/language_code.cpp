/*
 * Cuts a locale name at its first separator and accepts the rest as a language code only when it
 * is two or three ASCII letters.
 */
#include "platform/device/language_code.h"

#include <algorithm>

namespace fd {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::optional<std::string> LanguageCode(std::string_view locale) {
    // "pt-BR" is cut at index 2 to "pt"; with no separator the search gives npos and substr keeps
    // the whole name.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language.size() < 2 || language.size() > 3 ||
        !std::all_of(language.begin(), language.end(), IsAsciiLetter)) {
        return std::nullopt;
    }
    std::string code(language);
    std::transform(code.begin(), code.end(), code.begin(), ToLower);
    return code;
}

}  // namespace fd

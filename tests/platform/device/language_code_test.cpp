/*
 * Checks that LanguageCode cuts a locale name down to its language in lower case, dropping
 * territory, encoding and modifier, and gives nothing when no language is named.
 */
#include "platform/device/language_code.h"

#include <gtest/gtest.h>

namespace fd {
namespace {

TEST(LanguageCode, TakesTheLowerCaseLanguagePart) {
    // "C" and "POSIX" are locales without a language, so they must not turn into codes.
    const struct {
        const char* locale;
        std::optional<std::string> code;
    } cases[] = {
        {"es_ES", "es"},          {"ES", "es"},
        {"pt-BR", "pt"},          {"de_DE.UTF-8", "de"},
        {"ca_ES@valencia", "ca"}, {"fil", "fil"},
        {"C", std::nullopt},      {"C.UTF-8", std::nullopt},
        {"POSIX", std::nullopt},  {"", std::nullopt},
        {"e1", std::nullopt},     {"_ES", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageCode(c.locale), c.code) << c.locale;
}

}  // namespace
}  // namespace fd

/*
 * Maps language codes to variants and back through one table, so the two directions cannot
 * disagree. The stored setting goes through the same lookup as a code passed in.
 */
#include "texts/language_variant.h"

#include <string>

#include "platform/settings_store.h"

namespace fd {
namespace {

struct CodedVariant {
    std::string_view code;
    LanguageVariant variant;
};

// The fallback has no row: both lookups reach it by finding nothing. A variant added without a row
// here could be selected by no code.
constexpr std::array<CodedVariant, 5> kRecognisedCodes = {{
    {"ES", LanguageVariant::ES},
    {"DE", LanguageVariant::DE},
    {"FR", LanguageVariant::FR},
    {"IT", LanguageVariant::IT},
    {"PT", LanguageVariant::PT},
}};

}  // namespace

LanguageVariant SelectVariant(std::string_view code) {
    // Whole-text comparison on purpose: no trimming, case folding or prefix match.
    for (const auto& entry : kRecognisedCodes) {
        if (code == entry.code)
            return entry.variant;
    }
    return LanguageVariant::Fallback;
}

LanguageVariant CurrentVariant() {
    return SelectVariant(Settings().ReadString("LANGUAGE"));
}

std::string_view VariantName(LanguageVariant variant) {
    for (const auto& entry : kRecognisedCodes) {
        if (variant == entry.variant)
            return entry.code;
    }
    return "ZH";
}

}  // namespace fd

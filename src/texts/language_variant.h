#pragma once

#include <array>
#include <string_view>

namespace fd {

/// The six variants every text exists in; the fallback one is written in Simplified Chinese.
enum class LanguageVariant { ES, DE, FR, IT, PT, Fallback };

/// Every variant, in the order of the catalogue's columns.
inline constexpr std::array<LanguageVariant, 6> kLanguageVariants = {
    LanguageVariant::ES, LanguageVariant::DE, LanguageVariant::FR,
    LanguageVariant::IT, LanguageVariant::PT, LanguageVariant::Fallback,
};

/// The variant a language code selects: only an exact "ES", "DE", "FR", "IT" or "PT" picks its
/// own; anything else ("EN", "es", " ES", "ESP", the empty text) gets the fallback.
LanguageVariant SelectVariant(std::string_view code);

/// The variant of the code stored under "LANGUAGE", read afresh on every call.
LanguageVariant CurrentVariant();

/// The column heading of a variant: its language code, or "ZH" for the fallback.
std::string_view VariantName(LanguageVariant variant);

}  // namespace fd

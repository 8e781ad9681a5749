#pragma once

#include <string_view>

#include "texts/language_variant.h"

namespace fd {

/// Where a composed message takes its integer argument, written in decimal digits.
inline constexpr std::string_view kNumberSlot = "{n}";
/// Where a composed message takes a text argument unchanged (the time left on the chest).
inline constexpr std::string_view kTimeSlot = "{time}";
/// Where the caller of a format text puts its value (a number or a character's name).
inline constexpr std::string_view kFormatSlot = "{0}";

/// One user-visible message in its six variants, kept together so a translator reads and
/// corrects it in one spot.
struct Message {
    std::string_view id;
    std::string_view es;
    std::string_view de;
    std::string_view fr;
    std::string_view it;
    std::string_view pt;
    std::string_view zh;

    /// The text of `variant`; the fallback variant is the Simplified Chinese one.
    constexpr std::string_view In(LanguageVariant variant) const {
        switch (variant) {
            case LanguageVariant::ES:
                return es;
            case LanguageVariant::DE:
                return de;
            case LanguageVariant::FR:
                return fr;
            case LanguageVariant::IT:
                return it;
            case LanguageVariant::PT:
                return pt;
            case LanguageVariant::Fallback:
                break;
        }
        return zh;
    }
};

}  // namespace fd

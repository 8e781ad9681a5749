#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shared/card_attributes.h"

namespace fd {

/// The 18 question codes in their fixed order; the index matters to the computer opponent.
inline constexpr std::array<std::string_view, 18> kQuestionCodes = {
    "hairLong",   "hairShort", "hairBald",   "hairBrown",      "hairBlack",      "hairYellow",
    "hairOrange", "eyesBrown", "eyesGreen",  "eyesBlue",       "accGlasses",     "accEarrings",
    "accHair",    "accHat",    "otherBeard", "otherMoustache", "otherSkinWhite", "otherSkinBlack",
};

/// The answer to question `code` about `card`: one exact, case-sensitive comparison on one
/// attribute. An unknown code (the empty one included) answers no.
bool AnswerQuestion(std::string_view code, const CardAttributes& card);

}  // namespace fd

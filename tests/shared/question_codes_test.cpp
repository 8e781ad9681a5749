/*
 * Checks that AnswerQuestion says yes just for an exact code whose attribute value matches.
 */
#include "shared/question_codes.h"

#include <gtest/gtest.h>

namespace fd {
namespace {

TEST(AnswerQuestion, CodesAreExactAndCaseSensitive) {
    CardAttributes bald;
    bald.peloLongitud = "calvo";
    EXPECT_TRUE(AnswerQuestion("hairBald", bald));
    EXPECT_FALSE(AnswerQuestion("hairLong", bald));
    EXPECT_FALSE(AnswerQuestion("hairShort", bald));
    // Changed case, stray spaces and an empty code are all answered no, without trimming or
    // folding.
    for (const char* odd : {"hairbald", " hairBald", "hairBald ", "", "HAIRBALD"}) {
        EXPECT_FALSE(AnswerQuestion(odd, bald)) << '"' << odd << '"';
    }
}

TEST(AnswerQuestion, EmptyOrUnlistedValuesAnswerNo) {
    CardAttributes card;
    // Filled in but unlisted; the other attributes keep their defaults.
    card.colorOjos = "Verde";
    for (auto code : kQuestionCodes)
        EXPECT_FALSE(AnswerQuestion(code, card)) << code;
}

}  // namespace
}  // namespace fd

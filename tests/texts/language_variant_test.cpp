/*
 * Checks how a language code picks one of the six variants. SelectVariant maps a code directly,
 * while CurrentVariant goes by the code in the settings, as the Diccionario calls do. Whatever is
 * not exactly one of the five codes ends in the fallback.
 */
#include "texts/language_variant.h"

#include "texts/Diccionario.h"
#include "texts_fixture.h"

namespace fd {
namespace {

using V = LanguageVariant;

TEST(SelectVariant, OnlyTheWholeExactCodeSelectsItsVariant) {
    struct Case {
        std::string_view code;
        LanguageVariant expected;
    };
    // Matching is by case and full length: neither a prefix, a longer code nor surrounding white
    // space counts. The last code is given the length 3 so that its null character is part of the
    // view; built from the plain literal it would end at "ES" and match.
    const Case cases[] = {
        {"ES", V::ES},         {"DE", V::DE},          {"FR", V::FR},
        {"IT", V::IT},         {"PT", V::PT},          {"EN", V::Fallback},
        {"", V::Fallback},     {"es", V::Fallback},    {"Es", V::Fallback},
        {"eS", V::Fallback},   {"de", V::Fallback},    {" ES", V::Fallback},
        {"ES ", V::Fallback},  {"E S", V::Fallback},   {"ESP", V::Fallback},
        {"PTBR", V::Fallback}, {"PT-BR", V::Fallback}, {"E", V::Fallback},
        {"ZH", V::Fallback},   {"ES\n", V::Fallback},  {std::string_view("ES\0", 3), V::Fallback},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectVariant(c.code), c.expected) << '"' << c.code << '"';
}

class CurrentVariantTest : public TextsTest {};

TEST_F(CurrentVariantTest, AbsentLanguageGetsTheFallback) {
    EXPECT_EQ(CurrentVariant(), V::Fallback);
    EXPECT_EQ(Diccionario::ButtonAsk(), "询问");
}

TEST_F(CurrentVariantTest, CodesOtherThanTheFiveGetTheFallbackText) {
    for (const char* code : {"es", "EN", "", " ES", "ESP"}) {
        UseLanguage(code);
        EXPECT_EQ(Diccionario::ButtonAsk(), "询问") << '"' << code << '"';
    }
    UseLanguage("EN");
    EXPECT_EQ(Diccionario::StartGameMenu(), "开始!");
}

// The language must not be kept from an earlier call: each text follows the code stored last.
TEST_F(CurrentVariantTest, AChangedLanguageTakesEffectAtTheNextCall) {
    UseLanguage("ES");
    EXPECT_EQ(Diccionario::ButtonAsk(), "Preguntar");
    UseLanguage("DE");
    EXPECT_EQ(Diccionario::ButtonAsk(), "Fragen");
    UseLanguage("XX");
    EXPECT_EQ(Diccionario::ButtonAsk(), "询问");
}

TEST_F(CurrentVariantTest, AnIntegerUnderTheLanguageKeyReadsAsNoCode) {
    // The key exists here but holds a number, which must count as no language.
    Settings().WriteInt("LANGUAGE", 1);
    EXPECT_EQ(CurrentVariant(), V::Fallback);
}

}  // namespace
}  // namespace fd

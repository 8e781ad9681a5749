/*
 * Pins the exact wording of the question, hint and yes/no texts in six language columns. Each test
 * holds a table of inputs with the six strings expected for them and hands it row by row to a
 * checker, which stores a column's language code in the settings and then calls the text function.
 * Functions that take a string go through ExpectSixOf, those without arguments through the
 * fixture's ExpectSix. The stored language is state shared by the calls, so it has to be written
 * before each one; the fixture swaps in a fresh settings store for every test and puts the old one
 * back.
 */
#include "shared/question_codes.h"
#include "texts/Diccionario.h"
#include "texts_fixture.h"

namespace fd {
namespace {

using D = Diccionario;

// Extends the fixture to text functions that take one string. Tests have to use TEST_F with it,
// because its inherited SetUp installs the in-memory store that UseLanguage writes to.
class QuestionTextsTest : public TextsTest {
  protected:
    /// Checks `text(argument)` against `expected` in every variant.
    static void ExpectSixOf(std::string (*text)(const std::string&), std::string_view argument,
                            const Six& expected) {
        // The index ties a language code to its expected text: at i = 2, "FR" is stored and the
        // result is compared with expected[2]. A Six written in another column order would
        // therefore fail.
        for (std::size_t i = 0; i < kColumnCodes.size(); ++i) {
            // The text function has no language parameter and learns the language from the
            // settings, so this write must come before the call. The last code written, "EN",
            // stays stored when the loop ends.
            UseLanguage(kColumnCodes[i]);
            // EXPECT rather than ASSERT keeps the remaining columns running after a mismatch. The
            // function wants a std::string, so the view is copied into a temporary that lives
            // until the comparison is done.
            EXPECT_EQ(text(std::string(argument)), expected[i])
                << '"' << argument << "\" in " << kColumnCodes[i];
        }
    }
};

// Checks each question code's sentence and also the order of the shared code list, so the rows
// must stay in the order of kQuestionCodes.
TEST_F(QuestionTextsTest, SentenceOfEveryQuestionCode) {
    struct Row {
        std::string_view code;
        Six expected;
    };
    // Strings are compared byte for byte, so capitals, accents, spacing and punctuation all count.
    // Changing a sentence in the catalogue means changing its column here too.
    const Row rows[] = {
        {"hairLong",
         {"Tiene el pelo largo?", "Hast du lange haare?", "A les cheveux longs?",
          "I capelli é lunghi?", "Seu cabelo é longo?", "他是长发吗?"}},
        {"hairShort",
         {"Tiene el pelo corto?", "Hast du kurze haare?", "Il a les cheveux courts?",
          "I capelli é corti?", "Seu cabelo é curto?", "他是短发吗?"}},
        {"hairBald",
         {"Es calvo?", "Ist er kahl?", "Il est chauve?", "É calvo?", "É calvo?", "他是秃顶吗?"}},
        {"hairBrown",
         {"Tiene el pelo marrón?", "Hast du braune Haare?", "Il a les cheveux bruns?",
          "I capelli sono marroni?", "Ele tem cabelo castanho?", "他是棕色头发吗?"}},
        {"hairBlack",
         {"Tiene el pelo negro?", "Hast du schwarze Haare?", "Il a les cheveux noirs?",
          "I capelli sono neri?", "Ele tem cabelo preto?", "他是黑色头发吗?"}},
        {"hairYellow",
         {"Tiene el pelo amarillo?", "Hast du gelbe Haare?", "Il a les cheveux jaunes?",
          "I capelli sono gialli?", "Ele tem cabelo amarelo?", "他是金色头发吗?"}},
        {"hairOrange",
         {"Tiene el pelo naranja?", "Hast du orange Haare?", "Il a les cheveux orange?",
          "I capelli sono arancioni?", "Ele tem cabelo laranja?", "他是姜黄色头发吗?"}},
        {"eyesBrown",
         {"Tiene los ojos marrones?", "Hast du braune Augen?", "Il a les yeux marron?",
          "Gli occhi sono marroni?", "Ele tem olhos castanhos?", "他是棕色眼睛吗?"}},
        {"eyesGreen",
         {"Tiene los ojos verdes?", "Hast du grüne Augen?", "Il a les yeux verts?",
          "Gli occhi sono verdi?", "Ele tem olhos verdes?", "他是绿色眼睛吗?"}},
        {"eyesBlue",
         {"Tiene los ojos azules?", "Hast du blaue Augen?", "Il a les yeux bleus?",
          "Gli occhi sono blu?", "Ele tem olhos azuis?", "他是蓝色眼睛吗?"}},
        {"accGlasses",
         {"Lleva gafas?", "Trägst du eine Brille?", "Porte lunettes?", "Indossi occhiali?",
          "Use óculos?", "他戴眼镜吗?"}},
        {"accEarrings",
         {"Lleva pendientes?", "Trägst du ohrringe?", "Porter des boucles d'oreilles?",
          "Stai usando orecchini??", "Usar brincos?", "他戴耳环吗?"}},
        {"accHair",
         {"Lleva algún accesorio en el pelo?", "Hast du irgendwelche Accessoires im Haar?",
          "Prenez un accessoire dans ses cheveux?", "Indossa un accessorio per capelli?",
          "Está usando qualquer acessório de cabelo?", "他戴了发饰吗?"}},
        {"accHat",
         {"Lleva sombrero/gorra?", "Tragen Sie einen Hut oder eine Mütze?", "Porte un chapeau?",
          "Indossa un cappello o un berretto?", "Usa um chapéu?", "戴着 杯子/帽子?"}},
        {"otherBeard",
         {"Tiene barba?", "Hast du einen Bart?", "A une barbe?", "Lui ha la barba?", "Tem barba?",
          "有胡子吗?"}},
        {"otherMoustache",
         {"Tiene bigote?", "Hast du einen Schnurrbart?", "A une moustache?", "Ha i baffi?",
          "Tem bigode?", "他留胡子吗?"}},
        {"otherSkinWhite",
         {"Su piel es blanca?", "Deine Haut ist weib?", "Sa peau est blanche?",
          "La sua pelle è bianca?", "Sua pele é branca?", "他是白色皮肤吗?"}},
        {"otherSkinBlack",
         {"Su piel es negra?", "deine Haut ist schwarz?", "Sa peau est noire?",
          "La sua pelle è nera?", "Sua pele é preta?", "他是黑色皮肤吗?"}},
    };
    // This must stop the test on failure, since the loop indexes kQuestionCodes with the row
    // number and would run past the end of a shorter list. It also catches a code that was added
    // without a row: the 18 rows here need exactly 18 codes.
    ASSERT_EQ(std::size(rows), kQuestionCodes.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // Pins the position as well as the name: row 2 requires kQuestionCodes[2] to be
        // "hairBald". Two codes swapped in the list fail here, although their sentences would
        // still match.
        EXPECT_EQ(rows[i].code, kQuestionCodes[i]);
        ExpectSixOf(D::ObtenerTextoPregunta, rows[i].code, rows[i].expected);
    }
}

// An unknown code must give an empty string in every language, the fallback included, and not a
// default sentence.
TEST_F(QuestionTextsTest, AnythingButAQuestionCodeHasNoSentence) {
    constexpr Six kEmpty = {"", "", "", "", "", ""};
    // Near misses of real codes: wrong case, a space before or after, a bare prefix, and a code
    // with the function's name in front. A lookup that trimmed, ignored case or matched part of
    // the code would return a sentence and fail.
    for (const char* code : {"", "hairbald", "HairBald", " hairBald", "hairBald ", "hair",
                             "ObtenerTextoPregunta.hairBald", "Hair", "blanco"})
        ExpectSixOf(D::ObtenerTextoPregunta, code, kEmpty);
}

TEST_F(QuestionTextsTest, WordsOfTheQuestionPanelAndTheHints) {
    struct Row {
        // Goes only into the failure message, to tell which row broke; the call never sees it.
        std::string_view what;
        // A plain function pointer, so functions without parameters can sit in the table as data
        // and be called once per language.
        TextCall call;
        Six expected;
    };
    // The colour and hair style words are the same six strings that the next test expects from
    // PistaResolver, for example Brown here and "marron" there, so a change to one belongs in both
    // tables. The {0} in ResponseResponse is expected literally, because the text comes back with
    // its placeholder unfilled.
    const Row rows[] = {
        {"Hair", D::Hair, {"Pelo", "Haar", "Les cheveux", "Capelli", "Cabelo", "头发"}},
        {"Eyes", D::Eyes, {"Ojos", "Augen", "Les yeux", "Occhi", "Olhos", "眼睛"}},
        {"Accessories",
         D::Accessories,
         {"Accesorios", "Zubehör", "Accessoires", "Accessori", "Acessórios", "配饰"}},
        {"Other", D::Other, {"Otros", "Andere", "Autres", "Altrui", "Outros", "其他"}},
        {"Brown", D::Brown, {"Marrón", "Braun", "Marron", "Marrone", "Castanho", "棕色"}},
        {"Black", D::Black, {"Negro", "Schwarz", "Noir", "Nero", "Preto", "黑色"}},
        {"Blonde", D::Blonde, {"Amarillo", "Gelb", "Jaune", "Giallo", "Amarelo", "金黄色"}},
        {"Ginger", D::Ginger, {"Naranja", "Orange", "Orange", "Arancione", "Orange", "姜黄"}},
        {"Long", D::Long, {"Largo", "Lang", "Long", "Lungo", "Longo", "长"}},
        {"Short", D::Short, {"Corto", "Kurz", "Court", "Corti", "Curto", "短"}},
        {"Bald", D::Bald, {"Calvo", "Glatze", "Chauve", "Calvo", "Careca", "秃头"}},
        {"Green", D::Green, {"Verde", "Grün", "Verte", "Verde", "Verde", "绿色"}},
        {"Blue", D::Blue, {"Azul", "Blau", "Bleue", "Blu", "Azul", "蓝色"}},
        {"Glasses",
         D::Glasses,
         {"Gafas", "Gläser", "Des lunettes", "Occhiali", "Óculos", "玻璃杯"}},
        {"Earrings",
         D::Earrings,
         {"Pendientes", "Ohrringe", "Boucles d'oreilles", "Orecchini", "Brincos", "耳环"}},
        {"AccHair",
         D::AccHair,
         {"Accesorio pelo", "Haarschmuck", "Accessoires pour cheveux", "Accessori per capelli",
          "Acessórios de cabelo", "发饰"}},
        {"Hat",
         D::Hat,
         {"Gorra / Sombrero", "Mütze / Hut", "Casquette / chapeau", "Berretto / cappello",
          "Boné / chapéu", "帽子 / 杯子"}},
        {"Skin", D::Skin, {"Piel", "Haut", "Peau", "Pelle", "Pele", "皮"}},
        {"Beard", D::Beard, {"Barba", "Bart", "Barbe", "Barba", "Barba", "胡须"}},
        {"Moustache",
         D::Moustache,
         {"Bigote", "Schnurrbart", "Moustache", "Baffi", "Bigode", "胡子"}},
        {"ResponseResponse",
         D::ResponseResponse,
         {"Respuesta: {0}", "Antwort: {0}", "Répondre: {0}", "Risposta: {0}", "Responder: {0}",
          "答复: {0}"}},
        {"LogRespuesta",
         D::LogRespuesta,
         {"Respuesta", "Antwort", "Répondre", "Risposta", "Responder", "回答"}},
    };
    for (const auto& row : rows)
        ExpectSix(row.call, row.expected, row.what);
}

// The lookup goes by the attribute value as stored: lower case, without accents or spaces.
TEST_F(QuestionTextsTest, HintValueWordsMatchTheExactAttributeValue) {
    struct Row {
        std::string_view value;
        Six expected;
    };
    constexpr Six kEmpty = {"", "", "", "", "", ""};
    // Nine values that have a word come first, then six that must give empty text. "marrón"
    // differs from "marron" in its accent alone, "Brown" is the name of the text function and not
    // a value, and "blanco" has no word here.
    const Row rows[] = {
        {"marron", {"Marrón", "Braun", "Marron", "Marrone", "Castanho", "棕色"}},
        {"negro", {"Negro", "Schwarz", "Noir", "Nero", "Preto", "黑色"}},
        {"amarillo", {"Amarillo", "Gelb", "Jaune", "Giallo", "Amarelo", "金黄色"}},
        {"naranja", {"Naranja", "Orange", "Orange", "Arancione", "Orange", "姜黄"}},
        {"verde", {"Verde", "Grün", "Verte", "Verde", "Verde", "绿色"}},
        {"azul", {"Azul", "Blau", "Bleue", "Blu", "Azul", "蓝色"}},
        {"corto", {"Corto", "Kurz", "Court", "Corti", "Curto", "短"}},
        {"largo", {"Largo", "Lang", "Long", "Lungo", "Longo", "长"}},
        {"calvo", {"Calvo", "Glatze", "Chauve", "Calvo", "Careca", "秃头"}},
        {"blanco", kEmpty},
        {"Marron", kEmpty},
        {"marrón", kEmpty},
        {" marron", kEmpty},
        {"", kEmpty},
        {"Brown", kEmpty},
    };
    for (const auto& row : rows)
        ExpectSixOf(D::PistaResolver, row.value, row.expected);
}

// Unlike the two lookups above, this one has no empty result: whatever is not exactly "true" reads
// as a no.
TEST_F(QuestionTextsTest, OnlyExactlyTrueIsAYes) {
    constexpr Six kYes = {"Sí", "Ja", "Oui", "Sì", "Sim", "Yes"};
    constexpr Six kNo = {"No", "Nein", "Non", "Non", "Não", "不"};
    ExpectSixOf(D::ObtenerTrueFalseTraducido, "true", kYes);
    // Other spellings of true, a number, "yes" and the empty string all have to give the no text,
    // so a caller must pass "true" in lower case with nothing around it.
    for (const char* flag : {"false", "True", "TRUE", " true", "true ", "1", "yes", ""})
        ExpectSixOf(D::ObtenerTrueFalseTraducido, flag, kNo);
}

}  // namespace
}  // namespace fd

/*
 * Checks that a hint picks, with equal chance, an attribute on which the asking side's raised
 * cards differ and then shows the opponent's value of it. Tests lower cards through their flags,
 * reset the hint window, call ObtenerPista and look at which children of "ventana" are active.
 * Those object names are mapped back to categories, so that many hints can be counted. The window
 * has to be reset before each hint, or objects shown by the last one would be counted again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "match/match_fixture.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

// Which category a shown display object belongs to.
std::string CategoryOf(const std::string& shown) {
    // The first match wins, so "pelostyle" must stand before "pelo": "pelostylecalvo" starts with
    // both and would otherwise count as hair colour.
    const std::pair<const char*, const char*> prefixes[] = {
        {"pelostyle", "peloLongitud"}, {"pelo", "pelo"}, {"ojos", "ojos"}, {"skin", "skin"}};
    for (auto [prefix, category] : prefixes) {
        if (shown.rfind(prefix, 0) == 0)
            return category;
    }
    // Looked up by whole name, so "accesoriopelo" gets its own category although it contains
    // "pelo". Names found in neither table, such as "si" or "pistaTitle", belong to no category.
    const std::map<std::string, std::string> flags = {
        {"gafas", "gafas"},   {"pendientes", "pendientes"}, {"barba", "barba"},
        {"bigote", "bigote"}, {"sombrero", "hat"},          {"accesoriopelo", "accesorios"}};
    const auto found = flags.find(shown);
    return found == flags.end() ? "" : found->second;
}

class HintTest : public testing::MatchFixture {
  protected:
    SceneObject& Ventana() { return *Screen().hint_panel->FindChild("ventana"); }
    bool Shown(const std::string& child) { return Ventana().FindChild(child)->active_self(); }
    std::string Title() {
        return Ventana().FindChild("pistaTitle")->GetComponent<TextLabel>()->text;
    }
    // The hint offer as it opens: only "video", "cancel" and "confirm" shown.
    void OpenOffer() {
        for (SceneObject* child : Ventana().children()) {
            const std::string& n = child->name();
            // Sets every child, not just the three, so that whatever an earlier hint showed is
            // hidden again.
            child->SetActive(n == "video" || n == "cancel" || n == "confirm");
        }
    }
    // The category the last hint revealed, read from the display objects shown.
    std::string ShownCategory() {
        // A set, so several objects of one category count once.
        std::set<std::string> categories;
        for (SceneObject* child : Ventana().children()) {
            if (child->active_self() && !CategoryOf(child->name()).empty())
                categories.insert(CategoryOf(child->name()));
        }
        // No category and more than one give the same empty result, so a hint that shows two shows
        // up as a wrong key in the counts.
        return categories.size() == 1 ? *categories.begin() : "";
    }
    // Lowers every card of `board` that `keep` rejects, as its player would have.
    static void Lower(SceneObject* board, const std::function<bool(const fichaAtributos&)>& keep) {
        for (int i = 1; i <= 24; ++i) {
            fichaAtributos& card = Card(board, i);
            // Writes the flag of all 24 cards, so a second call replaces the first and can raise
            // cards again. This is the player's flag; the computer's descartadaPorCPU is not
            // touched.
            card.descartadaPorPlayer = !keep(card);
        }
    }
    std::map<std::string, int> Draw(int hints) {
        std::map<std::string, int> chosen;
        for (int i = 0; i < hints; ++i) {
            // The raised cards stay the same from one hint to the next, so every draw has the same
            // categories to choose from.
            OpenOffer();
            Controller().ObtenerPista();
            ++chosen[ShownCategory()];
        }
        return chosen;
    }
};

TEST_F(HintTest, ChoosesUniformlyAmongAttributesOnWhichRaisedCardsDiffer) {
    ControlPartida& c = LoadMatch(0);
    PickSecrets(1, 2);
    c.turnoDe = 1;
    // The raised cards then agree on having no glasses, which takes one of the ten categories out.
    // Nine are left, and 900 hints give about 100 each.
    Lower(c.tableroJugador, [](const auto& card) { return !card.tieneGafas; });
    engine.random().Seed(11);
    const std::map<std::string, int> chosen = Draw(900);
    EXPECT_FALSE(chosen.contains("gafas")) << "every raised card lacks glasses";
    EXPECT_FALSE(chosen.contains("")) << "each hint shows exactly one category";
    ASSERT_EQ(chosen.size(), 9u) << "the shipped board varies on the other nine";
    // For 900 draws with chance 1/9 the standard deviation is about 9.4, so the 35 allowed on
    // either side is roughly 3.7 of them.
    for (const auto& [category, count] : chosen) {
        // 100 expected; the bounds are more than three standard deviations away.
        EXPECT_GT(count, 65) << category;
        EXPECT_LT(count, 135) << category;
    }
}

TEST_F(HintTest, OnlyRaisedCardsOfTheAskingSideCount) {
    for (int turn : {1, 2}) {
        SCOPED_TRACE(turn);
        ControlPartida& c = LoadMatch(1);
        PickSecrets(4, 9);
        c.turnoDe = turn;
        // The board of the side on turn decides what can be hinted, so turn 2 must read the second
        // board.
        SceneObject* own = turn == 1 ? c.tableroJugador : c.tableroJugador2;
        const std::string eyes = Card(own, 1).colorOjos;
        // Only lowered cards differ in eye colour; the other board is left fully raised.
        Lower(own, [&](const auto& card) { return card.colorOjos == eyes; });
        engine.random().Seed(5);
        // If eye colour were one of ten equal choices, 200 hints would all miss it with a chance
        // of 0.9 to the power of 200, below one in a billion.
        const std::map<std::string, int> chosen = Draw(200);
        EXPECT_FALSE(chosen.contains("ojos"));
        EXPECT_GE(chosen.size(), 5u);
    }
}

// Two raised cards alike but for one attribute leave one category to choose.
TEST_F(HintTest, RevealsTheOpponentsValueOfTheOnlyDifferingAttribute) {
    struct Case {
        std::function<void(CardAttributes&)> differ;  // applied to the second raised card
        std::function<void(CardAttributes&)> secret;  // the opponent's card
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
        std::string title;
    };
    store().WriteString("LANGUAGE", "FR");  // titles in a language of their own
    // Built after the language is set, because the Diccionario calls for the titles run here. Each
    // `differ` has to change the value whatever card 3 holds: hair length "corto" becomes "largo",
    // and any other length becomes "corto".
    const Case cases[] = {
        {[](auto& a) { a.tieneGafas = !a.tieneGafas; },
         [](auto& s) { s.tieneGafas = true; },
         {"si", "gafas"},
         {"no"},
         Diccionario::Glasses()},
        {[](auto& a) { a.tieneSombrero = !a.tieneSombrero; },
         [](auto& s) { s.tieneSombrero = false; },
         {"no", "sombrero"},
         {"si"},
         Diccionario::Hat()},
        {[](auto& a) { a.tieneAccesorioPelo = !a.tieneAccesorioPelo; },
         [](auto& s) { s.tieneAccesorioPelo = true; },
         {"si", "accesoriopelo"},
         {"no"},
         Diccionario::AccHair()},
        {[](auto& a) { a.peloLongitud = a.peloLongitud == "corto" ? "largo" : "corto"; },
         [](auto& s) { s.peloLongitud = "calvo"; },
         {"pelostylecalvo"},
         {"pelostylecorto"},
         Diccionario::PistaResolver("calvo")},
        {[](auto& a) { a.peloColor = a.peloColor == "negro" ? "marron" : "negro"; },
         [](auto& s) { s.peloColor = "naranja"; },
         {"pelonaranja"},
         {"pelonegro"},
         Diccionario::PistaResolver("naranja")},
        {[](auto& a) { a.colorOjos = a.colorOjos == "azul" ? "verde" : "azul"; },
         [](auto& s) { s.colorOjos = "verde"; },
         {"ojosverde"},
         {"ojosazul"},
         Diccionario::PistaResolver("verde")},
        {[](auto& a) { a.colorPiel = a.colorPiel == "negro" ? "blanco" : "negro"; },
         [](auto& s) { s.colorPiel = "negro"; },
         {"skinnegro"},
         {"skinblanco"},
         Diccionario::Skin()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title);
        ControlPartida& c = LoadMatch(2);
        PickSecrets(10, 20);
        c.turnoDe = 1;
        // Leaves cards 3 and 8 as the only raised ones, compared by address.
        Lower(c.tableroJugador, [&](const auto& card) {
            return &card == &Card(c.tableroJugador, 3) || &card == &Card(c.tableroJugador, 8);
        });
        fichaAtributos& second = Card(c.tableroJugador, 8);
        // The copy must come before `differ`, which it would otherwise overwrite. Afterwards the
        // two cards differ in that one attribute, so the draw has a single category and needs no
        // seed.
        static_cast<CardAttributes&>(second) = Card(c.tableroJugador, 3);
        test.differ(second);
        // Changes the opponent's card only. The raised cards decide which attribute is hinted,
        // while the value shown has to come from here.
        test.secret(*c.personajePlayer2);
        OpenOffer();
        // With both badges on, a hint that only switched one on would leave the wrong one showing:
        // glasses true needs "no" turned off.
        for (const char* badge : {"si", "no"})
            Ventana().FindChild(badge)->SetActive(true);  // the hint sets both itself
        c.ObtenerPista();
        for (const std::string& name : test.shown)
            EXPECT_TRUE(Shown(name)) << name;
        for (const std::string& name : test.hidden)
            EXPECT_FALSE(Shown(name)) << name;
        EXPECT_EQ(Title(), test.title);
        // The buttons of the offer must give way to the result, which has its own closing button.
        for (const char* offer : {"video", "cancel", "confirm"})
            EXPECT_FALSE(Shown(offer)) << offer;
        EXPECT_TRUE(Shown("closeRewarded"));
        EXPECT_TRUE(Shown("pistaTitle"));
    }
}

// The last card of the board counts like any other: with it and one more raised, the hint
// still finds an attribute on which they differ.
TEST_F(HintTest, TheLastCardCountsAmongTheRaisedCards) {
    ControlPartida& c = LoadMatch(0);
    PickSecrets(2, 5);
    c.turnoDe = 1;
    fichaAtributos& first = Card(c.tableroJugador, 1);
    fichaAtributos& last = Card(c.tableroJugador, 24);
    static_cast<CardAttributes&>(last) = first;
    last.nombre = "Ultima";
    // Set after the copy above, which would otherwise undo it.
    last.tieneSombrero = !first.tieneSombrero;  // the one attribute on which they differ
    Lower(c.tableroJugador, [&](const auto& card) { return &card == &first || &card == &last; });
    // If card 24 were skipped, a single raised card would remain with nothing to differ from, and
    // all five hints would land under the empty key. Comparing the whole map also rules out any
    // second category.
    EXPECT_EQ(Draw(5), (std::map<std::string, int>{{"hat", 5}}));
}

TEST_F(HintTest, ShowsNothingWhenTheRaisedCardsAgreeOnEverything) {
    ControlPartida& c = LoadMatch(0);
    PickSecrets(2, 5);
    c.turnoDe = 1;
    // A single raised card has nothing to differ from. Two cards alike in all but the name must
    // give the same result, so a name does not count as a difference.
    for (int raised : {1, 2}) {
        Lower(c.tableroJugador, [&](const auto& card) {
            return &card == &Card(c.tableroJugador, 1) ||
                   (raised == 2 && &card == &Card(c.tableroJugador, 24));
        });
        if (raised == 2) {  // two alike but for the name
            // Copied after Lower, whose test goes by address and so does not depend on what the
            // cards hold.
            static_cast<CardAttributes&>(Card(c.tableroJugador, 24)) = Card(c.tableroJugador, 1);
            Card(c.tableroJugador, 24).nombre = "Doble";
        }
        OpenOffer();
        c.ObtenerPista();
        for (SceneObject* child : Ventana().children()) {
            const std::string& n = child->name();
            // The window must stay exactly as the offer opened it, with the three buttons still
            // active and no result object or closing button shown.
            EXPECT_EQ(child->active_self(), n == "video" || n == "cancel" || n == "confirm") << n;
        }
        EXPECT_EQ(Title(), "");
    }
}

}  // namespace
}  // namespace fd

/*
 * Follows a question from the chooser through the confirmation to the answer and its dismissal.
 * Ask takes the steps in the order the panels need: open the chooser, pick a question, confirm it.
 * OcultarRespuesta then goes one of two ways: after a human's question it opens the card panel and
 * keeps the turn, after the computer's it hands the turn back at once. TouchCamera::bloqueada is a
 * static flag, so the tests set it or check its value before they rely on a change.
 */
#include <gtest/gtest.h>

#include "match_screen/screen_fixture.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/raw_image.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

using QuestionTest = testing::ScreenFixture;

TEST_F(QuestionTest, OnTheComputersTurnTheChooserOnlyAsksForAnInterstitial) {
    StartMatch(1, 2);
    // Freed by hand, so that the last check can tell whether the refused opening locked the camera
    // on its way.
    TouchCamera::bloqueada = false;
    Screen().ChangeVisibilityPanelPreguntas();
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_FALSE(Shown(Screen().panelPreguntas));
    EXPECT_TRUE(Shown(Screen().panelJuego));
    EXPECT_FALSE(TouchCamera::bloqueada);
}

TEST_F(QuestionTest, ChooserOpensOverTheBarWithTheCameraLockedAndClosesAlone) {
    StartMatch(1, 1);
    ControlInterfaz& s = Screen();
    ASSERT_FALSE(TouchCamera::bloqueada) << "the bar frees the camera";
    s.ChangeVisibilityPanelPreguntas();
    EXPECT_TRUE(Shown(s.panelPreguntas));
    EXPECT_FALSE(Shown(s.panelJuego));
    EXPECT_TRUE(TouchCamera::bloqueada);
    s.ChangeVisibilityPanelHair();
    EXPECT_TRUE(Shown(s.panelHair));
    EXPECT_FALSE(Shown(s.panelPreguntas));
    s.ChangeVisibilityPanelPreguntas();  // back from a category, as the back key does
    EXPECT_TRUE(Shown(s.panelPreguntas));
    EXPECT_FALSE(Shown(s.panelHair));
    // The same method opens and closes the chooser; closing it this way brings back neither the
    // bar nor the camera's freedom.
    s.ChangeVisibilityPanelPreguntas();
    EXPECT_FALSE(Shown(s.panelPreguntas));
    EXPECT_TRUE(TouchCamera::bloqueada) << "only the bar unlocks it";
}

TEST_F(QuestionTest, AnswerIsLoggedHeardAndShownWithTheSameSentence) {
    store().WriteString("LANGUAGE", "ES");
    for (bool bald : {true, false}) {
        SCOPED_TRACE(bald);
        const int secret =
            FirstCard([&](const auto& c) { return (c.peloLongitud == "calvo") == bald; });
        ControlPartida& c = StartMatch(1, 1, 1, secret);
        Ask("hairBald");
        const std::string sentence = Diccionario::ObtenerTextoPregunta("hairBald");
        const std::string word = bald ? "Sí" : "No";
        // One question makes two entries: the sentence behind the prefix for the side on turn,
        // then the bare word of the answer.
        ASSERT_EQ(c.logPreguntas.size(), 2u);
        EXPECT_EQ(c.logPreguntas[0], Diccionario::ObtenerTextoLogPorTurno(1) + sentence);
        EXPECT_EQ(c.logPreguntas[1], word);
        EXPECT_EQ(Sounds(), std::vector<std::string>{bald ? "sounds/yes" : "sounds/no"});
        SceneObject* answer = Screen().panelRespuesta;
        EXPECT_TRUE(Shown(answer));
        EXPECT_EQ(Text(answer, "Panel/pregunta"), sentence);
        EXPECT_EQ(Text(answer, "Panel/respuesta"), "Respuesta: " + word);
        EXPECT_EQ(Text(answer, "Panel/titulo"), Diccionario::ResponseTitle(1));
        // The bar is back under the answer, the panels of the question gone, the camera free.
        EXPECT_TRUE(Shown(Screen().panelJuego));
        EXPECT_FALSE(Shown(Screen().panelConfirm));
        EXPECT_FALSE(Shown(Screen().panelPreguntas));
        EXPECT_FALSE(TouchCamera::bloqueada);
        // The field keeps the answer itself, true for yes.
        EXPECT_EQ(ScreenField("assistantResponse"), bald);
    }
}

TEST_F(QuestionTest, AnswerPictureIsTheQuestionMarkUnlessTheComputerAsked) {
    struct Case {
        int players, turn;
        bool own_card;
    };
    // All four pairs of player count and turn are tried; only one player with turn 2 means that
    // the computer asked, and then the human's own card is pictured.
    const Case cases[] = {{1, 1, false}, {1, 2, true}, {2, 1, false}, {2, 2, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.players << " players, turn " << test.turn);
        ControlPartida& c = StartMatch(test.players, test.turn);
        // The human's table card, as character selection leaves it.
        c.fichaJugador->GetComponentInChildren<MeshRenderer>()->material =
            *engine.assets().LoadMaterial("chars/default/Materials/7");
        Screen().MostrarRespuesta("sentence", "word");
        const auto* foto = Screen().panelRespuesta->FindChild("foto")->GetComponent<RawImage>();
        // Stops the test here when no material is set, because the next line reads through it.
        ASSERT_TRUE(foto->material);
        EXPECT_EQ(foto->material->path, test.own_card ? "chars/default/Materials/7" : "chars/ask");
        EXPECT_EQ(ScreenField("assistantReady"), !test.own_card)
            << "marks follow only a human's own question";
    }
}

TEST_F(QuestionTest, ChoosingAgainWhileConfirmingReplacesTheQuestionAndHidesTheConfirmation) {
    StartMatch(1, 1);
    ControlInterfaz& s = Screen();
    s.MakeQuestion("hairLong");
    EXPECT_TRUE(Shown(s.panelConfirm));
    // The second choice switches the confirmation off, yet the sentence and the code waiting to be
    // confirmed must already be the new ones.
    s.MakeQuestion("accHat");
    EXPECT_FALSE(Shown(s.panelConfirm));
    EXPECT_EQ(Text(s.panelConfirm, "ventana/question"),
              Diccionario::ObtenerTextoPregunta("accHat"));
    EXPECT_EQ(ScreenField("PreguntaPorConfirmar"), "accHat");
}

TEST_F(QuestionTest, DismissingTheComputersAnswerRedrawsItsCountAndGivesTheTurnBack) {
    ControlPartida& c = StartMatch(1, 2);
    // Sets the records directly without touching the label, so a correct text later proves that
    // dismissing the answer counts the cards anew: 24 - 5 = 19.
    for (int k : {0, 3, 8, 9, 20})
        c.allCharsCPU[static_cast<std::size_t>(k)]->descartadaPorCPU = true;
    Screen().MostrarRespuesta("sentence", "word");
    Screen().OcultarRespuesta();
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_FALSE(Shown(Screen().panelRespuesta));
    EXPECT_EQ(Text(Screen().panelCPU, "remaining"), "19 / 24");
    EXPECT_EQ(c.turnoDe, 1);
    // The computer lowers its cards without the panel, so the human gets the turn with the card
    // panel still closed.
    EXPECT_FALSE(Shown(Screen().panelFichas));
}

TEST_F(QuestionTest, DismissingAHumansAnswerOpensTheCardPanelToLowerCards) {
    for (int players : {1, 2}) {
        SCOPED_TRACE(players);
        ControlPartida& c = StartMatch(players, 1);
        Ask("eyesBlue");
        Screen().OcultarRespuesta();
        // This state sets the opening apart from a mere look at the cards: with it, closing the
        // panel ends the turn.
        EXPECT_EQ(ScreenField("descartando"), true);
        EXPECT_TRUE(Shown(Screen().panelFichas));
        EXPECT_FALSE(Shown(Screen().panelJuego));
        EXPECT_EQ(c.turnoDe, 1) << "the turn ends when the panel closes";
    }
}

}  // namespace
}  // namespace fd

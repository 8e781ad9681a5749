/*
 * Answers a question about a card by mapping its code to one comparison on one attribute, with no
 * state kept. The codes are those of kQuestionCodes, so a new one needs both an entry there and a
 * branch here.
 */
#include "shared/question_codes.h"

namespace fd {

bool AnswerQuestion(std::string_view code, const CardAttributes& card) {
    if (code == "hairLong")
        return card.peloLongitud == "largo";
    if (code == "hairShort")
        return card.peloLongitud == "corto";
    if (code == "hairBald")
        return card.peloLongitud == "calvo";
    // The same word can stand in several attributes, so the field matters: a card with "marron"
    // hair and "azul" eyes answers yes to hairBrown and no to eyesBrown.
    if (code == "hairBrown")
        return card.peloColor == "marron";
    if (code == "hairBlack")
        return card.peloColor == "negro";
    if (code == "hairYellow")
        return card.peloColor == "amarillo";
    if (code == "hairOrange")
        return card.peloColor == "naranja";
    if (code == "eyesBrown")
        return card.colorOjos == "marron";
    if (code == "eyesGreen")
        return card.colorOjos == "verde";
    if (code == "eyesBlue")
        return card.colorOjos == "azul";
    if (code == "accGlasses")
        return card.tieneGafas;
    if (code == "accEarrings")
        return card.tienePendientes;
    if (code == "accHair")
        return card.tieneAccesorioPelo;
    if (code == "accHat")
        return card.tieneSombrero;
    if (code == "otherBeard")
        return card.tieneBarba;
    if (code == "otherMoustache")
        return card.tieneBigote;
    if (code == "otherSkinWhite")
        return card.colorPiel == "blanco";
    if (code == "otherSkinBlack")
        return card.colorPiel == "negro";
    // Without a branch of its own, even a code listed in kQuestionCodes would end here.
    return false;
}

}  // namespace fd

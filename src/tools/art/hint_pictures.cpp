/*
 * Holds the table of hint pictures, pairing each name with a function that draws it. Nothing is
 * drawn when the table is built; a caller picks an entry and runs it on its own canvas. Most
 * entries start from the same neutral head and change one attribute, so the pictures differ only
 * in what the hint is about.
 */
#include "tools/art/hint_pictures.h"

#include "tools/art/answer_badge_painter.h"
#include "tools/art/hint_bust_painter.h"

namespace fd::art {
namespace {

using Change = void (*)(CardAttributes&);

/// A picture of the neutral head after `change`.
std::function<void(Canvas&)> Bust(Change change) {
    // The function pointer is captured by value because the returned function outlives this call.
    // Each run starts from a fresh neutral card, so drawing twice gives the same picture.
    return [change](Canvas& canvas) {
        CardAttributes card = NeutralHead();
        change(card);
        DrawHintBust(canvas, card);
    };
}

std::function<void(Canvas&)> Eye(std::string colour) {
    // The colour is copied into the function, which is called long after the parameter is gone.
    return [colour](Canvas& canvas) { DrawHintEye(canvas, colour); };
}

}  // namespace

const std::vector<HintPicture>& HintPictures() {
    // Built on the first call and kept, so the returned reference stays valid. The lambdas given
    // to Bust must capture nothing, or they would not convert to Change.
    static const std::vector<HintPicture> pictures{
        {"pelomarron", Bust([](CardAttributes& c) { c.peloColor = "marron"; })},
        {"pelonegro", Bust([](CardAttributes& c) { c.peloColor = "negro"; })},
        {"peloamarillo", Bust([](CardAttributes& c) { c.peloColor = "amarillo"; })},
        {"pelonaranja", Bust([](CardAttributes& c) { c.peloColor = "naranja"; })},
        {"pelostylelargo", Bust([](CardAttributes& c) { c.peloLongitud = "largo"; })},
        {"pelostylecorto", Bust([](CardAttributes& c) { c.peloLongitud = "corto"; })},
        {"pelostylecalvo", Bust([](CardAttributes& c) { c.peloLongitud = "calvo"; })},
        {"ojosmarron", Eye("marron")},
        {"ojosverde", Eye("verde")},
        {"ojosazul", Eye("azul")},
        {"skinblanco", Bust([](CardAttributes& c) { c.colorPiel = "blanco"; })},
        {"skinnegro", Bust([](CardAttributes& c) { c.colorPiel = "negro"; })},
        {"gafas", Bust([](CardAttributes& c) { c.tieneGafas = true; })},
        {"pendientes", Bust([](CardAttributes& c) { c.tienePendientes = true; })},
        {"barba", Bust([](CardAttributes& c) { c.tieneBarba = true; })},
        {"bigote", Bust([](CardAttributes& c) { c.tieneBigote = true; })},
        {"sombrero", Bust([](CardAttributes& c) { c.tieneSombrero = true; })},
        {"accesoriopelo", Bust([](CardAttributes& c) { c.tieneAccesorioPelo = true; })},
        {"si", [](Canvas& canvas) { DrawAnswerBadge(canvas, true); }},
        {"no", [](Canvas& canvas) { DrawAnswerBadge(canvas, false); }},
    };
    return pictures;
}

}  // namespace fd::art

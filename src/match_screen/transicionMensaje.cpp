/*
 * Fades a text label in and out. MostrarMensaje only sets the text, the duration and a flag;
 * FixedUpdate then runs one step at a time, raising alpha to 1 and lowering it again until the
 * flag is cleared.
 */
#include "match_screen/transicionMensaje.h"

#include "platform/engine.h"
#include "platform/json_math.h"
#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace fd {

transicionMensaje::transicionMensaje() {
    Operation("MostrarMensaje", &transicionMensaje::MostrarMensaje);
    Operation("TransicionMensaje", &transicionMensaje::TransicionMensaje);
}

nlohmann::json transicionMensaje::Fields() const {
    return {{"Duracion", Duracion},
            {"Crecimiento", Crecimiento},
            {"MensajeColor", ToJson(MensajeColor)},
            {"msgUp", msgUp},
            {"alpha", alpha},
            {"enTransicion", enTransicion},
            {"scale", ToJson(object().transform().local_scale())}};
}

void transicionMensaje::Start() {
    RT = object().GetComponent<RectTransform>();
}

void transicionMensaje::FixedUpdate() {
    if (enTransicion)
        TransicionMensaje();
}

void transicionMensaje::MostrarMensaje(std::string TextoMensaje, float duracion) {
    enTransicion = true;
    if (auto* label = object().GetComponent<TextLabel>())
        label->text = std::move(TextoMensaje);
    // Read anew on each step, so a message arriving mid-fade changes the speed of the rest of that
    // fade.
    Duracion = duracion;
}

void transicionMensaje::TransicionMensaje() {
    // With a 0.02 s step and a Duracion of 1.5, alpha moves about 0.0133 a step: some 75 steps up
    // and 72 down.
    const float d = engine().clock().fixed_delta_time() / Duracion;
    Transform& t = object().transform();
    if (msgUp) {
        alpha += d;
        if (alpha >= 1)
            msgUp = false;
    } else {
        alpha -= d;
        if (alpha <= 0.05f) {
            // The label gets this zero later in the same step, so no faint text is left behind;
            // msgUp makes the next message start by fading in.
            alpha = 0;
            msgUp = true;
            enTransicion = false;
            t.set_local_scale({1, 1, 1});
        }
    }
    // Growth compounds per step, not per second: a Crecimiento of 1.01 roughly doubles the size in
    // 75 steps.
    t.set_local_scale(t.local_scale() * Crecimiento);
    if (auto* label = object().GetComponent<TextLabel>()) {
        label->color = {MensajeColor.r, MensajeColor.g, MensajeColor.b, alpha};
    }
}

}  // namespace fd

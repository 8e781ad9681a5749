#pragma once

#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace fd {

class RectTransform;
class TextLabel;

/// The floating banner of the match: a text that fades in, fades out and may grow, stepped at
/// the fixed physics rate so a message lasts the same whatever the frame rate.
class transicionMensaje : public Component {
  public:
    transicionMensaje();
    const char* type_name() const override { return "transicionMensaje"; }
    nlohmann::json Fields() const override;

    void Start() override;
    void FixedUpdate() override;

    /// Shows a text for a fade-in of `duracion` seconds, carrying on the fade in progress.
    void MostrarMensaje(std::string TextoMensaje, float duracion);
    /// One step of the fade.
    void TransicionMensaje();

    float Duracion = 1.5f;
    float Crecimiento = 1;
    Color MensajeColor{0.8f, 0.8f, 0, 1};

  private:
    bool msgUp = true;
    float alpha = 0;
    RectTransform* RT = nullptr;
    bool enTransicion = false;
};

}  // namespace fd

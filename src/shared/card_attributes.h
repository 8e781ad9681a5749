#pragma once

#include <string>

namespace fd {

/// The authored data of one character card: a name and the ten attributes the questions test.
/// Values are exact lower-case unaccented words; anything else answers no to every question.
struct CardAttributes {
    std::string nombre;
    std::string peloColor;     // "marron", "negro", "amarillo" or "naranja"
    std::string peloLongitud;  // "largo", "corto" or "calvo"
    std::string colorOjos;     // "marron", "verde" or "azul"
    std::string colorPiel;     // "blanco" or "negro"
    bool tieneGafas = false;
    bool tienePendientes = false;
    bool tieneBarba = false;
    bool tieneBigote = false;
    bool tieneSombrero = false;
    bool tieneAccesorioPelo = false;
};

}  // namespace fd

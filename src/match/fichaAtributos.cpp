/*
 * Reports a character card's state as JSON: its attributes together with both ruled-out flags.
 */
#include "match/fichaAtributos.h"

namespace fd {

nlohmann::json fichaAtributos::Fields() const {
    // Every inner list is a pair starting with a string, so nlohmann::json builds an object, not
    // an array.
    return {{"nombre", nombre},
            {"peloColor", peloColor},
            {"peloLongitud", peloLongitud},
            {"colorOjos", colorOjos},
            {"colorPiel", colorPiel},
            {"tieneGafas", tieneGafas},
            {"tienePendientes", tienePendientes},
            {"tieneBarba", tieneBarba},
            {"tieneBigote", tieneBigote},
            {"tieneSombrero", tieneSombrero},
            {"tieneAccesorioPelo", tieneAccesorioPelo},
            {"descartadaPorCPU", descartadaPorCPU},
            {"descartadaPorPlayer", descartadaPorPlayer}};
}

}  // namespace fd

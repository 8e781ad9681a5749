#include "match_screen/fichaMover.h"

#include <cmath>

#include "platform/math.h"
#include "platform/transform.h"

namespace fd {
namespace {

// Angles are compared to the hundredth of a degree, so that the rounding of 90 small turns
// can neither stop a move one step late nor carry a raising past upright for ever.
float ToTurn(float degrees) {
    float wrapped = std::fmod(std::round(degrees * 100) / 100, 360.0f);
    if (wrapped < 0)
        wrapped += 360;
    return wrapped >= 360 ? 0 : wrapped;
}

}  // namespace

fichaMover::fichaMover() {
    Operation("BajarFicha", &fichaMover::BajarFicha);
    Operation("SubirFicha", &fichaMover::SubirFicha);
    Operation("ProcesoBajar", &fichaMover::ProcesoBajar);
    Operation("ProcesoSubir", &fichaMover::ProcesoSubir);
}

nlohmann::json fichaMover::Fields() const {
    return {{"stepQty", stepQty},       {"stepTime", stepTime},   {"posOculta", posOculta},
            {"posVisible", posVisible}, {"sumarGiro", sumarGiro}, {"enMovimiento", enMovimiento},
            {"isClosed", isClosed},     {"tilt", TiltDegrees()}};
}

float fichaMover::TiltDegrees() const {
    // The twist of the hinge's own rotation about its x axis.
    const Quat& q = transform().local_rotation();
    return ToTurn(glm::degrees(2 * std::atan2(q.x, q.w)));
}

void fichaMover::BajarFicha() {
    StartMove(true, "ProcesoBajar");
}

void fichaMover::SubirFicha() {
    StartMove(false, "ProcesoSubir");
}

void fichaMover::StartMove(bool lower, const char* step) {
    if (enMovimiento)
        return;
    isClosed = lower;
    enMovimiento = true;
    sumarGiro = lower ? -stepQty : stepQty;
    InvokeRepeating(step, 0, stepTime);
}

void fichaMover::ProcesoBajar() {
    const float z = TiltDegrees();
    if (z > ToTurn(posVisible) && z <= ToTurn(posOculta)) {
        enMovimiento = false;
        CancelInvoke(&fichaMover::ProcesoBajar);
        return;
    }
    Turn();
}

void fichaMover::ProcesoSubir() {
    if (TiltDegrees() <= ToTurn(posVisible)) {
        enMovimiento = false;
        CancelInvoke(&fichaMover::ProcesoSubir);
        return;
    }
    Turn();
}

void fichaMover::Turn() {
    transform().Rotate(kRight, sumarGiro);
}

}  // namespace fd

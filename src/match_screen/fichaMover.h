#pragma once

#include "platform/component.h"

namespace fd {

/// Lowers and raises one card of a board: a quarter turn about the card's hinge at its lower
/// edge (the hinge's own x axis), one step at a time, so that the card tips over onto its face
/// towards its owner and stands up again.
class fichaMover : public Component {
  public:
    fichaMover();
    const char* type_name() const override { return "fichaMover"; }
    nlohmann::json Fields() const override;

    /// Starts lowering the card; ignored while a move is running.
    void BajarFicha();
    /// Starts raising the card; ignored while a move is running.
    void SubirFicha();
    /// The card's tilt about its hinge in degrees, read in [0, 360): 0 upright, 270 lowered.
    float TiltDegrees() const;

    /// Degrees turned per step.
    float stepQty = 1;
    /// Seconds between steps.
    float stepTime = 0.01f;
    /// The lowered pose's angle: the end of a lowering.
    float posOculta = -90;
    /// The upright pose's angle: the end of a raising.
    float posVisible = 0;
    /// The card is lowered, or the move in progress lowers it.
    bool isClosed = false;

  private:
    void StartMove(bool lower, const char* step);
    void ProcesoBajar();
    void ProcesoSubir();
    void Turn();

    float sumarGiro = 0;
    bool enMovimiento = false;
};

}  // namespace fd

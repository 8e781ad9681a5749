#pragma once

#include <array>
#include <optional>

#include "platform/component.h"
#include "platform/math.h"

namespace fd {

/// Looks around the table by touch: one finger pans the main camera sideways and up or down,
/// two fingers move it towards or away from the table, one fixed step per frame inside fixed
/// limits. A class-wide lock turns it off while a panel covers the table.
class TouchCamera : public Component {
  public:
    TouchCamera();
    const char* type_name() const override { return "TouchCamera"; }
    nlohmann::json Fields() const override;

    /// Moves the camera for this frame's touches, unless the lock is set.
    void Update() override;

    /// Sets the lock until `DesbloquearCamara`.
    void BloquearCamaraPermanente();
    /// Clears the lock.
    void DesbloquearCamara();
    /// Sets the lock for half a second.
    void BloquearCamara();
    /// Whether the lock is set.
    bool EstaCamaraBloqueada();

    /// The limits of the camera's world position, seen from seat 1 (the seat on +x).
    float limitLeft = -0.16f;
    float limitRight = 0.16f;
    float limitTop = 2;
    float limitBottom = 0.92f;
    float limitFront = 0.55f;
    float limitBack = 2.6f;
    /// Pan and zoom steps per frame, in world units.
    float CamSpeed = 0.001f;
    float zoomSpeed = 0.01f;

    /// The lock, one for the whole class and the whole run: it outlives the match scene.
    static inline bool bloqueada = false;

  private:
    void Pan(Vec2 touch);
    void Zoom(Vec2 first, Vec2 second);
    void WheelZoom(float notches);
    Vec2 ScreenPoint(Vec2 pixels) const;
    Vec3 SeatPosition() const;
    void SetSeatPosition(Vec3 seat);

    float anteriorX = 0;
    float nuevaX = 0;
    float anteriorY = 0;
    float nuevaY = 0;
    std::array<std::optional<Vec2>, 2> oldTouchPositions;
    Vec2 oldTouchVector{0, 0};
    float oldTouchDistance = 0;
};

}  // namespace fd

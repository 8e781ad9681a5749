#include "match/TouchCamera.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/json_math.h"
#include "platform/scene_object.h"

namespace fd {
namespace {

// A notch of the wheel moves as far as this many frames of the two-finger zoom.
constexpr float kZoomStepsPerNotch = 8;

nlohmann::json PointOrNull(const std::optional<Vec2>& point) {
    return point ? ToJson(*point) : nlohmann::json(nullptr);
}

}  // namespace

TouchCamera::TouchCamera() {
    Operation("BloquearCamaraPermanente", &TouchCamera::BloquearCamaraPermanente);
    Operation("DesbloquearCamara", &TouchCamera::DesbloquearCamara);
    Operation("BloquearCamara", &TouchCamera::BloquearCamara);
    Operation("EstaCamaraBloqueada", &TouchCamera::EstaCamaraBloqueada);
}

nlohmann::json TouchCamera::Fields() const {
    return {{"limitLeft", limitLeft},
            {"limitRight", limitRight},
            {"limitTop", limitTop},
            {"limitBottom", limitBottom},
            {"limitFront", limitFront},
            {"limitBack", limitBack},
            {"CamSpeed", CamSpeed},
            {"zoomSpeed", zoomSpeed},
            {"anteriorX", anteriorX},
            {"nuevaX", nuevaX},
            {"anteriorY", anteriorY},
            {"nuevaY", nuevaY},
            {"bloqueada", bloqueada},
            {"oldTouchPositions", nlohmann::json::array({PointOrNull(oldTouchPositions[0]),
                                                         PointOrNull(oldTouchPositions[1])})},
            {"oldTouchVector", ToJson(oldTouchVector)},
            {"oldTouchDistance", oldTouchDistance}};
}

void TouchCamera::BloquearCamaraPermanente() {
    bloqueada = true;
}

void TouchCamera::DesbloquearCamara() {
    bloqueada = false;
}

void TouchCamera::BloquearCamara() {
    bloqueada = true;
    Invoke(&TouchCamera::DesbloquearCamara, 0.5f);
}

bool TouchCamera::EstaCamaraBloqueada() {
    return bloqueada;
}

void TouchCamera::Update() {
    const Input& input = engine().input();
    // A finger on a button or panel is working the user interface, not the camera.
    if (bloqueada || input.touches_over_ui())
        return;
    const std::vector<Touch>& touches = input.touches();
    if (touches.empty()) {
        oldTouchPositions = {};
        if (input.wheel() != 0)
            WheelZoom(input.wheel());
    } else if (touches.size() == 1) {
        Pan(ScreenPoint(touches[0].position));
    } else {
        Zoom(ScreenPoint(touches[0].position), ScreenPoint(touches[1].position));
    }
}

void TouchCamera::Pan(Vec2 touch) {
    if (!oldTouchPositions[0] || oldTouchPositions[1]) {
        oldTouchPositions = {touch, std::nullopt};
        return;
    }
    nuevaX = touch.x;
    nuevaY = touch.y;
    Vec3 seat = SeatPosition();
    if (nuevaX > anteriorX && seat.z < limitRight)
        seat.z += CamSpeed;
    if (nuevaX < anteriorX && seat.z > limitLeft)
        seat.z -= CamSpeed;
    if (nuevaY > anteriorY && seat.y < limitTop)
        seat.y += CamSpeed;
    if (nuevaY < anteriorY && seat.y > limitBottom)
        seat.y -= CamSpeed;
    SetSeatPosition(seat);
    oldTouchPositions[0] = touch;
    anteriorX = nuevaX;
    anteriorY = nuevaY;
}

void TouchCamera::Zoom(Vec2 first, Vec2 second) {
    if (!oldTouchPositions[1]) {
        oldTouchPositions = {first, second};
        oldTouchVector = first - second;
        oldTouchDistance = glm::length(oldTouchVector);
        return;
    }
    const float distance = glm::distance(first, second);
    Vec3 seat = SeatPosition();
    // Pinching moves away; anything else, fingers held still included, moves closer. Once the
    // pinch meets the back limit the other branch takes over, so the camera rocks there.
    if (distance < oldTouchDistance && seat.x < limitBack)
        seat.x += zoomSpeed;
    else if (seat.x > limitFront)
        seat.x -= zoomSpeed;
    SetSeatPosition(seat);
    oldTouchPositions = {first, second};
    oldTouchVector = first - second;
    oldTouchDistance = distance;
}

// A mouse has no second finger; its wheel stands in for the pinch. It stops at the limits and,
// from a seat already beyond one, never jumps back to it.
void TouchCamera::WheelZoom(float notches) {
    Vec3 seat = SeatPosition();
    const float moved = seat.x - notches * kZoomStepsPerNotch * zoomSpeed;
    seat.x = std::clamp(moved, std::min(limitFront, seat.x), std::max(limitBack, seat.x));
    SetSeatPosition(seat);
}

Vec2 TouchCamera::ScreenPoint(Vec2 pixels) const {
    // Touches count pixels down from the top; the pan compares heights measured upwards.
    return {pixels.x, engine().screen_size().y - pixels.y};
}

// The limits are written for seat 1, on +x. Seat 2 faces it across the table, turned half
// a turn about the vertical, so there x and z are mirrored: the same gestures then move the
// camera the same way as seen from either seat, and never through the table.
Vec3 TouchCamera::SeatPosition() const {
    const Vec3 world = transform().position();
    const float side = world.x < 0 ? -1.0f : 1.0f;
    return {side * world.x, world.y, side * world.z};
}

void TouchCamera::SetSeatPosition(Vec3 seat) {
    const float side = transform().position().x < 0 ? -1.0f : 1.0f;
    transform().set_position({side * seat.x, seat.y, side * seat.z});
}

}  // namespace fd

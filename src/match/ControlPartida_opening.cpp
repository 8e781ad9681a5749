// The opening of a match: the camera's approach, the coin toss or the replay rule, the move to
// the seat and the start message.
#include "match/ControlPartida.h"
#include "match/match_screen_port.h"
#include "menu/settings_keys.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "texts/Diccionario.h"

namespace fd {

// Runs as a repeating call that cancels itself, either when there is no camera or on arrival, so
// the card selection is opened once.
void ControlPartida::GoToTable() {
    SceneObject* camera = scene().main_camera();
    if (!camera) {
        CancelInvoke(&ControlPartida::GoToTable);
        return;
    }
    Transform& t = camera->transform();
    const Vec3 p = t.position();
    // Tested before moving, so the camera may end up to one step past the stop: with stop 0 and
    // step 0.05, a camera at -0.02 moves to 0.03 and the next call ends the approach.
    if (p.z >= GoToTable_Stop) {
        if (CtrlUI)
            CtrlUI->IniciarSeleccionFichas(1);
        CancelInvoke(&ControlPartida::GoToTable);
        return;
    }
    t.set_position({p.x, p.y, p.z + GoToTable_Step});
    if (coin)
        t.LookAt(coin->transform().position());
}

// Expects degrees from 0 to 360: 180 reads "cruz", but the same pose given as -180 would read
// "cara". Exactly 170 and 190 are "cara".
std::string ControlPartida::LadoMoneda(float z_degrees) {
    return z_degrees > 170 && z_degrees < 190 ? "cruz" : "cara";
}

// The first step comes after 1 s, then one each 2 / 200 = 0.01 s with the default values.
void ControlPartida::UbicarCamara() {
    InvokeRepeating(&ControlPartida::UbicarJugador, 1.0f, GoToTable_Time / GoToTable_Steps);
    if (Settings().ReadInt(keys::kPlayers) == 2)
        Invoke(&ControlPartida::ShowPlayerTurn, 1.2f);
}

void ControlPartida::LanzarMoneda() {
    if (CtrlUI)
        CtrlUI->PlayMatchSound(MatchSound::Coin);
    if (!coin) {
        Log("ControlPartida: no coin to throw");
        return;
    }
    coin->SetActive(true);
    RandomSource& random = engine().random();
    if (auto* body = coin->GetComponent<RigidBody>()) {
        body->use_gravity = true;
        body->AddImpulse({0, 2, 0});
        // The three draws come from the seeded source in a fixed order, so reordering them changes
        // the toss a seed produces. A draw of 12345 becomes 1234.5 after scaling; the cap of 25 to
        // 49 is set before either spin is added.
        const int a = random.Range(-20000, 19999);
        const int b = random.Range(-20000, 19999);
        body->max_angular_velocity = static_cast<float>(random.Range(25, 49));
        body->AddAngularVelocityChange(Vec3(0, 0, -1) * (static_cast<float>(a) * 0.1f));
        body->AddAngularVelocityChange(Vec3(-1, 0, 0) * (static_cast<float>(b) * 0.1f));
    } else {
        Log("ControlPartida: the coin has no rigid body; it is read where it lies");
    }
    Invoke(&ControlPartida::FinalizarMoneda, 1.5f);
}

void ControlPartida::FinalizarMoneda() {
    // Without a coin the angle is 0, which reads as "cara".
    const float z = coin ? coin->transform().euler_angles().z : 0.0f;
    const bool won = LadoMoneda(z) == caraElegida;
    const int winner = won ? 1 : 2;
    // Must be stored before the camera move starts, because UbicarJugador reads the starter from
    // the settings rather than from turnoDe.
    Settings().WriteInt(keys::kWhoStarts, winner);
    MostrarMensaje(won ? Diccionario::CoinWin() : Diccionario::CoinLose());
    // This call changes turnoDe itself, so the winner is assigned after it; in the reverse order
    // the other side would be on turn.
    CambiarTurnoJugador();
    turnoDe = winner;
    InvokeRepeating(&ControlPartida::UbicarJugador, 1.0f, GoToTable_Time / GoToTable_Steps);
    if (Settings().ReadInt(keys::kPlayers) == 2)
        Invoke(&ControlPartida::ShowPlayerTurn, 1.5f);
}

void ControlPartida::UbicarJugador() {
    // Against the computer the camera takes seat one even when the computer starts.
    const bool seat_one =
        Settings().ReadInt(keys::kWhoStarts) == 1 || Settings().ReadInt(keys::kPlayers) == 1;
    SceneObject* seat = seat_one ? posicionJugador : posicionJugador2;
    SceneObject* camera = scene().main_camera();
    if (!seat || !camera) {
        Log("ControlPartida: no seat or camera to move");
        CancelInvoke(&ControlPartida::UbicarJugador);
        return;
    }
    Transform& t = camera->transform();
    const Vec3 to_seat = seat->transform().position() - t.position();
    const float step = GoToSpot_Speed * engine().clock().delta_time();
    const float distance = glm::length(to_seat);
    // Snapping to the seat within one step prevents overshooting and also avoids dividing by a
    // zero distance when the camera is already there.
    t.set_position(distance <= step ? seat->transform().position()
                                    : t.position() + to_seat / distance * step);
    if (SceneObject* target = scene().Find(seat_one ? "lookAt1" : "lookAt2")) {
        t.LookAt(target->transform().position());
    }
    // Cancelling here makes the arrival steps run once per move; the start message follows 1.5 s
    // later.
    if (glm::length(seat->transform().position() - t.position()) < 0.005f) {
        CancelInvoke(&ControlPartida::UbicarJugador);
        partidaIniciada = true;
        if (Settings().ReadInt(keys::kPlayers) == 1 && CtrlUI)
            CtrlUI->ChangeVisibilityPanelJuego();
        Invoke(&ControlPartida::MensajeInicio, 1.5f);
    }
}

void ControlPartida::ShowPlayerTurn() {
    // Flips the turn before the panel opens: a starter of 1 leaves turnoDe at 2 while the
    // hand-over is requested.
    turnoDe = turnoDe == 1 ? 2 : 1;
    if (CtrlUI)
        CtrlUI->ChangeVisibilityPanelChangePlayer();
}

void ControlPartida::MensajeInicio() {
    MostrarMensaje(Diccionario::GameStart());
    // Only single-player matches reach this with the coin's winner unflipped, since ShowPlayerTurn
    // is scheduled just for two players.
    if (turnoDe == 2 && Settings().ReadInt(keys::kPlayers) == 1)
        Invoke(&ControlPartida::IniciarTurnoCPU, 2.0f);
}

}  // namespace fd

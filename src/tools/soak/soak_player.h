#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/ui/ui_event_system.h"

namespace fd {

class Button;
class Engine;
class SceneObject;

/// What a soak run has done so far.
struct SoakTally {
    int matches = 0;
    int one_player = 0;
    int two_player = 0;
    int right_names = 0;
    int wrong_names = 0;
    int replays = 0;
    int menu_trips = 0;
    int chests = 0;
    int spins = 0;
    int coin_videos = 0;
    int doubles = 0;
    int questions = 0;
    long taps = 0;
};

/// Plays the real scenes as a player who taps at random whatever the screen offers, through the
/// same hit-testing as a finger, and checks every step: coins change only by what the game pays
/// for that step, the count of finished matches grows by one per result, no error in the log.
class SoakPlayer {
  public:
    /// Plays on `engine`, whose scenes are registered, from the menu; every draw from `seed`.
    SoakPlayer(Engine& engine, std::uint64_t seed);
    ~SoakPlayer();
    SoakPlayer(const SoakPlayer&) = delete;
    SoakPlayer& operator=(const SoakPlayer&) = delete;

    /// Plays until one more match shows its result; false when a check failed (see `fault`)
    /// or no match ended within an hour of game time.
    bool PlayMatch();
    /// What went wrong, empty while nothing has.
    const std::string& fault() const { return fault_; }
    const SoakTally& tally() const { return tally_; }

  private:
    struct Candidate {
        SceneObject* object = nullptr;
        Vec2 point;  // screen pixels from the top left
        double weight = 1;
    };
    // The button a tap landed on, by name and the name of its panel; empty when none.
    struct Tapped {
        std::string name;
        std::string panel;
    };
    // What a step is checked against.
    struct Before {
        int coins = 0;
        int games = 0;
        std::string scene;
        bool spinning = false;
    };

    bool Step();
    std::vector<Candidate> Candidates();
    double Weight(const SceneObject& object) const;
    std::string RightCard() const;
    Tapped Tap(const Candidate& chosen);
    void Pause();
    Before Observe();
    bool Check(const Tapped& tapped, const Before& before);
    bool CheckMatchEnd(int coin_change);
    bool CheckCoins(const std::string& name, int coin_change);
    void Count(const Tapped& tapped, const Before& before);
    bool Fail(const std::string& what);

    Engine& engine_;
    std::mt19937_64 random_;
    UiEventSystem ui_;
    SoakTally tally_;
    std::string fault_;
    std::vector<std::string> errors_;
    bool match_ended_ = false;
    std::string right_card_;
};

}  // namespace fd

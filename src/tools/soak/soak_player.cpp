/*
 * Plays the game by weighted random taps and checks the coins and the count of finished games
 * after each one. PlayMatch repeats Step until a match ends; Step lists the tappable buttons,
 * records the state, taps one, lets time pass and hands the difference to Check. Log lines that
 * look like errors arrive through a sink that the constructor sets and the destructor removes. The
 * first broken rule is described in fault_ and travels back up as false. Player and engine draw
 * from generators seeded alike, so a seed is meant to repeat its run.
 */
#include "tools/soak/soak_player.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "match/ControlPartida.h"
#include "match_screen/ControlInterfaz.h"
#include "menu/giftsController.h"
#include "platform/device_services.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/text_label.h"

namespace fd {
namespace {

// Game time moves 0.05 s a frame, whatever the real speed of the machine.
constexpr float kFrame = 1.0f / 20;
constexpr double kLongestMatch = 3600;  // seconds of game time
// Both bounds are themselves allowed prizes; CheckCoins holds the chest to them.
constexpr int kChestLeast = 20;
constexpr int kChestMost = 35;

// What a player taps more or less often, by the button's name; anything else weighs 1. The host's
// "hide" would leave the game, so it is never tapped.
const std::map<std::string, double>& NameWeights() {
    // Weights count only relative to the other buttons on screen: with just start (5) and back
    // (0.4) showing, start is picked 5 times in 5.4, about 93%.
    static const std::map<std::string, double> weights = {
        {"hide", 0},        {"service", 0.1},  {"moreGames", 0.1}, {"leave", 0.3},
        {"newQuestion", 4}, {"resolver", 0.8}, {"ok", 4},          {"confirm", 3},
        {"start", 5},       {"onePlayer", 3},  {"twoPlayer", 1},   {"close", 1.5},
        {"cancel", 0.4},    {"back", 0.4},     {"repeat", 2},      {"exit", 1},
        {"cara", 2},        {"cruz", 2},       {"icon", 1},        {"buttonLanguage", 0.3},
    };
    return weights;
}

// An empty text is not a number, nor is one with a sign. The lambda takes unsigned char because
// isdigit is undefined for negative values.
bool IsNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Gives null when the scene, the object or the component is absent, so callers need one test.
// Results are looked up afresh at each use, because a tap may have loaded another scene.
template <typename T>
T* Find(Engine& engine, const std::string& path) {
    Scene* scene = engine.active_scene();
    SceneObject* object = scene ? scene->FindPath(path) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

// The coins a prize text such as "x27!" promises; 0 for any other text.
int PrizeCoins(const std::string& text) {
    // Three characters is the shortest valid form, as in "x5!". For "x27!" the size is 4, so the
    // two characters after the x, "27", are taken below.
    if (text.size() < 3 || text.front() != 'x' || text.back() != '!')
        return 0;
    const std::string digits = text.substr(1, text.size() - 2);
    // The digits are checked first because stoi throws on text that does not start with a number.
    return IsNumber(digits) ? std::stoi(digits) : 0;
}

// The log lines that mean something is broken, rather than a refusal the game expects.
bool IsErrorLine(const std::string& line) {
    static const std::array<const char*, 6> kMarks = {"missing",   "error",  "failed",
                                                      "not found", "cannot", "exception"};
    // A case-sensitive search anywhere in the line. A new log message for an expected refusal has
    // to avoid these words, or the soak run stops on it.
    return std::any_of(kMarks.begin(), kMarks.end(),
                       [&](const char* mark) { return line.find(mark) != std::string::npos; });
}

}  // namespace

SoakPlayer::SoakPlayer(Engine& engine, std::uint64_t seed) : engine_(engine), random_(seed) {
    engine_.random().Seed(seed);
    // The sink captures this and only collects lines; Step looks at them after the pause, so an
    // error never interrupts the frame that logged it.
    SetLogSink([this](const std::string& line) {
        if (IsErrorLine(line))
            errors_.push_back(line);
    });
}

SoakPlayer::~SoakPlayer() {
    // The sink points into this object, so it must be removed before errors_ is destroyed.
    SetLogSink(nullptr);
}

// Picks up wherever the last match left the game, so one call may cover menu trips, purchases and
// abandoned games before a match ends.
bool SoakPlayer::PlayMatch() {
    match_ended_ = false;
    const double start = engine_.clock().time();
    while (!match_ended_) {
        if (!Step())
            return false;
        // Measured on the game's clock, so a slow machine cannot cause this fault. At 0.05 s a
        // frame the limit is 72,000 frames.
        if (engine_.clock().time() - start > kLongestMatch)
            return Fail("no match ended within an hour of game time");
    }
    return true;
}

bool SoakPlayer::Step() {
    // Must come before the tap: it also refreshes right_card_, which Tap relies on when it weighs
    // the button that was really pressed.
    const std::vector<Candidate> candidates = Candidates();
    const Before before = Observe();
    Tapped tapped;
    // With nothing to tap, as may happen in the middle of a transition, the step only lets time
    // pass.
    if (!candidates.empty()) {
        std::vector<double> weights;
        for (const Candidate& c : candidates)
            weights.push_back(c.weight);
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        tapped = Tap(candidates[pick(random_)]);
    }
    // Frames run before the checks, so a payout or an error that follows the tap a little later is
    // still charged to it.
    Pause();
    if (!errors_.empty())
        return Fail("the log reports an error: " + errors_.front());
    if (engine_.quit_requested())
        return Fail("the game quit");
    // When nothing was tapped the name is empty, and a change in coins without a finished match is
    // then a fault.
    return Check(tapped, before);
}

std::vector<SoakPlayer::Candidate> SoakPlayer::Candidates() {
    std::vector<Candidate> found;
    Scene* scene = engine_.active_scene();
    if (!scene)
        return found;
    const Vec2 screen = engine_.screen_size();
    // Set before the loop because Weight compares each card's name with it.
    right_card_ = RightCard();
    for (const UiNode& node : CanvasLayout::Build(*scene, screen)) {
        auto* button = node.object->GetComponent<Button>();
        if (!button || !button->interactable || !node.interactable)
            continue;
        const double weight = Weight(*node.object);
        if (weight <= 0)
            continue;
        // Flipped from y up to y down, the form in which touches are given.
        const Vec2 up = CanvasLayout::ToScreen(node, node.size * 0.5f);
        found.push_back({node.object, {up.x, screen.y - up.y}, weight});
    }
    return found;
}

double SoakPlayer::Weight(const SceneObject& object) const {
    const std::string& name = object.name();
    // With 21 cards, the right one weighs 8 against 20 times 0.4, also 8. When no side is naming,
    // right_card_ is empty and each card weighs 0.4.
    if (IsNumber(name))  // a card: when naming one, the right one comes up about half the time
        return name == right_card_ ? 8 : 0.4;
    const auto& weights = NameWeights();
    const auto it = weights.find(name);
    return it == weights.end() ? 1 : it->second;
}

// The card that names the opponent's character while a side is naming one; empty otherwise.
std::string SoakPlayer::RightCard() const {
    auto* screen = Find<ControlInterfaz>(engine_, "UIController");
    auto* match = Find<ControlPartida>(engine_, "GameController");
    if (!screen || !match || !screen->Fields().value("resolviendo", false))
        return {};
    // Built as text because cards are buttons named by their number: on turn 1 with player2CharId
    // 7, the card to press is "7".
    return std::to_string(match->turnoDe == 1 ? match->player2CharId : match->player1CharId);
}

// A finger's tap at the button's centre. What takes it is whatever lies on top there, as on a
// phone: a panel may cover the button. Returns the button that took it, if any.
SoakPlayer::Tapped SoakPlayer::Tap(const Candidate& chosen) {
    ui_.Press(engine_, 0, chosen.point);
    SceneObject* taken = nullptr;
    // Finds who reacted by the pressed flag instead of assuming that the chosen button did.
    for (SceneObject* object : engine_.active_scene()->AllObjects()) {
        if (auto* button = object->GetComponent<Button>(); button && button->pressed)
            taken = object;
    }
    // Weighed again because the button on top may be another than the one chosen, including one
    // with weight 0.
    if (!taken || Weight(*taken) <= 0) {
        ui_.CancelAll(engine_);  // the finger slides off: never the host's "hide"
        return {};
    }
    // Names now: the tap may load another scene, and the button goes with the old one.
    const SceneObject* parent = taken->parent();
    // The panel is the name of the grandparent, so a button directly under a root gets an empty
    // one.
    Tapped tapped{taken->name(), parent && parent->parent() ? parent->parent()->name() : ""};
    // Lifted before the next frame, so nothing drawn in between can take the release.
    ui_.Release(engine_, 0, chosen.point);
    engine_.Frame(kFrame);
    ++tally_.taps;
    return tapped;
}

// A player's pause between taps; the device's clock runs on faster, so that the chest falls
// due every few dozen taps.
void SoakPlayer::Pause() {
    // A pause lasts 1 to 24 frames, that is 0.05 to 1.2 s of game time.
    std::uniform_int_distribution<int> frames(1, 24);
    engine_.RunFrames(frames(random_), kFrame);
    if (auto* device = dynamic_cast<HeadlessDevice*>(&engine_.device())) {
        // Adds 15 minutes on average, so 20 taps move the device's clock about five hours. On a
        // device of another kind the clock is left alone.
        std::uniform_int_distribution<int> minutes(0, 30);
        device->SetNow(device->UtcNow() + std::chrono::minutes(minutes(random_)));
    }
}

SoakPlayer::Before SoakPlayer::Observe() {
    Before before;
    before.coins = Settings().ReadInt("COINS");
    before.games = Settings().ReadInt("GAMES_DONE");
    before.scene = engine_.active_scene_name();
    // Read before the tap because Check and Count treat a tap on the roulette as a spin only if it
    // was already running.
    if (auto* gifts = Find<giftsController>(engine_, "Canvas/panelGifts"))
        before.spinning = gifts->Fields().value("rouletteRunning", false);
    return before;
}

bool SoakPlayer::Check(const Tapped& tapped, const Before& before) {
    const int coin_change = Settings().ReadInt("COINS") - before.coins;
    const int games = Settings().ReadInt("GAMES_DONE");
    const std::string& name = tapped.name;
    // Counted before any rule can fail, so the tally includes the tap that broke one.
    Count(tapped, before);
    // A rise by one ends a match only from 0 upwards. A step from -1 to 0 is left to the spin rule
    // below, which expects exactly 0.
    if (games == before.games + 1 && before.games >= 0)
        return CheckMatchEnd(coin_change);
    if (name == "roulette" && before.spinning) {
        auto* gifts = Find<giftsController>(engine_, "Canvas/panelGifts");
        // A missing panel or label promises 0, so any payment then fails.
        const int prize =
            gifts && gifts->lootDetailDesc ? PrizeCoins(gifts->lootDetailDesc->text) : 0;
        if (games != 0)
            return Fail("a spin left GAMES_DONE at " + std::to_string(games));
        if (coin_change != prize)
            return Fail("a spin promised " + std::to_string(prize) + " coins and paid " +
                        std::to_string(coin_change));
        return true;
    }
    // Only a finished match or a spin may move this count.
    if (games != before.games)
        return Fail("GAMES_DONE went from " + std::to_string(before.games) + " to " +
                    std::to_string(games) + " after a tap on " + name);
    return CheckCoins(name, coin_change);
}

bool SoakPlayer::CheckMatchEnd(int coin_change) {
    // Set before the checks, since the match is over even if its result breaks a rule.
    match_ended_ = true;
    ++tally_.matches;
    const int players = Settings().ReadInt("PLAYERS");
    (players == 1 ? tally_.one_player : tally_.two_player) += 1;
    auto* match = Find<ControlPartida>(engine_, "GameController");
    // A wrong name is a normal result: it is tallied, not treated as a fault.
    const bool right = match && Settings().ReadInt("WHOSTARTS") == match->turnoDe;
    (right ? tally_.right_names : tally_.wrong_names) += 1;
    auto* screen = Find<ControlInterfaz>(engine_, "UIController");
    // The -1 stands for a missing screen or field. It is neither 2 nor 4, so a one-player result
    // without a readable reward fails.
    const int reward = screen ? screen->Fields().value("coinsOnHold", -1) : -1;
    // A two-player match must pay nothing. A one-player match holding 4 coins must raise the
    // balance by exactly 4.
    const int expected = players == 1 ? reward : 0;
    if (players == 1 && reward != 2 && reward != 4)
        return Fail("a one-player result holds " + std::to_string(reward) + " coins");
    if (coin_change != expected)
        return Fail("a result paid " + std::to_string(coin_change) + " coins instead of " +
                    std::to_string(expected));
    return true;
}

// A list of the permitted changes: each rule that matches returns, and whatever is left over is a
// fault.
bool SoakPlayer::CheckCoins(const std::string& name, int coin_change) {
    if (coin_change == 0)
        return true;
    if (name == "watch" && coin_change == 2)
        return true;
    if (name == "panelDouble") {
        auto* screen = Find<ControlInterfaz>(engine_, "UIController");
        // Doubling pays the held reward once more: with 4 on hold the change must be 4.
        if (screen && coin_change == screen->Fields().value("coinsOnHold", -1))
            return true;
    }
    if (name == "chest") {
        auto* gifts = Find<giftsController>(engine_, "Canvas/panelGifts");
        const int prize =
            gifts && gifts->lootDetailDesc ? PrizeCoins(gifts->lootDetailDesc->text) : 0;
        // The payment must match the promise and also lie in range: "x27!" with 27 coins passes,
        // while "x40!" fails even if 40 were paid.
        if (coin_change == prize && prize >= kChestLeast && prize <= kChestMost)
            return true;
    }
    if (name == "buy" && (coin_change == -20 || coin_change == -100))
        return true;
    return Fail("coins changed by " + std::to_string(coin_change) + " after a tap on " + name);
}

void SoakPlayer::Count(const Tapped& tapped, const Before& before) {
    const std::string& name = tapped.name;
    if (before.scene == "room1" && engine_.active_scene_name() == "menu")
        ++tally_.menu_trips;
    const std::pair<const char*, int*> counted[] = {{"repeat", &tally_.replays},
                                                    {"chest", &tally_.chests},
                                                    {"watch", &tally_.coin_videos},
                                                    {"panelDouble", &tally_.doubles}};
    // The comparison adds 1 for the matching name and 0 for the rest.
    for (auto [counted_name, count] : counted)
        *count += name == counted_name;
    tally_.spins += name == "roulette" && before.spinning;
    // Other panels may have a confirm button too, so the panel's name decides.
    tally_.questions += name == "confirm" && tapped.panel == "panelConfirm";
}

// Returns false so that callers can fail in one statement. The scene, game time and tap count
// locate the fault when the same seed is run again.
bool SoakPlayer::Fail(const std::string& what) {
    fault_ = what + " (scene " + engine_.active_scene_name() + ", game time " +
             std::to_string(engine_.clock().time()) + " s, tap " + std::to_string(tally_.taps) +
             ")";
    return false;
}

}  // namespace fd

#include <algorithm>
#include <cstdio>

#include "menu/date_time.h"
#include "menu/giftsController.h"
#include "menu/options.h"
#include "menu/settings_keys.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

using std::chrono::seconds;

constexpr float kCountdownStep = 0.5f;

// "H:MM:SS": whole hours without a leading zero, minutes and seconds in two digits.
std::string CountdownText(seconds left) {
    const long long total = left.count();
    const long long hours = total / 3600;
    const long long minutes = total / 60 - 60 * hours;
    const long long secs = total - 3600 * hours - 60 * minutes;
    char text[64];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, secs);
    return text;
}

}  // namespace

void giftsController::WriteChestTimeIfAbsent() {
    if (!Settings().Contains(keys::kNextChest))
        Settings().WriteString(keys::kNextChest, FormatUtc(engine().device().UtcNow()));
}

// Time left until the chest; none when the store cannot hold a readable moment.
std::optional<seconds> giftsController::ChestWait() {
    const UtcTime now = engine().device().UtcNow();
    const std::string stored = Settings().ReadString(keys::kNextChest);
    if (const auto moment = ParseUtc(stored))
        return BoundedWait(*moment - now, now);
    // An unreadable moment would lock the chest for good: it becomes now, so the chest opens
    // once and the usual wait follows.
    Log("giftsController: NEXT_CHEST \"" + stored + "\" is not a date-time; the chest is due now");
    Settings().WriteString(keys::kNextChest, FormatUtc(now));
    if (ParseUtc(Settings().ReadString(keys::kNextChest)))
        return seconds{0};
    Log("giftsController: NEXT_CHEST cannot be stored; the chest stays closed");
    return std::nullopt;
}

// No wait is longer than one period: a later moment (a clock turned back, a foreign file) comes
// back to now plus one period, so the chest is never locked for years.
seconds giftsController::BoundedWait(seconds wait, UtcTime now) {
    const seconds period = std::chrono::hours{std::max(0, hoursBetweenChest)};
    if (wait <= period)
        return wait;
    Log("giftsController: NEXT_CHEST is more than one period away; it is now plus one period");
    Settings().WriteString(keys::kNextChest, FormatUtc(now + period));
    return period;
}

void giftsController::CheckChest() {
    const auto wait = ChestWait();
    allowChest = wait && *wait <= seconds{0};
    RefreshChestStatus();
}

void giftsController::RefreshChestStatus() {
    if (!Missing(chestCountdown, "chestCountdown"))
        chestCountdown->object().SetActive(!allowChest);
    if (!Missing(chest, "chest"))
        chest->interactable = allowChest;
    if (!Missing(chestRadial, "chestRadial"))
        chestRadial->object().SetActive(allowChest);
}

Routine giftsController::RefreshChestTime(int shown) {
    for (;;) {
        co_await WaitSeconds{kCountdownStep};
        if (!Current(shown))
            co_return;
        if (allowChest)
            continue;
        const auto wait = ChestWait();
        if (!wait)
            continue;
        if (*wait <= seconds{0}) {
            allowChest = true;
            RefreshChestStatus();
        } else if (!Missing(chestCountdown, "chestCountdown")) {
            chestCountdown->text = Diccionario::nextChest(CountdownText(*wait));
        }
    }
}

void giftsController::LootChest() {
    const auto wait = ChestWait();
    if (!wait || *wait > seconds{0}) {
        Log("giftsController: the chest is not due yet");
        CheckChest();
        return;
    }
    const UtcTime next = engine().device().UtcNow() + std::chrono::hours{hoursBetweenChest};
    Settings().WriteString(keys::kNextChest, FormatUtc(next));
    // Pay only once the next moment reads back, or every tap would pay again.
    if (ParseUtc(Settings().ReadString(keys::kNextChest)) != next) {
        Log("giftsController: the next chest time cannot be stored; nothing paid");
        CheckChest();
        return;
    }
    allowChest = false;
    CheckChest();
    options::PlayClip(scene(), soundChestOpen);
    const int prize = engine().random().Range(20, 35);
    AddCoins(prize);
    ShowPrize(ChestLoot, "x" + std::to_string(prize) + "!");
}

void giftsController::resetChest() {
    Settings().WriteString(keys::kNextChest, FormatUtc(engine().device().UtcNow()));
    CheckChest();
}

}  // namespace fd

// The rating prompt, asked from a day after the first run until the player rates.
#include "menu/date_time.h"
#include "menu/menuControl.h"
#include "menu/settings_keys.h"
#include "menu/wired_objects.h"
#include "platform/device_services.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/settings_store.h"
#include "platform/ui/text_label.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

TextLabel* QuestionLabel(SceneObject* panelRating) {
    SceneObject* inner = ChildOf(panelRating, "Panel", "panelRating");
    SceneObject* text = inner ? ChildOf(inner, "text", "panelRating/Panel") : nullptr;
    return text ? text->GetComponent<TextLabel>() : nullptr;
}

}  // namespace

void menuControl::RateDelayed() {
    SettingsStore& store = Settings();
    DeviceServices& device = engine().device();
    const auto days = DaysSince(store.ReadString(keys::kInstallDate), device.UtcNow());
    if (store.Contains(keys::kRateScore))
        return;
    // An install date that does not read back gives no day count: wait rather than ask early.
    if (!days || *days < 1.0)
        return;
    if (!device.NetworkReachable())
        return;
    if (TextLabel* question = QuestionLabel(panelRating))
        question->text = Diccionario::RatingText();
    SetShown(panelLanguages, false, "panelLanguages");
    SetShown(panelConfirmExit, false, "panelConfirmExit");
    SetShown(panelRating, true, "panelRating");
}

void menuControl::RateConfirm(int rating) {
    Settings().WriteInt(keys::kRateScore, rating);
    SetShown(panelRating, false, "panelRating");
    if (rating == 5)
        engine().device().OpenUrl("market://details?id=" + packageId);
}

}  // namespace fd

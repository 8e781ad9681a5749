/*
 * Fills the settings store with first-run defaults and derives the starting language from the
 * device's language tag. Values already stored survive a later start, except the two keys that are
 * reset on every call.
 */
#include "menu/stored_settings.h"

#include <algorithm>
#include <cctype>

#include "menu/date_time.h"
#include "menu/settings_keys.h"
#include "platform/settings_store.h"

namespace fd {
namespace {

void WriteIntIfAbsent(const std::string& key, int value) {
    if (!Settings().Contains(key))
        Settings().WriteInt(key, value);
}

std::string LanguagePart(std::string tag) {
    // "es_ES", "pt-BR", "ca" → the part before the region, lower-cased.
    tag = tag.substr(0, tag.find_first_of("_-."));
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(tag.begin(), tag.end(), tag.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tag;
}

}  // namespace

std::string LanguageCodeFor(const std::optional<std::string>& system_language) {
    if (!system_language)
        return "EN";
    const std::string language = LanguagePart(*system_language);
    // Catalan has no code of its own here and shares the Spanish one.
    if (language == "es" || language == "ca")
        return "ES";
    if (language == "fr")
        return "FR";
    if (language == "de")
        return "DE";
    if (language == "it")
        return "IT";
    if (language == "pt")
        return "PT";
    return "EN";
}

bool InitialiseStoredSettings(DeviceServices& device) {
    SettingsStore& store = Settings();
    store.WriteInt(keys::kRewardStatus, 0);
    WriteIntIfAbsent(keys::kCoins, 0);
    WriteIntIfAbsent(keys::kP1Color, 0);
    WriteIntIfAbsent(keys::kP2Color, 1);
    WriteIntIfAbsent(keys::kBoard, 0);
    WriteIntIfAbsent(keys::BoardOwned(0), 1);
    // Colours 0 and 1 start out owned because they are the two sides' default picks above; 2 to 13
    // start locked.
    for (int n = 0; n < keys::kColorCount; ++n)
        WriteIntIfAbsent(keys::ColorOwned(n), n < 2 ? 1 : 0);
    // Read before the date is written below; afterwards the key would exist and a first run would
    // look like a later one.
    const bool schedule_rating = store.Contains(keys::kInstallDate);
    if (!schedule_rating)
        store.WriteString(keys::kInstallDate, FormatUtc(device.UtcNow()));
    if (!store.Contains(keys::kLanguage)) {
        store.WriteString(keys::kLanguage, LanguageCodeFor(device.SystemLanguage()));
    }
    WriteIntIfAbsent(keys::kMusic, 1);
    WriteIntIfAbsent(keys::kSfx, 1);
    store.WriteInt(keys::kWhoStarts, 0);
    return schedule_rating;
}

}  // namespace fd

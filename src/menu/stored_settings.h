#pragma once

#include <optional>
#include <string>

#include "platform/device_services.h"

namespace fd {

/// The stored language code for a device's system language ("es", "ca" → "ES", "fr" → "FR",
/// ...); any other language, or none known, gives "EN".
std::string LanguageCodeFor(const std::optional<std::string>& system_language);

/// The first steps of every menu start: first-run defaults written where absent,
/// "REWARD_STATUS" and "WHOSTARTS" reset to 0, the install date or the language set on the
/// first run. Returns true when the rating check should be scheduled (not the first run).
bool InitialiseStoredSettings(DeviceServices& device);

}  // namespace fd

// The driver's commands for the conditions a player cannot script: what the device reports
// (system language, network, UTC clock) and how the desktop host answers videos.
#include <memory>
#include <stdexcept>

#include "content/host/desktop_host.h"
#include "menu/date_time.h"
#include "platform/device_services.h"
#include "platform/host_bridge.h"
#include "platform/local_host.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "tools/driver/driver.h"
#include "tools/driver/driver_arguments.h"

namespace fd {
namespace {

// Carries the reason a command was refused: a word outside the accepted set, a value out of range,
// or a device or host of the wrong kind.
struct ConditionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Matches the two words exactly. Anything else, such as "ON" or "1", throws instead of counting as
// off, so a misspelt script cannot quietly switch a condition the wrong way.
bool OnOff(const std::string& word) {
    if (word == "on")
        return true;
    if (word == "off")
        return false;
    throw ConditionError("expected on or off, got " + word);
}

// The cast gives null both when no host is connected and when the host is of another kind, so one
// test covers both cases and callers get a reference that needs no check.
LocalHost& Host() {
    auto* host = dynamic_cast<LocalHost*>(Bridge().host());
    if (!host)
        throw ConditionError("the bridge is not connected to the desktop host");
    return *host;
}

LocalHost::Outcome OutcomeNamed(const std::string& word) {
    if (word == "grant")
        return LocalHost::Outcome::Grant;
    if (word == "fail")
        return LocalHost::Outcome::Fail;
    if (word == "cancel")
        return LocalHost::Outcome::Cancel;
    throw ConditionError("a video ends with grant, fail or cancel, not " + word);
}

// One argument, quoted or not, or the rest of the line when it has blanks.
std::string WholeArgument(const std::vector<std::string>& words, const std::string& raw) {
    return words.size() == 1 ? words.front() : raw;
}

}  // namespace

// The settable language, network flag and clock belong to the headless device alone, so the
// commands below come through this cast and throw on a device of another kind.
HeadlessDevice& Driver::Device() const {
    auto* device = dynamic_cast<HeadlessDevice*>(&engine_.device());
    if (!device)
        throw ConditionError("the engine runs on a real device");
    return *device;
}

void Driver::DefineDeviceCommands() {
    Define("system-language", "system-language CODE|none: the language the device reports",
           [this](const Args& a) {
               // The explicit optional gives both branches of the conditional one type. The word
               // none clears the language, while the answer still echoes it as the text "none".
               Device().language =
                   a.at(0) == "none" ? std::nullopt : std::optional<std::string>(a.at(0));
               return nlohmann::json(a.at(0));
           });
    // The assignment yields the stored value, so the answer is the flag the device now holds.
    Define("network", "network on|off: whether the device reports a network",
           [this](const Args& a) { return nlohmann::json(Device().reachable = OnOff(a.at(0))); });
    Define("clock",
           "clock [YYYY-MM-DD HH:MM:SS]: set the device's UTC time (it moves with real time); "
           "print it",
           [this](const Args& a) {
               // Without words the command only prints. With words the text is parsed before the
               // clock is touched, so a bad date throws and leaves the time as it was.
               if (!a.words.empty()) {
                   const std::string text = WholeArgument(a.words, a.raw);
                   const auto time = ParseUtc(text);
                   if (!time)
                       throw ConditionError("not a UTC date-time: " + text);
                   Device().SetNow(*time);
               }
               // Read back from the device, not echoed from the argument, so setting the clock and
               // asking for it answer in the same form.
               return nlohmann::json(FormatUtc(Device().UtcNow()));
           });
    Define("fresh-install",
           "fresh-install: forget every stored setting, as on a new device (in memory only)",
           [](const Args&) {
               // A new store takes the place of the current one instead of keys being erased one
               // by one, so settings opened from a data directory are no longer the ones in use
               // afterwards.
               InstallSettings(std::make_unique<MemorySettingsStore>());
               return nlohmann::json(nullptr);
           });
    Define("opened", "opened: every address the device was asked to open",
           [this](const Args&) { return nlohmann::json(Device().opened_urls); });
}

// These bodies look the host up through Host() when a command runs, not when it is defined, so the
// commands can be defined before a host is connected.
void Driver::DefineHostCommands() {
    Define("next-video", "next-video grant|fail|cancel: how the host ends the next video",
           [](const Args& a) {
               // An unknown word throws while the argument is being worked out, so the outcome set
               // earlier stays in force.
               Host().set_next_outcome(OutcomeNamed(a.at(0)));
               return nlohmann::json(a.at(0));
           });
    Define("videos", "videos on|off: whether the host has rewarded videos at all",
           [](const Args& a) {
               const bool on = OnOff(a.at(0));
               Host().set_videos_available(on);
               return nlohmann::json(on);
           });
    Define("video-stand-in",
           "video-stand-in on|off [SECONDS]: videos play in the desktop's visible stand-in "
           "(on) or are granted at once (off)",
           [this](const Args& a) {
               const bool on = OnOff(a.at(0));
               // The length is optional: "on" alone gives 5 seconds, "on 12" gives 12.
               const float seconds = a.words.size() > 1
                                         ? static_cast<float>(driver_arguments::Number(a.at(1)))
                                         : 5.0f;
               // Written as a negated range so that a NaN, which fails every comparison, is
               // refused too. Both ends are excluded: 0 and 3600 throw.
               if (!(seconds > 0 && seconds < 3600))
                   throw ConditionError("a video lasts more than 0 and less than 3600 seconds");
               content::UseVideoStandIn(engine_, Host(), on, seconds);
               return nlohmann::json(on);
           });
    Define("host-report", "host-report KIND: the host reports a reward earned for KIND (any text)",
           [](const Args& a) {
               // Goes to the bridge without calling Host(), so neither the desktop host nor a
               // played video is needed. The kind is passed on as typed, blanks included.
               const std::string kind = WholeArgument(a.words, a.raw);
               Bridge().ReportRewardEarned(kind);
               return nlohmann::json(kind);
           });
    Define("host-requests", "host-requests: everything asked of the host so far",
           [](const Args&) { return nlohmann::json(Host().requests()); });
}

}  // namespace fd

/*
 * Answers the game's questions about language, network, time and web addresses from SDL and the
 * system. OpenUrl is the one way in for addresses: it checks the characters, then sends store
 * addresses to OpenStore and web addresses to the opener, and turns down other schemes. Both paths
 * end in the same opener, which a caller can replace through the constructor.
 */
#include "platform/device/sdl_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/device/language_code.h"
#include "platform/device/network_check.h"
#include "platform/log.h"

namespace fd {
namespace {

bool OpenWithSdl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    // Only the text is lowered, so the prefix must be given in lower case. The size test comes
    // first because std::equal reads as many characters of the text as the prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == (t >= 'A' && t <= 'Z' ? static_cast<char>(t - 'A' + 'a') : t);
           });
}

// Addresses are handed to another program: anything but visible ASCII (spaces, control
// characters, raw non-ASCII bytes) must already be percent-encoded.
bool IsPlainAddress(const std::string& url) {
    return !url.empty() &&
           std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// A package identifier: letters, digits, dots and underscores, so that nothing can be added to
// the query of the page it is appended to.
bool IsPackageId(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_';
    });
}

constexpr std::string_view kStoreScheme = "market://";
constexpr std::string_view kStoreDetails = "details?id=";

}  // namespace

SdlDevice::SdlDevice(WebOpener open_web, std::string store_page)
    : open_web_(open_web ? std::move(open_web) : WebOpener(OpenWithSdl)),
      store_page_(std::move(store_page)) {}

std::string SdlDevice::DefaultStorePage() {
#ifdef __EMSCRIPTEN__
    return "https://play.google.com/store/apps/";
#else
    return {};
#endif
}

std::optional<std::string> SdlDevice::SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales)
        return std::nullopt;
    std::optional<std::string> code;
    // Only the first entry, the most preferred locale, is looked at; if its language does not fit,
    // the result is none.
    if (locales[0].language)
        code = LanguageCode(locales[0].language);
    // The list belongs to the caller and is freed in one call; code holds its own copy of the text
    // by now.
    SDL_free(locales);
    return code;
}

bool SdlDevice::NetworkReachable() {
    if (forced_network_)
        return *forced_network_;
    if (const std::optional<bool> forced = NetworkOverride(std::getenv("FACEDOWN_NETWORK")))
        return *forced;
    return MachineNetworkReachable();
}

bool SdlDevice::OpenUrl(const std::string& url) {
    // Checked before the address is logged, so a refused one never puts its control characters
    // into the log.
    if (!IsPlainAddress(url)) {
        Log("device: refusing an address with spaces or control characters");
        return false;
    }
    Log("device: open " + url);
    if (StartsWithNoCase(url, kStoreScheme))
        return OpenStore(url);
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) {
        Log("device: no handler for " + url);
        return false;
    }
    if (!open_web_(url)) {
        Log("device: could not open " + url);
        return false;
    }
    return true;
}

bool SdlDevice::OpenStore(const std::string& url) {
    // OpenUrl has already matched the scheme, so these first nine characters are present, in
    // whatever case.
    const std::string_view rest = std::string_view(url).substr(kStoreScheme.size());
    // The prefix test guards the substr after it. With "details?id=a.b" the identifier checked is
    // "a.b"; a further "&x=1" would fail on "&" and "=".
    if (store_page_.empty() || !rest.starts_with(kStoreDetails) ||
        !IsPackageId(rest.substr(kStoreDetails.size()))) {
        Log("device: no store app on this device for " + url);
        return false;
    }
    // The rest is added as it stands, so the store page must end where "details" can follow, as
    // with a slash.
    const std::string page = store_page_ + std::string(rest);
    if (!open_web_(page)) {
        Log("device: could not open " + page);
        return false;
    }
    return true;
}

UtcTime SdlDevice::UtcNow() {
    // Drops the fraction of a second by rounding down.
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

}  // namespace fd

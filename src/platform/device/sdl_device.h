#pragma once

#include <functional>
#include <string>

#include "platform/device_services.h"

namespace fd {

/// The desktop device: the language from the system locale, reachability from the machine's
/// routes, web pages through the desktop's browser and the time from the system clock.
class SdlDevice : public DeviceServices {
  public:
    /// Opens a web address; returns whether it could.
    using WebOpener = std::function<bool(const std::string& url)>;

    /// `open_web` opens http(s) addresses; by default SDL_OpenURL, which starts the desktop's
    /// handler directly, never through a shell. `store_page`, when not empty, is the web address
    /// that a store address's "details?id=" is appended to, for devices without a store app.
    explicit SdlDevice(WebOpener open_web = {}, std::string store_page = DefaultStorePage());

    /// Where store addresses open on this build: nowhere on the desktop, the store's web pages
    /// in a browser.
    static std::string DefaultStorePage();

    std::optional<std::string> SystemLanguage() override;
    /// A forced answer first (`ForceNetwork`, then FACEDOWN_NETWORK=0 or 1); otherwise the
    /// machine is checked each time.
    bool NetworkReachable() override;
    /// Makes `NetworkReachable` answer `reachable` from now on (none: ask the machine).
    void ForceNetwork(std::optional<bool> reachable) { forced_network_ = reachable; }
    /// Opens http and https addresses, and "market://details?id=" store addresses as the
    /// store's web page when there is one.
    bool OpenUrl(const std::string& url) override;
    UtcTime UtcNow() override;

  private:
    bool OpenStore(const std::string& url);

    WebOpener open_web_;
    std::string store_page_;
    std::optional<bool> forced_network_;
};

}  // namespace fd

#include "platform/device_services.h"

#include "platform/log.h"

namespace fd {

bool HeadlessDevice::OpenUrl(const std::string& url) {
    opened_urls.push_back(url);
    Log("device: open " + url);
    return true;
}

}  // namespace fd

#include "platform/sdl/gl_driver_preload.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/late_library.h"

namespace fd {
namespace {

// Variables with which a player chooses other GL drivers than the system's; the system's would
// then be loaded for nothing.
bool EnvironmentChoosesDrivers() {
    for (const char* name :
         {"LIBGL_DRIVERS_PATH", "__GLX_VENDOR_LIBRARY_NAME", "__EGL_VENDOR_LIBRARY_FILENAMES"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

}  // namespace

GlDriverPreload::GlDriverPreload(std::filesystem::path driver) {
    std::error_code error;
    if (driver.empty() || !std::filesystem::is_regular_file(driver, error) ||
        EnvironmentChoosesDrivers())
        return;
    started_ = true;
    // Kept loaded, as the window's GL libraries keep it: a failure here is theirs to report.
    thread_ = std::thread([file = driver.string()] {
        std::string ignored;
        late_library::Open(file.c_str(), ignored);
    });
}

GlDriverPreload::~GlDriverPreload() {
    Wait();
}

void GlDriverPreload::Wait() {
    if (thread_.joinable())
        thread_.join();
}

std::filesystem::path GlDriverPreload::SystemDriver() {
#ifdef FACEDOWN_GL_DRIVER
    return FACEDOWN_GL_DRIVER;
#else
    return {};
#endif
}

}  // namespace fd

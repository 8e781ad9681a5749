// Driver commands come from scripts and people: any line must be answered with one JSON line
// that can be printed, without a crash, an exception or a hang. Scenes stay unloaded, so the
// parsing and argument checks are what runs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "tools/driver/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fd::Engine* engine = [] {
        fd::SetLogToStderr(false);
        fd::InstallSettings(std::make_unique<fd::MemorySettingsStore>());
        return new fd::Engine();
    }();
    static fd::Driver driver(*engine);
    const std::string line(reinterpret_cast<const char*>(data), size);
    if (line.find('\n') != std::string::npos)
        return -1;  // one command a line, as the driver reads them
    const nlohmann::json answer = driver.Execute(line);
    if (!answer.is_null() && fd::Dump(answer).empty())
        std::abort();
    return 0;
}

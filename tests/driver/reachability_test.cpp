// Every scenario's states, checked as a finger would meet them: each shown button that takes
// taps must catch a tap at its own centre, not a picture or panel drawn over it.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "content/game_scenes.h"
#include "content/host/desktop_host.h"
#include "platform/local_host_connection.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "tools/driver/driver.h"
#include "tools/driver/driver_view.h"

namespace fd {
namespace {

class ScenarioReachability : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        previous_ = InstallSettings(std::make_unique<MemorySettingsStore>());
        content::FurnishDesktopHost(engine_, host_.host());
        RegisterGameScenes(engine_);
        // As facedown-driver has it: the host's own pages, videos granted at once.
        content::DesktopHostOptions desktop;
        desktop.show_videos = false;
        content::FurnishDesktopHost(engine_, host_.host(), desktop);
    }
    void TearDown() override { InstallSettings(std::move(previous_)); }

    Engine engine_;
    LocalHostConnection host_{engine_};
    Driver driver_{engine_};

  private:
    std::unique_ptr<SettingsStore> previous_;
};

TEST_P(ScenarioReachability, EveryShownButtonThatTakesTapsCatchesATapAtItsCentre) {
    std::ifstream file(std::filesystem::path(FACEDOWN_SCENARIO_DIR) / (GetParam() + ".txt"));
    ASSERT_TRUE(file) << GetParam();
    int line_number = 0;
    for (std::string line; std::getline(file, line);) {
        ++line_number;
        const nlohmann::json answer = driver_.Execute(line);
        if (answer.is_null())
            continue;
        ASSERT_TRUE(answer.value("ok", false))
            << GetParam() << ":" << line_number << " " << answer.dump();
        const nlohmann::json blocked = UnreachableButtons(engine_);
        EXPECT_TRUE(blocked.empty())
            << GetParam() << ":" << line_number << " after " << line << ": " << blocked.dump();
    }
}

std::vector<std::string> ScenarioNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FACEDOWN_SCENARIO_DIR)) {
        if (entry.path().extension() == ".txt")
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioReachability, ::testing::ValuesIn(ScenarioNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace fd

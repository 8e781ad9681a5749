/*
 * Finds menu objects by scene path for the tests and counts what the recording audio output and
 * the scripted host have logged. Both counts scan the whole log on every call, so tests compare
 * totals, not increments.
 */
#include "menu/menu_fixture.h"

#include "platform/ui/button.h"
#include "platform/ui/text_label.h"

namespace fd::testing {

bool MenuFixture::Tap(const std::string& path) {
    auto* button = At(path).GetComponent<Button>();
    EXPECT_NE(button, nullptr) << path << " is no button";
    // A missing button gives false after the recorded failure, so a caller's ASSERT_TRUE ends the
    // test rather than a null pointer being followed.
    return button && button->Click();
}

std::string MenuFixture::Text(const std::string& path) {
    auto* label = At(path).GetComponent<TextLabel>();
    EXPECT_NE(label, nullptr) << path << " is no label";
    return label ? label->text : std::string{};
}

int MenuFixture::Plays(const std::string& clip) {
    int count = 0;
    for (const auto& e : audio().events())
        count += e.kind == "once" && e.clip == clip;
    return count;
}

int MenuFixture::Requests(const std::string& request) {
    int count = 0;
    for (const auto& r : host->requests())
        count += r == request;
    return count;
}

}  // namespace fd::testing

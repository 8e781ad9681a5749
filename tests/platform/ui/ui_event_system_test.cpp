/*
 * Feeds presses, moves and releases straight into a UiEventSystem and checks which buttons click,
 * which look pressed and whether the engine's input is marked as touching the interface. SetUp
 * builds one scene for the tests, whose buttons append their names to a shared list when clicked.
 * Each finger is followed by its touch number from Press to Release, so a test must use the same
 * number for both.
 */
#include "platform/ui/ui_event_system.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "support/ui_scene_fixture.h"

namespace fd {
namespace {

using testing::UiSceneFixture;

// A button at the top, a plain panel below it with a button inside and a modal sheet over its
// right half, and a button in a group that refuses taps. Points are screen pixels from the top
// left (the screen is 540x1170; canvas units are half pixels).
struct UiEventSystemTest : UiSceneFixture {
    UiEventSystem events;
    // Lives in the fixture and not in the scene, so clicks stay countable after a button or its
    // whole scene is gone.
    std::vector<std::string> clicks;

    Button& AddButton(Scene& s, SceneObject& parent, const std::string& name, Vec2 anchor) {
        SceneObject& o = Widget(s, parent, name, anchor, {0, 0}, {200, 100});
        o.AddComponent<Image>();
        auto& button = o.AddComponent<Button>();
        // The name is captured by value because the callback outlives this call.
        button.on_click = [this, name] { clicks.push_back(name); };
        // A label over the button does not take the tap away from it.
        s.CreateObject("label", &o).AddComponent<TextLabel>().text = name;
        return button;
    }

    void SetUp() override {
        Build([this](Scene& s, SceneObject& c) {
            AddButton(s, c, "top", {0.5f, 0.9f});
            SceneObject& panel = Widget(s, c, "panel", {0.5f, 0.5f}, {0, 0}, {800, 800});
            panel.AddComponent<Image>().color = {0.2f, 0.2f, 0.2f, 1};
            AddButton(s, panel, "left", {0.25f, 0.5f});
            AddButton(s, panel, "covered", {0.75f, 0.5f});
            // Created after the two buttons, so it is drawn over them. It is 200x400 pixels
            // centred on the right-hand button and hides that one completely, while the left one
            // stays free.
            SceneObject& sheet = Widget(s, panel, "sheet", {0.75f, 0.5f}, {0, 0}, {400, 800});
            sheet.AddComponent<Image>().color = {1, 1, 1, 0.9f};
            SceneObject& locked = Widget(s, c, "locked", {0.5f, 0.2f}, {0, 0}, {300, 300});
            // The group refuses taps on behalf of the button inside it, whose own settings are
            // left alone.
            locked.AddComponent<CanvasGroup>().interactable = false;
            AddButton(s, locked, "refused", {0.5f, 0.5f});
            // A faded-out image lets touches through to the table.
            Widget(s, c, "ghost", {0.5f, 0.05f}, {0, 0}, {300, 100})
                .AddComponent<Image>()
                .fade_alpha = 0;
        });
    }

    // Searches the current scene at each call, so no button pointer is kept across a destroy or a
    // scene load. Gives null when no button has the name.
    Button* ButtonNamed(const std::string& name) {
        for (Button* b : scene().FindComponents<Button>()) {
            if (b->object().name() == name)
                return b;
        }
        return nullptr;
    }

    void Tap(Vec2 down, Vec2 up, int touch = 0) {
        events.Press(engine, touch, down);
        events.Release(engine, touch, up);
    }
};

// Widget centres in screen pixels from the top left.
const Vec2 kTop{270, 117};
// The panel is 400 pixels wide and starts at 270 - 200 = 70, so its quarter point is 70 + 100 =
// 170; the covered button at three quarters is at 370.
const Vec2 kLeft{170, 585};
const Vec2 kCovered{370, 585};
// Anchors count from the bottom but touches from the top: an anchor of 0.2 becomes 0.8 * 1170 =
// 936.
const Vec2 kRefused{270, 936};
const Vec2 kGhost{270, 1111};
// Lies left of the panel, which starts at x = 70, and above it, since the panel's top is at y =
// 385.
const Vec2 kEmpty{40, 300};

TEST_F(UiEventSystemTest, ATapOnAButtonClicksItOnceOnRelease) {
    events.Press(engine, 0, kTop);
    EXPECT_TRUE(ButtonNamed("top")->pressed);
    EXPECT_TRUE(clicks.empty());
    // The finger may drift a little: the button reaches 50 pixels sideways and 25 up and down from
    // its centre, so this point is still on it.
    events.Release(engine, 0, kTop + Vec2{10, 5});
    EXPECT_FALSE(ButtonNamed("top")->pressed);
    EXPECT_EQ(clicks, std::vector<std::string>{"top"});
}

TEST_F(UiEventSystemTest, SlidingOffBeforeLiftingCancelsTheTap) {
    events.Press(engine, 0, kTop);
    events.Move(engine, 0, kEmpty);
    EXPECT_FALSE(ButtonNamed("top")->pressed);
    events.Move(engine, 0, kTop);
    EXPECT_TRUE(ButtonNamed("top")->pressed) << "coming back shows it pressed again";
    // The button looks pressed here, yet the release point decides, so lifting elsewhere gives no
    // click.
    events.Release(engine, 0, kEmpty);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiEventSystemTest, OnlyTheTopmostWidgetTakesATouch) {
    // The sheet has no button but still swallows the tap, which must not fall through to the
    // button beneath it.
    Tap(kCovered, kCovered);
    Tap(kLeft, kLeft);
    Tap(kRefused, kRefused);
    EXPECT_EQ(clicks, std::vector<std::string>{"left"});
    EXPECT_FALSE(ButtonNamed("refused")->pressed);
}

TEST_F(UiEventSystemTest, TouchesOnTheInterfaceAreMarkedForTheTableCamera) {
    struct Case {
        Vec2 point;
        bool over_ui;
    };
    // A refused button and a plain sheet still count as interface, so the mark does not depend on
    // whether a tap would click. The fully faded image does not count.
    for (const Case& c : {Case{kTop, true}, Case{kCovered, true}, Case{kRefused, true},
                          Case{kEmpty, false}, Case{kGhost, false}}) {
        events.Press(engine, 3, c.point);
        EXPECT_EQ(engine.input().touches_over_ui(), c.over_ui) << c.point.x << "," << c.point.y;
        events.Release(engine, 3, c.point);
        EXPECT_FALSE(engine.input().touches_over_ui());
    }
}

TEST_F(UiEventSystemTest, TheMarkStaysWhileAnyFingerThatStartedOnTheInterfaceIsDown) {
    events.Press(engine, 1, kEmpty);
    events.Press(engine, 2, kLeft);
    EXPECT_TRUE(engine.input().touches_over_ui());
    // Finger 1 started on empty ground, so lifting it must not clear the mark that finger 2 holds.
    events.Release(engine, 1, kEmpty);
    EXPECT_TRUE(engine.input().touches_over_ui());
    events.Release(engine, 2, kLeft);
    EXPECT_FALSE(engine.input().touches_over_ui());
    EXPECT_EQ(clicks, std::vector<std::string>{"left"});
}

TEST_F(UiEventSystemTest, AButtonThatGoesAwayBeforeTheReleaseIsNotTouched) {
    events.Press(engine, 0, kTop);
    ButtonNamed("top")->object().Destroy();
    // The frame lets the destruction take effect before the finger lifts, so the release meets a
    // button that no longer exists.
    engine.Frame(0);
    events.Release(engine, 0, kTop);
    events.Press(engine, 1, kLeft);
    // Replaces the whole scene while finger 1 is down: the release must not click a button of the
    // new scene at the same spot either.
    engine.LoadScene("ui");
    engine.Frame(0);
    events.Release(engine, 1, kLeft);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiEventSystemTest, CancellingForgetsEveryFingerWithoutClicking) {
    events.Press(engine, 0, kTop);
    events.CancelAll(engine);
    EXPECT_FALSE(ButtonNamed("top")->pressed);
    // The late release of a cancelled finger finds nothing to finish, so it must pass without a
    // click.
    events.Release(engine, 0, kTop);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(engine.input().touches_over_ui());
}

}  // namespace
}  // namespace fd

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/gl/gl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_loop.h"

struct SDL_SysWMinfo;

namespace fd::testing {

/// A real window with the GL renderer and an engine running in it. Tests that use it skip
/// when no display can be opened.
struct WindowHarness : ::testing::Test {
    std::unique_ptr<SdlWindow> window;
    GlRenderer* renderer = nullptr;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<WindowLoop> loop;
    /// Where the renderer keeps its shader programs; none when empty.
    std::filesystem::path program_file;

    /// Opens a window of this size; skips the test when there is no display.
    void Open(int width = 540, int height = 1170);
    /// Runs frames of 1/60 s, undrawn, until `seconds` of game time have passed.
    void RunFor(double seconds);
    /// Draws one frame and returns its picture.
    ScreenPicture Capture();
    /// Where the layout draws the centre of the widget at `path`, in screen pixels from the top
    /// left; a test failure when it is not on the screen.
    Vec2 CentreOf(const std::string& path);
    /// A mouse press and release at a screen point (pixels from the top left), through the
    /// window's own events, then one undrawn frame.
    void ClickAt(Vec2 screen_point);
    /// A click at the centre of the widget at `path`, where the layout draws it.
    void Click(const std::string& path) { ClickAt(CentreOf(path)); }
    /// Opens a small window and fills `info` with its system details; skips the test where there
    /// is no display or, saying that `what` needs one, no X11 window (and fails it where SDL
    /// cannot tell).
    void OpenX11(SDL_SysWMinfo& info, const char* what);
    /// Saves a picture beside the test build and prints where.
    std::filesystem::path Save(const ScreenPicture& picture, const std::string& name) const;

    void TearDown() override;
};

}  // namespace fd::testing

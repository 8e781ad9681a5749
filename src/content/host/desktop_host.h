#pragma once

#include <functional>

#include "platform/engine.h"
#include "platform/local_host.h"

namespace fd::content {

/// How the desktop host behaves besides opening the game's own pages.
struct DesktopHostOptions {
    /// Runs the host's hide action (the window minimises); null: it is only logged.
    std::function<void()> hide;
    /// Rewarded videos show the visible stand-in; otherwise they are granted at once.
    bool show_videos = true;
    /// Seconds of real time a stand-in video lasts.
    float video_seconds = 5;
};

/// Gives the desktop host its pages: the customer-service and more-games requests open the
/// game's own "How to play" and more-games panels in the active scene, the hide request runs
/// the hide action, rewarded videos play in the stand-in when asked for, and the back key
/// closes the topmost of these screens before the game sees it.
void FurnishDesktopHost(Engine& engine, LocalHost& host, DesktopHostOptions options = {});

/// Closes the host's screen drawn topmost over `scene` (the video stand-in, as a cancelled
/// video, or an open host page); false when none is showing.
bool CloseTopHostScreen(Scene& scene);

/// Turns the visible video stand-in on (for `seconds` a video) or off (granted at once).
void UseVideoStandIn(Engine& engine, LocalHost& host, bool on, float seconds = 5);

}  // namespace fd::content

#pragma once

#include "app/launch_options.h"

namespace fd {

/// Runs the game as the command line asks: in a window, headless, or for one screenshot.
/// Returns the process exit status.
int RunGame(const LaunchOptions& options);

}  // namespace fd

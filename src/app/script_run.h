#pragma once

#include <filesystem>
#include <ostream>

namespace fd {

class WindowedGame;

/// Runs the automation driver's commands from a file in the real window, with the real
/// renderer, plus commands that only a window has: `screenshot PATH` and `frametime N`.
class ScriptRun {
  public:
    /// Runs `script` line by line, answering each command with a JSON line on `out`; stops at
    /// the first failure. Returns the program's exit status: 0, 1 after a failure, 2 when the
    /// file cannot be read.
    static int Run(WindowedGame& game, const std::filesystem::path& script, std::ostream& out);
};

}  // namespace fd

/*
 * Feeds a script to a Driver one line at a time and writes each answer that is not null as a line
 * of its own. Two added commands work on the window itself, one saving the picture and one timing
 * frames. Drawing is switched off while a command runs, and those two turn it back on for
 * themselves through ScopedDrawing; between commands it is on, so one frame can show the outcome.
 */
#include "app/script_run.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "app/windowed_game.h"
#include "platform/gl/png_file.h"
#include "tools/driver/driver.h"

namespace fd {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMostTimedFrames = 100000;

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The frames a command runs (an advance of many seconds) are not drawn, only the ones a
// command looks at and each command's outcome: drawing them all would cost seconds of
// rasterising pictures nobody sees.
class ScopedDrawing {
  public:
    explicit ScopedDrawing(WindowedGame& game) : game_(game) {
        game_.renderer().set_skip_drawing(false);
    }
    // Goes back to skipping, not to an earlier setting: this object lives inside a command, and
    // Run has skipping on when it starts one.
    ~ScopedDrawing() { game_.renderer().set_skip_drawing(true); }
    ScopedDrawing(const ScopedDrawing&) = delete;
    ScopedDrawing& operator=(const ScopedDrawing&) = delete;

  private:
    WindowedGame& game_;
};

nlohmann::json Screenshot(WindowedGame& game, const std::vector<std::string>& words) {
    if (words.empty())
        throw ScriptError("screenshot needs a PNG file name");
    const std::filesystem::path png = words.front();
    if (png.has_parent_path())
        std::filesystem::create_directories(png.parent_path());
    ScreenPicture picture;
    const ScopedDrawing drawing(game);
    // A step of 0 s fetches the picture without moving game time on.
    game.loop().Step(0, &picture);
    if (picture.width == 0 || !WritePng(png, picture))
        throw ScriptError("cannot save the screen as " + png.string());
    return {{"path", png.string()}, {"width", picture.width}, {"height", picture.height}};
}

double Percentile(std::vector<double> sorted, double share) {
    const auto at = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

// Each frame is drawn in full, as a frame in which everything moves would be.
nlohmann::json FrameTime(WindowedGame& game, const std::vector<std::string>& words) {
    int frames = 0;
    // Text that does not start with a number, or one too large for int, leaves frames at 0 and so
    // meets the same range error as a missing word.
    try {
        frames = words.empty() ? 0 : std::stoi(words.front());
    } catch (const std::exception&) {
    }
    if (frames < 1 || frames > kMostTimedFrames)
        throw ScriptError("frametime needs a number of frames from 1 to 100000");
    std::vector<double> ms;
    const ScopedDrawing drawing(game);
    game.renderer().set_always_draw(true);
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        game.loop().Step(kFrame);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    game.renderer().set_always_draw(false);
    std::sort(ms.begin(), ms.end());
    return {
        {"frames", frames}, {"median_ms", Percentile(ms, 0.5)}, {"p99_ms", Percentile(ms, 0.99)}};
}

}  // namespace

int ScriptRun::Run(WindowedGame& game, const std::filesystem::path& script, std::ostream& out) {
    std::ifstream file(script);
    if (!file)
        return 2;
    Driver driver(game.engine());
    driver.Extend("screenshot", "screenshot PATH: save the current frame as a PNG",
                  [&game](const auto& words) { return Screenshot(game, words); });
    driver.Extend("frametime",
                  "frametime N: draw N frames of 1/60 s; the median and 99th percentile of the "
                  "time each took, in milliseconds",
                  [&game](const auto& words) { return FrameTime(game, words); });
    // The first frame loads the menu, as the program's own first frame would.
    game.loop().Step(0);
    for (std::string line; std::getline(file, line);) {
        game.renderer().set_skip_drawing(true);
        const nlohmann::json answer = driver.Execute(line);
        game.renderer().set_skip_drawing(false);
        // A null answer is neither printed nor a failure, and no frame is shown for it.
        if (answer.is_null())
            continue;
        out << Dump(answer) << '\n' << std::flush;
        // An answer without an "ok" field counts as failed.
        if (!answer.value("ok", false))
            return 1;
        // Quitting ends the script early with status 0; the answer is already written.
        if (game.engine().quit_requested())
            break;
        game.loop().Step(0);  // the window shows each command's outcome
    }
    return 0;
}

}  // namespace fd

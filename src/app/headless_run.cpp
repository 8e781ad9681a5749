/*
 * Steps the engine frame by frame with no wait between frames and writes a timed report to the
 * given stream. While the loop runs, a log sink sends log lines to that same stream, so they
 * interleave with the scene changes the loop notices. The previous sink is put back before the
 * closing summary.
 */
#include "app/headless_run.h"

#include <cstdio>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"

namespace fd {
namespace {

constexpr float kStep = 1.0f / 60;

std::string Stamp(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%9.3f s  ", seconds);
    return text;
}

}  // namespace

void HeadlessRun::Run(Engine& engine, double seconds, std::ostream& out,
                      std::optional<std::uint64_t> seed) {
    out << "headless: running " << seconds << " s of game time in frames of 1/60 s\n";
    if (seed)
        out << "headless: random seed " << *seed << '\n';
    // The log goes into the report, in order with the scene loads, instead of to stderr.
    SetLogToStderr(false);
    LogSink previous = SetLogSink(
        [&](const std::string& line) { out << Stamp(engine.clock().time()) << line << '\n'; });
    std::string scene;
    // The 1e-9 margin keeps a sum of frame times that rounding left a hair under `seconds` from
    // costing one more frame.
    while (engine.clock().real_time() + 1e-9 < seconds && !engine.quit_requested()) {
        engine.Frame(kStep);
        // Compared by name, so loading the scene that is already active adds no line.
        if (engine.active_scene_name() != scene) {
            scene = engine.active_scene_name();
            const auto objects = engine.active_scene()->AllObjects().size();
            out << Stamp(engine.clock().time()) << "scene " << scene << " (" << objects
                << " objects)\n";
        }
    }
    // The sink holds references to this call's arguments, so it must not stay installed after Run
    // returns.
    SetLogSink(std::move(previous));
    SetLogToStderr(true);
    out << "headless: " << engine.clock().frame_count() << " frames, " << engine.clock().time()
        << " s of game time, ended in scene " << (scene.empty() ? "(none)" : scene)
        << (engine.quit_requested() ? ", the game asked to quit" : "")
        << (seed ? ", random seed " + std::to_string(*seed) : "") << '\n';
}

}  // namespace fd

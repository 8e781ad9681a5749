/*
 * Runs an engine with two scenes through HeadlessRun for three seconds of game time and checks the
 * written report: scene loads, a log line, their times and the closing summary.
 */
#include "app/headless_run.h"

#include <sstream>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"

namespace fd {
namespace {

// A scene that logs a line 1.5 s in and then loads the next scene.
class Announcer : public Component {
  public:
    const char* type_name() const override { return "Announcer"; }
    // Invoke in Start refers to the method by this name, so the two strings must match.
    Announcer() { Operation("Announce", &Announcer::Announce); }
    void Start() override { Invoke("Announce", 1.5f); }
    void Announce() {
        Log("announcer: moving on");
        engine().LoadScene("second");
    }
};

TEST(HeadlessRun, ReportsSceneLoadsAndLogLinesWithTheirTimes) {
    Engine engine;
    engine.RegisterScene("first", [](Scene& s) { s.CreateObject("a").AddComponent<Announcer>(); });
    engine.RegisterScene("second", [](Scene& s) {
        s.CreateObject("b");
        s.CreateObject("c");
    });
    engine.LoadScene("first");
    std::ostringstream out;
    HeadlessRun::Run(engine, 3, out);
    const std::string report = out.str();
    // The run makes 180 frames in 3 s, or 60 a second, so the first frame ends at 1/60 s, printed
    // as 0.017.
    EXPECT_NE(report.find("0.017 s  scene first (1 objects)"), std::string::npos) << report;
    EXPECT_NE(report.find("1.500 s  announcer: moving on"), std::string::npos) << report;
    EXPECT_NE(report.find("scene second (2 objects)"), std::string::npos) << report;
    EXPECT_NE(report.find("180 frames, 3 s of game time, ended in scene second"), std::string::npos)
        << report;
}

}  // namespace
}  // namespace fd

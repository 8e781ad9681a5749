/*
 * Starts the game program and its driver as separate processes and checks their exit codes and
 * messages when content or script lines are bad. The fixture assembles a temporary asset folder,
 * lets a test damage one roster in it, and passes the folder to the process through an environment
 * variable. The final test needs no damaged content and feeds the driver bad lines only.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/program_process.h"
#include "support/temp_dir.h"

namespace fd {
namespace {

namespace fs = std::filesystem;

// One asset folder as an installed copy has it (the build's pictures and fonts, the committed
// sounds), with its own copy of the rosters, in which one can be broken or taken away.
class BrokenContent : public ::testing::Test {
  public:
    void SetUp() override {
        // The generated folder comes first, and a name already linked is skipped, so it wins where
        // both sources have a folder of the same name.
        for (const char* source : {FACEDOWN_GENERATED_ASSET_DIR, FACEDOWN_ASSET_DIR}) {
            for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
                const fs::path link = dir_.path() / entry.path().filename();
                // Rosters are copied, not linked: through a link, breaking or deleting one would
                // change the source folder itself.
                if (entry.is_directory() && entry.path().filename() != "rosters" &&
                    !fs::exists(link))
                    fs::create_directory_symlink(entry.path(), link);
            }
        }
        Restore();
    }
    void Restore() {
        // The whole folder goes first, so that edited and deleted rosters alike are replaced by
        // fresh copies. On the first call there is nothing to remove, which is no error.
        fs::remove_all(dir_.path() / "rosters");
        fs::copy(FACEDOWN_ASSET_DIR "/rosters", dir_.path() / "rosters");
    }
    fs::path Roster(int board) const {
        return dir_.path() / "rosters" / ("board" + std::to_string(board) + ".json");
    }
    // Changes the first occurrence only. The text must be present: otherwise find gives npos and
    // replace throws, so a test cannot go on with an unbroken roster.
    void Replace(int board, const std::string& from, const std::string& to) {
        std::stringstream text;
        text << std::ifstream(Roster(board)).rdbuf();
        std::string s = text.str();
        s.replace(s.find(from), from.size(), to);
        std::ofstream(Roster(board), std::ios::trunc) << s;
    }
    testing::ProgramRun Run(const std::string& program, const std::vector<std::string>& args,
                            const std::string& input_file = {}) {
        std::vector<std::string> all = args;
        // The script's path goes last, after the options.
        if (!input_file.empty())
            all.push_back(input_file);
        return testing::RunProgram(program, all, {"FACEDOWN_ASSET_DIR=" + dir_.path().string()});
    }

    testing::TempDir dir_;
};

TEST_F(BrokenContent, TheProgramNamesTheBrokenOrMissingRosterAndStops) {
    struct Case {
        const char* fault;
        std::function<void(BrokenContent&)> make;
        int board;
        const char* reason;
    };
    // 1e999 follows JSON's grammar but exceeds the largest double, about 1.8e308, so the parser
    // rejects it. The other case removes the file altogether.
    const Case cases[] = {
        {"a number past any range",
         [](BrokenContent& t) { t.Replace(1, "\"number\": 3", "\"number\": 1e999"); }, 1,
         "not valid JSON at line"},
        {"no roster", [](BrokenContent& t) { fs::remove(t.Roster(2)); }, 2, "the file is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        c.make(*this);
        // The short headless time makes the program end soon even if it should start despite the
        // fault.
        const auto run = Run(FACEDOWN_PROGRAM,
                             {"--headless", "0.1", "--data-dir", (dir_.path() / "data").string()});
        EXPECT_EQ(run.exit_code, 3) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("cannot start"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(Roster(c.board).string() + ", is missing or broken"),
                  std::string::npos)
            << run.output;
        // Each case must see its own fault alone, so the rosters are renewed before the next.
        Restore();
    }
}

TEST_F(BrokenContent, TheDriverRefusesToLoadTheMatchAndCarriesOn) {
    Replace(1, "\"number\": 3", "\"number\": 1e999");
    const fs::path script = dir_.path() / "script.txt";
    // The first load must be refused; the later lines prove that the driver still works, as
    // "scene" answers with the menu. The exit code is 1 all the same.
    std::ofstream(script) << "load room1\nload menu\nscene\n";
    const auto run = Run(FACEDOWN_DRIVER, {"--keep-going"}, script.string());
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_NE(run.output.find("room1 cannot be played: the roster of board 1"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(R"("result":"menu")"), std::string::npos) << run.output;
}

TEST(DriverProgram, AnswersLinesThatAreNotUtf8AndEndlessStepsWithErrorsAndEnds) {
    testing::TempDir dir;
    const fs::path script = dir.path() / "script.txt";
    // The bytes FF and FE never occur in UTF-8. "advance 1 0" asks for one second in frames of no
    // length, which would never get there, so it has to be refused.
    std::ofstream(script) << "load menu\nget \xff\xfe\nadvance 1 0\nscene\n";
    const auto run = testing::RunProgram(FACEDOWN_DRIVER, {"--keep-going", script.string()});
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_NE(run.output.find("the line is not UTF-8 text"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("a frame's duration must be"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(R"("result":"menu")"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace fd

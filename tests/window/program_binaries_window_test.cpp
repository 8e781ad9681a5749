/*
 * Checks in a real window that compiled shader programs are kept in a file and loaded from it at
 * the next launch. A ProgramBinaries object reads the file, ShaderProgram::Build loads from it or
 * compiles, and SaveIfChanged writes back what is new. Launches are imitated by closing and
 * reopening the window, or by making a new ProgramBinaries on the same file. The directory is
 * fresh for each test, so the first build finds nothing to load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/gl/program_binaries.h"
#include "platform/gl/program_binary_file.h"
#include "platform/gl/shader_program.h"
#include "test_scene.h"
#include "window_harness.h"

namespace fd {
namespace {

// The #version line must come first in the source, so the text starts right after the opening
// bracket.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
void main() { gl_Position = vec4(a_position, 0.0, 1.0); }
)";
// GLSL ES gives fragment shaders no default float precision, hence the precision line. The output
// uses u_colour, so the uniform stays active and can be looked up.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform vec4 u_colour;
out vec4 o_color;
void main() { o_color = u_colour; }
)";

struct ProgramBinariesWindowTest : testing::WindowHarness {
    std::filesystem::path dir;

    void SetUp() override {
        // Named after the running test, so the tests do not share a file; remove_all clears what
        // an interrupted run left behind.
        dir = std::filesystem::temp_directory_path() /
              ("facedown_programs_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        program_file = dir / "shader_programs.bin";
    }
    void TearDown() override {
        // The window closes before the directory holding its program file is deleted.
        WindowHarness::TearDown();
        std::filesystem::remove_all(dir);
    }

    ScreenPicture DrawTestScene() {
        Open();
        // A skip raised in Open ends only that function, so this helper and its callers each have
        // to check for it.
        if (IsSkipped())
            return {};
        engine->RegisterScene("test", [](Scene& s) { testing::BuildTestScene(s, [] {}); });
        engine->LoadScene("test");
        loop->Step(0);
        return Capture();
    }
    // A file that does not exist reads as an empty string, which parses to an empty map.
    ProgramBinaryMap KeptInFile() const {
        std::ifstream in(program_file, std::ios::binary);
        return ParseProgramBinaries(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // Builds the probe program from `binaries`; whether it loaded from them.
    static bool BuildProbe(ProgramBinaries& binaries, const char* fragment = kFragment) {
        ShaderProgram program;
        // Build succeeds whether it loads or compiles, so only a rise in the loaded count tells
        // the two apart.
        const int before = binaries.loaded();
        EXPECT_TRUE(program.Build("probe", kVertex, fragment, &binaries));
        // A program loaded from its binary must still answer for its uniforms.
        EXPECT_GE(program.Uniform("u_colour"), 0);
        return binaries.loaded() > before;
    }
};

TEST_F(ProgramBinariesWindowTest, TheNextLaunchLoadsEveryProgramFromItsBinaryAndDrawsTheSame) {
    const ScreenPicture first = DrawTestScene();
    if (IsSkipped())
        return;
    EXPECT_EQ(renderer->program_binaries().loaded(), 0);
    const std::size_t kept = KeptInFile().size();
    EXPECT_GE(kept, 7u) << "the interface's five programs and the table's two";
    // The qualified call bypasses this fixture's own TearDown, which would delete the directory.
    WindowHarness::TearDown();  // the window closes; the file stays for the next launch
    const ScreenPicture second = DrawTestScene();
    EXPECT_EQ(static_cast<std::size_t>(renderer->program_binaries().loaded()), kept);
    ASSERT_EQ(first.rgba.size(), second.rgba.size());
    EXPECT_TRUE(first.rgba == second.rgba) << "the same picture from the loaded programs";
}

TEST_F(ProgramBinariesWindowTest, ARefusedOrStaleBinaryIsCompiledAgainAndReplaced) {
    Open();
    if (IsSkipped())
        return;
    {
        ProgramBinaries binaries(program_file);
        ASSERT_TRUE(binaries.enabled());
        EXPECT_FALSE(BuildProbe(binaries)) << "nothing kept yet";
        binaries.SaveIfChanged();
    }
    {
        ProgramBinaries binaries(program_file);
        EXPECT_TRUE(BuildProbe(binaries));
    }
    // The driver refuses a binary whose bytes are damaged.
    {
        ProgramBinaryMap map = KeptInFile();
        // Flips bits in bytes 0, 7, 14 and so on. The name, sources and length stay right, so the
        // file still parses and the refusal has to come when the program is loaded.
        for (std::size_t i = 0; i < map["probe"].bytes.size(); i += 7)
            map["probe"].bytes[i] ^= 0x5a;
        std::ofstream(program_file, std::ios::binary | std::ios::trunc)
            << SerializeProgramBinaries(map);
    }
    {
        ProgramBinaries binaries(program_file);
        EXPECT_FALSE(BuildProbe(binaries)) << "damaged";
        binaries.SaveIfChanged();
    }
    {
        ProgramBinaries binaries(program_file);
        EXPECT_TRUE(BuildProbe(binaries)) << "kept again whole";
        // A trailing comment changes the text but not the program: the name alone does not make a
        // kept binary fit.
        const std::string other = std::string(kFragment) + "// changed\n";
        EXPECT_FALSE(BuildProbe(binaries, other.c_str())) << "other sources";
    }
}

TEST_F(ProgramBinariesWindowTest, WithoutAFileNothingIsKept) {
    Open();
    if (IsSkipped())
        return;
    ProgramBinaries binaries({});
    EXPECT_FALSE(binaries.enabled());
    EXPECT_FALSE(BuildProbe(binaries));
    binaries.SaveIfChanged();
    // SetUp left the directory empty, so a file written there would show.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace
}  // namespace fd

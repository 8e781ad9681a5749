/*
 * Checks when GlDriverPreload loads a library, by pointing it at a probe library and asking the
 * dynamic loader whether the probe is in the process. The parameterised cases need a process where
 * the probe has not been loaded yet.
 */
#include "platform/sdl/gl_driver_preload.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace fd {
namespace {

// RTLD_NOLOAD only finds a library that is already in the process, so asking cannot cause the load
// being tested for.
bool Loaded(const char* file) {
    return dlopen(file, RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

struct PreloadCase {
    const char* name;
    const char* driver;
    const char* variable;  // set to a value for the case, when not null
    bool loads;
};
void PrintTo(const PreloadCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr const char* kProbe = FACEDOWN_PRELOAD_PROBE;

const PreloadCase kCases[] = {
    {"aLibraryThatIsThere", kProbe, nullptr, true},
    {"noFile", "/nonexistent/swrast_dri.so", nullptr, false},
    {"aFolder", "/", nullptr, false},
    {"driversChosenByPath", kProbe, "LIBGL_DRIVERS_PATH", false},
    {"anotherGlxVendor", kProbe, "__GLX_VENDOR_LIBRARY_NAME", false},
    {"anotherEglVendor", kProbe, "__EGL_VENDOR_LIBRARY_FILENAMES", false},
};

struct GlDriverPreloadTest : ::testing::TestWithParam<PreloadCase> {};

TEST_P(GlDriverPreloadTest, LoadsTheDriverOnlyWhereItIsAFileAndNoOtherDriversAreChosen) {
    const PreloadCase& c = GetParam();
    ASSERT_FALSE(Loaded(kProbe));
    // Has to come before the preload is constructed, so that the variable is already there when it
    // starts.
    if (c.variable)
        setenv(c.variable, "/elsewhere", 1);
    GlDriverPreload preload{std::string(c.driver)};
    preload.Wait();
    EXPECT_EQ(preload.started(), c.loads);
    EXPECT_EQ(Loaded(kProbe), c.loads);
    if (c.variable)
        unsetenv(c.variable);
}

INSTANTIATE_TEST_SUITE_P(Drivers, GlDriverPreloadTest, ::testing::ValuesIn(kCases),
                         [](const auto& shown) { return std::string(shown.param.name); });

TEST(GlDriverPreload, EndingBeforeTheLoadIsAwaitedWaitsForIt) {
    { GlDriverPreload preload{std::string(kProbe)}; }
    // Wait was not called, so the end of the scope above must itself have let the load finish.
    EXPECT_TRUE(Loaded(kProbe));
}

}  // namespace
}  // namespace fd

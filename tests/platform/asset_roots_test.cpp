/*
 * Checks where the asset folders are looked for, in which order, and what is said when none is
 * found. FindAssetRoots gets the folder named by the variable, the program's own folder if known
 * and the build-tree folders, and DescribeMissingAssets turns its result into a message. The
 * fixture makes real folders in a temporary directory, because the outcome depends on which of
 * them exist.
 */
#include "platform/asset_roots.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace fd {
namespace {

namespace fs = std::filesystem;

// An installed copy (prefix/bin, prefix/share/facedown) beside two build-tree folders, one of
// which is missing.
struct AssetRootsTest : ::testing::Test {
    void SetUp() override {
        // gone() is left out on purpose: the tests need one path that does not exist.
        for (const fs::path& folder : {bin(), installed(), generated(), own()})
            fs::create_directories(folder);
    }
    fs::path bin() const { return dir.path() / "prefix/bin"; }
    fs::path installed() const { return dir.path() / "prefix/share/facedown"; }
    fs::path generated() const { return dir.path() / "build/assets"; }
    fs::path own() const { return dir.path() / "elsewhere"; }
    fs::path gone() const { return dir.path() / "gone"; }
    std::vector<fs::path> build_tree() const { return {generated(), gone()}; }

    testing::TempDir dir;
};

TEST_F(AssetRootsTest, TheVariableWinsThenTheInstalledFolderThenTheBuildTree) {
    struct Case {
        const char* what;
        std::string variable;
        std::optional<fs::path> program_dir;
        std::vector<fs::path> roots;
    };
    // The second row passes a usable program folder and build tree as well, so its empty result
    // shows that a wrong variable is not quietly replaced by another place. In the fourth row
    // own() has no share/facedown beside it, which leaves the build tree.
    const Case cases[] = {
        {"the variable alone", own().string(), bin(), {own()}},
        {"a missing variable folder, no fallback", gone().string(), bin(), {}},
        {"next to the program", "", bin(), {installed()}},
        {"the build tree, without its missing folder", "", own(), {generated()}},
        {"the build tree when the program folder is unknown", "", std::nullopt, {generated()}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindAssetRoots(c.variable, c.program_dir, build_tree()).roots, c.roots) << c.what;
    }
}

TEST_F(AssetRootsTest, NothingFoundNamesEveryPlaceLookedAt) {
    // The installed folder is sought beside the program's folder, so gone/bin leads to
    // gone/share/facedown, which the message must name.
    const AssetSearch search = FindAssetRoots("", gone() / "bin", {gone()});
    EXPECT_TRUE(search.roots.empty());
    const std::string text = DescribeMissingAssets(search);
    EXPECT_NE(text.find((gone() / "share/facedown").string()), std::string::npos) << text;
    EXPECT_NE(text.find("FACEDOWN_ASSET_DIR"), std::string::npos) << text;

    const std::string named = DescribeMissingAssets(FindAssetRoots(gone().string(), bin(), {}));
    EXPECT_NE(named.find("named by FACEDOWN_ASSET_DIR does not exist"), std::string::npos);
    EXPECT_NE(named.find(gone().string()), std::string::npos) << named;
}

}  // namespace
}  // namespace fd

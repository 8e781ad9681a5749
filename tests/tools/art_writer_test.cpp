/*
 * Runs the art writer against temporary folders and checks the files it leaves, its failure count
 * and its log messages, then checks the app icon and coin painters directly on canvases in memory.
 * Each writer test calls an Add method, then Write, and only then looks at the results. The tests
 * that search the log create their LogCapture before the writer, so that it is in place for both
 * steps.
 */
#include "tools/art/art_writer.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/log.h"
#include "tools/art/app_icon_painter.h"
#include "tools/art/canvas.h"
#include "tools/art/coin_painter.h"

namespace fd::art {
namespace {

namespace fs = std::filesystem;

/// A fresh folder for one test, removed afterwards.
class TempFolder {
  public:
    // The test name and process id together keep tests that run at the same time in separate
    // processes out of each other's folders. Construct it inside a test body, because
    // current_test_info() is null when no test is running.
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                ("facedown_art_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        // Clears what an earlier, interrupted run may have left under the same name; a missing
        // path is no error. The folder is not created here, so the writer has to create it itself.
        fs::remove_all(path_);
    }
    // Also runs when an ASSERT ends the test early, since that is an ordinary return.
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// A decoded image with four bytes per pixel, row by row from the top, so pixel i has its alpha at
// rgba[4 * i + 3].
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

// A file that cannot be decoded gives an empty rgba instead of an error, so callers must check the
// size before they index into the pixels.
Picture Load(const fs::path& file) {
    Picture p;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count
    // and is not used further.
    unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 4);
    if (data != nullptr) {
        // The cast comes first so that the whole product is computed as size_t. The pixels are
        // copied because the decoder's buffer has to be given back with stbi_image_free.
        p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
        stbi_image_free(data);
    }
    return p;
}

// The complete output of AddAll, 142 files, spelled out here instead of being taken from the
// writer, so a picture added, renamed or dropped there shows up as a difference.
std::set<std::string> ExpectedFiles() {
    std::set<std::string> files{"chars/ask.png", "textures/table.png", "textures/coin_cara.png",
                                "textures/coin_cruz.png"};
    for (const char* code : {"ES", "DE", "FR", "IT", "PT", "EN"}) {
        files.insert(std::string("flags/") + code + ".png");
    }
    for (const char* icon :
         {"question", "history",  "options", "hint",     "close",    "check",      "cancel",
          "lock",     "coin",     "chest",   "roulette", "star",     "star_empty", "music",
          "sfx",      "language", "back",    "video",    "players1", "players2"}) {
        files.insert(std::string("icons/") + icon + ".png");
    }
    // The question categories.
    for (const char* icon : {"cat_hair", "cat_eyes", "cat_accessories", "cat_other"}) {
        files.insert(std::string("icons/") + icon + ".png");
    }
    // The hint panel's pictures: one per display object, named as the objects are.
    for (const char* hint :
         {"pelomarron",     "pelonegro",      "peloamarillo",  "pelonaranja", "pelostylelargo",
          "pelostylecorto", "pelostylecalvo", "ojosmarron",    "ojosverde",   "ojosazul",
          "skinblanco",     "skinnegro",      "gafas",         "pendientes",  "barba",
          "bigote",         "sombrero",       "accesoriopelo", "si",          "no"}) {
        files.insert(std::string("icons/") + hint + ".png");
    }
    // The carousel's clips.
    files.insert("promo/duel.ogv");
    files.insert("promo/party.ogv");
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        files.insert("app_icon/" + std::to_string(size) + ".png");
    }
    // Each board folder accounts for 26 files: a card back, a board texture and 24 numbered cards,
    // which makes 78 for the three.
    for (const char* folder : {"default", "1", "2"}) {
        files.insert(std::string("chars/") + folder + "/back.png");
        files.insert(std::string("textures/board_") + folder + ".png");
        for (int n = 1; n <= 24; ++n) {
            files.insert(std::string("chars/") + folder + "/Materials/" + std::to_string(n) +
                         ".png");
        }
    }
    return files;
}

TEST(ArtWriter, WritesEveryPictureTheGameLoads) {
    TempFolder out;
    ArtWriter writer(out.path());
    writer.AddAll();
    writer.Write();
    EXPECT_EQ(writer.failures(), 0);

    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(out.path())) {
        if (entry.is_regular_file()) {
            // generic_string() uses forward slashes on every platform, which the expected names
            // rely on.
            found.insert(fs::relative(entry.path(), out.path()).generic_string());
        }
    }
    // Comparing whole sets fails on a stray file as well as on a missing one.
    EXPECT_EQ(found, ExpectedFiles());

    // Each clip stays small enough to ship with the game.
    for (const char* clip : {"promo/duel.ogv", "promo/party.ogv"})
        EXPECT_LT(fs::file_size(out.path() / clip), 300u * 1024u) << clip;

    const Picture portrait = Load(out.path() / "chars/2/Materials/24.png");
    EXPECT_EQ(portrait.width, 256);
    EXPECT_EQ(portrait.height, 320);
    // Icons are white on transparent: nothing but white is painted, and the corners are clear.
    const Picture icon = Load(out.path() / "icons/roulette.png");
    ASSERT_EQ(icon.width, 128);
    ASSERT_EQ(icon.height, 128);
    // Steps one pixel at a time. The size assertions above guard the indexing, because a failed
    // load would have stopped the test there.
    for (std::size_t i = 0; i < icon.rgba.size(); i += 4) {
        if (icon.rgba[i + 3] > 0) {
            // Three channels add up to 765 only if each is 255. Fully transparent pixels are
            // skipped, as their colour cannot be seen. ASSERT reports the first bad pixel instead
            // of thousands, and i / 4 is its index: 389 means x = 5, y = 3 in a picture 128 wide.
            ASSERT_EQ(icon.rgba[i] + icon.rgba[i + 1] + icon.rgba[i + 2], 3 * 255) << i / 4;
        }
    }
    EXPECT_EQ(icon.rgba[3], 0);
    // Hint pictures are larger than icons, to stay sharp in the hint panel.
    const Picture hint = Load(out.path() / "icons/pelonaranja.png");
    EXPECT_EQ(hint.width, 256);
    EXPECT_EQ(hint.height, 256);
}

TEST(ArtWriter, RosterContentNeverDecidesWhereFilesGo) {
    TempFolder out;
    Roster roster;
    roster.board = 1;
    // Joined to the board pictures' "chars" folder, this would climb out of the output folder to a
    // sibling named "outside", which is the place checked at the end.
    roster.folder = "../../outside";
    // 0 and 25 lie just beyond the two ends of the range 1 to 24, -3 is negative, and 7 is the one
    // valid number.
    for (int number : {0, 25, -3, 7}) {
        RosterCard card;
        card.number = number;
        card.attributes.nombre = "Card" + std::to_string(number);
        roster.cards.push_back(card);
    }
    LogCapture log;
    ArtWriter writer(out.path());
    writer.AddBoard(1, roster);
    writer.Write();

    // Board 1's folder is "1" whatever the roster says, and only card 7 has a number to draw.
    const std::vector<fs::path> expected{"chars/1/back.png", "textures/board_1.png",
                                         "chars/1/Materials/7.png"};
    // Compared as a list, so the order counts too: card back, board texture, then cards, each
    // relative to the output folder.
    EXPECT_EQ(writer.written(), expected);
    EXPECT_EQ(writer.failures(), 3);
    EXPECT_TRUE(log.Contains("card number 25 is outside 1 to 24"));
    EXPECT_TRUE(log.Contains("names folder \"../../outside\""));
    EXPECT_FALSE(fs::exists(out.path().parent_path() / "outside"));
}

// Without a roster there are no cards to draw, but the back and the board texture must still be
// written, and the gap counts as one failure.
TEST(ArtWriter, MissingRosterStillWritesTheRestAndFails) {
    TempFolder out;
    LogCapture log;
    ArtWriter writer(out.path());
    writer.AddBoard(2, std::nullopt);
    writer.Write();
    EXPECT_EQ(writer.failures(), 1);
    EXPECT_TRUE(log.Contains("no roster for board 2"));
    EXPECT_TRUE(fs::exists(out.path() / "chars/2/back.png"));
    EXPECT_TRUE(fs::exists(out.path() / "textures/board_2.png"));
}

TEST(ArtWriter, UnwritableFolderIsReportedNotFatal) {
    TempFolder out;
    // The stream below does not create folders, so the output folder has to exist before the
    // blocking file can be placed in it.
    fs::create_directories(out.path());
    // A file where the "flags" folder should go.
    { std::ofstream(out.path() / "flags") << "in the way"; }
    LogCapture log;
    ArtWriter writer(out.path());
    writer.AddInterfaceArt();
    writer.Write();
    // One failure for each of the six flags, which all need the blocked folder; the icons are
    // still written.
    EXPECT_EQ(writer.failures(), 6);
    EXPECT_TRUE(log.Contains("cannot create folder"));
    EXPECT_TRUE(fs::exists(out.path() / "icons/star.png"));
}

TEST(AppIcon, KeepsADarkMarkOnALightCardAtEverySize) {
    for (int size : kAppIconSizes) {
        Canvas canvas(size, size);
        DrawAppIcon(canvas);
        int dark = 0;
        int light = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Rgba p = canvas.At(x, y);
                const float brightness = (p.r + p.g + p.b) / 3;
                // Each comparison adds 0 or 1. Brightness between 0.2 and 0.75 counts as neither
                // dark nor light, and the alpha limit leaves out the soft pixels along the tile's
                // edge.
                dark += p.a > 0.9f && brightness < 0.2f;
                light += p.a > 0.9f && brightness > 0.75f;
            }
        }
        // At 16 px the mark is a handful of pixels; it must still stand out from the card.
        EXPECT_GE(dark, size * size / 40) << size;
        EXPECT_GE(light, size * size / 10) << size;
        EXPECT_LT(canvas.At(0, 0).a, 0.5f) << "the tile's corners are rounded off: " << size;
    }
}

TEST(CoinFaces, DifferClearlyInsideTheRim) {
    Canvas cara(kCoinSize, kCoinSize);
    Canvas cruz(kCoinSize, kCoinSize);
    DrawCoinFace(cara, CoinFace::Cara);
    DrawCoinFace(cruz, CoinFace::Cruz);
    int inside = 0;
    int different = 0;
    for (int y = 0; y < kCoinSize; ++y) {
        for (int x = 0; x < kCoinSize; ++x) {
            const float dx = static_cast<float>(x) - 128;
            const float dy = static_cast<float>(y) - 128;
            // Comparing squares avoids a root. A pixel exactly 100 from the centre, such as (228,
            // 128), still counts as inside, while (229, 128) belongs to the rim.
            if (dx * dx + dy * dy > 100 * 100) {
                // The rim is the same metal on both faces; only the emblem inside it differs.
                EXPECT_NEAR(cara.At(x, y).r, cruz.At(x, y).r, 0.01f) << x << "," << y;
                continue;
            }
            ++inside;
            const Rgba a = cara.At(x, y);
            const Rgba b = cruz.At(x, y);
            // The comparison binds tighter than +=, so this adds 1 when the summed channel
            // difference exceeds 0.15. Differences of 0.06 in each channel make 0.18 and count.
            different += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f;
        }
    }
    // More than a fifth of the pixels inside the rim must differ, so a small change of detail
    // would not be enough.
    EXPECT_GT(different, inside / 5);
}

}  // namespace
}  // namespace fd::art

/*
 * Queues drawing jobs, then renders them on several threads and writes the results below one root
 * folder. The listing functions store only a path, a size and a draw function, or the rosters for
 * the clips, so nothing is drawn until Write. Write works off the pictures first and then the
 * clips, which it handles on the calling thread. Absent rosters, card numbers out of range and
 * failed writes all raise one failure count, and the remaining work goes on.
 */
#include "tools/art/art_writer.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include "platform/log.h"
#include "tools/art/app_icon_painter.h"
#include "tools/art/board_style.h"
#include "tools/art/card_back_painter.h"
#include "tools/art/card_frame.h"
#include "tools/art/clip_writer.h"
#include "tools/art/coin_painter.h"
#include "tools/art/flag_painter.h"
#include "tools/art/hint_pictures.h"
#include "tools/art/icon_set.h"
#include "tools/art/png_file.h"
#include "tools/art/portrait_painter.h"
#include "tools/art/promo_clips.h"
#include "tools/art/texture_painter.h"

namespace fd::art {

std::string BoardFolder(int board) {
    return board == 0 ? "default" : std::to_string(board);
}

ArtWriter::ArtWriter(std::filesystem::path root) : root_(std::move(root)) {}

void ArtWriter::Add(std::filesystem::path relative, int width, int height,
                    std::function<void(Canvas&)> draw) {
    jobs_.push_back({std::move(relative), width, height, std::move(draw)});
}

void ArtWriter::AddAll() {
    AddInterfaceArt();
    std::vector<std::optional<Roster>> rosters;
    for (int board = 0; board < kRosterBoardCount; ++board) {
        // An absent roster keeps its empty place, so an index into `rosters` is still the board
        // number when the clips are listed.
        rosters.push_back(LoadRoster(RosterPath(board)));
        AddBoard(board, rosters.back());
    }
    AddClips(rosters);
}

void ArtWriter::AddInterfaceArt() {
    for (const std::string& code : FlagCodes()) {
        // `code` is captured by value because the lambda runs in Write, after this loop variable
        // is gone.
        Add("flags/" + code + ".png", kFlagWidth, kFlagHeight,
            [code](Canvas& c) { DrawFlag(c, code); });
    }
    for (const Icon& icon : IconSet()) {
        Add("icons/" + icon.name + ".png", kIconSize, kIconSize, icon.draw);
    }
    for (const HintPicture& picture : HintPictures()) {
        Add("icons/" + picture.name + ".png", kHintSize, kHintSize, picture.draw);
    }
    Add("textures/coin_cara.png", kCoinSize, kCoinSize,
        [](Canvas& c) { DrawCoinFace(c, CoinFace::Cara); });
    Add("textures/coin_cruz.png", kCoinSize, kCoinSize,
        [](Canvas& c) { DrawCoinFace(c, CoinFace::Cruz); });
    Add("textures/table.png", kTextureSize, kTextureSize, DrawTable);
    Add("chars/ask.png", kCardWidth, kCardHeight, DrawUnknownCharacter);
    for (int size : kAppIconSizes) {
        Add("app_icon/" + std::to_string(size) + ".png", size, size, DrawAppIcon);
    }
}

void ArtWriter::AddBoard(int board, const std::optional<Roster>& roster) {
    const std::string folder = BoardFolder(board);
    const BoardStyle style = StyleForFolder(folder);
    Add("chars/" + folder + "/back.png", kCardWidth, kCardHeight,
        [style](Canvas& c) { DrawCardBack(c, style); });
    Add("textures/board_" + folder + ".png", kTextureSize, kTextureSize,
        [style](Canvas& c) { DrawBoardSurface(c, style); });
    // The card back and surface are already queued, as they need only the style. A missing roster
    // counts as one failure, not one per portrait.
    if (!roster) {
        Log("art: no roster for board " + std::to_string(board) + "; its portraits are missing");
        ++failures_;
        return;
    }
    if (roster->folder != folder) {
        Log("art: roster of board " + std::to_string(board) + " names folder \"" + roster->folder +
            "\"; the game looks in \"" + folder + "\", so the portraits go there");
    }
    AddPortraits(folder, *roster);
}

void ArtWriter::AddPortraits(const std::string& folder, const Roster& roster) {
    // Problems found here are logged but not counted, and do not stop the portraits from being
    // listed.
    for (const std::string& problem : ValidateRoster(roster)) {
        Log("art: roster " + folder + ": " + problem);
    }
    const BoardStyle style = StyleForFolder(folder);
    for (const RosterCard& card : roster.cards) {
        // The number becomes a file name, so only the card numbers the game loads are drawn.
        if (card.number < 1 || card.number > kRosterCardCount) {
            Log("art: roster " + folder + ": card number " + std::to_string(card.number) +
                " is outside 1 to " + std::to_string(kRosterCardCount) + "; not drawn");
            ++failures_;
            continue;
        }
        Add("chars/" + folder + "/Materials/" + std::to_string(card.number) + ".png", kCardWidth,
            kCardHeight,
            [card, style](Canvas& c) { DrawPortrait(c, card.attributes, card.number, style); });
    }
}

void ArtWriter::AddClips(const std::vector<std::optional<Roster>>& rosters) {
    // Replaces rosters listed earlier, whereas picture jobs accumulate.
    clip_rosters_ = rosters;
}

void ArtWriter::Write() {
    // One slot per job: a thread writes only the slots of the indexes it took, so no lock is
    // needed while the size stays fixed.
    std::vector<std::string> errors(jobs_.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The atomic increment hands each index to exactly one thread. Draw functions therefore
        // run side by side and must not change state they share.
        for (std::size_t i = next++; i < jobs_.size(); i = next++) {
            Canvas canvas(jobs_[i].width, jobs_[i].height);
            jobs_[i].draw(canvas);
            errors[i] = WritePng(canvas, root_ / jobs_[i].relative);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1. The
    // upper bound also limits how many canvases exist at once.
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread works too: 8 threads and 3 jobs start 2
    // extra threads, and an empty list starts none.
    for (std::size_t t = 1; t < std::min(threads, jobs_.size()); ++t) {
        pool.emplace_back(work);
    }
    work();
    for (std::thread& t : pool) {
        t.join();
    }
    // Reported here, on the calling thread, in the order the pictures were listed.
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        if (errors[i].empty()) {
            written_.push_back(jobs_[i].relative);
        } else {
            Log("art: " + errors[i]);
            ++failures_;
        }
    }
    // Failed jobs are dropped as well, so another Write does not retry them.
    jobs_.clear();
    if (clip_rosters_.empty())
        return;
    for (const PromoClip& clip : DrawPromoClips(clip_rosters_)) {
        const std::filesystem::path relative = clip.path + ".ogv";
        if (const std::string error = WriteTheoraClip(clip.frames, root_ / relative);
            !error.empty()) {
            Log("art: " + error);
            ++failures_;
        } else {
            written_.push_back(relative);
        }
    }
    clip_rosters_.clear();
}

}  // namespace fd::art

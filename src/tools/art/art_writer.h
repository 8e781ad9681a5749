#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/roster/roster.h"
#include "tools/art/canvas.h"

namespace fd::art {

/// Writes the game's generated pictures as PNG files under one folder, in the asset paths the
/// game loads them by. Pictures are first listed, then drawn several at a time; failures are
/// logged and counted, and the rest is still written.
class ArtWriter {
  public:
    /// A writer into `root`, created as needed.
    explicit ArtWriter(std::filesystem::path root);

    /// Lists everything: the interface art, then each board design from its roster file.
    void AddAll();
    /// Lists the flags, icons, hint pictures, coin faces, table, the unknown-character picture
    /// and the application icon in each of its sizes.
    void AddInterfaceArt();
    /// Lists the card back, board surface and portraits of board `board`; the portraits come
    /// from `roster`, and are missing (counted as a failure) when it is absent.
    void AddBoard(int board, const std::optional<Roster>& roster);
    /// Lists the carousel's promotional clips, drawn from the boards' portraits.
    void AddClips(const std::vector<std::optional<Roster>>& rosters);
    /// Draws and writes every listed picture and clip; the lists are empty afterwards.
    void Write();

    /// Files written so far, relative to the root, in the order they were listed.
    const std::vector<std::filesystem::path>& written() const { return written_; }
    /// How many pictures could not be drawn or written.
    int failures() const { return failures_; }

  private:
    struct Job {
        std::filesystem::path relative;
        int width;
        int height;
        std::function<void(Canvas&)> draw;
    };

    void Add(std::filesystem::path relative, int width, int height,
             std::function<void(Canvas&)> draw);
    void AddPortraits(const std::string& folder, const Roster& roster);

    std::filesystem::path root_;
    std::vector<Job> jobs_;
    std::vector<std::optional<Roster>> clip_rosters_;
    std::vector<std::filesystem::path> written_;
    int failures_ = 0;
};

/// The picture folder of board `board` under "chars/": "default" for board 0, else its number.
std::string BoardFolder(int board);

}  // namespace fd::art

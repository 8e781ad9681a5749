#pragma once

#include <filesystem>
#include <memory>
#include <unordered_set>

#include "platform/gl/font_face.h"
#include "platform/gl/text_layout.h"

namespace fd {

class AssetStore;

/// The game's one font family in its regular and bold weights: the build's subset among the
/// assets ("fonts/sans_regular.otf", "fonts/sans_bold.otf"), else the system's full copy.
/// A character the bold weight lacks is taken from the regular one.
class FontLibrary : public GlyphMetrics {
  public:
    /// Starts FreeType; no font is open until Load.
    FontLibrary();
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Where Load would find the regular weight: among the assets, else the system's copy;
    /// empty when there is none.
    static std::filesystem::path FindRegular(const AssetStore& assets);
    /// Finds and opens the fonts; false (with a log line) when there is none.
    bool Load(const AssetStore& assets);
    /// Opens a given regular and bold file (bold may be empty); false when regular fails.
    bool LoadFiles(const std::filesystem::path& regular, int regular_index,
                   const std::filesystem::path& bold, int bold_index);
    /// Whether a regular font is open.
    bool loaded() const { return regular_ != nullptr; }

    /// The face and glyph that draw a character.
    struct Glyph {
        FontFace* face = nullptr;
        int face_id = 0;  // 0 regular, 1 bold
        unsigned index = 0;
    };
    /// Where to find a character; glyph 0 (the empty box) when no face has it.
    Glyph Find(char32_t c, bool bold);

    float AdvanceEm(char32_t c, bool bold) override;
    float AscentEm() const override;
    float DescentEm() const override;

  private:
    FT_LibraryRec_* library_ = nullptr;
    std::unique_ptr<FontFace> regular_;
    std::unique_ptr<FontFace> bold_;
    std::unordered_set<char32_t> reported_missing_;
};

}  // namespace fd

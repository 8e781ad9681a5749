#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace fd {

/// A glyph drawn at one pixel size: 8-bit coverage rows from the top, and where it sits
/// relative to the pen on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // pixels from the pen to the bitmap's left edge
    int top = 0;   // pixels from the baseline up to the bitmap's top edge
    std::vector<std::uint8_t> coverage;
};

/// One face of a font file, read with FreeType.
class FontFace {
  public:
    /// Opens face `index` of a font file; null (with a log line) when it cannot be read.
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library,
                                          const std::filesystem::path& file, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// The glyph of a character, 0 when the face has none.
    unsigned GlyphIndex(char32_t c);
    /// How far the pen moves after a glyph, in em.
    float AdvanceEm(unsigned glyph);
    /// Height of the letters above the baseline, in em.
    float ascent_em() const { return ascent_em_; }
    /// Depth of the letters below the baseline, in em, positive.
    float descent_em() const { return descent_em_; }
    /// Draws a glyph at a pixel size; false when FreeType cannot.
    bool Rasterize(unsigned glyph, int pixel_size, GlyphBitmap& out);

  private:
    explicit FontFace(FT_FaceRec_* face);

    FT_FaceRec_* face_;
    float ascent_em_ = 0.88f;
    float descent_em_ = 0.12f;
    int pixel_size_ = 0;
    std::unordered_map<char32_t, unsigned> glyphs_;
    std::unordered_map<unsigned, float> advances_;
};

}  // namespace fd

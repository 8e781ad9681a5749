/*
 * Wraps one FreeType face: it maps characters to glyphs, measures them in em and draws them as
 * coverage bitmaps. Glyph numbers and advances are cached for the life of the face, and the pixel
 * size last set is remembered between drawings. The object owns the face and closes it, so the
 * FreeType library must outlive it.
 */
#include "platform/gl/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include "platform/log.h"

namespace fd {

std::unique_ptr<FontFace> FontFace::Open(FT_LibraryRec_* library, const std::filesystem::path& file,
                                         int index) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) != 0) {
        Log("text: cannot read font " + file.string());
        return nullptr;
    }
    // Measures are divided by units_per_EM, so a face with 0 is refused. No FontFace owns the
    // handle yet, so it is closed by hand.
    if (!face->charmap || face->units_per_EM == 0) {
        Log("text: font " + file.string() + " has no usable character map");
        FT_Done_Face(face);
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(face));
}

FontFace::FontFace(FT_FaceRec_* face) : face_(face) {
    const float em = static_cast<float>(face->units_per_EM);
    // The typographic box centres Latin and Han alike; the line box of CJK fonts is much taller.
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        os2 && os2->sTypoAscender > 0) {
        // Descenders are negative in the font, hence the changed sign: with 1000 units per em, 880
        // and -120 give 0.88 and 0.12. If neither source fits, the defaults stay.
        ascent_em_ = static_cast<float>(os2->sTypoAscender) / em;
        descent_em_ = static_cast<float>(-os2->sTypoDescender) / em;
    } else if (face->ascender > 0) {
        ascent_em_ = static_cast<float>(face->ascender) / em;
        descent_em_ = static_cast<float>(-face->descender) / em;
    }
}

FontFace::~FontFace() {
    FT_Done_Face(face_);
}

unsigned FontFace::GlyphIndex(char32_t c) {
    if (auto it = glyphs_.find(c); it != glyphs_.end())
        return it->second;
    const unsigned glyph = FT_Get_Char_Index(face_, c);
    // A missing character is cached too, as 0.
    glyphs_[c] = glyph;
    return glyph;
}

float FontFace::AdvanceEm(unsigned glyph) {
    if (auto it = advances_.find(glyph); it != advances_.end())
        return it->second;
    // Unscaled advances come in font units, so they do not depend on the pixel size last set. A
    // failed lookup is cached as 0.
    FT_Fixed advance = 0;
    float em = 0;
    if (FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance) == 0)
        em = static_cast<float>(advance) / static_cast<float>(face_->units_per_EM);
    advances_[glyph] = em;
    return em;
}

bool FontFace::Rasterize(unsigned glyph, int pixel_size, GlyphBitmap& out) {
    if (pixel_size != pixel_size_) {
        if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixel_size)) != 0)
            return false;
        // Remembered only after success, so a size that failed is tried again.
        pixel_size_ = pixel_size;
    }
    // Light hinting sharpens stems vertically only, so advances stay as laid out.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        return false;
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // A glyph without rows, such as a space, passes and gives an empty bitmap.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows > 0)
        return false;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // FreeType's rows may be padded to a pitch other than the width, so they are copied one by
        // one into tightly packed rows.
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(src, src + out.width,
                  out.coverage.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
    }
    return true;
}

}  // namespace fd

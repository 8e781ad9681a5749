/*
 * Opens the regular and bold faces through one FreeType library and decides which face and glyph
 * draw a character. Load tries the assets, then the system's fonts. Find and AdvanceEm share the
 * same choice of face, so a character is measured with the face that draws it.
 */
#include "platform/gl/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

#include "platform/asset_store.h"
#include "platform/log.h"

namespace fd {
namespace {

// Face 2 of the system collection is the Simplified Chinese one.
constexpr const char* kSystemRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kSystemBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kSystemFace = 2;

std::filesystem::path OrEmpty(const std::optional<std::filesystem::path>& p) {
    return p ? *p : std::filesystem::path{};
}

}  // namespace

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library_) != 0) {
        Log("text: FreeType does not start");
        library_ = nullptr;
    }
}

FontLibrary::~FontLibrary() {
    // FT_Done_FreeType also destroys faces still open, so they are closed first; otherwise their
    // own destructors would free them again.
    regular_.reset();
    bold_.reset();
    if (library_)
        FT_Done_FreeType(library_);
}

bool FontLibrary::LoadFiles(const std::filesystem::path& regular, int regular_index,
                            const std::filesystem::path& bold, int bold_index) {
    if (!library_)
        return false;
    regular_ = FontFace::Open(library_, regular, regular_index);
    // A bold file that cannot be opened leaves bold null without failing the load; bold text then
    // uses the regular face.
    bold_ = bold.empty() ? nullptr : FontFace::Open(library_, bold, bold_index);
    return regular_ != nullptr;
}

std::filesystem::path FontLibrary::FindRegular(const AssetStore& assets) {
    if (const auto regular = assets.Resolve("fonts/sans_regular", {".otf"}))
        return *regular;
    // With an error code, a failing file check gives false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(kSystemRegular, error) ? kSystemRegular : "";
}

bool FontLibrary::Load(const AssetStore& assets) {
    const auto regular = assets.Resolve("fonts/sans_regular", {".otf"});
    // An asset that is found but cannot be opened also leads on to the system's font.
    if (regular && LoadFiles(*regular, 0, OrEmpty(assets.Resolve("fonts/sans_bold", {".otf"})), 0))
        return true;
    Log("text: no font among the assets; using the system's full font");
    if (LoadFiles(kSystemRegular, kSystemFace, kSystemBold, kSystemFace))
        return true;
    Log("text: no font found; texts are not drawn");
    return false;
}

FontLibrary::Glyph FontLibrary::Find(char32_t c, bool bold) {
    if (bold && bold_) {
        // Glyph 0 means the bold face lacks the character, so the search goes on to the regular
        // one.
        if (unsigned g = bold_->GlyphIndex(c))
            return {bold_.get(), 1, g};
    }
    if (!regular_)
        return {};
    const unsigned g = regular_->GlyphIndex(c);
    // The insert succeeds only the first time, so each missing character is logged once, for
    // example as U+00E9.
    if (g == 0 && reported_missing_.insert(c).second) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        Log(std::string("text: the font has no character ") + code);
    }
    return {regular_.get(), 0, g};
}

float FontLibrary::AdvanceEm(char32_t c, bool bold) {
    const Glyph g = Find(c, bold);
    // Without a font every character counts as half an em wide, so layout still gets a usable
    // width.
    return g.face ? g.face->AdvanceEm(g.index) : 0.5f;
}

float FontLibrary::AscentEm() const {
    return regular_ ? regular_->ascent_em() : 0.88f;
}

float FontLibrary::DescentEm() const {
    return regular_ ? regular_->descent_em() : 0.12f;
}

}  // namespace fd

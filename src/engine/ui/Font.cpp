/*
 * Opens typefaces through FreeType, picks a face for each character and draws single letter shapes
 * into pixels. Loading a font gathers its lists of faces; glyph searches them once for each
 * character and weight and keeps the answer; rasterise then works from that answer at a given
 * size. Fonts that name the same file share one face, so the pixel size is set anew for each
 * drawing.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <map>

#include "engine/Core.h"

namespace starwake {
namespace {

constexpr int fixedPointOne = 64;        // the outlines' unit is a 64th of a pixel
constexpr float thickeningEms = 0.028f;  // stands in for a bold face
constexpr float coverageGamma = 0.82f;   // light letters on a dark ground look too thin without it
constexpr char32_t firstWideCharacter = 0x2E80;

FT_Library library() {
    // Created on first use; the pointer's deleter shuts the library down.
    static const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> shared = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created)) fail("cannot start the text renderer");
        return std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>(created, FT_Done_FreeType);
    }();
    return shared.get();
}

Pixels whiteWithCoverage(const FT_Bitmap& bitmap) {
    Pixels pixels{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // Rows are stepped by pitch, which may be larger than the width. The exponent below 1
            // lifts the middle tones and leaves 0 and 255 as they are: 128 becomes 145.
            const float coverage = std::pow(bitmap.buffer[y * bitmap.pitch + x] / 255.0f, coverageGamma);
            // The same value goes into the four channels, which makes white with its colour
            // already multiplied by alpha.
            pixels.bytes.insert(pixels.bytes.end(), 4,
                                static_cast<std::uint8_t>(std::lround(coverage * 255)));
        }
    }
    return pixels;
}

}  // namespace

/// One font file, opened once. The library closes it when the program ends.
class Typeface {
public:
    FT_Face face = nullptr;
    std::uint32_t number = 0;

    static Typeface& open(const std::string& file) {
        static std::map<std::string, Typeface> opened;
        // The size is read before the insertion, so files are numbered from 0 in the order they
        // are first asked for. Entries of a map do not move, so pointers to a typeface stay valid
        // as more are opened.
        Typeface& typeface =
            opened.try_emplace(file, Typeface{nullptr, static_cast<std::uint32_t>(opened.size())})
                .first->second;
        // An entry whose file failed to open still has a null face, so a later call tries again.
        if (!typeface.face && FT_New_Face(library(), file.c_str(), 0, &typeface.face))
            fail("cannot open the font {0}", file);
        return typeface;
    }
};

std::uint32_t Font::Glyph::id() const {
    // The index takes the low 16 bits, the thickening flag the next one and the face's number the
    // rest. Face 2, thickened, index 5 gives 262144 + 65536 + 5 = 327685.
    return face->number << 17 | thickened << 16 | index;
}

std::shared_ptr<Font> Font::load(const AssetFile& file) {
    const Json json = Json::parse(file.read());
    const auto openAll = [&](std::string_view key) {
        std::vector<Typeface*> faces;
        for (const Json& name : json[key].items()) faces.push_back(&Typeface::open(name.asString()));
        // glyph falls back on the first face of a list, so a list may not be empty.
        if (faces.empty()) fail("no {0} typeface", key);
        return faces;
    };
    auto font = std::make_shared<Font>();
    font->regular_ = openAll("regular");
    font->bold_ = openAll("bold");
    font->lineHeight_ = json["lineHeight"].asFloat();
    return font;
}

namespace {
Asset<Font> standardFont;
// Lets go of the font at a reset; the next call of standard loads it again.
const FrameHook forgetting(FramePhase::Reset, 130, [] { standardFont = nullptr; });
}  // namespace

Asset<Font> Font::standard() {
    if (!standardFont) standardFont = Assets::load<Font>("Fonts/Latin");
    if (!standardFont) fail("the standard font cannot be loaded");
    return standardFont;
}

const Font::Glyph& Font::glyph(char32_t character, bool bold) const {
    const auto [entry, isNew] = glyphs_[bold].try_emplace(character);
    Glyph& glyph = entry->second;
    // The reference stays valid when the table grows, since an unordered_map does not move its
    // elements.
    if (!isNew) return glyph;

    const std::vector<Typeface*>& faces = bold ? bold_ : regular_;
    const auto found =
        std::ranges::find_if(faces, [&](Typeface* t) { return FT_Get_Char_Index(t->face, character) != 0; });
    // When no face has the character, the first one is used, and the lookup below gives index 0,
    // the face's sign for a missing glyph.
    glyph.face = found == faces.end() ? faces.front() : *found;
    const FT_Face face = glyph.face->face;
    glyph.index = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
    // Without scaling the advance is in the face's design units: 1024 of 2048 units to the em is
    // 0.5.
    glyph.advance = static_cast<float>(advance) / face->units_per_EM;
    glyph.thickened = bold && !(face->style_flags & FT_STYLE_FLAG_BOLD);
    glyph.wide = character >= firstWideCharacter;
    return glyph;
}

Font::Bitmap Font::rasterise(const Glyph& glyph, int pixelSize, float shift, int spread) {
    const FT_Face face = glyph.face->face;
    FT_Glyph shape = nullptr;
    // Light hinting sharpens the horizontal strokes and leaves the widths alone.
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT))
        return {};
    if (glyph.thickened) {
        // At 32 pixels this is 0.028 * 32 * 64, rounded to 57, a little under one pixel. The
        // height gets half of it, 28.
        const long strength = std::lround(thickeningEms * pixelSize * fixedPointOne);
        FT_Outline_EmboldenXY(&face->glyph->outline, strength, strength / 2);
    }
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * fixedPointOne), 0);
    // Takes a copy out of the face's slot, so the thickening and the shift must already be done to
    // be part of it.
    if (FT_Get_Glyph(face->glyph, &shape)) return {};

    FT_Stroker stroker = nullptr;
    // FreeType returns 0 on success. If no stroker can be made, the shape is drawn without its
    // spread.
    if (spread > 0 && !FT_Stroker_New(library(), &stroker)) {
        FT_Stroker_Set(stroker, spread * fixedPointOne, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Keeps the outer border, which gives the letter grown outwards and not a hollow ring. The
        // last argument frees the old shape as it is replaced.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    Bitmap result;
    // On success the shape is replaced by a bitmap glyph, which is what makes the cast below
    // valid. On failure it is still the outline, and the release at the end serves either.
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        result = {whiteWithCoverage(drawn->bitmap), Vec2(drawn->left, drawn->top)};
    }
    FT_Done_Glyph(shape);
    return result;
}

}  // namespace starwake

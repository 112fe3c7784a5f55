#pragma once

#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/render/Picture.h"

namespace starwake {

class Typeface;

/// Lists of typefaces, regular and bold, in which each character takes the first that has it. It is described
/// by a file such as Fonts/Latin.font.json. Measures are in ems, the same at every size.
class Font {
public:
    struct Glyph {
        Typeface* face = nullptr;
        unsigned index = 0;
        float advance = 0;
        bool thickened = false;  // bold was asked of a face that is not
        bool wide = false;       // an ideograph or the like

        /// Tells this shape from every other glyph's.
        std::uint32_t id() const;
    };

    struct Bitmap {
        Pixels pixels;
        Vec2 offset;  // of the top left corner from the pen, in pixels, y up
    };

    static constexpr std::string_view extensions[] = {".font.json"};
    static std::shared_ptr<Font> load(const AssetFile& file);
    /// The font of texts that name none. Throws when it, or a typeface of it, is missing.
    static Asset<Font> standard();

    const Glyph& glyph(char32_t character, bool bold) const;
    float lineHeight() const { return lineHeight_; }

    /// `shift` moves the shape right by a fraction of a pixel; `spread` grows it by that many pixels all
    /// round.
    static Bitmap rasterise(const Glyph& glyph, int pixelSize, float shift, int spread);

private:
    std::vector<Typeface*> regular_;
    std::vector<Typeface*> bold_;
    float lineHeight_ = 1;
    mutable std::unordered_map<char32_t, Glyph> glyphs_[2];  // regular, bold
};

}  // namespace starwake

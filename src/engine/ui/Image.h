#pragma once

#include "engine/system/Enum.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace starwake {

/// The way in which a partly filled image grows. The round ones start at the top.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// Shows a sprite, tinted by `color`: stretched, sliced if the sprite is a frame, and whole or partly filled.
class Image : public Graphic {
public:
    Asset<Sprite> sprite = Sprite::plain();  // none shows nothing
    float fillAmount = 1;
    FillDirection fill = FillDirection::Right;
    bool keepAspect = false;
    bool additive = false;
    float borderScale = 1;  // of a frame's borders

    static void describe(Schema<Image>& s);

    /// Shows the picture at that path; a missing one shows nothing, with a warning.
    void loadSprite(std::string_view path) { sprite = Assets::load<Sprite>(path); }
    void setFillAmount(float amount) { fillAmount = clamp01(amount); }

    Vec2 preferredSize(float width) const override { return sprite ? sprite->size() : Vec2(0); }
    void paint(Brush& brush, const Area& area) override;
};

/// Shows a texture: what a camera draws, or a downloaded picture. Without one it shows the video of the
/// `VideoPlayer` on its node.
class TextureView : public Graphic {
public:
    Asset<Texture> texture;
    bool crop = true;  // covers the rectangle without distortion; otherwise it is stretched

    static void describe(Schema<TextureView>& s);
    void paint(Brush& brush, const Area& area) override;
};

}  // namespace starwake

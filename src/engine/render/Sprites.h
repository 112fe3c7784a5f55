#pragma once

#include <optional>

#include "engine/Core.h"

namespace starwake {

/// The pictures that glows and particles are made of. Most have a coloured halo and a white-hot core.
/// `Ring` (a thin circle) and `Shock` (a wave with a bright front) stay sharp at any size.
NAMED_ENUM(SpriteShape, Soft, Orb, Flare, Burst, Bolt, Needle, Flame, Smoke, Disc, Swirl, Hexagon, Diamond,
           Cross, Chevron, Crescent, Shard, Ring, Shock);

/// What lines and trails look like across their width. `Beam` has a white-hot core.
NAMED_ENUM(LineStyle, Plain, Soft, Beam);

/// `Flat` lies in the node's x-z plane and `Upright` in its x-y plane.
NAMED_ENUM(Facing, Eye, Flat, Upright);

/// What the layers of a glow and the emitters of a particle system have in common.
struct SpriteLook {
    SpriteShape shape = SpriteShape::Orb;
    Facing facing = Facing::Eye;
    std::optional<Color> color;  // none takes the component's
    float brightness = 1;
    float core = 1;           // strength of the white-hot core
    bool covers = false;      // hides what is behind it, as smoke does, instead of adding light
    float angle = 0;          // degrees
    float spin = 0;           // degrees a second
    float thickness = 0.12f;  // of a ring or shock, as a share of its radius

    static void describe(Schema<SpriteLook>& s);
};

/// One sprite of a glow. Lengths are multiples of the glow's size.
struct GlowLayer : SpriteLook {
    float size = 1;
    float length = 0;  // above 0, the sprite is drawn out along the node's z axis
    Vec3 offset{0};
    float pulse = 0;      // the share by which it swells and shrinks
    float pulseRate = 3;  // times a second

    static void describe(Schema<GlowLayer>& s);
};

}  // namespace starwake

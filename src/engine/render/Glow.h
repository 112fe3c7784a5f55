#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"

namespace starwake {

/// A steady light made of sprites: a bolt, a halo, a marker. Without layers it is one orb.
class Glow : public Renderer {
public:
    Color color;
    float size = 50;  // world units across
    std::vector<GlowLayer> layers;

    static void describe(Schema<Glow>& s);

    void draw(DrawList& list) const override;
};

}  // namespace starwake

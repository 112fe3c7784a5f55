#pragma once

#include <optional>

#include "engine/render/Gl.h"
#include "engine/render/Scenery.h"

namespace starwake {

/// Paints skies and planets from their recipes, each once, into textures. Painting changes what is drawn to.
class SceneryPainter {
public:
    /// A face of the sky's cube: it spans `forward ± right ± up`.
    struct SkyFace {
        Vec3 forward, right, up;
    };
    static const SkyFace skyFaces[6];

    Texture& pictureOf(const Sky& sky, int face);
    Texture& pictureOf(const Planet& planet);

private:
    void paintInto(const GpuProgram& program, TexturePtr& texture, int side);

    // Compiled at their first use, as the title screen should not wait for what it may not need.
    std::optional<GpuProgram> skyProgram_;
    std::optional<GpuProgram> planetProgram_;
    GpuLayout noInputs_;
};

}  // namespace starwake

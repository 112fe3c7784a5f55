#pragma once

#include "engine/render/Gl.h"

namespace starwake {

/// Lets the brightest parts of a picture spill their light over what lies around them. The halo is blurred
/// at a small fixed height, so it looks the same, and costs little more than one full pass, at any size.
class Bloom {
public:
    Bloom();

    /// Leaves blending on, and answers the number of draw calls.
    int applyTo(Texture& picture);

private:
    void drawPass(Texture& from, Texture& to);

    GpuProgram pickProgram_;
    GpuProgram blurProgram_;
    GpuProgram addProgram_;
    GpuLayout noInputs_;
    TexturePtr halo_;
    TexturePtr spare_;
    int passes_ = 0;
};

}  // namespace starwake

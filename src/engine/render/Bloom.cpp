/*
 * Makes the bright parts of a picture glow: they are picked out into a small texture, blurred
 * there and added back over the picture. The blur goes back and forth between halo_ and spare_,
 * since a texture must not be read while it is drawn into. The passes depend on the blend state,
 * which applyTo() switches on its way.
 */
#include "engine/render/Bloom.h"

#include "engine/render/Display.h"
#include "engine/system/Frame.h"

namespace starwake {
namespace {

constexpr int haloHeight = 180;
constexpr float blurStrides[] = {1, 2};  // in the halo's pixels; each widens what the one before has made

const FrameHook resetting(FramePhase::Reset, 50, [] { Display::bloom = false; });

/// One triangle that covers the target.
constexpr std::string_view coverVertex = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
}
)";

constexpr std::string_view passInputs = R"(
in vec2 uv;
uniform sampler2D picture;
uniform vec3 stride;
out vec4 result;
)";

// Dark parts are removed before averaging: one white sample among three black ones leaves 0.25,
// whereas their average would fall below 0.55 and vanish.
constexpr std::string_view pickFragment = R"(
vec3 brightAt(float x, float y) {
    vec3 color = texture(picture, uv + stride.xy * vec2(x, y)).rgb;
    return color * smoothstep(0.55, 1.0, max(color.r, max(color.g, color.b)));
}

void main() {
    result = vec4((brightAt(-1.0, -1.0) + brightAt(1.0, -1.0) + brightAt(-1.0, 1.0) + brightAt(1.0, 1.0)) / 4.0, 0);
}
)";

/// A bell curve of nine pixels in five samples, which lie between pixels.
constexpr std::string_view blurFragment = R"(
vec4 pairAt(float away) {
    return texture(picture, uv + stride.xy * away) + texture(picture, uv - stride.xy * away);
}

void main() {
    result = texture(picture, uv) * 0.227 + pairAt(1.385) * 0.316 + pairAt(3.231) * 0.070;
}
)";

// The alpha of 0 leaves the picture's own alpha as it is under the blending that applyTo() sets
// for this pass.
constexpr std::string_view addFragment = R"(
void main() {
    result = vec4(texture(picture, uv).rgb * 1.6, 0);
}
)";

}  // namespace

Bloom::Bloom()
    : pickProgram_({coverVertex}, {passInputs, pickFragment}),
      blurProgram_({coverVertex}, {passInputs, blurFragment}),
      addProgram_({coverVertex}, {passInputs, addFragment}) {}

int Bloom::applyTo(Texture& picture) {
    const int haloWidth = std::clamp(haloHeight * picture.width() / picture.height(), 1, picture.width());
    // The height is constant, so the width alone tells whether the textures still fit: 1920 by
    // 1080 needs 320, and so does 1280 by 720.
    if (!halo_ || halo_->width() != haloWidth) {
        halo_ = std::make_shared<Texture>(haloWidth, haloHeight);
        spare_ = std::make_shared<Texture>(haloWidth, haloHeight);
    }
    const Vec3 pixel(1.0f / haloWidth, 1.0f / haloHeight, 0);
    passes_ = 0;
    noInputs_.bind();

    // These passes must replace what the textures hold from the last call, or the old glow would
    // show through.
    glDisable(GL_BLEND);
    pickProgram_.use();
    pickProgram_.set("stride", pixel / 4.0f);
    drawPass(picture, *halo_);
    blurProgram_.use();
    // Across and then upwards gives a square blur for ten samples a pixel instead of 25. Each
    // round ends in halo_, where the next round and the final pass read.
    for (const float stride : blurStrides) {
        blurProgram_.set("stride", pixel * axis::right * stride);
        drawPass(*halo_, *spare_);
        blurProgram_.set("stride", pixel * axis::up * stride);
        drawPass(*spare_, *halo_);
    }
    glEnable(GL_BLEND);
    addProgram_.use();
    // The halo only fills the room that a pixel has left, so a white hull keeps its panels.
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE);
    // Where the picture is 0.8 and the halo brings 0.8, the result is 0.8 + 0.8 * 0.2 = 0.96.
    drawPass(*halo_, picture);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return passes_;
}

void Bloom::drawPass(Texture& from, Texture& to) {
    GpuTexture::bind(to).drawInto();
    GpuTexture::bind(from);
    // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3); what sticks out of the target is
    // clipped.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++passes_;
}

}  // namespace starwake

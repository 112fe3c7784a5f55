#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/render/Bloom.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/Painter.h"
#include "engine/render/SceneryPainter.h"
#include "engine/render/Window.h"

namespace starwake {

class Camera;

/// Draws frames into a texture of the display's size: the render textures that the interface shows, then the
/// screen's cameras in their order, then the interface. It needs a current OpenGL context all its life.
///
/// Between its steps depth test, culling and scissor are off.
class FrameRenderer {
public:
    FrameRenderer();

    FrameCost drawFrame();
    /// Draws a camera into its target.
    void drawTarget(const Camera& camera);
    /// The last frame, bottom row first.
    GpuTexture& frame() { return GpuTexture::bind(*frame_); }

    /// Samples a pixel for the cameras; 0 leaves edges jagged but is quicker.
    int samples = 4;

private:
    /// A sky face or a planet: a picture that spans `center ± right ± up`.
    struct Backdrop {
        Texture* picture;
        Vec3 center, right, up;
        Color tint;
    };

    void drawScreenCameras();
    void drawCamera(const Camera& camera, const GpuCanvas& canvas);
    std::vector<Backdrop> skyInView();
    std::vector<Backdrop> planetsInView();
    void drawBackdrops(const std::vector<Backdrop>& backdrops);
    void drawSprites(SpriteBatch& sprites);
    void drawMeshes();
    void drawInterface();
    void drawIndices(std::size_t first, std::size_t count, std::size_t instances = 1);

    const GpuCanvas& canvasFor(const Texture& target);
    const GpuProgram& meshProgram(const MeshBatch& batch);
    Texture& textureOf(const Asset<Picture>& picture);

    Painter painter_;
    DrawList list_;
    Mat4 toClip_{1};
    FrameCost cost_;

    SceneryPainter scenery_;
    std::optional<Bloom> bloom_;  // made when first asked for
    GpuProgram spriteProgram_;
    GpuProgram flatProgram_;
    std::optional<GpuProgram> meshPrograms_[2][2];  // by shell and by picture
    GpuStream spriteStream_{{3}, {2}, {4}, {1}};
    GpuStream flatStream_{{2}, {2}, {4, GL_UNSIGNED_BYTE}};
    Texture spriteSheet_;
    Texture white_;
    TexturePtr frame_;
    std::vector<std::unique_ptr<GpuCanvas>> canvases_;  // the one used last is at the back
    std::map<Asset<Picture>, TexturePtr> meshPictures_;
};

}  // namespace starwake

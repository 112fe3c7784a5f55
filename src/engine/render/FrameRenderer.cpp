/*
 * Draws a whole frame: cameras render into multisampled canvases, which are copied to textures,
 * and the interface is laid over the result. For each camera `drawCamera` refills the shared
 * `list_` and `toClip_`, and the drawing steps read both, so cameras can't be interleaved.
 * Backdrops come first without depth, then meshes, then sprites. Canvases, mesh programs and mesh
 * pictures are made on first use and kept for later frames. The steps also share OpenGL state, so
 * each relies on what the one before it leaves set.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Shaders.h"

namespace starwake {
namespace {

constexpr std::size_t mostCanvases = 6;

static_assert(sizeof(MeshVertex) == 11 * sizeof(float) && sizeof(MeshInstance) == 24 * sizeof(float) &&
                  sizeof(SpriteVertex) == 10 * sizeof(float) && sizeof(PaintVertex) == 5 * sizeof(float),
              "the layouts in this file and in Gl.cpp expect items without gaps");

// The position is left out on purpose: a full-size viewport that is shifted by a shake still
// counts.
bool fillsScreen(const Camera& camera) {
    return camera.viewport.z >= 1 && camera.viewport.w >= 1;
}

/// Whether any of a face of the sky may be in view: it is not when the whole view lies beyond one of the four
/// planes that bound it.
bool isInView(const SceneryPainter::SkyFace& face, const View& view) {
    for (const Vec3& edge : {face.right, -face.right, face.up, -face.up}) {
        const Vec3 inwards = face.forward - edge;
        // The largest value that any corner ray of the view reaches, so below zero the whole view
        // is outside this plane. For a face along z with its right along x, a level view along x
        // gives -1 + `halfExtent.x`: out of view unless that is at least 1.
        const float furthestIn = dot(inwards, view.forward) +
                                 std::abs(dot(inwards, view.right)) * view.halfExtent.x +
                                 std::abs(dot(inwards, view.up)) * view.halfExtent.y;
        if (furthestIn < 0) return false;
    }
    return true;
}

}  // namespace

FrameRenderer::FrameRenderer()
    : spriteProgram_({shaders::spriteVertex}, {shaders::spriteFragment}),
      flatProgram_({shaders::flatVertex}, {shaders::flatFragment}),
      spriteSheet_(SpriteBatch::paintSheet()),
      white_(Pixels{1, 1, {255, 255, 255, 255}}) {
    // Expects colors already multiplied by their alpha. A color with alpha 0 is then purely added,
    // which lets light and covering surfaces share one blend function.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

FrameCost FrameRenderer::drawFrame() {
    cost_ = {};
    if (!frame_ || frame_->width() != Display::width() || frame_->height() != Display::height()) {
        frame_ = std::make_shared<Texture>(Display::width(), Display::height());
    }
    // Painted before the cameras, because its batches tell which render textures are shown this
    // frame. It is drawn only at the end, over the bloom.
    runLogged("painting the interface", [this] { painter_.paintOverlay(); });
    for (const Camera* camera : Camera::live()) {
        const auto showsIt = [&](const Painter::Batch& batch) { return batch.texture == camera->target; };
        if (camera->target && std::ranges::any_of(painter_.batches(), showsIt)) drawTarget(*camera);
    }
    drawScreenCameras();
    if (Display::bloom) {
        if (!bloom_) bloom_.emplace();
        cost_.drawCalls += bloom_->applyTo(*frame_);
    }
    drawInterface();
    return cost_;
}

void FrameRenderer::drawTarget(const Camera& camera) {
    // The canvas is picked by size, so targets of equal size share one; the copy must be made
    // before the next of them is drawn.
    const GpuCanvas& canvas = canvasFor(*camera.target);
    drawCamera(camera, canvas);
    canvas.copyTo(GpuTexture::bind(*camera.target));
}

void FrameRenderer::drawScreenCameras() {
    std::vector<const Camera*> cameras;
    for (const Camera* camera : Camera::live()) {
        if (!camera->target) cameras.push_back(camera);
    }
    // Stable, so cameras of equal order are drawn in the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    const auto hidesAllBefore = [](const Camera* camera) { return camera->clears && fillsScreen(*camera); };
    const auto hider = std::find_if(cameras.rbegin(), cameras.rend(), hidesAllBefore);

    const GpuCanvas& canvas = canvasFor(*frame_);
    // The canvas may still hold an earlier picture, so it is cleared when no camera is sure to
    // cover it all.
    if (hider == cameras.rend()) {
        canvas.drawInto();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        // `base()` points one past the camera found. With A, B and C, where B hides all before it,
        // `base()` is C, so only A is dropped.
        cameras.erase(cameras.begin(), hider.base() - 1);
    }
    for (const Camera* camera : cameras) drawCamera(*camera, canvas);
    canvas.copyTo(frame());
}

void FrameRenderer::drawCamera(const Camera& camera, const GpuCanvas& canvas) {
    glm::ivec4 rect(glm::round(camera.pixelRect()));
    if (rect.z <= 0 || rect.w <= 0) return;
    list_.collect(camera);
    if (list_.sky && !camera.node().getInParents<Diorama>()) {
        // The world's camera may turn anywhere, and painting a face then would stall the play.
        for (int face = 0; face < std::ssize(SceneryPainter::skyFaces); ++face)
            scenery_.pictureOf(*list_.sky, face);
    }
    // Both may have to paint pictures, so they run before the canvas is bound and the state is set
    // for this camera.
    const std::vector<Backdrop> sky = skyInView();
    const std::vector<Backdrop> planets = planetsInView();

    Mat4 framing(1);
    // Clip space is 2 wide, so a viewport of (0.01, 0, 1, 1) shifts the picture by 0.02, a
    // hundredth of the width.
    if (fillsScreen(camera)) {
        // A shaken viewport moves the picture instead of baring a strip of the screen.
        framing = glm::scale(
            glm::translate(
                framing,
                Vec3(Vec2(camera.viewport) * 2.0f + Vec2(camera.viewport.z, camera.viewport.w) - 1.0f, 0)),
            Vec3(camera.viewport.z, camera.viewport.w, 1));
        rect = {0, 0, canvas.size};
    }
    if (camera.target) {  // a texture's first row is its top
        framing = glm::scale(Mat4(1), Vec3(1, -1, 1)) * framing;
        // The rectangle is mirrored too: in a canvas 100 high, y 10 and height 30 become y 60.
        rect.y = canvas.size.y - rect.y - rect.w;
    }
    toClip_ = framing * list_.view().matrix();
    // Mirroring reverses the winding of triangles, so without this switch culling would drop the
    // wrong sides.
    glFrontFace(camera.target ? GL_CCW : GL_CW);

    canvas.drawInto();
    glViewport(rect.x, rect.y, rect.z, rect.w);
    // `glClear` heeds the scissor but not the viewport; without it a small camera would clear the
    // whole canvas.
    if (!fillsScreen(camera)) glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    const Color back = camera.background;
    glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, camera.target ? back.a : 1);
    // Depth is cleared for every camera, so that none is hidden by the one before. Color can stay
    // when there is a sky, which covers it.
    glClear(GL_DEPTH_BUFFER_BIT | (camera.clears && !list_.sky ? GL_COLOR_BUFFER_BIT : 0));

    glDisable(GL_BLEND);
    drawBackdrops(sky);
    glEnable(GL_BLEND);
    drawSprites(list_.stars);
    drawBackdrops(planets);

    glEnable(GL_DEPTH_TEST);
    drawMeshes();
    glEnable(GL_BLEND);
    // Sprites are hidden by meshes in front of them but must not hide each other, so they test
    // depth without writing it.
    glDepthMask(GL_FALSE);
    drawSprites(list_.sprites);
    // `glClear` leaves depth alone while writing is off, so the next camera needs this back on.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

std::vector<FrameRenderer::Backdrop> FrameRenderer::skyInView() {
    std::vector<Backdrop> faces;
    const View& view = list_.view();
    const float away = view.farClip / 2;
    for (int i = 0; list_.sky && i < 6; ++i) {
        const SceneryPainter::SkyFace& face = SceneryPainter::skyFaces[i];
        if (!isInView(face, view)) continue;
        const float half = away * 1.001f;  // the faces overlap a little, so that no crack opens between them
        faces.push_back({&scenery_.pictureOf(*list_.sky, i), view.eye + face.forward * away,
                         face.right * half, face.up * half});
    }
    return faces;
}

std::vector<FrameRenderer::Backdrop> FrameRenderer::planetsInView() {
    std::vector<Backdrop> planets;
    const View& view = list_.view();
    for (const PlanetPlace& place : list_.planets) {
        // One that is out of view is painted too, rather than when it comes into view.
        Texture& picture = scenery_.pictureOf(*place.planet);
        if (!view.sees(place.center, place.radius)) continue;
        // Spanned by the view's own axes, so the flat picture always lies parallel to the picture
        // plane.
        planets.push_back(
            {&picture, place.center, view.right * place.radius, view.up * place.radius, place.tint});
    }
    return planets;
}

void FrameRenderer::drawBackdrops(const std::vector<Backdrop>& backdrops) {
    constexpr std::uint32_t square[] = {0, 1, 2, 2, 1, 3};
    flatProgram_.use();
    for (const Backdrop& backdrop : backdrops) {
        const Color tint = backdrop.tint;
        // Multiplied by alpha to suit the blend function, then cut down to bytes: red 1 at alpha
        // 0.5 becomes 127.
        const glm::u8vec4 bytes(glm::clamp(Vec4(tint.r, tint.g, tint.b, 1) * tint.a, 0.0f, 1.0f) * 255.0f);
        std::vector<PaintVertex> corners;
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            corners.push_back({uv.x * 2 - 1, uv.y * 2 - 1, uv.x, uv.y, bytes.x, bytes.y, bytes.z, bytes.w});
        }
        // Stretches the square from -1 to 1 over `center ± right ± up`. Its z is always 0, so the
        // third column can be empty.
        const Mat4 place{Vec4(backdrop.right, 0), Vec4(backdrop.up, 0), Vec4(0), Vec4(backdrop.center, 1)};
        flatProgram_.set("toClip", toClip_ * place);
        flatStream_.send(corners, square);
        GpuTexture::bind(*backdrop.picture);
        drawIndices(0, std::size(square));
    }
}

void FrameRenderer::drawSprites(SpriteBatch& sprites) {
    const std::vector<std::uint32_t>& indices = sprites.orderedIndices();
    if (indices.empty()) return;
    spriteProgram_.use();
    spriteProgram_.set("toClip", toClip_);
    spriteStream_.send(sprites.vertices(), indices);
    GpuTexture::bind(spriteSheet_);
    drawIndices(0, indices.size());
}

void FrameRenderer::drawMeshes() {
    const auto setEnabled = [](GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); };
    for (const MeshBatch& batch : list_.meshes) {
        const bool opaque = batch.blend == Blend::Opaque;
        setEnabled(GL_BLEND, !opaque);
        setEnabled(GL_CULL_FACE, opaque || batch.shell);  // a clear sheet shows from both sides
        // Clear batches leave no depth behind, so that they don't hide what is drawn after them.
        glDepthMask(opaque);

        const GpuProgram& program = meshProgram(batch);
        program.use();
        program.set("toClip", toClip_);
        program.set("eye", list_.view().eye);
        program.set("towardsLight", list_.towardsLight);
        program.set("lightColor", list_.lightColor);
        program.set("covers", batch.blend == Blend::Additive ? 0.0f : 1.0f);
        if (batch.picture) GpuTexture::bind(textureOf(batch.picture));

        GpuMesh& mesh = GpuMesh::of(*batch.mesh);
        mesh.layout.bind();
        mesh.instances.fill(batch.instances);
        drawIndices(batch.run.first, batch.run.count, batch.instances.size());
    }
    // Only culling is reset here; `drawCamera` sets blending and depth writing itself for the
    // sprites that follow.
    glDisable(GL_CULL_FACE);
}

void FrameRenderer::drawInterface() {
    if (painter_.indices().empty()) return;
    frame().drawInto();
    glEnable(GL_BLEND);
    flatProgram_.use();
    flatProgram_.set("toClip", glm::ortho<float>(0, frame_->width(), 0, frame_->height()));
    flatStream_.send(painter_.vertices(), painter_.indices());
    for (const Painter::Batch& batch : painter_.batches()) {
        // Batches without a texture get the white pixel, so one program serves them all.
        GpuTexture::bind(batch.texture ? *batch.texture : white_);
        drawIndices(batch.firstIndex, batch.indexCount);
    }
}

// Draws from whatever program, texture and buffers are bound, so callers set those first. `first`
// counts indices, while OpenGL wants bytes: index 6 starts at byte 24. For the cost, 36 indices in
// 10 instances make 120 triangles.
void FrameRenderer::drawIndices(std::size_t first, std::size_t count, std::size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(instances));
    ++cost_.drawCalls;
    cost_.triangles += static_cast<int>(count / 3 * instances);
}

const GpuCanvas& FrameRenderer::canvasFor(const Texture& target) {
    const glm::ivec2 size{target.width(), target.height()};
    const auto found = std::ranges::find_if(
        canvases_, [&](const auto& canvas) { return canvas->size == size && canvas->samples == samples; });
    if (found != canvases_.end()) {
        // Moves the canvas to the back and keeps the order of the rest: asking for A in A, B, C
        // leaves B, C, A. The front is thus the one unused for longest, and goes first when room
        // is needed. After a change of `samples` old canvases no longer match and drop out that
        // way.
        std::rotate(found, found + 1, canvases_.end());
    } else {
        if (canvases_.size() == mostCanvases) canvases_.erase(canvases_.begin());
        canvases_.push_back(std::make_unique<GpuCanvas>(size, samples));
    }
    return *canvases_.back();
}

const GpuProgram& FrameRenderer::meshProgram(const MeshBatch& batch) {
    // Each mix of shell and picture has its own program, built from the same sources with
    // different defines when a batch first needs it.
    std::optional<GpuProgram>& program = meshPrograms_[batch.shell][batch.picture != nullptr];
    if (!program) {
        const std::string_view shell = batch.shell ? "#define SHELL\n" : "";
        const std::string_view textured = batch.picture ? "#define TEXTURED\n" : "";
        program.emplace(std::initializer_list{shell, textured, shaders::meshVertex},
                        std::initializer_list{shell, textured, shaders::meshFragment});
    }
    return *program;
}

Texture& FrameRenderer::textureOf(const Asset<Picture>& picture) {
    TexturePtr& texture = meshPictures_[picture];
    // Decoded once for each picture; the texture is then kept as long as the renderer.
    if (!texture) texture = std::make_shared<Texture>(picture->decode());
    return *texture;
}

}  // namespace starwake

/*
 * Gathers what one camera sees into lists that are ready to draw. `collect` fixes the view first,
 * because sprites, stars and renderers all depend on it, then chooses the sky and light and lets
 * each matching renderer add its own items. Meshes that can share a draw call meet in one batch
 * through `addMesh`. Sorting comes last, once everything has been added.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"

namespace starwake {
namespace {

constexpr Vec3 builtInLight{-0.58f, 0.76f, 0.29f};  // from above, left and ahead, so that facets differ
constexpr Vec3 builtInLightColor{1, 0.97f, 0.92f};

}  // namespace

// `pixelsPerUnit` holds at distance 1: 720 pixels at 40 degrees give 720 / (2 * 0.364), about 989.
// It reads the member `halfExtent`, which must therefore be declared before it.
View::View(const Camera& camera)
    : eye(camera.node().position()),
      right(camera.node().right()),
      up(camera.node().up()),
      forward(camera.node().forward()),
      halfExtent(camera.halfExtent()),
      nearClip(camera.nearClip),
      farClip(camera.farClip),
      pixelsPerUnit(camera.pixelRect().w / (2 * halfExtent.y)),
      slant_(glm::sqrt(1.0f + halfExtent * halfExtent)) {}

Mat4 View::matrix() const {
    const Mat4 lens =
        glm::perspectiveLH_NO(2 * std::atan(halfExtent.y), halfExtent.x / halfExtent.y, nearClip, farClip);
    // The transposed axes undo the camera's rotation, after the eye has been moved to the origin.
    return lens * glm::translate(Mat4(glm::transpose(glm::mat3(right, up, forward))), -eye);
}

void DrawList::collect(const Camera& camera) {
    view_.emplace(camera);
    planets.clear();
    meshes.clear();
    sprites.begin(*view_);
    stars.begin(*view_);

    const Handle<SkyBox> skyBox = camera.node().get<SkyBox>();
    sky = camera.clears && skyBox && skyBox->enabled() ? skyBox->sky.get() : nullptr;
    if (sky) addStars();

    const Handle<Diorama> world = camera.node().getInParents<Diorama>();
    // Without any diorama every renderer shares the camera's world, which saves a search through
    // the parents of each.
    const bool oneWorld = !world && !Scene::find<Diorama>();
    chooseLight(world);
    for (const Renderer* renderer : Renderer::live()) {
        const Node& node = renderer->node();
        if (camera.layers.contains(node.layer()) && (oneWorld || node.getInParents<Diorama>() == world)) {
            renderer->draw(*this);
        }
    }
    // Stable, so that batches of equal blend keep the order in which they were added.
    std::ranges::stable_sort(meshes, {}, &MeshBatch::blend);
    std::ranges::sort(planets, {},
                      [this](const PlanetPlace& place) { return -view_->depthOf(place.center); });
}

void DrawList::addStars() {
    // Sizes grow with this distance, so the far clip doesn't change how large a star looks: size
    // 0.01 at 60000 becomes 600.
    const float away = view_->farClip / 2;
    for (const Sky::Star& star : sky->starField) {
        if (dot(star.direction, view_->forward) < 0.3f) continue;
        const bool bright = star.size > 0.008f;
        stars.add(bright ? SpriteShape::Flare : SpriteShape::Orb, Facing::Eye,
                  {view_->eye + star.direction * away, star.size * away}, Ink::light(star.color, 1, 0.8f));
    }
}

void DrawList::chooseLight(Handle<Diorama> world) {
    const Light* strongest = nullptr;
    for (const Handle<Light>& light : Scene::findAll<Light>()) {
        if (!light->isLive() || light->node().getInParents<Diorama>() != world) continue;
        // Among equally strong lights the first one found stays.
        if (!strongest || light->intensity > strongest->intensity) strongest = light.get();
    }
    towardsLight = builtInLight;
    lightColor = builtInLightColor;
    if (!strongest) return;
    towardsLight = -strongest->node().forward();
    lightColor = Vec3(strongest->color.r, strongest->color.g, strongest->color.b) * strongest->intensity;
}

void DrawList::addMesh(const Mesh& mesh, Mesh::Run run, const Material& material, Vec3 position,
                       Quat rotation, Vec3 scale) {
    const bool shell = material.shading == Shading::Shell;
    const auto fits = [&](const MeshBatch& batch) {
        return batch.mesh == &mesh && batch.run == run && batch.blend == material.blend &&
               batch.shell == shell && batch.picture == material.picture;
    };
    // `lastBatch_` is only a guess that spares the search. It survives `collect` and sorting, so
    // both its range and its batch are checked before use.
    if (lastBatch_ >= meshes.size() || !fits(meshes[lastBatch_])) {
        lastBatch_ = static_cast<std::size_t>(std::ranges::find_if(meshes, fits) - meshes.begin());
        if (lastBatch_ == meshes.size())
            meshes.push_back({&mesh, run, material.blend, shell, material.picture});
    }
    // The columns of the transposed matrix are the rows of the rotation. Multiplying each by
    // `scale` scales the mesh along its own axes before it is turned.
    const glm::mat3 turned = glm::transpose(glm::mat3_cast(rotation));
    const Color color = material.color, emission = material.emission;
    meshes[lastBatch_].instances.push_back(
        {{Vec4(turned[0] * scale, position.x), Vec4(turned[1] * scale, position.y),
          Vec4(turned[2] * scale, position.z)},
         {color.r, color.g, color.b, material.blend == Blend::Opaque ? 1 : color.a},
         {emission.r, emission.g, emission.b, material.shading == Shading::Lit ? 1 : 0},
         Vec4(material.textureScale, material.textureOffset)});
}

}  // namespace starwake

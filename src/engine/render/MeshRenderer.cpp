/*
 * Draws a mesh with its lamps and flames, and tells the other components of its node when it comes
 * into view or leaves it. Drawing works for one view at a time: it culls, picks the run of
 * triangles worth drawing and adds sprites for the lamps. Reporting is separate and runs from a
 * frame hook over all live cameras, so it does not depend on `draw`. It walks the shared list
 * `watched`, which `onEnable` fills and the reset hook empties.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Noise.h"

namespace starwake {
namespace {

constexpr float detailPixels = 24;  // a mesh with a smaller radius on the screen loses its small parts
constexpr float steepSight = 0.6f;  // the sine of the height from which no underside shows
constexpr float flameReach = 1.5f;  // flames stick out of a mesh's radius by up to this factor
constexpr float flameLength = 9;    // in radii of the engine
constexpr float flameWidth = 3.2f;
constexpr float engineGlare = 5.5f;
constexpr float farLampGrowth =
    1.6f;  // the lamps of a mesh that is small on the screen would be lost otherwise

/// The renderers that share their node with a component that may want to know about their visibility.
std::vector<Handle<MeshRenderer>> watched;

const FrameHook reporting(FramePhase::Present, 20, MeshRenderer::reportVisibility);
const FrameHook forgetting(FramePhase::Reset, 70, [] { watched.clear(); });

// Absolute values, because a mirrored node has a negative scale and a radius must not be negative.
float largestOf(Vec3 scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

void drawLamp(SpriteBatch& sprites, const Lamp& lamp, const SpritePlace& spot, float phase, bool withDetail) {
    if (!lamp.isEngine) {
        // Swings between 0.4 and 1, so a beacon dims but never goes out. The phase keeps the lamps
        // from blinking in step.
        const float blink = 0.7f + 0.3f * std::sin(Time::now() * 3 + phase);
        return sprites.add(SpriteShape::Orb, Facing::Eye, {spot.center, spot.size * 2},
                           Ink::light(lamp.color, 0.9f, 0.7f) * blink);
    }
    // Two quick waves change the length by at most 13 percent either way, and their unlike speeds
    // hide the repetition.
    const float flutter =
        1 + 0.08f * std::sin(Time::now() * 37 + phase) + 0.05f * std::sin(Time::now() * 61 - phase);
    const Vec3 extent = spot.frame * axis::forward * (spot.size * flameLength * flutter);
    // The centre is moved back along the flame. An engine of size 10 has a flame about 90 long,
    // centred 36 behind it.
    sprites.add(SpriteShape::Flame, Facing::Eye,
                {.center = spot.center - extent * 0.4f, .size = spot.size * flameWidth, .extent = extent},
                Ink::light(lamp.color, 1.2f));
    if (!withDetail) return;
    sprites.add(SpriteShape::Soft, Facing::Eye, {spot.center - extent * 0.1f, spot.size * engineGlare},
                Ink::light(lamp.color, 0.45f));
}

}  // namespace

void MeshRenderer::describe(Schema<MeshRenderer>& s) {
    s.base<Renderer>();
    s.field("mesh", &MeshRenderer::mesh);
    s.field("spin", &MeshRenderer::spin);
    s.field("variety", &MeshRenderer::variety);
}
REGISTER_COMPONENT(MeshRenderer);

Bounds MeshRenderer::bounds() const {
    if (!mesh) return {node().position()};
    const glm::mat3 turn = glm::mat3_cast(node().rotation());
    const Vec3 size = glm::abs((mesh->highest - mesh->lowest) * node().worldScale());
    // The size of the upright box around the turned one: each axis adds its share to x, y and z. A
    // box of 10 by 2 by 4 turned 90 degrees about y gives 4 by 2 by 10.
    return {node().toWorld((mesh->lowest + mesh->highest) / 2.0f),
            glm::abs(turn[0]) * size.x + glm::abs(turn[1]) * size.y + glm::abs(turn[2]) * size.z};
}

void MeshRenderer::draw(DrawList& list) const {
    if (!mesh) return;
    const View& view = list.view();
    const Vec3 position = node().position();
    Vec3 scale = node().worldScale();
    // The sphere leaves room for flames and for a copy that `variety` enlarges. A radius of 100 at
    // scale 2 with a variety of 0.2 is tested as 340.
    if (!view.sees(position, mesh->radius * largestOf(scale) * (flameReach + variety))) return;

    // Seeded by the instance, so each frame throws the same numbers and a copy keeps its look.
    // Adding or moving a throw changes all those after it, including the phases of the lamps.
    Dice dice(instanceId());
    Quat rotation = node().rotation();
    // The length of `spin` is the speed and its direction the axis, in the mesh's own space. Zero
    // is left out because it has no direction.
    if (spin != Vec3(0)) rotation = rotation * aroundAxis(length(spin) * Time::now(), normalized(spin));
    if (variety > 0) {
        const Vec3 tumble = dice.direction();
        rotation = aroundAxis(dice.share() * 360, tumble) * rotation;
        scale *= 1 + variety * dice.either();
    }
    const float size = largestOf(scale);
    const bool withDetail = mesh->radius * size > detailPixels * view.pixelSizeAt(position);
    // A face counts as underside when its normal has a y below -0.8. Seen from a sine of 0.6 or
    // more, its product with the sight line is at most -0.8 * 0.6 + 0.6 * 0.8 = 0, so it faces
    // away. Unequal scaling tilts the normals and breaks this sum, and a blended hull lets its
    // underside show through.
    const bool withUnderside = dot(normalized(view.eye - position), rotation * axis::up) < steepSight ||
                               scale.y != scale.x || material.blend != Blend::Opaque;
    list.addMesh(*mesh, mesh->run(withDetail, withUnderside), material, position, rotation, scale);

    const float lampScale = withDetail ? size : size * farLampGrowth;
    for (const Lamp& lamp : mesh->lamps) {
        const SpritePlace spot{position + rotation * (lamp.position * scale), lamp.radius * lampScale,
                               rotation};
        drawLamp(list.sprites, lamp, spot, dice.share() * 2 * pi, withDetail);
    }
}

void MeshRenderer::onEnable() {
    Renderer::onEnable();
    const auto mayListen = [](Component* component) { return !componentCast<Renderer>(component); };
    // A node with nothing but renderers has no one to tell. `watched_` stays set when disabled, so
    // enabling again does not add a second entry.
    if (watched_ || std::ranges::none_of(node().components(), mayListen)) return;
    watched_ = true;
    watched.emplace_back(this);
}

void MeshRenderer::onDisable() {
    Renderer::onDisable();
    // Listeners are told only if the node itself stays active. The flag is cleared in either case,
    // so the next sighting counts as a change.
    if (node().activeInTree()) setVisible(false);
    visible_ = false;
}

void MeshRenderer::reportVisibility() {
    std::erase_if(watched, [](const Handle<MeshRenderer>& renderer) { return !renderer; });
    if (watched.empty()) return;
    // Built once for all the renderers, instead of once for each.
    std::vector<std::pair<View, LayerMask>> views;
    for (const Camera* camera : Camera::live()) views.emplace_back(View(*camera), camera->layers);

    // A listener may enable more renderers, so the list can grow during the walk.
    for (std::size_t i = 0; i < watched.size(); ++i) {
        MeshRenderer* renderer = watched[i].get();
        if (!renderer || !renderer->isLive() || !renderer->mesh) continue;
        const Node& node = renderer->node();
        const float radius = renderer->mesh->radius * largestOf(node.worldScale());
        // One camera is enough, if it shows the node's layer and sees the hull. Flames and
        // `variety` do not widen this sphere, unlike the one in `draw`.
        renderer->setVisible(std::ranges::any_of(views, [&](const auto& view) {
            return view.second.contains(node.layer()) && view.first.sees(node.position(), radius);
        }));
    }
}

void MeshRenderer::setVisible(bool visible) {
    if (visible == visible_) return;
    // Set before the calls, so a listener that leads back here finds the new state and is not told
    // twice.
    visible_ = visible;
    for (const Handle<Component>& component : node().getAll<Component>()) {
        // Tested for each one, because an earlier listener may have destroyed it.
        if (component) runLogged("onVisibilityChanged", [&] { component->onVisibilityChanged(visible); });
    }
}

}  // namespace starwake

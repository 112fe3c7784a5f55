/*
 * Converts points between the world, a camera's viewport and pixels, and keeps the lists of
 * enabled cameras. World conversions go through the node's pose and `halfExtent`, whose width
 * follows the shape of `pixelRect`. `onEnable` and `onDisable` keep both lists up to date; `main`
 * picks from the one without dioramas.
 */
#include "engine/render/Camera.h"

#include "engine/render/Display.h"
#include "engine/render/Scenery.h"

namespace starwake {
namespace {

// Replaces depths around zero, by which `worldToViewport` would otherwise divide.
constexpr float smallestDepth = 1e-4f;

std::vector<Camera*> liveCameras;
std::vector<Camera*> worldCameras;  // those of them that are in no diorama

const FrameHook forgetting(FramePhase::Reset, 60, [] {
    liveCameras.clear();
    worldCameras.clear();
});

}  // namespace

void Camera::describe(Schema<Camera>& s) {
    s.field("fieldOfView", &Camera::fieldOfView);
    s.field("nearClip", &Camera::nearClip);
    s.field("farClip", &Camera::farClip);
    s.field("viewport", &Camera::viewport);
    s.field("order", &Camera::order);
    s.field("layers", &Camera::layers);
    s.field("background", &Camera::background);
    s.field("clears", &Camera::clears);
    s.field("target", &Camera::target);
}
REGISTER_COMPONENT(Camera);

Handle<Camera> Camera::main() {
    Camera* best = nullptr;
    for (Camera* camera : worldCameras) {
        // The list is in order of enabling, so `>=` lets the later of two equals win.
        if (!camera->target && (!best || camera->order >= best->order)) best = camera;
    }
    return best;
}

const std::vector<Camera*>& Camera::live() {
    return liveCameras;
}

void Camera::onEnable() {
    liveCameras.push_back(this);
    // Checked only here: a node moved into or out of a diorama keeps its place until it is enabled
    // again.
    if (!node().getInParents<Diorama>()) worldCameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(liveCameras, this);
    std::erase(worldCameras, this);
}

Vec4 Camera::pixelRect() const {
    const Vec2 size =
        target ? Vec2(target->width(), target->height()) : Vec2(Display::width(), Display::height());
    // On a 1280 by 720 screen, a viewport of (0.5, 0, 0.5, 1) gives (640, 0, 640, 720).
    return viewport * Vec4(size, size);
}

float Camera::aspect() const {
    const Vec4 rect = pixelRect();
    return rect.z > 0 && rect.w > 0 ? rect.z / rect.w : 1;
}

Vec2 Camera::halfExtent() const {
    const float halfHeight = std::tan(fieldOfView * degreesToRadians / 2);
    return {halfHeight * aspect(), halfHeight};
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(node().rotation()) * (point - node().position());
    const float depth = std::abs(seen.z) < smallestDepth ? smallestDepth : seen.z;
    // Behind the camera z is negative and x and y come out mirrored, so callers must look at z
    // first.
    return {Vec2(seen) / (halfExtent() * depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 share = worldToViewport(point);
    const Vec4 rect = pixelRect();
    return {rect.x + share.x * rect.z, rect.y + share.y * rect.w, share.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    const Vec3 seen = Vec3((Vec2(point) * 2.0f - 1.0f) * halfExtent(), 1) * point.z;
    return node().position() + node().rotation() * seen;
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    return viewportToWorld({screenToViewport(Vec2(point)), point.z});
}

Vec2 Camera::screenToViewport(Vec2 point) const {
    const Vec4 rect = pixelRect();
    return {(point.x - rect.x) / rect.z, (point.y - rect.y) / rect.w};
}

Ray Camera::viewportRay(Vec2 point) const {
    const Vec3 along = node().rotation() * Vec3((point * 2.0f - 1.0f) * halfExtent(), 1);
    // `along` has depth 1 before it is normalized, so this start lies on the near plane even at
    // the edges.
    return {node().position() + along * nearClip, normalized(along)};
}

}  // namespace starwake

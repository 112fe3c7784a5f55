// The steps that draw.
//   shot FILE.png                          a screenshot
//   show TEMPLATE [DISTANCE [PITCH [YAW]]]  looks at one template instead of the game's world
//   portrait TEMPLATE FILE.png             a ship on a clear ground, for the interface

#include <filesystem>

#include "Playtest.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Scenery.h"
#include "engine/render/Window.h"

namespace starwake::playtest {
namespace {

constexpr float warPitch = 55;
constexpr float plainDistance = 1200;  // for what has no mesh to measure
constexpr int aboveAllCameras = 1000;
constexpr int portraitSide = 256;

void save(const Pixels& pixels, const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    pixels.savePng(file.string());
}

/// Puts a template into a diorama, in place of the one before. The camera is the template's own if it has
/// one.
Camera& exhibit(const std::string& path) {
    static Handle<Node> room;
    if (room) {
        room->setActive(false);
        room->destroy();
    }
    room = Node::create("Exhibition");
    room->add<Diorama>();
    spawn(path, room);
    Handle<Camera> camera = room->getInChildren<Camera>();
    if (!camera) {
        camera = Node::create("Viewer", room)->add<Camera>();
        camera->node().add<SkyBox>()->setSky("SkyBox/Nebula_Skybox_01");
    }
    camera->target = nullptr;
    camera->order = aboveAllCameras;
    return *camera;
}

std::vector<Vec3> verticesAround(const Camera& camera) {
    std::vector<Vec3> points;
    for (const auto& renderer : camera.node().parent()->getAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        for (const MeshVertex& vertex : renderer->mesh->vertices) {
            points.push_back(renderer->node().toWorld(vertex.position));
        }
    }
    return points;
}

/// Turns the camera, and moves it to where the meshes fill `share` of its picture.
void frameMeshes(Camera& camera, Quat rotation, float share) {
    const std::vector<Vec3> points = verticesAround(camera);
    Vec3 low(points.empty() ? 0 : 1e9f), high = -low;
    for (const Vec3& point : points) {
        low = glm::min(low, inverse(rotation) * point);
        high = glm::max(high, inverse(rotation) * point);
    }
    const Vec2 needed = Vec2(high - low) / (camera.halfExtent() * 2.0f * share);
    const float distance = points.empty() ? plainDistance : std::max(needed.x, needed.y);
    camera.node().setRotation(rotation);
    camera.node().setPosition(rotation * ((low + high) / 2.0f - axis::forward * distance));
}

const Step shooting("shot", [](const Words& words) { save(Window::offscreen().capture(), words.text(0)); });

const Step showing("show", [](const Words& words) {
    Camera& camera = exhibit(words.text(0));
    if (camera.node().name() != "Viewer") return;
    frameMeshes(camera, fromEuler(words.numberOr(2, warPitch), words.numberOr(3, 0), 0), 0.6f);
    if (words.numberOr(1, 0) > 0) camera.node().setPosition(camera.node().forward() * -words.number(1));
});

const Step portraying("portrait", [](const Words& words) {
    Camera& camera = exhibit(words.text(0));
    camera.node().get<SkyBox>()->sky = nullptr;
    camera.background = colors::clear;
    camera.fieldOfView = 12;
    camera.target = std::make_shared<Texture>(portraitSide, portraitSide);
    frameMeshes(camera, fromEuler(58, -42, 0), 0.8f);
    save(Window::offscreen().capture(camera), words.text(1));
});

}  // namespace
}  // namespace starwake::playtest

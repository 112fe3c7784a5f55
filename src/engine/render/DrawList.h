#pragma once

#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scenery.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/View.h"

namespace starwake {

/// One copy of a mesh, as the graphics card reads it.
struct MeshInstance {
    Vec4 rows[3];  // from the mesh to the world
    Vec4 color;
    Vec4 emission;   // w is 1 when it is lit
    Vec4 texturing;  // scale and offset
};

/// The copies of a mesh that one draw call can show.
struct MeshBatch {
    const Mesh* mesh;
    Mesh::Run run;
    Blend blend;
    bool shell;
    Asset<Picture> picture;
    std::vector<MeshInstance> instances;
};

struct PlanetPlace {
    const Planet* planet;
    Vec3 center;
    float radius;
    Color tint;
};

/// Everything that one camera sees, culled and sorted into as few draw calls as can be. Filling it needs no
/// window.
class DrawList {
public:
    /// Starts afresh with what the camera sees now.
    void collect(const Camera& camera);

    const View& view() const { return *view_; }
    void addMesh(const Mesh& mesh, Mesh::Run run, const Material& material, Vec3 position, Quat rotation,
                 Vec3 scale);

    const Sky* sky = nullptr;
    SpriteBatch stars;
    std::vector<PlanetPlace> planets;  // the furthest first
    std::vector<MeshBatch> meshes;     // the opaque ones first
    SpriteBatch sprites;
    Vec3 towardsLight{0};
    Vec3 lightColor{0};

private:
    void addStars();
    void chooseLight(Handle<Diorama> world);

    std::optional<View> view_;
    std::size_t lastBatch_ = 0;
};

}  // namespace starwake

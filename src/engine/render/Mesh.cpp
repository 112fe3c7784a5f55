/*
 * Builds a mesh from a recipe by collecting lamps and hull faces, then joining the faces'
 * triangles into one index list. Parts become solids, placed once for each copy; a part that uses
 * another mesh is followed down into that recipe. Every face is sorted by size class and by
 * whether it looks down, so the four groups lie one behind the other and a renderer can draw a
 * single run of them. The bounds are measured last, from the finished vertices.
 */
#include "engine/render/Mesh.h"

#include <numeric>

#include "engine/render/HullRecipe.h"
#include "engine/render/Noise.h"

namespace starwake {
namespace {

constexpr int deepestUse = 4;
constexpr int mostCopies = 256;
constexpr float undersideFace = -0.8f;  // a face whose normal has a lower y cannot be seen from high above
constexpr float panelVariety = 0.05f;   // by this share the facets of one paint differ in brightness
constexpr float smallestNozzle = 6;     // smaller engines are a flame only

/// Cuts a flat polygon, convex or not, into triangles by clipping its ears.
std::vector<std::uint32_t> triangulate(const std::vector<Vec3>& corners, Vec3 normal) {
    // Positive when a, b, c turn anticlockwise as seen from the tip of the normal, zero when they
    // lie on one line.
    const auto turn = [&](Vec3 a, Vec3 b, Vec3 c) { return dot(cross(b - a, c - a), normal); };
    std::vector<std::uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) { return left[i % left.size()]; };
    // The corner after `i` is an ear if it bulges outwards and no other remaining corner lies in
    // or on its triangle.
    const auto isEar = [&](std::size_t i) {
        const Vec3 a = corners[cornerAt(i)], b = corners[cornerAt(i + 1)], c = corners[cornerAt(i + 2)];
        if (turn(a, b, c) <= 0) return false;
        for (std::size_t other = i + 3; other < i + left.size(); ++other) {
            const Vec3 p = corners[cornerAt(other)];
            if (turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0) return false;
        }
        return true;
    };
    std::vector<std::uint32_t> triangles;
    while (left.size() >= 3) {
        // If no ear is found, `ear` equals the size and `cornerAt` wraps it to the first corner.
        // Each round thus removes one corner, and the loop ends for any outline.
        std::size_t ear = 0;
        while (ear < left.size() && !isEar(ear)) ++ear;
        triangles.insert(triangles.end(), {cornerAt(ear), cornerAt(ear + 1), cornerAt(ear + 2)});
        // Removes the tip of the ear, its middle corner. A square 0 1 2 3 gives the triangle 0 1
        // 2, keeps 0 2 3, and that is the second triangle.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>((ear + 1) % left.size()));
    }
    return triangles;
}

/// Where the copies of a part go.
std::vector<Mat4> placesOf(const HullPart& part) {
    // Multiplied as doubles, so that large counts cannot wrap round and pass the test. Mirror
    // images are not counted.
    if (static_cast<double>(part.repeat) * part.around * part.roll > mostCopies)
        fail("a part has too many copies");
    const Mat4 identity(1);
    std::vector<Mat4> places;
    for (int i = 0; i < part.repeat; ++i) {
        // Read from the right: the part is scaled, then turned, then moved, so `at` and `step` are
        // not affected by its own scale or turn.
        const Mat4 own = glm::translate(identity, part.at + part.step * static_cast<float>(i)) *
                         glm::mat4_cast(part.turn) * glm::scale(identity, part.scale);
        for (int a = 0; a < part.around; ++a) {
            for (int r = 0; r < part.roll; ++r) {
                // This turn comes after the move and goes around the origin, so the copies form a
                // ring. With `around` at 4 they stand at 0, 90, 180 and 270 degrees.
                places.push_back(
                    glm::mat4_cast(fromEuler(0, 360.0f * a / part.around, 360.0f * r / part.roll)) * own);
                // Flips x across the centre plane. The negative determinant this leaves is what
                // `addSolid` looks for.
                if (part.mirror) places.push_back(glm::scale(identity, Vec3(-1, 1, 1)) * places.back());
            }
        }
    }
    return places;
}

/// The mean normal of the faces that meet in a corner.
Vec3 smoothNormal(const std::vector<Face>& faces, Vec3 corner) {
    Vec3 sum{0};
    for (const Face& face : faces) {
        const auto isCorner = [&](Vec3 other) { return lengthSquared(other - corner) < 1e-7f; };
        // Each face counts with length 1, so a large face does not outweigh a small one. Corners
        // match when closer than about 0.0003 units, as computed positions are rarely equal to the
        // last bit.
        if (std::ranges::any_of(face.corners, isCorner)) sum += glm::normalize(face.areaVector());
    }
    return normalized(sum);
}

/// Turns a recipe into a mesh.
class HullBuilder {
public:
    explicit HullBuilder(const HullRecipe& recipe) : recipe_(recipe) {}

    Mesh build() {
        const Mat4 place = glm::scale(Mat4(1), Vec3(recipe_.scale));
        for (const HullPart& part : recipe_.parts) addPart(part, place, false, 0);
        for (const Vec4& engine : recipe_.engines) {
            addLamp(engine, true);
            // The nozzle stays in recipe units because `place` scales it, while `addLamp` does its
            // own scaling. The size limit is therefore compared before scaling.
            if (engine.w >= smallestNozzle) addPart(nozzleFor(engine), place, true, 0);
        }
        for (const Vec4& lamp : recipe_.lamps) addLamp(lamp, false);
        if (mesh_.vertices.empty()) fail("the mesh has no faces");

        // Joined in the order of `Mesh::Group`, on which `Mesh::run` relies. Groups of 30, 60, 45
        // and 15 indices give the starts 0, 30, 90, 135 and 150; a run without detail but with the
        // underside is then 30 to 135.
        for (int group = 0; group < Mesh::GroupCount; ++group) {
            mesh_.indices.insert(mesh_.indices.end(), groups_[group].begin(), groups_[group].end());
            mesh_.groupStart[group + 1] = static_cast<int>(mesh_.indices.size());
        }
        // Starts from a real vertex, because starting from zero would stretch the box to the
        // origin. The check above ensures that there is one.
        mesh_.lowest = mesh_.highest = mesh_.vertices[0].position;
        for (const MeshVertex& vertex : mesh_.vertices) {
            mesh_.lowest = glm::min(mesh_.lowest, vertex.position);
            mesh_.highest = glm::max(mesh_.highest, vertex.position);
            mesh_.radius = std::max(mesh_.radius, length(vertex.position));
        }
        // Moves the mesh out, so a builder is good for one build.
        return std::move(mesh_);
    }

private:
    static HullPart nozzleFor(Vec4 engine) {
        const float r = engine.w;
        return {
            .loft = {{0, 1.6f * r, 1.6f * r}, {0.3f * r, 2.2f * r, 2.2f * r}, {2 * r, 1.8f * r, 1.8f * r}},
            .profile = Profile::Round,
            .paint = "dark",
            .bands = {{0, "engine"}},
            .at = Vec3(engine),
            .mirror = engine.x != 0};
    }

    // Scales position and radius together. A spot off the centre plane gets a twin: at scale 2,
    // (3, 0, -5) with radius 1 gives lamps at x 6 and x -6 with radius 2.
    void addLamp(Vec4 spot, bool isEngine) {
        spot *= recipe_.scale;
        const Color color = recipe_.paintNamed(isEngine ? "engine" : "glow").color;
        mesh_.lamps.push_back({Vec3(spot), spot.w, color, isEngine});
        if (spot.x != 0) mesh_.lamps.push_back({Vec3(-spot.x, spot.y, spot.z), spot.w, color, isEngine});
    }

    // `detail` is inherited: once a part is marked, whatever it uses counts as detail too. `outer`
    // carries the placement of all the levels above.
    void addPart(const HullPart& part, const Mat4& outer, bool detail, int depth) {
        detail = detail || part.detail;
        if (part.use.empty()) {
            const std::vector<Face> shape = shapeOf(part);
            for (const Mat4& place : placesOf(part)) addSolid(shape, outer * place, part.smooth, detail);
            return;
        }
        // Depths 0 to 3 may use another mesh, and a part at depth 4 may not. This also stops
        // recipes that use each other in a circle.
        if (depth >= deepestUse) fail("\"{0}\" is used inside itself", part.use);
        const auto file = Assets::find(part.use, HullRecipe::extensions);
        if (!file) fail("there is no mesh \"{0}\" to use", part.use);
        const HullRecipe used = HullRecipe::read(*file);
        for (const Mat4& place : placesOf(part)) {
            // Only the parts of the used recipe are taken, not its engines or lamps.
            for (const HullPart& inner : used.parts) {
                addPart(inner, glm::scale(outer * place, Vec3(used.scale)), detail, depth + 1);
            }
        }
    }

    void addSolid(std::vector<Face> faces, const Mat4& place, bool smooth, bool detail) {
        const bool mirrored = glm::determinant(place) < 0;
        for (Face& face : faces) {
            for (Vec3& corner : face.corners) corner = Vec3(place * Vec4(corner, 1));
            // Mirroring reverses the order of the corners as seen from outside. Without this,
            // `areaVector` would point into the hull.
            if (mirrored) std::ranges::reverse(face.corners);
        }
        Dice dice(static_cast<std::uint32_t>(faces.size()));  // the same for mirrored twins
        for (const Face& face : faces) {
            // Looked up in the outermost recipe, even for faces of a used mesh, so a hull paints
            // its borrowed parts with its own colours.
            const Paint paint = recipe_.paintNamed(face.paint);
            // Flat facets get a brightness from 0.9 to 1; a throw of 0 without glow gives 0.95.
            // Glow weakens the variation, and at 1 there is none.
            const float shade = smooth ? 1 : 1 - panelVariety * (1 + dice.either()) * (1 - paint.glow);
            const Vec3 color = Vec3(paint.color.r, paint.color.g, paint.color.b) * shade;
            const Vec3 normal = glm::normalize(face.areaVector());
            // Faces share no vertices, since each has its own normal and paint. `first` turns the
            // corner numbers of `triangulate` into positions in the mesh.
            const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
            for (const Vec3& corner : face.corners) {
                mesh_.vertices.push_back(
                    {corner, smooth ? smoothNormal(faces, corner) : normal, paint.gloss, color, paint.glow});
            }
            const Mesh::Group group = normal.y < undersideFace
                                          ? (detail ? Mesh::UndersideDetail : Mesh::Underside)
                                          : (detail ? Mesh::TopDetail : Mesh::Top);
            for (const std::uint32_t index : triangulate(face.corners, normal))
                groups_[group].push_back(first + index);
        }
    }

    // Not owned; the recipe must live until `build` returns, as it does in `Mesh::load`.
    const HullRecipe& recipe_;
    Mesh mesh_;
    std::vector<std::uint32_t> groups_[Mesh::GroupCount];
};

}  // namespace

std::shared_ptr<Mesh> Mesh::load(const AssetFile& file) {
    const HullRecipe recipe = HullRecipe::read(file);
    return std::make_shared<Mesh>(HullBuilder(recipe).build());
}

}  // namespace starwake

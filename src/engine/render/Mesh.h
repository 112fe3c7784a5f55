#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Core.h"

namespace starwake {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    float gloss;
    Vec3 color;
    float glow;  // 1 shines by itself and ignores the light
};

/// A light on a hull: an engine's flame, which points backwards, or a blinking beacon.
struct Lamp {
    Vec3 position;
    float radius;
    Color color;
    bool isEngine;
};

/// Triangles built from a recipe (see HullRecipe.h and docs/look.md). They are ordered so that a far or high
/// eye can leave out the small parts or the underside and still draw one unbroken run.
class Mesh {
public:
    enum Group { TopDetail, Top, Underside, UndersideDetail, GroupCount };

    /// A run of `indices`.
    struct Run {
        int first = 0;
        int count = 0;
        bool operator==(const Run&) const = default;
    };

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    int groupStart[GroupCount + 1] = {};
    std::vector<Lamp> lamps;
    Vec3 lowest{0};
    Vec3 highest{0};
    float radius = 0;  // around the origin
    mutable std::shared_ptr<class GpuMesh> gpu;

    static constexpr std::string_view extensions[] = {".mesh.json"};
    static std::shared_ptr<Mesh> load(const AssetFile& file);

    Run run(bool withDetail, bool withUnderside) const {
        const int first = groupStart[withDetail ? TopDetail : Top];
        const int end = groupStart[!withUnderside ? Underside : withDetail ? GroupCount : UndersideDetail];
        return {first, end - first};
    }
};

}  // namespace starwake

/*
 * Gathers triangles into shared lists, batched by texture, and runs an overlay function common to
 * all painters.
 */
#include "engine/render/Painter.h"

namespace starwake {
namespace {

std::function<void(Painter&)>& overlayFunction() {
    static std::function<void(Painter&)> overlay;
    return overlay;
}

}  // namespace

void Painter::drawTriangles(const TexturePtr& texture, std::span<const PaintVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    // Only the last batch can grow, which keeps the painting order: textures A, B, A make three
    // batches.
    if (batches_.empty() || batches_.back().texture != texture) {
        batches_.push_back({texture, indices_.size(), 0});
    }
    // The caller's indices start at 0; after 4 stored vertices, index 0 becomes 4.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices) indices_.push_back(base + index);
    batches_.back().indexCount += indices.size();
}

void Painter::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void Painter::setOverlay(std::function<void(Painter&)> overlay) {
    overlayFunction() = std::move(overlay);
}

void Painter::paintOverlay() {
    // Whatever was gathered before is dropped, even without an overlay.
    clear();
    if (overlayFunction()) overlayFunction()(*this);
}

}  // namespace starwake

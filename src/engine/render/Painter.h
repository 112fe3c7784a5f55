#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/Picture.h"

namespace starwake {

struct PaintVertex {
    float x, y;               // screen pixels, y up
    float u, v;               // (0, 0) is the texture's top left corner
    std::uint8_t r, g, b, a;  // premultiplied, and multiplied with the texture; alpha 0 adds light
};

/// Collects the flat triangles that are drawn over all cameras, back to front. Neighbouring calls with
/// the same texture share one draw call.
class Painter {
public:
    struct Batch {
        TexturePtr texture;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// `indices` count from the start of `vertices`. Without a texture the triangles are plain colour.
    void drawTriangles(const TexturePtr& texture, std::span<const PaintVertex> vertices,
                       std::span<const std::uint32_t> indices);

    void clear();
    const std::vector<PaintVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

    /// Sets what paints the interface. It is called once for each frame that is really drawn.
    static void setOverlay(std::function<void(Painter&)> overlay);
    /// Starts afresh and lets the overlay paint.
    void paintOverlay();

private:
    std::vector<PaintVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
};

}  // namespace starwake

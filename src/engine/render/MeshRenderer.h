#pragma once

#include "engine/render/Renderer.h"

namespace starwake {

class Mesh;

/// Shows a mesh with its engine flames and lamps. The other components of its node are told through
/// `onVisibilityChanged` when it enters or leaves the cameras' view, with or without a window.
class MeshRenderer : public Renderer {
public:
    Asset<Mesh> mesh;
    Vec3 spin{0};       // degrees a second; turns the picture only, not the node
    float variety = 0;  // above 0, each copy gets its own turn, and a size that differs by up to this share

    static void describe(Schema<MeshRenderer>& s);

    Bounds bounds() const;

    void draw(DrawList& list) const override;
    void onEnable() override;
    void onDisable() override;

    /// Part of every frame.
    static void reportVisibility();

private:
    void setVisible(bool visible);

    bool watched_ = false;
    bool visible_ = false;
};

}  // namespace starwake

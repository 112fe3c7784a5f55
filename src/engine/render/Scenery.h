#pragma once

#include <array>

#include "engine/render/Renderer.h"

namespace starwake {

/// Light from far away, shining along its node's z axis. The strongest live one lights the scene; without
/// any, a built-in light from above does.
class Light : public Component {
public:
    Color color{1, 0.97f, 0.92f, 1};
    float intensity = 1;

    static void describe(Schema<Light>& s);
};

/// A nebula with stars, as a recipe. Its six faces are painted when they are first seen.
struct Sky {
    int seed = 1;
    Color space{0.01f, 0.015f, 0.04f, 1};
    Color haze;                  // the thin outer clouds
    Color cloud;                 // their body
    Color highlight;             // their brightest folds
    Vec3 heart{0, -0.8f, 0.6f};  // the direction in which they are thickest
    float density = 0.5f;
    int stars = 9000;

    struct Star {
        Vec3 direction;
        Color color;
        float size;  // radians
    };
    std::vector<Star> starField;
    mutable std::array<TexturePtr, 6> faces;

    static constexpr std::string_view extensions[] = {".sky.json"};
    static std::shared_ptr<Sky> load(const AssetFile& file);
    static void describe(Schema<Sky>& s);
};

/// What the camera on the same node shows behind everything.
class SkyBox : public Component {
public:
    Asset<Sky> sky;

    static void describe(Schema<SkyBox>& s);

    /// A missing sky leaves the present one, silently.
    void setSky(std::string_view path);
};

NAMED_ENUM(PlanetKind, Rocky, Ocean, Gas, Lava, Sun);

/// A distant world, as a recipe. It is painted when it is first seen.
struct Planet {
    PlanetKind kind = PlanetKind::Rocky;
    int seed = 1;
    Color low;     // seas, plains or dark bands
    Color high;    // land or light bands
    Color detail;  // peaks, storms, lava or city lights
    Color atmosphere = colors::clear;
    Color rings = colors::clear;
    float tilt = 20;         // degrees, on the screen
    float lightAngle = 140;  // degrees anticlockwise from the right
    float brightness = 1;

    mutable TexturePtr painted;

    /// How far the picture reaches, in radii of the globe.
    float reach() const;

    static constexpr std::string_view extensions[] = {".planet.json"};
    static std::shared_ptr<Planet> load(const AssetFile& file);
    static void describe(Schema<Planet>& s);
};

/// Shows a planet in front of the sky and behind everything else.
class PlanetRenderer : public Renderer {
public:
    Asset<Planet> planet;
    float radius = 1;

    static void describe(Schema<PlanetRenderer>& s);

    void draw(DrawList& list) const override;
};

/// Makes its subtree a world apart: the cameras and lights inside it deal with nothing else, and no other
/// camera sees it. Videos and the ships on menu cards are dioramas.
class Diorama : public Component {};

}  // namespace starwake

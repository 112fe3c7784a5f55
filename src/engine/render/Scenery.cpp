/*
 * Reads sky and planet recipes from JSON and registers the components that put light, sky and
 * planets into a scene. Loading a sky also rolls its list of stars from the seed, so the stars
 * exist before any face is painted. Drawing a planet adds one entry to the draw list, holding a
 * plain pointer to the recipe, so the recipe must outlive the use of that list.
 */
#include "engine/render/Scenery.h"

#include "engine/render/DrawList.h"
#include "engine/render/Noise.h"

namespace starwake {
namespace {

// Caps what a recipe may ask for; a count of zero or less gives no stars.
constexpr int mostStars = 50000;

// The order of the rolls (direction, magnitude, tint, size) is part of the result: swapping two of
// them changes the stars of existing seeds.
Sky::Star rollStar(Dice& dice) {
    constexpr Color hot{0.55f, 0.7f, 1, 1}, cool{1, 0.75f, 0.55f, 1};
    const Vec3 direction = dice.direction();
    const float magnitude = dice.share();
    // Squaring pulls the share towards 0, the hot end: 0.5 becomes 0.25.
    const Color tint = lerpClamped(hot, cool, std::pow(dice.share(), 2.0f));
    // Nearly all are faint specks; about one in a hundred is big enough to sparkle.
    const float size =
        magnitude > 0.992f ? dice.between({0.012f, 0.03f}) : 0.002f + 0.004f * std::pow(magnitude, 6.0f);
    // Opacity runs from 0.2 to 0.8; a magnitude of 0.5 gives 0.35.
    return {direction, tint.withAlpha(0.2f + 0.6f * magnitude * magnitude), size};
}

}  // namespace

void Light::describe(Schema<Light>& s) {
    s.field("color", &Light::color);
    s.field("intensity", &Light::intensity);
}
REGISTER_COMPONENT(Light);

void Sky::describe(Schema<Sky>& s) {
    s.field("seed", &Sky::seed);
    s.field("space", &Sky::space);
    s.field("haze", &Sky::haze);
    s.field("cloud", &Sky::cloud);
    s.field("highlight", &Sky::highlight);
    s.field("heart", &Sky::heart);
    s.field("density", &Sky::density);
    s.field("stars", &Sky::stars);
}

std::shared_ptr<Sky> Sky::load(const AssetFile& file) {
    const auto sky = std::make_shared<Sky>(fromJson<Sky>(file.read()));
    Dice dice(sky->seed);
    for (int i = 0; i < std::min(sky->stars, mostStars); ++i) sky->starField.push_back(rollStar(dice));
    return sky;
}

void SkyBox::describe(Schema<SkyBox>& s) {
    s.field("sky", &SkyBox::sky);
}
REGISTER_COMPONENT(SkyBox);

void SkyBox::setSky(std::string_view path) {
    if (Asset<Sky> found = Assets::load<Sky>(path, Assets::IfMissing::Silent)) sky = std::move(found);
}

void Planet::describe(Schema<Planet>& s) {
    s.field("kind", &Planet::kind);
    s.field("seed", &Planet::seed);
    s.field("low", &Planet::low);
    s.field("high", &Planet::high);
    s.field("detail", &Planet::detail);
    s.field("atmosphere", &Planet::atmosphere);
    s.field("rings", &Planet::rings);
    s.field("tilt", &Planet::tilt);
    s.field("lightAngle", &Planet::lightAngle);
    s.field("brightness", &Planet::brightness);
}

std::shared_ptr<Planet> Planet::load(const AssetFile& file) {
    return std::make_shared<Planet>(fromJson<Planet>(file.read()));
}

float Planet::reach() const {
    // The globe shader fades rings out by 2.15 radii, so 2.2 just holds them.
    return rings.a > 0 || kind == PlanetKind::Sun ? 2.2f : 1.2f;
}

void PlanetRenderer::describe(Schema<PlanetRenderer>& s) {
    s.base<Renderer>();
    s.field("planet", &PlanetRenderer::planet);
    s.field("radius", &PlanetRenderer::radius);
}
REGISTER_COMPONENT(PlanetRenderer);

void PlanetRenderer::draw(DrawList& list) const {
    if (!planet) return;
    // Only the x scale counts. A ringed planet of radius 3 on a node scaled by 2 reaches 3 * 2 *
    // 2.2 = 13.2.
    const float reach = radius * node().worldScale().x * planet->reach();
    list.planets.push_back({planet.get(), node().position(), reach, material.color});
}

REGISTER_COMPONENT(Diorama);

}  // namespace starwake

#pragma once

#include <limits>

#include "engine/render/PathHistory.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"

namespace starwake {

/// One kind of particle in a system. Lengths are multiples of the system's size; a pair is a range that each
/// particle picks from, unless it says otherwise.
struct Emitter : SpriteLook {
    int count = 1;      // born together, after `delay`
    float rate = 0;     // above 0, so many a second are born instead, for as long as the system plays
    float delay = 0;    // seconds
    float stagger = 0;  // seconds over which a burst's births are spread
    Vec2 life{0.5f};
    Vec3 offset{0};
    float radius = 0;    // how far out along its way a particle starts
    Vec2 travel{0};      // how far it gets in its life; below 0 it moves inwards
    float spread = 180;  // degrees around the node's z axis; 180 is every way
    float flatten = 0;   // 1 keeps the ways in the x-z plane
    Vec3 drift{0};       // a movement over its life that all share
    float ease = 2;      // 1 moves and grows evenly; more is quick at first, less is quick at last
    Vec2 size{1};        // at birth and at death
    float sizeVariety = 0;
    float stretch = 0;  // above 0, the length along its way as a multiple of its size
    std::optional<Color> endColor;
    float fadeIn = 0;         // share of its life
    float fadeOut = 1;        // the power of the fading: more fades sooner
    bool leftBehind = false;  // stays where it was born when the node moves on

    static void describe(Schema<Emitter>& s);
};

/// Blasts, sparks and smoke. A particle is a function of its number and the time, so nothing is simulated:
/// a system costs nothing in a frame that is not drawn.
class ParticleSystem : public Renderer {
public:
    Color color;
    float size = 100;  // world units
    bool playOnEnable = true;
    float period = 0;  // above 0, the bursts come again after so many seconds
    std::vector<Emitter> emitters;

    static void describe(Schema<ParticleSystem>& s);

    /// These three act on the systems below the node too. `play` starts afresh; after `stop` no more
    /// particles are born; `clear` takes away the living ones.
    void play();
    void stop();
    void clear();

    void draw(DrawList& list) const override;
    void onEnable() override;
    void onDisable() override;

    /// Part of every frame.
    static void recordPaths();

private:
    static constexpr float never = std::numeric_limits<float>::infinity();

    void restart();
    float longestWake() const;
    void drawEmitter(DrawList& list, const Emitter& emitter, std::uint32_t seed) const;
    void drawParticle(DrawList& list, const Emitter& emitter, std::uint32_t seed, float born) const;

    float startedAt_ = never;
    float stoppedAt_ = never;
    float clearedAt_ = -never;
    std::uint32_t seed_ = 0;
    float wake_ = 0;  // seconds of its path that the particles need
    PathHistory path_;
};

}  // namespace starwake

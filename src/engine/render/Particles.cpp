/*
 * Draws blasts and smoke without storing a single particle. In each drawn frame drawEmitter works
 * out from the time since the start which birth numbers may still be alive, and drawParticle
 * derives a particle's whole look from a seed, its birth time and the clock. Playing, stopping and
 * clearing therefore just set times that births are compared with. The exception is the node's
 * path: recordPaths samples it for the systems in wakeLeavers, so that particles left behind can
 * be placed where the node was at their birth.
 */
#include "engine/render/Particles.h"

#include "engine/render/DrawList.h"
#include "engine/render/Noise.h"

namespace starwake {
namespace {

constexpr int mostParticles = 500;  // of one emitter at a time

/// The live systems that leave particles behind.
std::vector<ParticleSystem*> wakeLeavers;

const FrameHook recording(FramePhase::Present, 30, ParticleSystem::recordPaths);
const FrameHook forgetting(FramePhase::Reset, 80, [] { wakeLeavers.clear(); });

}  // namespace

void Emitter::describe(Schema<Emitter>& s) {
    s.base<SpriteLook>();
    s.field("count", &Emitter::count);
    s.field("rate", &Emitter::rate);
    s.field("delay", &Emitter::delay);
    s.field("stagger", &Emitter::stagger);
    s.field("life", &Emitter::life);
    s.field("offset", &Emitter::offset);
    s.field("radius", &Emitter::radius);
    s.field("travel", &Emitter::travel);
    s.field("spread", &Emitter::spread);
    s.field("flatten", &Emitter::flatten);
    s.field("drift", &Emitter::drift);
    s.field("ease", &Emitter::ease);
    s.field("size", &Emitter::size);
    s.field("sizeVariety", &Emitter::sizeVariety);
    s.field("stretch", &Emitter::stretch);
    s.field("endColor", &Emitter::endColor);
    s.field("fadeIn", &Emitter::fadeIn);
    s.field("fadeOut", &Emitter::fadeOut);
    s.field("leftBehind", &Emitter::leftBehind);
}

void ParticleSystem::describe(Schema<ParticleSystem>& s) {
    s.base<Renderer>();
    s.field("color", &ParticleSystem::color);
    s.field("size", &ParticleSystem::size);
    s.field("playOnEnable", &ParticleSystem::playOnEnable);
    s.field("period", &ParticleSystem::period);
    s.field("emitters", &ParticleSystem::emitters);
    s.method("play", &ParticleSystem::play);
    s.method("stop", &ParticleSystem::stop);
}
REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::play() {
    for (const auto& system : node().getAllInChildren<ParticleSystem>()) system->restart();
}

void ParticleSystem::stop() {
    for (const auto& system : node().getAllInChildren<ParticleSystem>()) {
        // The earliest stop wins. After a stop at second 5, another at second 7 must not move the
        // limit, or particles born in between would suddenly appear.
        system->stoppedAt_ = std::min(system->stoppedAt_, Time::now());
    }
}

void ParticleSystem::clear() {
    // Hides what was born up to now; later births still show, so an emitter with a rate goes on.
    for (const auto& system : node().getAllInChildren<ParticleSystem>()) system->clearedAt_ = Time::now();
}

void ParticleSystem::restart() {
    startedAt_ = Time::now();
    stoppedAt_ = never;
    clearedAt_ = -never;
    // The instance sets apart systems that start in the same frame, and the frame sets apart two
    // plays of one system.
    seed_ = mixBits(instanceId(), static_cast<std::uint32_t>(Time::frame()));
    path_.clear();
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (playOnEnable) restart();
    // Taken once and kept, so that onDisable decides by the same value as here, even if the
    // emitters have changed meanwhile.
    wake_ = longestWake();
    if (wake_ > 0) wakeLeavers.push_back(this);
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    // Makes draw return at once. Without playOnEnable the system also stays silent when it is
    // enabled again, until it is played.
    startedAt_ = never;
    if (wake_ > 0) std::erase(wakeLeavers, this);
}

// The upper end of the life range decides, since no particle looks up a birth place further back
// than that.
float ParticleSystem::longestWake() const {
    float longest = 0;
    for (const Emitter& emitter : emitters) {
        if (emitter.leftBehind) longest = std::max(longest, emitter.life.y);
    }
    return longest;
}

void ParticleSystem::recordPaths() {
    for (ParticleSystem* system : wakeLeavers) {
        system->path_.record(system->node().position(), Time::now(), system->wake_);
    }
}

void ParticleSystem::draw(DrawList& list) const {
    if (startedAt_ == never) return;
    for (std::uint32_t i = 0; i < emitters.size(); ++i) drawEmitter(list, emitters[i], mixBits(seed_, i));
}

void ParticleSystem::drawEmitter(DrawList& list, const Emitter& emitter, std::uint32_t seed) const {
    const float begins = startedAt_ + emitter.delay;
    const float running = Time::now() - begins;
    if (running < 0) return;
    const float reach = emitter.radius + std::abs(emitter.travel.y) + length(emitter.offset) +
                        length(emitter.drift) +
                        std::max(emitter.size.x, emitter.size.y) * std::max(emitter.stretch, 1.0f);
    // Particles left behind may be far from the node, so the node's place says nothing about
    // whether they are in view.
    if (!emitter.leftBehind && !list.view().sees(node().position(), reach * size * node().worldScale().x))
        return;

    if (emitter.rate > 0) {
        const int newest = truncateToInt(running * emitter.rate);
        // Covers the births of one longest life and one more. At rate 20, life.y 0.5 and 3.02
        // seconds of running, newest is 60 and living is 11, so numbers 49 to 60 are tried; number
        // 49 is 0.57 seconds old and drawParticle drops it.
        const int living = std::min(truncateToInt(emitter.life.y * emitter.rate) + 1, mostParticles);
        for (int number = std::max(newest - living, 0); number <= newest; ++number) {
            drawParticle(list, emitter, mixBits(seed, number), begins + number / emitter.rate);
        }
        return;
    }
    const int round = period > 0 ? truncateToInt(running / period) : 0;
    // Nothing is left of this round. With period 2, stagger 0.2 and life.y 1, a running time of
    // 5.3 is 1.3 seconds into round 2, past the 1.2 that its last particle can reach. Earlier
    // rounds are not drawn, so a particle that outlives the period disappears when the next round
    // begins.
    if (running - round * period > emitter.stagger + emitter.life.y) return;
    for (int number = 0; number < std::min(emitter.count, mostParticles); ++number) {
        const float born = begins + round * period + emitter.stagger * number / emitter.count;
        // The round is part of the seed, so a repeated burst does not look the same each time.
        drawParticle(list, emitter, mixBits(seed + round, number), born);
    }
}

void ParticleSystem::drawParticle(DrawList& list, const Emitter& emitter, std::uint32_t seed,
                                  float born) const {
    // The dice are rolled anew in every frame, so the order and number of rolls must not depend on
    // the particle's age. Otherwise its values would change from frame to frame and it would jump
    // about.
    Dice dice(seed);
    const float age = Time::now() - born;
    const float spent = age / dice.between(emitter.life);
    // Written as a negation so that a life of 0 at age 0, which gives NaN, is refused too. A
    // negative share is a birth still to come.
    if (!(spent >= 0 && spent < 1) || born > stoppedAt_ || born <= clearedAt_) return;

    // With ease 2, half the life covers 0.75 of the way; with ease 1 it covers 0.5.
    const float progress = 1 - std::pow(1 - spent, emitter.ease);
    // Normalised after flattening, so that radius and travel keep their full length.
    const Vec3 way = normalized(dice.direction(emitter.spread) * Vec3(1, 1 - emitter.flatten, 1));
    const float travel = dice.between(emitter.travel);
    const Vec3 offset = emitter.offset + way * (emitter.radius + travel * progress) + emitter.drift * spent;
    const Quat rotation = node().rotation();
    const float unit = size * node().worldScale().x;
    // Only the position is looked up at birth; rotation and scale are the node's present ones.
    const Vec3 source =
        emitter.leftBehind ? path_.at(born, {node().position(), Time::now()}) : node().position();

    SpritePlace place{.center = source + rotation * offset * unit, .frame = rotation, .angle = emitter.angle};
    place.size =
        glm::mix(emitter.size.x, emitter.size.y, progress) * (1 + emitter.sizeVariety * dice.either()) * unit;
    // The sign turns the extent to the direction of movement when the particle travels inwards.
    place.extent = rotation * way * (place.size * emitter.stretch * (travel < 0 ? -1 : 1));
    // Shapes with no top and bottom are turned at random, so that no two look alike.
    const bool shapeless = emitter.shape == SpriteShape::Smoke || emitter.shape == SpriteShape::Burst;
    if (shapeless || emitter.spin != 0) place.angle += dice.share() * 360;
    place.angle += emitter.spin * dice.either() * age;

    Color tint = emitter.color.value_or(color);
    if (emitter.endColor) tint = lerpClamped(tint, *emitter.endColor, spent);
    // Both branches meet at full strength when spent equals fadeIn. With fadeIn 0.2 and fadeOut 2,
    // spent 0.05 gives 0.25, and so does spent 0.6. A fadeIn of 0 never reaches the first
    // division.
    tint.a *= spent < emitter.fadeIn ? spent / emitter.fadeIn
                                     : std::pow((1 - spent) / (1 - emitter.fadeIn), emitter.fadeOut);
    list.sprites.add(emitter, place, tint * material.color, 1 - spent);
}

}  // namespace starwake

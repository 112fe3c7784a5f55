/*
 * Keeps hit effects on screen for a limited time. Pooled ones are stopped and hidden on return,
 * while unpooled copies are destroyed by a timer.
 */
#include "weapons/bullets/HitEffects.h"

#include "engine/render/Particles.h"
#include "engine/tween/Tween.h"

namespace starwake {

void PooledEffect::describe(Schema<PooledEffect>& s) {
    s.base<IPoolable>();
    s.field("ttl", &PooledEffect::ttl);
}
REGISTER_COMPONENT(BoomCtrl);

void OnHitCtrl::describe(Schema<OnHitCtrl>& s) {
    s.base<PooledEffect>();
    s.field("mParticleSystem", &OnHitCtrl::mParticleSystem);
}
REGISTER_COMPONENT(OnHitCtrl);

void OnHitCtrl::Ready2ReturnObj() {
    node().setActive(false);
    for (const Handle<ParticleSystem>& particles : mParticleSystem) {
        particles->clear();
        particles->stop();
    }
}

void destroyAfter(Handle<Node> node, float seconds) {
    // The tween changes nothing and serves only as a timer bound to the node.
    Tween::value(node, 0, 1, [](float) {}, {.seconds = seconds, .onComplete = [node] { node->destroy(); }});
}

Handle<Node> showEffect(const Node& effect, Vec3 position, float seconds) {
    const Handle<Node> copy = effect.clone(position, effect.localRotation());
    // Makes the copy visible even when the template itself is kept inactive.
    copy->setActive(true);
    destroyAfter(copy, seconds);
    return copy;
}

}  // namespace starwake

#pragma once

#include "engine/Core.h"
#include "framework/pool/IPoolable.h"

namespace starwake {

class ParticleSystem;

/// A pooled effect that says how long it stays out.
class PooledEffect : public IPoolable {
public:
    float ttl;  // seconds of war time, of which the pool counts the whole ones

    static void describe(Schema<PooledEffect>& s);

protected:
    explicit PooledEffect(float seconds) : ttl(seconds) {}
};

/// A blast, which plays whenever it is taken out of the pool's hidden container.
class BoomCtrl : public PooledEffect {
public:
    BoomCtrl() : PooledEffect(2) {}

    void ResetPoolObj() override {}
    void Ready2ReturnObj() override {}
};

/// The sparks of a bullet's hit.
class OnHitCtrl : public PooledEffect {
public:
    std::vector<Handle<ParticleSystem>> mParticleSystem;

    OnHitCtrl() : PooledEffect(1) {}
    static void describe(Schema<OnHitCtrl>& s);

    void ResetPoolObj() override { node().setActive(true); }
    void Ready2ReturnObj() override;
};

/// Destroys an active node after that much scaled time.
void destroyAfter(Handle<Node> node, float seconds);
/// Shows a copy of an effect that is not pooled, for that much scaled time.
Handle<Node> showEffect(const Node& effect, Vec3 position, float seconds);

}  // namespace starwake

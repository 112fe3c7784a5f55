/*
 * Gives a rocket its optional abilities: finding a target, wobbling, arming, bursting, and
 * showing, sounding and reporting its end. The parts work through the fields of the shared Vexel;
 * only Fuse calls another part and needs a DestroyMissile on its node. SearchTarget sets the
 * target and the flags that let Movement steer, and MissileCollider records the hit.
 * DestroyExplosion detaches sound and smoke before it destroys the node, and the onDestroy methods
 * then use the recorded hit for the blast and the event.
 */
#include "weapons/missile/VexelParts.h"

#include "engine/render/Particles.h"
#include "weapons/bullets/HitEffects.h"

namespace starwake::Kesh {

namespace {
/// How long the sound and the blast of a destroyed rocket stay.
constexpr float lingerSeconds = 5;
}  // namespace

REGISTER_COMPONENT(SearchTarget);
REGISTER_COMPONENT(Offset);
REGISTER_COMPONENT(DestroyMissile);
REGISTER_COMPONENT(Fuse);
REGISTER_COMPONENT(MissileCollider);
REGISTER_COMPONENT(CreateEffect);
REGISTER_COMPONENT(CreateAudioObject);
REGISTER_COMPONENT(EventSender);

void SearchTarget::start() {
    // A target given before the start is kept. Whoever gives one should set MainFollowTarget too,
    // because the avoidance idles without it.
    if (!parent->FollowTarget) search();
}

void SearchTarget::update() {
    Vexel& rocket = *parent;
    if (!rocket.IsFollowStart) {
        m_activeInterval += Time::delta();
        rocket.IsFollowStart = m_activeInterval >= rocket.m_activeFollowInterval;
    } else if (rocket.m_canResearch) {
        if (m_nowSearchInterval >= rocket.m_searchInterval) {
            // A new search also replaces a detour point in FollowTarget with the real target,
            // until the avoidance plans again.
            search();
            m_nowSearchInterval = 0;
        }
        m_nowSearchInterval += Time::delta();
    }
    if (!rocket.FollowTarget) return;
    const Vec3 way = rocket.FollowTarget->position() - node().position();
    // The way is flattened once without its height and once without its sideways part. With
    // forward along z, a way of (10, 5, 10) gives 45 degrees horizontally and about 27 vertically,
    // so a sight of {40, 40} fails on the first.
    rocket.IsInSight = angleBetween(Vec3(way.x, 0, way.z), node().forward()) <= rocket.m_sight.x &&
                       angleBetween(Vec3(0, way.y, way.z), node().forward()) <= rocket.m_sight.y;
}

// All tags or names compete together, and of equally near nodes the first stays. Finding nothing
// clears both targets, so the rocket loses the one it had.
void SearchTarget::search() {
    Handle<Node> best;
    const auto consider = [&, from = node().position()](Handle<Node> found) {
        if (found && (!best || distance(found->position(), from) < distance(best->position(), from)))
            best = found;
    };
    if (parent->m_searchType == SearchTypes::Tag) {
        for (const std::string& tag : parent->m_targetTags)
            std::ranges::for_each(Scene::findTagged(tag), consider);
    } else if (parent->m_searchType == SearchTypes::Name) {
        for (const std::string& name : parent->m_targetNames) consider(Scene::findNode(name));
    }
    parent->FollowTarget = parent->MainFollowTarget = best;
}

void Offset::update() {
    m_timeCount += Time::delta();
    if (m_timeCount <= parent->m_randomOffsetInterval) return;
    m_timeCount = 0;
    pick();
}

void Offset::pick() {
    Vexel& rocket = *parent;
    if (rocket.FollowTarget) {
        // The curves run over the share of the way that is left, and each pick measures the way anew.
        const auto draw = [&](const Curve& curve) {
            // A curve value of 0.5 at its end and an amplitude of 4 give a range from -2 to 2. The
            // absolute value keeps the bounds in order when either is negative.
            const float reach = std::abs(curve.evaluate(1) * rocket.m_randomAmplitude);
            return Random::range(-reach, reach);
        };
        rocket.RandomOffset = {draw(rocket.m_randomOffsetX), draw(rocket.m_randomOffsetY),
                               draw(rocket.m_randomOffsetZ)};
    }
    // This is drawn even without a target. As start picks too, the configured
    // m_randomOffsetInterval is overwritten before update reads it.
    rocket.m_randomOffsetInterval =
        Random::range(rocket.m_randomOffsetIntervalMin, rocket.m_randomOffsetIntervalMax);
}

void DestroyMissile::start() {
    // If either bound is `never`, m_destroyTime stays empty and the life has no limit.
    if (parent->m_destroyTimeMin != Vexel::never && parent->m_destroyTimeMax != Vexel::never) {
        m_destroyTime = Random::range(parent->m_destroyTimeMin, parent->m_destroyTimeMax);
    }
    parent->IsFall = false;
}

void DestroyMissile::update() {
    if (m_destroyTime) {
        m_aliveTime += Time::delta();
        if (m_aliveTime >= *m_destroyTime) {
            m_aliveTime = 0;
            DestroyExplosion();
        }
    }
    if (parent->m_canFallFlag) {
        m_fallTime += Time::delta();
        // Once due, this runs on every update, so fall has to bear repeating; that is also what
        // keeps the nose along the path as it bends.
        if (m_fallTime >= parent->m_fallStartTime) fall();
    }
}

void DestroyMissile::fall() {
    RigidBody& body = *node().getOrAdd<RigidBody>();
    body.useGravity = true;
    body.drag = parent->m_drag;
    // Movement::start may have frozen the position, which would hold the body against gravity.
    body.frozenPosition = body.frozenRotation = Vec3(0);
    // A rocket that has not moved has no direction to look along, so its forward stands in.
    if (parent->MoveVector == Vec3(0)) parent->MoveVector = node().forward();
    node().setRotation(lookRotation(parent->MoveVector));
    parent->IsFall = true;
}

void DestroyMissile::DestroyExplosion() {
    // The life timer and the fuse can both go off for one rocket; the second call must not play
    // the sound again.
    if (node().isDoomed()) return;
    Vexel& rocket = *parent;
    if (rocket.AudioSourceSEObj) {
        // Detaching has to come before the node is destroyed, or the sound would go with its
        // parent.
        rocket.AudioSourceSEObj->setParent({});
        destroyAfter(rocket.AudioSourceSEObj, lingerSeconds);
        if (rocket.m_explosionSE)
            rocket.AudioSourceSE->playOneShot(rocket.m_explosionSE, rocket.m_explosionSEVolume);
    }
    // Without a CreateEffect part m_smokeEffect is still the template, which must not be stopped
    // or destroyed. With m_keepChild the smoke stays a child and ends with the rocket.
    if (!rocket.m_keepChild && rocket.m_smokeEffect && !rocket.m_smokeEffect->isTemplate()) {
        rocket.m_smokeEffect->setParent({});
        if (const auto smoke = rocket.m_smokeEffect->getInChildren<ParticleSystem>()) smoke->stop();
        destroyAfter(rocket.m_smokeEffect, rocket.m_smokeDestroyTime);
    }
    node().destroy();
}

void Fuse::update() {
    m_timeCount += Time::delta();
    if (isDue()) node().get<DestroyMissile>()->DestroyExplosion();
}

bool Fuse::isDue() const {
    const Vexel& rocket = *parent;
    const Vec3 position = node().position();
    switch (rocket.m_fuseType) {
        case FuseTypes::SuperQuick: return false;
        case FuseTypes::Time: return m_timeCount > rocket.m_time;
        case FuseTypes::Proximity:
            return rocket.FollowTarget &&
                   distance(rocket.FollowTarget->position(), position) < rocket.m_targetDistance;
        case FuseTypes::Height:
            // A rocket that climbs or flies level is not due, so one launched from below the
            // height does not burst at once. With m_height 20, a rocket sinking at y 120 over
            // ground at y 105 is due by Raycast, which finds ground 15 below, but not by Position.
            if (rocket.MoveVector.y >= 0) return false;
            if (rocket.m_heightType == HeightTypes::Position) return position.y < rocket.m_height;
            return Physics::castRay({position, -axis::up}, rocket.m_height, rocket.m_layerMask).has_value();
    }
    return false;
}

void MissileCollider::start() {
    m_boxCollider = node().getOrAdd<BoxCollider>();
    m_boxCollider->setEnabled(false);
    m_boxCollider->isTrigger = true;
}

void MissileCollider::update() {
    if (parent->m_enableCollision && !m_isActiveCollider) {
        m_collisionInterval += Time::delta();
        m_isActiveCollider = m_collisionInterval >= parent->m_enableCollisionInterval;
        m_boxCollider->setEnabled(m_isActiveCollider);
    }
    if (!m_isActiveCollider) return;
    // Casting along the last step finds things that a fast rocket passed between two positions.
    // The first hit that counts is taken.
    for (const CastHit& hit : castLastStep()) {
        if (!counts(hit.node())) continue;
        parent->HitPosition = hit.point;
        parent->HitObject = hit.node();
        return;
    }
}

std::vector<CastHit> MissileCollider::castLastStep() const {
    const Vexel& rocket = *parent;
    const Vec3 direction = normalized(rocket.MoveVector);
    const float way = length(rocket.MoveVector);
    if (way == 0 || rocket.m_rayCollider == RayColliders::None) return {};
    if (rocket.m_rayCollider == RayColliders::Line)
        return Physics::castRayAll({rocket.BeforePosition, direction}, way);
    return Physics::castCapsule(rocket.BeforePosition, rocket.AfterPosition, rocket.m_capsuleLinerRadius,
                                direction, way);
}

bool MissileCollider::counts(const Node& other) const {
    return &other != &node() && (parent->m_collideEachOther || !other.get<Vexel>());
}

void MissileCollider::onOverlapBegin(Collider& other) {
    // HitPosition is not set here, so unless a cast has recorded one, the blast appears at the
    // rocket itself.
    if (parent->m_enableCollision && counts(other.node())) parent->HitObject = other.node();
}

void CreateEffect::onCreate() {
    VexelBase::onCreate();
    Handle<Node>& smoke = parent->m_smokeEffect;
    if (!smoke) return;
    // `smoke` refers to the field in parent, so this swaps the template for the rocket's own copy,
    // which DestroyExplosion may then detach.
    smoke = smoke->clone(node().position(), node().rotation(), node());
    smoke->setLocalPosition(parent->m_smokeOffset);
}

void CreateEffect::onDestroy() {
    if (!parent || !parent->m_explosionEffect) return;
    const Vec3 position = parent->HitPosition == Vec3(0) ? node().position() : parent->HitPosition;
    const Handle<Node> blast = showEffect(*parent->m_explosionEffect, position, lingerSeconds);
    blast->setRotation(node().rotation());
    blast->setLocalScale(parent->m_explosionScale);
}

Handle<AudioSource> CreateAudioObject::addSource(std::string name) {
    const Handle<AudioSource> source = Node::create(std::move(name), node())->add<AudioSource>();
    source->spatial = true;
    return source;
}

void CreateAudioObject::onCreate() {
    VexelBase::onCreate();
    // One-shots get a source of their own because it outlives the rocket, while the looping one
    // stays a child and ends with it.
    parent->AudioSourceSE = addSource("AudioSource_SE");
    parent->AudioSourceSEObj = parent->AudioSourceSE->node();

    AudioSource& engine = *addSource("AudioSource_SE_MOVE");
    engine.loop = true;
    engine.clip = parent->m_moveSE;
    engine.volume = parent->m_moveSEVolume;
    if (engine.clip) engine.play();
}

void CreateAudioObject::start() {
    if (parent->m_shotSE) parent->AudioSourceSE->playOneShot(parent->m_shotSE, parent->m_shotSEVolume);
}

void EventSender::start() {
    Vexel& rocket = *parent;
    if (!rocket.m_valueList.empty()) return;
    // The order must follow Values, since onDestroy takes the entry at the enumerator minus one:
    // Float is 2 and picks index 1, m_floatValue. A list filled beforehand must keep this order
    // too.
    rocket.m_valueList = {rocket.m_intValue,        rocket.m_floatValue,    rocket.m_stringValue,
                          rocket.m_boolValue,       rocket.m_vector2Value,  rocket.m_vector3Value,
                          rocket.m_gameObjectValue, rocket.m_audioClipValue};
}

void EventSender::onDestroy() {
    if (!parent || !parent->HitObject || !parent->FollowTarget || parent->m_callMethodName.empty()) return;
    const Vexel& rocket = *parent;
    Node& hit = *rocket.HitObject;
    // The method is called on whatever was hit, but the value goes along only if the hit shares
    // the target's name or tag.
    const bool hitItsKind = rocket.m_searchType == SearchTypes::Name
                                ? hit.name() == rocket.FollowTarget->name()
                                : hit.tag() == rocket.FollowTarget->tag();
    const bool withValue = hitItsKind && rocket.m_eventValues != Values::None;
    hit.send(rocket.m_callMethodName,
             withValue ? rocket.m_valueList.at(static_cast<std::size_t>(rocket.m_eventValues) - 1) : Boxed());
}

}  // namespace starwake::Kesh

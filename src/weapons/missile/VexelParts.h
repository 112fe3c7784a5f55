#pragma once

#include "weapons/missile/Vexel.h"

// The parts of the steering that act only when a rocket's template carries them.
namespace starwake::Kesh {

/// Finds the nearest target by tag or name, and tells whether it is in sight.
class SearchTarget : public VexelBase {
public:
    void start() override;
    void update() override;

private:
    void search();

    float m_nowSearchInterval = 0;  // seconds since the last search
    float m_activeInterval = 0;     // seconds since the launch
};

/// Makes the rocket wobble, by moving its aim point now and then.
class Offset : public VexelBase {
public:
    void start() override { pick(); }
    void update() override;

private:
    void pick();

    float m_timeCount = 0;  // seconds since the last pick
};

/// Destroys the rocket when its time is over, or lets it fall.
class DestroyMissile : public VexelBase {
public:
    /// Destroys the rocket, and leaves its sound and its smoke behind to fade.
    void DestroyExplosion();

    void start() override;
    void update() override;

private:
    void fall();

    std::optional<float> m_destroyTime;  // seconds of life; none for no limit
    float m_aliveTime = 0;
    float m_fallTime = 0;
};

/// Sets the rocket off by time, nearness or height.
class Fuse : public VexelBase {
public:
    void update() override;

private:
    bool isDue() const;

    float m_timeCount = 0;  // seconds since the launch
};

/// Arms the rocket's collider after a while, and records what it hits.
class MissileCollider : public VexelBase {
public:
    void start() override;
    void update() override;
    void onOverlapBegin(Collider& other) override;

private:
    std::vector<CastHit> castLastStep() const;
    bool counts(const Node& other) const;

    Handle<BoxCollider> m_boxCollider;
    float m_collisionInterval = 0;  // seconds since the launch
    bool m_isActiveCollider = false;
};

/// Gives the rocket its smoke, and a blast when it is destroyed.
class CreateEffect : public VexelBase {
public:
    void onCreate() override;
    void onDestroy() override;
};

/// Gives the rocket its sounds.
class CreateAudioObject : public VexelBase {
public:
    void onCreate() override;
    void start() override;

private:
    Handle<AudioSource> addSource(std::string name);
};

/// Calls a method of what the rocket hit, when the rocket is destroyed.
class EventSender : public VexelBase {
public:
    void start() override;
    void onDestroy() override;
};

}  // namespace starwake::Kesh

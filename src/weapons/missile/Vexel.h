#pragma once

#include "engine/Core.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Curve.h"

/// The steering of homing rockets: one component of settings and shared state, and small parts beside it
/// that each do one job.
namespace starwake::Kesh {

NAMED_ENUM(FuseTypes, SuperQuick = 0, Time = 1, Proximity = 2, Height = 3);
NAMED_ENUM(HeightTypes, Position = 0, Raycast = 1);
NAMED_ENUM(RayColliders, None = 0, Line = 1, Capsule = 2);
NAMED_ENUM(SearchTypes, Tag = 0, Name = 1);
NAMED_ENUM(MoveTypes, Translate = 0, AddForce = 1);
NAMED_ENUM(RotateTypes, NoRotate = 0, PerSecond = 1, Torque = 2);
NAMED_ENUM(MoveDirections, forward = 0, back = 1, right = 2, left = 3, up = 4, down = 5);
NAMED_ENUM(Values, None = 0, Int = 1, Float = 2, String = 3, Bool = 4, Vector2 = 5, Vector3 = 6,
           Gameobject = 7, AudioClip = 8);

/// A rocket's steering settings, grouped by the part that reads them, and the state that the parts share.
/// `Init` adds the movement and the avoidance; any other part acts when the template carries it. Times are
/// seconds and angles degrees.
class Vexel : public Component {
public:
    static constexpr float never = -1;

    // DestroyMissile
    float m_destroyTimeMin = never;
    float m_destroyTimeMax = never;
    bool m_canFallFlag = false;
    float m_fallStartTime = 0;
    float m_drag = 0;

    // Fuse
    FuseTypes m_fuseType{};
    float m_time = 0;
    float m_targetDistance = 0;
    float m_height = 0;
    HeightTypes m_heightType{};
    LayerMask m_layerMask;

    // MissileCollider
    bool m_enableCollision = true;
    bool m_collideEachOther = true;
    float m_enableCollisionInterval = 0;
    RayColliders m_rayCollider{};
    float m_capsuleLinerRadius = 1;

    // SearchTarget
    SearchTypes m_searchType{};
    std::vector<std::string> m_targetTags{"Player"};
    std::vector<std::string> m_targetNames{"Player"};
    bool m_canResearch = false;
    float m_searchInterval = 0;
    Vec2 m_sight{360, 360};  // the widest horizontal and vertical angle to a target in sight
    float m_activeFollowInterval = 0;

    // CreateAvoidanceNode
    bool m_isActiveAvoidComp = false;
    bool m_enableAvoid = false;
    float m_distanceBetweenObstacle = 10;
    float m_createInterval = 0.5f;
    bool m_canCreateUpRoute = false;
    bool m_canCreateDownRoute = false;

    // Offset
    Vec3 m_offset;
    float m_randomAmplitude = 0;
    Curve m_randomOffsetX;
    Curve m_randomOffsetY;
    Curve m_randomOffsetZ;
    float m_randomOffsetInterval = 0;
    float m_randomOffsetIntervalMin = 0;
    float m_randomOffsetIntervalMax = 0;

    // Movement
    bool m_isActiveMovementComp = false;
    MoveTypes m_moveType{};
    RotateTypes m_rotType{};
    MoveDirections m_direction{};
    ForceKind m_forceMode{};
    float m_minPower = 1;
    float m_maxPower = 1;
    float m_minSpeed = 1;  // units per fixed step
    float m_maxSpeed = 1;
    float m_anglePerSecond = 90;
    float m_torquePower = 1;

    // CreateAudioObject
    Asset<AudioClip> m_shotSE;
    float m_shotSEVolume = 1;
    Asset<AudioClip> m_moveSE;
    float m_moveSEVolume = 1;
    Asset<AudioClip> m_explosionSE;
    float m_explosionSEVolume = 1;

    // CreateEffect
    Vec3 m_smokeOffset;
    bool m_keepChild = false;
    float m_smokeDestroyTime = 0;
    Handle<Node> m_smokeEffect;  // a template, and from the rocket's creation on its copy
    Handle<Node> m_explosionEffect;
    float m_explosionScale = 1;

    // EventSender
    std::string m_callMethodName;
    Values m_eventValues{};
    int m_intValue = 0;
    float m_floatValue = 0;
    std::string m_stringValue;
    bool m_boolValue = false;
    Vec2 m_vector2Value;
    Vec3 m_vector3Value;
    Handle<Node> m_gameObjectValue;
    Asset<AudioClip> m_audioClipValue;
    std::vector<Boxed> m_valueList;

    // The shared state
    bool IsFall = false;
    Vec3 HitPosition;
    Handle<Node> HitObject;
    Handle<Node> FollowTarget;      // what it steers at now, which may be a detour point
    Handle<Node> MainFollowTarget;  // the real target
    bool IsInSight = false;
    bool IsFollowStart = false;
    Vec3 RandomOffset;
    Vec3 MoveVector;  // the last fixed step's way, and its two ends
    Vec3 BeforePosition;
    Vec3 AfterPosition;
    Handle<Node> AudioSourceSEObj;
    Handle<AudioSource> AudioSourceSE;
    bool Inited = false;

    static void describe(Schema<Vexel>& s);

    /// Adds the parts that the settings ask for, once.
    void Init();
};

/// The base of the parts.
class VexelBase : public Component {
public:
    Handle<Vexel> parent;

    void onCreate() override { parent = node().get<Vexel>(); }
};

/// Turns the rocket towards its target and drives it on, in the fixed step. Without a target it flies
/// straight.
class Movement : public VexelBase {
public:
    void start() override;
    void fixedUpdate() override;

private:
    void steer(Vec3 heading);

    Handle<RigidBody> m_rb;
    float m_speed = 0;
    float m_power = 0;
    Vec3 m_forwardDirection;
};

/// Leads the rocket round an obstacle between it and its target, by way of detour points.
class CreateAvoidanceNode : public VexelBase {
public:
    std::vector<Handle<Node>> m_nodes;

    /// Destroys the detour points.
    void Initialize();

    void onCreate() override;
    void update() override;
    void onDestroy() override { Initialize(); }

private:
    void plan();
    std::vector<Vec3> pointsAround(const Collider::Bounds& obstacle, float height) const;
    void createNodes(const Collider::Bounds& obstacle);
    void chooseRoute();

    bool m_isCreate = false;    // the points are from the last planning, and are kept for one more
    float m_interval = 0;       // seconds since the last planning
    Handle<Node> m_parentNode;  // of the detour points
};

}  // namespace starwake::Kesh

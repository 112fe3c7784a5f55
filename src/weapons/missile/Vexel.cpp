/*
 * Steers a homing rocket and leads it round whatever stands between it and its target. The parts
 * meet in the fields of the Vexel on their node, which each fetches as parent when it is created,
 * so the Vexel has to be there first. On a timer the avoidance points FollowTarget at the real
 * target or at a detour point. On each fixed step Movement turns towards FollowTarget, drives the
 * rocket and records the step in BeforePosition, AfterPosition and MoveVector, which falling, fuse
 * and collision read.
 */
#include "weapons/missile/Vexel.h"

namespace starwake::Kesh {

namespace {

constexpr const char* holderName = "AllAvoidNode";
/// A detour point with the obstacle at least this far round from the rocket lies in front of it.
constexpr float widestDetourAngle = 150;

Vec3 vectorOf(MoveDirections direction) {
    switch (direction) {
        case MoveDirections::forward: return axis::forward;
        case MoveDirections::back: return -axis::forward;
        case MoveDirections::right: return axis::right;
        case MoveDirections::left: return -axis::right;
        case MoveDirections::up: return axis::up;
        case MoveDirections::down: return -axis::up;
    }
    return Vec3(0);
}

std::optional<CastHit> castBetween(Vec3 from, Vec3 to) {
    return Physics::castRay({from, normalized(to - from)}, distance(from, to));
}

/// The node nearest to `point` among those that `accepts`; of equals, the later one.
template <class Test>
Handle<Node> nearestOf(const std::vector<Handle<Node>>& nodes, Vec3 point, Test accepts) {
    Handle<Node> best;
    for (const Handle<Node>& candidate : nodes) {
        // The distance is compared before `accepts` runs, so a ray cast in the test is spent only
        // on nodes that could still win.
        const bool nearer =
            !best || distance(candidate->position(), point) <= distance(best->position(), point);
        if (nearer && accepts(candidate)) best = candidate;
    }
    return best;
}

}  // namespace

// Lists settings only. The shared state and m_valueList stay out, since the parts fill them in
// flight. A new setting needs its own line here.
void Vexel::describe(Schema<Vexel>& s) {
    s.field("m_destroyTimeMin", &Vexel::m_destroyTimeMin);
    s.field("m_destroyTimeMax", &Vexel::m_destroyTimeMax);
    s.field("m_canFallFlag", &Vexel::m_canFallFlag);
    s.field("m_fallStartTime", &Vexel::m_fallStartTime);
    s.field("m_drag", &Vexel::m_drag);
    s.field("m_fuseType", &Vexel::m_fuseType);
    s.field("m_time", &Vexel::m_time);
    s.field("m_targetDistance", &Vexel::m_targetDistance);
    s.field("m_height", &Vexel::m_height);
    s.field("m_heightType", &Vexel::m_heightType);
    s.field("m_layerMask", &Vexel::m_layerMask);
    s.field("m_enableCollision", &Vexel::m_enableCollision);
    s.field("m_collideEachOther", &Vexel::m_collideEachOther);
    s.field("m_enableCollisionInterval", &Vexel::m_enableCollisionInterval);
    s.field("m_rayCollider", &Vexel::m_rayCollider);
    s.field("m_capsuleLinerRadius", &Vexel::m_capsuleLinerRadius);
    s.field("m_searchType", &Vexel::m_searchType);
    s.field("m_targetTags", &Vexel::m_targetTags);
    s.field("m_targetNames", &Vexel::m_targetNames);
    s.field("m_canResearch", &Vexel::m_canResearch);
    s.field("m_searchInterval", &Vexel::m_searchInterval);
    s.field("m_sight", &Vexel::m_sight);
    s.field("m_activeFollowInterval", &Vexel::m_activeFollowInterval);
    s.field("m_isActiveAvoidComp", &Vexel::m_isActiveAvoidComp);
    s.field("m_enableAvoid", &Vexel::m_enableAvoid);
    s.field("m_distanceBetweenObstacle", &Vexel::m_distanceBetweenObstacle);
    s.field("m_createInterval", &Vexel::m_createInterval);
    s.field("m_canCreateUpRoute", &Vexel::m_canCreateUpRoute);
    s.field("m_canCreateDownRoute", &Vexel::m_canCreateDownRoute);
    s.field("m_offset", &Vexel::m_offset);
    s.field("m_randomAmplitude", &Vexel::m_randomAmplitude);
    s.field("m_randomOffsetX", &Vexel::m_randomOffsetX);
    s.field("m_randomOffsetY", &Vexel::m_randomOffsetY);
    s.field("m_randomOffsetZ", &Vexel::m_randomOffsetZ);
    s.field("m_randomOffsetInterval", &Vexel::m_randomOffsetInterval);
    s.field("m_randomOffsetIntervalMin", &Vexel::m_randomOffsetIntervalMin);
    s.field("m_randomOffsetIntervalMax", &Vexel::m_randomOffsetIntervalMax);
    s.field("m_isActiveMovementComp", &Vexel::m_isActiveMovementComp);
    s.field("m_moveType", &Vexel::m_moveType);
    s.field("m_rotType", &Vexel::m_rotType);
    s.field("m_direction", &Vexel::m_direction);
    s.field("m_forceMode", &Vexel::m_forceMode);
    s.field("m_minPower", &Vexel::m_minPower);
    s.field("m_maxPower", &Vexel::m_maxPower);
    s.field("m_minSpeed", &Vexel::m_minSpeed);
    s.field("m_maxSpeed", &Vexel::m_maxSpeed);
    s.field("m_anglePerSecond", &Vexel::m_anglePerSecond);
    s.field("m_torquePower", &Vexel::m_torquePower);
    s.field("m_shotSE", &Vexel::m_shotSE);
    s.field("m_shotSEVolume", &Vexel::m_shotSEVolume);
    s.field("m_moveSE", &Vexel::m_moveSE);
    s.field("m_moveSEVolume", &Vexel::m_moveSEVolume);
    s.field("m_explosionSE", &Vexel::m_explosionSE);
    s.field("m_explosionSEVolume", &Vexel::m_explosionSEVolume);
    s.field("m_smokeOffset", &Vexel::m_smokeOffset);
    s.field("m_keepChild", &Vexel::m_keepChild);
    s.field("m_smokeDestroyTime", &Vexel::m_smokeDestroyTime);
    s.field("m_smokeEffect", &Vexel::m_smokeEffect);
    s.field("m_explosionEffect", &Vexel::m_explosionEffect);
    s.field("m_explosionScale", &Vexel::m_explosionScale);
    s.field("m_callMethodName", &Vexel::m_callMethodName);
    s.field("m_eventValues", &Vexel::m_eventValues);
    s.field("m_intValue", &Vexel::m_intValue);
    s.field("m_floatValue", &Vexel::m_floatValue);
    s.field("m_stringValue", &Vexel::m_stringValue);
    s.field("m_boolValue", &Vexel::m_boolValue);
    s.field("m_vector2Value", &Vexel::m_vector2Value);
    s.field("m_vector3Value", &Vexel::m_vector3Value);
    s.field("m_gameObjectValue", &Vexel::m_gameObjectValue);
    s.field("m_audioClipValue", &Vexel::m_audioClipValue);
}
REGISTER_COMPONENT(Vexel);
REGISTER_COMPONENT(Movement);
REGISTER_COMPONENT(CreateAvoidanceNode);

void Vexel::Init() {
    // The flag is set and its old value read in one step, so a second call adds no second set of
    // parts.
    if (std::exchange(Inited, true)) return;
    if (m_isActiveAvoidComp) node().add<CreateAvoidanceNode>();
    if (m_isActiveMovementComp) node().add<Movement>();
}

void Movement::start() {
    m_rb = node().get<RigidBody>();
    if (m_rb && parent->m_moveType == MoveTypes::Translate) m_rb->frozenPosition = Vec3(1);
    m_speed = Random::range(parent->m_minSpeed, parent->m_maxSpeed);
    m_power = Random::range(parent->m_minPower, parent->m_maxPower);
    m_forwardDirection = vectorOf(parent->m_direction);
    // Without this the first fixed step would start from the zero vector, and MoveVector would
    // span from there to the rocket.
    parent->AfterPosition = node().position();
}

void Movement::fixedUpdate() {
    Vexel& rocket = *parent;
    rocket.BeforePosition = rocket.AfterPosition;
    const Vec3 heading = node().rotation() * m_forwardDirection;
    // IsInSight and IsFollowStart begin as false and SearchTarget sets them; until then the rocket
    // flies straight. Falling ends the steering, but not the drive below.
    if (!rocket.IsFall && rocket.IsInSight && rocket.IsFollowStart && rocket.FollowTarget) steer(heading);

    if (rocket.m_moveType == MoveTypes::AddForce) {
        m_rb->addForce(heading * m_power, rocket.m_forceMode);
    } else {
        // No time factor is applied, so a speed of 2 at 50 fixed steps a second makes 100 units a
        // second.
        node().translate(m_forwardDirection * m_speed);
    }
    rocket.AfterPosition = node().position();
    rocket.MoveVector = rocket.AfterPosition - rocket.BeforePosition;
}

void Movement::steer(Vec3 heading) {
    const Vexel& rocket = *parent;
    const Vec3 toAim =
        rocket.FollowTarget->position() + rocket.m_offset + rocket.RandomOffset - node().position();
    if (rocket.m_rotType == RotateTypes::PerSecond) {
        const float angle = angleBetween(heading, toAim);
        // The slerp takes a share of the turn, not degrees. With 90 degrees a second and a delta
        // of 0.02 the rocket may turn 1.8 degrees, so at an angle of 45 the share is 0.04. At an
        // angle of 1 it is 1.8, and the clamp prevents an overshoot. Angle 0 takes share 1 to
        // avoid a division by zero.
        const float share = angle > 0 ? rocket.m_anglePerSecond * Time::delta() / angle : 1;
        node().setRotation(slerpClamped(node().rotation(), lookRotation(toAim), share));
    } else if (rocket.m_rotType == RotateTypes::Torque) {
        // The cross product is the axis that turns forward towards the aim point. Speed 2,
        // distance 10 and an angle of 30 degrees give it length 10; straight ahead or straight
        // behind it is zero.
        m_rb->addTorque(cross(node().forward() * m_speed, toAim) * rocket.m_torquePower);
    }
}

void CreateAvoidanceNode::onCreate() {
    VexelBase::onCreate();
    // The holder is looked up by name, so rockets share one, and it stays when a rocket goes.
    m_parentNode = Scene::findNode(holderName);
    if (!m_parentNode) m_parentNode = Node::create(holderName);
}

// FollowTarget may still name a destroyed point afterwards, so plan sets it anew after each of its
// calls.
void CreateAvoidanceNode::Initialize() {
    for (const Handle<Node>& point : m_nodes) {
        if (point) point->destroy();
    }
    m_nodes.clear();
    m_interval = 0;
}

void CreateAvoidanceNode::update() {
    if (!parent->m_enableAvoid || !parent->MainFollowTarget) return;
    m_interval += Time::delta();
    if (m_interval <= parent->m_createInterval) return;
    m_interval = 0;
    plan();
}

// While the way is blocked, plannings alternate: one builds fresh points, the next keeps them and
// only chooses again from the rocket's new position. At an interval of 0.5 seconds the points are
// replaced about once a second.
void CreateAvoidanceNode::plan() {
    const Handle<Node> goal = parent->MainFollowTarget;
    const std::optional<CastHit> hit = castBetween(node().position(), goal->position());
    if (!hit || goal == &hit->node()) {
        m_isCreate = false;
        Initialize();
        parent->FollowTarget = goal;
        return;
    }
    if (!m_isCreate) {
        Initialize();
        createNodes(hit->collider->bounds());
    }
    m_isCreate = !m_isCreate;
    chooseRoute();
}

// Gives the four corners at `height`, and four side middles for each level that is switched on, so
// 4, 8 or 12 points. The levels count from `height`, not from the obstacle's centre.
std::vector<Vec3> CreateAvoidanceNode::pointsAround(const Collider::Bounds& obstacle, float height) const {
    const Vec3 middle{obstacle.center.x, height, obstacle.center.z};
    const Vec3 half = obstacle.extents;
    std::vector<Vec3> offsets{
        {half.x, 0, half.z}, {half.x, 0, -half.z}, {-half.x, 0, half.z}, {-half.x, 0, -half.z}};
    const auto addLevel = [&](float y) {
        offsets.insert(offsets.end(), {{half.x, y, 0}, {-half.x, y, 0}, {0, y, half.z}, {0, y, -half.z}});
    };
    if (parent->m_canCreateUpRoute) addLevel(half.y);
    if (parent->m_canCreateDownRoute) addLevel(-half.y);

    std::vector<Vec3> points;
    for (const Vec3& offset : offsets) {
        // Each point is pushed outwards along its own offset. The offset (3, 0, 4) has length 5,
        // so a distance of 10 adds (6, 0, 8) and the point ends at (9, 0, 12) from the middle.
        points.push_back(middle + offset + normalized(offset) * parent->m_distanceBetweenObstacle);
    }
    return points;
}

void CreateAvoidanceNode::createNodes(const Collider::Bounds& obstacle) {
    const Vec3 rocket = node().position();
    for (const Vec3& point : pointsAround(obstacle, (obstacle.center.y + rocket.y) / 2)) {
        // The angle is measured at the point. With the rocket at the origin and the obstacle at z
        // 100, the point (10, 0, 50) sees them about 157 degrees apart and is skipped, while (20,
        // 0, 100) sees about 79 and is kept.
        if (angleBetween(obstacle.center - point, rocket - point) >= widestDetourAngle) continue;
        // Each marker thus has a clear way from where the rocket is now. That may no longer hold
        // once it has moved, so chooseRoute casts again.
        if (castBetween(rocket, point)) continue;
        const Handle<Node> marker = Node::create("", m_parentNode);
        marker->setName(formatText("Node_{0}", marker->instanceId()));
        marker->setPosition(point);
        m_nodes.push_back(marker);
    }
}

void CreateAvoidanceNode::chooseRoute() {
    const Vec3 rocket = node().position();
    const Handle<Node> best =
        nearestOf(m_nodes, parent->MainFollowTarget->position(), [](Handle<Node>) { return true; });
    // With no points `best` is empty, and so is FollowTarget: the rocket flies straight until a
    // later planning finds a way.
    if (!best || !castBetween(rocket, best->position())) {
        parent->FollowTarget = best;
        return;
    }
    // The best point is hidden, so the rocket heads for the point nearest to itself that has a
    // clear line to the best one. If there is none, FollowTarget becomes empty.
    parent->FollowTarget = nearestOf(m_nodes, rocket, [best](Handle<Node> stop) {
        return stop != best && !castBetween(stop->position(), best->position());
    });
}

}  // namespace starwake::Kesh

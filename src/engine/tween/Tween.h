#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/tween/Curve.h"

namespace starwake {

NAMED_ENUM(TweenLoop, None, Restart, PingPong);

struct TweenOptions {
    float seconds = 1;  // of one leg
    Ease ease = Ease::OutExpo;
    float delay = 0;
    TweenLoop loop = TweenLoop::None;
    Space space = Space::World;        // of a move or a rotation
    bool realTime = false;             // goes on at time scale 0
    std::function<void()> onComplete;  // after each leg
};

/// Tweens belong to a node: they wait while it is inactive and die with it. One starts from the value that
/// it finds when its delay has passed, and then replaces the node's running tween of the same kind.
namespace Tween {

void moveTo(Handle<Node> node, Vec3 position, TweenOptions options);
/// Jumps to `position` at once and moves back to where the node stood.
void moveFrom(Handle<Node> node, Vec3 position, TweenOptions options);
void scaleTo(Handle<Node> node, Vec3 scale, TweenOptions options);
void scaleFrom(Handle<Node> node, Vec3 scale, TweenOptions options);
/// The shortest way in each angle.
void rotateTo(Handle<Node> node, Vec3 degrees, TweenOptions options);
/// About the node's own axes; may be many turns.
void rotateBy(Handle<Node> node, Vec3 degrees, TweenOptions options);
/// Passes the eased value to `apply` in each frame. Any number of these run side by side.
void value(Handle<Node> node, float from, float to, std::function<void(float)> apply, TweenOptions options);

/// Stops all the node's tweens where they are, without completing them.
void stop(Handle<Node> node);
bool isRunning(Handle<Node> node);

}  // namespace Tween

}  // namespace starwake

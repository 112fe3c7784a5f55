#pragma once

#include <functional>

#include "engine/Core.h"
#include "engine/tween/Curve.h"

namespace starwake {

class LineRenderer;
class Renderer;

/// Bobs its node between `offest` below and `offest` above where it stands.
class Ani_Flow_UpDown : public Component {
public:
    float time = 0.1f;  // seconds of one leg
    float offest = 10;
    float delay = 0.5f;
    Ease aniType = Ease::Linear;

    static void describe(Schema<Ani_Flow_UpDown>& s);

    void start() override;
};

/// Spins a node about its own axes, also while the game is paused.
class Ani_Rotate : public Component {
public:
    float speed = 10;  // degrees a second
    Vec3 dir = axis::up;
    Handle<Node> model;  // when unset, its own node

    static void describe(Schema<Ani_Rotate>& s);

    void start() override;
    void update() override;
};

/// Passes the events of its node's clips on to code.
class AniEvent : public Component {
public:
    std::function<void()> aniEvent;

    static void describe(Schema<AniEvent>& s);

    void Event();
};

/// Scrolls the picture of the renderer on its node.
class UVAnimation : public Component {
public:
    bool pauseTimer = false;  // stands still while the game is paused
    Vec2 uvDefaultTiling{1, 1};
    Vec2 uvDefaultOffset{0, 0};
    Vec2 uvOffsetSpeed{0, 0};  // picture widths a second
    Color matDefaultColor = colors::white;

    static void describe(Schema<UVAnimation>& s);

    void onCreate() override;
    void start() override;
    void update() override;

private:
    Handle<Renderer> renderer_;
};

/// A turntable that the player may also turn by dragging.
class AutoRotate : public Component {
public:
    float speed = 30;  // degrees a second
    bool canHandTouch = false;
    float mouseSpeed = 800;
    float handSeppd = 50;
    bool isAuto = true;  // false while it is held

    static void describe(Schema<AutoRotate>& s);

    void onCreate() override { startRotation_ = node().rotation(); }
    void update() override;
    void onDisable() override;

private:
    void turn(float degreesPerSecond);
    void followMouse();
    void followTouch();

    Quat startRotation_;
};

/// Keeps a line renderer drawing a flat circle around its node.
class CircleDrawer : public Component {
public:
    float radius = 1;
    Color color = colors::white;
    int segments = 50;
    Handle<LineRenderer> line;

    static void describe(Schema<CircleDrawer>& s);

    void onCreate() override;
    void update() override;
};

}  // namespace starwake

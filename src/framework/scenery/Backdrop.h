#pragma once

#include "framework/events/EventBus.h"

namespace starwake {

/// Keeps a piece of the backdrop facing the middle of the battlefield.
class BGLookAt : public Component, public IEvtHandle {
public:
    Handle<Node> target;  // when unset, the node named "Mid"

    static void describe(Schema<BGLookAt>& s);

    void OnStart();
    void OnEvt(RvmMsg&) override {}
    void update() override;
};

/// Gives a backdrop's model a random place and size, so that no two wars look quite alike.
class BgInfo : public Component {
public:
    std::string bgName;
    Handle<BGLookAt> model;
    Vec3 mPos{0, -50000, 55000};  // its x is drawn between `minX` and `maxX`
    float minX = -10000;
    float maxX = 10000;
    float minS = 8000;
    float maxS = 10000;
    bool AutoPos = true;

    static void describe(Schema<BgInfo>& s);

    void start() override;
};

}  // namespace starwake

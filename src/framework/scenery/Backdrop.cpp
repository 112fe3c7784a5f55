/*
 * Gives a backdrop model a random place and size at the start, then turns it towards its target on
 * each update.
 */
#include "framework/scenery/Backdrop.h"

namespace starwake {

void BGLookAt::describe(Schema<BGLookAt>& s) {
    s.field("target", &BGLookAt::target);
}

void BGLookAt::OnStart() {
    if (!target) target = Scene::findNode("Mid");
    listenOn(EventBus::DefaultTopic, this);
}

void BGLookAt::update() {
    if (target) node().lookAt(target->position());
}

REGISTER_COMPONENT(BGLookAt);

void BgInfo::describe(Schema<BgInfo>& s) {
    s.field("bgName", &BgInfo::bgName);
    s.field("model", &BgInfo::model);
    s.field("mPos", &BgInfo::mPos);
    s.field("minX", &BgInfo::minX);
    s.field("maxX", &BgInfo::maxX);
    s.field("minS", &BgInfo::minS);
    s.field("maxS", &BgInfo::maxS);
    s.field("AutoPos", &BgInfo::AutoPos);
}

void BgInfo::start() {
    if (AutoPos) {
        model->node().setPosition({Random::range(minX, maxX), mPos.y, mPos.z});
        model->node().setLocalScale(Random::range(minS, maxS));
    }
    // BGLookAt::OnStart is a plain method, not the start hook, so this call is what looks up a
    // missing target and subscribes the model to events.
    model->OnStart();
}

REGISTER_COMPONENT(BgInfo);

}  // namespace starwake

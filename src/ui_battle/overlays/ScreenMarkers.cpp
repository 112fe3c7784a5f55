/*
 * Keeps hit point bars, egg markers and a lock reticle over things in the world. Messages on the
 * default topic create, change and remove the widgets, while `lateUpdate` projects the followed
 * positions through the camera and moves the widgets there. Bars and egg markers sit in maps by
 * instance id, so a repeated message adds no second widget. The reticle is one copy, made at the
 * first lock and then only shown or hidden.
 */
#include "ui_battle/overlays/ScreenMarkers.h"

#include "combat/registry/UnitRegiterMgr.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/events/EvtPayloads.h"
#include "stage/objects/Egg.h"
#include "ui_battle/PanelSupport.h"

namespace starwake {
namespace {

constexpr float yellowShare = 0.3f;  // of the full hit points
constexpr float redShare = 0.1f;
constexpr float reticleRate = 10;  // share of the way, per second
constexpr Vec3 reticlePulse{1.2f, 1.2f, 1};
constexpr float reticlePulseSeconds = 0.3f;

// The original serves as a template and is left as it is; only the copy is switched on.
Handle<Node> showCopy(const Component& original, Handle<Node> parent) {
    const Handle<Node> copy = original.node().clone(parent);
    copy->setActive(true);
    return copy;
}

}  // namespace

void ScreenMarkers::describe(Schema<ScreenMarkers>& s) {
    s.field("targetCamera", &ScreenMarkers::targetCamera);
}

void ScreenMarkers::Init() {
    listenOn(EventBus::DefaultTopic, this);
    if (!targetCamera) targetCamera = Camera::main();
}

void UI_HP::describe(Schema<UI_HP>& s) {
    s.field("fill", &UI_HP::fill);
    s.field("green", &UI_HP::green);
    s.field("yellow", &UI_HP::yellow);
    s.field("red", &UI_HP::red);
    s.field("hp", &UI_HP::hp);
    s.field("hp_offset", &UI_HP::hp_offset);
    s.field("speed", &UI_HP::speed);
}
REGISTER_COMPONENT(UI_HP);

// Both bars start full, so the trail has nothing to catch up with. `CalculateHP` then sets
// `shipHP` and the colour.
void UI_HP::setFull(int total) {
    for (const Handle<Slider>& bar : {hp, hp_offset}) {
        bar->setMaxValue(static_cast<float>(total));
        bar->setValue(static_cast<float>(total));
    }
    CalculateHP(total);
}

void UI_HP::CalculateHP(int newHP) {
    shipHP = std::max(newHP, 0);
    hp->setValue(static_cast<float>(shipHP));
    // The share is taken from the slider, so `setFull` must have set its maximum before. Of 200
    // hit points, 100 is green, 40 is yellow and 10 is red. A blow that leaves -30 counts as 0.
    const float share = hp->fraction();
    fill->color = share > yellowShare ? green : share >= redShare ? yellow : red;
}

void UI_HP::ReflushAni() {
    // Each frame covers a share of what is left, so the trail slows down as it closes in. At speed
    // 2 and 0.05 seconds a frame that is a tenth: from 100 towards 50 it goes to 95, then 90.5.
    hp_offset->setValue(lerpClamped(hp_offset->value(), static_cast<float>(shipHP), speed * Time::delta()));
}

void HUD_HP::describe(Schema<HUD_HP>& s) {
    s.base<ScreenMarkers>();
    s.field("item", &HUD_HP::item);
    s.field("hud_ship_type", &HUD_HP::hud_ship_type);
}
REGISTER_COMPONENT(HUD_HP);

void HUD_HP::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_ShipReset) {
        addBar(msg.dataObj_0.as<Handle<GunShipCtrl>>());
    } else if (msg.name == Evts::MsgStr_UnitHit) {
        const ShipBar* hit = hp_maps.find(UnitHitPayload::hitUnit(msg).as<Handle<GunShipCtrl>>().id());
        // Hits on ships that were never given a bar find no entry and are ignored.
        if (hit) hit->bar->CalculateHP(UnitHitPayload::lifeAfter(msg).as<int>());
    }
}

void HUD_HP::addBar(Handle<GunShipCtrl> ship) {
    if (!ship || ship->force != Force::ForceComputer || hp_maps.contains(ship.id())) return;
    // An empty `hud_ship_type` gives no ship a bar.
    if (std::ranges::count(hud_ship_type, ship->shipType) == 0) return;
    const auto bar = showCopy(*item, node())->get<UI_HP>();
    bar->setFull(ship->Killable_->initLife);
    hp_maps.add(ship.id(), {ship, bar});
}

void HUD_HP::lateUpdate() {
    if (!targetCamera) return;
    // Ids are gathered here and erased after the loop, so that the map does not change while it is
    // being walked.
    std::vector<int> toRemove;
    for (const auto& [id, entry] : hp_maps) {
        // A ship that no longer exists is treated like a dead one, and is tested first because
        // `IsDead` needs a ship.
        if (!entry.ship || entry.ship->IsDead()) {
            entry.bar->node().destroy();
            toRemove.push_back(id);
        } else {
            entry.bar->node().setPosition(screenPointOver(*targetCamera, entry.ship->node()));
            entry.bar->ReflushAni();
        }
    }
    for (const int id : toRemove) hp_maps.erase(id);
}

REGISTER_COMPONENT(UI_Egg);

void HUD_Egg::describe(Schema<HUD_Egg>& s) {
    s.base<ScreenMarkers>();
    s.field("item2", &HUD_Egg::item2);
}
REGISTER_COMPONENT(HUD_Egg);

void HUD_Egg::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_EggTigger) {
        const auto egg = msg.dataObj.as<Handle<EggCtrl>>();
        if (egg && !egg_maps.contains(egg.id())) egg_maps.add(egg.id(), {egg, showCopy(*item2, node())});
    } else if (msg.name == Evts::MsgStr_EggFinish) {
        // The message is not asked which egg it means: all markers go at once.
        for (const auto& [id, entry] : egg_maps) entry.marker->destroy();
        egg_maps.clear();
    }
}

void HUD_Egg::lateUpdate() {
    for (const auto& [id, entry] : egg_maps) {
        // A marker whose egg is gone stays at its last place until the maps are cleared.
        if (entry.egg && targetCamera)
            entry.marker->setPosition(screenPointOver(*targetCamera, entry.egg->node()));
    }
}

void LockShip::describe(Schema<LockShip>& s) {
    s.base<ScreenMarkers>();
    s.field("src", &LockShip::src);
}
REGISTER_COMPONENT(LockShip);

void LockShip::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_LockUnit) {
        LockTarget(UnitRegiterMgr::unitOf(msg.data));
    } else if (msg.name == Evts::MsgStr_Dead || msg.name == Evts::MsgStr_UnLockUnit) {
        // A death is reported for any unit, so `UnLock` compares it with the locked ship and
        // ignores the others.
        UnLock(UnitRegiterMgr::unitOf(msg.data));
    }
}

void LockShip::LockTarget(Handle<GunShipCtrl> ship) {
    // A repeated lock on the same ship changes nothing. Another enemy simply replaces the old one,
    // and the reticle glides across to it.
    if (!ship || ship->force != Force::ForceComputer || ship == lockedShip) return;
    StartLocking();
    lockedShip = ship;
}

void LockShip::UnLock(Handle<GunShipCtrl> ship) {
    if (ship != lockedShip) return;
    StopLocking();
    lockedShip = nullptr;
}

void LockShip::StartLocking() {
    // The endless pulse is started together with the copy, so later locks do not start a second
    // tween on the same node.
    if (!imageObj) {
        imageObj = showCopy(*src, src->node().parent());
        imageObj->get<Image>()->setEnabled(true);
        Tween::scaleTo(imageObj, reticlePulse,
                       {.seconds = reticlePulseSeconds, .ease = Ease::Linear, .loop = TweenLoop::PingPong});
    }
    imageObj->setActive(true);
}

void LockShip::StopLocking() {
    if (imageObj) imageObj->setActive(false);
}

void LockShip::lateUpdate() {
    if (!lockedShip || !imageObj || !targetCamera) return;
    const Vec3 target = screenPointOver(*targetCamera, lockedShip->node());
    // At 0.02 seconds a frame the reticle covers a fifth of the way, 20 of 100 pixels. The clamp
    // stops it at the target when a frame takes longer than 0.1 seconds.
    imageObj->setPosition(lerpClamped(imageObj->position(), target, reticleRate * Time::delta()));
}

}  // namespace starwake

// The steps that line ships up in front of the war camera, for screenshots; use them with `--scene none`.
//   formation NAME SHIP COUNT [SHIP COUNT]...  a fleet of mission ships, laid out as in a war
//   parade SPACING COLUMNS SHIP...             hulls side by side
//   camera PRESET                              another of the camera's views
// And those that call up, in a running war, what play shows only now and then:
//   no-drops                                   no more pick-ups, so that no offer of skills covers the field
//   skill ID                                   fires a skill, owned or not, at the first middle enemy
//   aim X Y                                    holds the main gun's stick at that offset
//   aura TYPE X Z                              a sturdy enemy with that aura, that far from the flagship
//   field X Z                                  the field of an area skill, likewise
//   hazard KIND X Z                            a stage object of that kind (0 the mine, 1 the black hole)

#include "Playtest.h"
#include "combat/buffs/SkillArea.h"
#include "combat/camera/MainCameraCtrl.h"
#include "combat/formation/InStageShipDomain.h"
#include "combat/movement/ShipMover_Leader_Player.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "combat/units/MotherShips.h"
#include "framework/pool/ObjPool.h"
#include "stage/drops/DropObj.h"
#include "stage/drops/DropObjMgr.h"
#include "weapons/bullets/ContainerZD.h"
#include "weapons/skills/SkillTiggerMgr.h"

namespace starwake::playtest {
namespace {

Handle<MainCameraCtrl> warCamera() {
    const Handle<MainCameraCtrl> found = Scene::find<MainCameraCtrl>();
    if (found) return found;
    if (!EventBus::instance) Node::create("EventBus")->add<EventBus>();
    const Handle<Node> rig = spawn("P/Mission/WarCtrl/WarCamera");
    rig->setPosition(Vec3(0));
    return rig->get<MainCameraCtrl>();
}

/// An empty field in place of the one before.
Handle<ShipIniter> clearField() {
    warCamera();
    if (const Handle<ShipIniter> old = Scene::find<ShipIniter>()) old->node().destroy();
    return spawn("P/ShipsContainer")->get<ShipIniter>();
}

void setWarParameters(CreateShipData& request) {
    switch (request.FleetFormationType) {
        case FleetFormationType::Debunching: request.param = Vec3(1000, 120, 1000); break;
        case FleetFormationType::Cycle: request.param = 170.0f; break;
        case FleetFormationType::RectangleBattle: request.param1 = 700.0f; break;
        default: request.param = 50.0f; request.param1 = 150.0f;
    }
}

const Step formation("formation", [](const Words& words) {
    CreateShipData request;
    request.FleetFormationType = parseEnum<FleetFormationType>(words.text(0)).value();
    setWarParameters(request);
    for (std::size_t word = 1; word < words.size(); word += 2) {
        request.Ships[words.text(word)] = parseInt(words.text(word + 1));
        request.LoadedRes[words.text(word)] = Assets::loadTemplate("P/Mission/Ships/" + words.text(word));
    }
    for (const ShipCfg& slot : clearField()->CreateFleet(request)) {
        slot.src->findChild("Body")->clone(slot.localPos, Quat(), slot.parent);
    }
    stepFrame();
});

const Step parade("parade", [](const Words& words) {
    const Handle<ShipIniter> field = clearField();
    const float spacing = words.number(0);
    const int columns = parseInt(words.text(1));
    const int count = static_cast<int>(words.size()) - 2;
    const Vec3 middle = Vec3(columns - 1, 0, -((count - 1) / columns)) / 2.0f;
    for (int i = 0; i < count; ++i) {
        const Vec3 cell(i % columns, 0, -(i / columns));
        spawn("Look/Ships/" + words.text(i + 2), field->node())->setPosition((cell - middle) * spacing);
    }
    stepFrame();
});

const Step camera("camera", [](const Words& words) { warCamera()->SetPos(parseInt(words.text(0))); });

Vec3 besideFlagship(float x, float z) {
    return Scene::find<ShipMover_Leader_Player>()->node().position() + Vec3(x, 0, z);
}

const Step noDrops("no-drops", [](const Words&) {
    Scene::find<DropObjMgr>()->Enable_AllDrop = false;
    for (const Handle<DropObj>& drop : Scene::findAll<DropObj>()) drop->node().setActive(false);
});

const Step skill("skill", [](const Words& words) {
    const auto enemy = UnitRegiterMgr::instance->GetFirstLiveShip(Force::ForceComputer, {ShipType::M});
    broadcast(SkillTiggerMgr::request(words.text(0), Force::ForcePlayer, enemy ? &enemy->node() : nullptr,
                                      Scene::find<ShipMover_Leader_Player>()));
});

const Step aim("aim", [](const Words& words) {
    broadcast({.name = Evts::MsgStr_Rocker_ZP_Drag, .dataObj_1 = Vec3(words.number(0), 0, words.number(1))});
});

const Step aura("aura", [](const Words& words) {
    constexpr int sturdyLife = 1000000;
    const auto ship = ObjPool::instance->GetObj("G1-M-0", {}, {}).as<GunShipCtrl_MissionMShip>();
    ship->SetMgrs(ContainerZD::Instance, UnitRegiterMgr::instance);
    ship->Init(true);
    ship->Killable_->ResetHP(sturdyLife);
    ship->ResetCtrl(besideFlagship(words.number(1), words.number(2)));
    ship->ChangeTo(parseEnum<MissionMShipType>(words.text(0)).value());
});

const Step field("field", [](const Words& words) {
    const Handle<Node> area = spawn("P/Survival/Objs/SkillArea");
    area->setPosition(besideFlagship(words.number(0), words.number(1)));
    area->get<SkillArea>()->SetR(SkillAreaMgr().areaR);
});

const Step hazard("hazard", [](const Words& words) {
    broadcast({.name = Evts::MsgStr_TargetRanObjCreate,
               .dataObj = besideFlagship(words.number(1), words.number(2)),
               .intP1 = parseInt(words.text(0))});
    stepFrame();
});

}  // namespace
}  // namespace starwake::playtest

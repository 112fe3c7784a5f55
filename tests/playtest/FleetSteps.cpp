// The steps that line ships up in front of the war camera, for screenshots; use them with `--scene none`.
//   formation NAME SHIP COUNT [SHIP COUNT]...  a fleet of mission ships, laid out as in a war
//   parade SPACING COLUMNS SHIP...             hulls side by side
//   camera PRESET                              another of the camera's views

#include "Playtest.h"
#include "combat/camera/MainCameraCtrl.h"
#include "combat/formation/InStageShipDomain.h"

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

}  // namespace
}  // namespace starwake::playtest

/*
 * Loads the managers of a war over several frames, and turns a fleet request into slots by
 * choosing the root of its side and the layout of its formation. `InitWarMgr` must have got as far
 * as setting `shipIniter` before the domain's `SetPos` is called. `CreateFleet` does not use that
 * handle, but looks the component up in the scene.
 */
#include "combat/formation/InStageShipDomain.h"

#include "combat/formation/FleetFormaters.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "framework/audio/SoundMgr.h"
#include "framework/util/Utils.h"

namespace starwake {

void ShipIniter::describe(Schema<ShipIniter>& s) {
    s.field("force1", &ShipIniter::force1);
    s.field("force2", &ShipIniter::force2);
}
REGISTER_COMPONENT(ShipIniter);

std::vector<ShipCfg> ShipIniter::CreateFleet(const CreateShipData& request) const {
    const SetForce& root = request.Force == Force::ForceComputer ? *force1 : *force2;
    // What `param` holds depends on the formation, so it is unpacked inside each case.
    // RectangleBattle does not read it.
    switch (request.FleetFormationType) {
        case FleetFormationType::Debunching:
            return FleetFormater_D::Init(request, request.param.as<Vec3>(), root);
        case FleetFormationType::Cycle:
            return FleetFormater_Cycle::Init(request, request.param.as<float>(), root);
        case FleetFormationType::Rectangle:
            return FleetFormater_Rectangle::Init(request, request.param.as<float>(), root);
        case FleetFormationType::RectangleBattle: return FleetFormater_RectangleBattle::Init(request, root);
        default: fail("未知的FleetFormationType={0}", request.FleetFormationType);
    }
}

void ShipIniter::SetPos(Vec3 g1Pos, Vec3 g2Pos) {
    force1->node().setPosition(g1Pos);
    force2->node().setPosition(g2Pos);
}

Routine InStageShipDomain::InitWarMgr(std::function<void(Handle<Node>)> keep, Handle<Camera> eye,
                                      Handle<AudioListener> ear) {
    // The reference to `keep` stays valid across the waits, because the routine holds its
    // parameters by value in its own frame.
    const auto create = [&keep](const std::string& name) {
        const Handle<Node> manager = Utils::LoadResAndInstantiate("P/" + name, name, {});
        // The new node is handed over before the next wait, so there is no frame in which it
        // exists without an owner.
        keep(manager);
        return manager;
    };

    const Handle<Node> sound = create("SoundMgr");
    co_await nextFrame();
    shipIniter = create("ShipsContainer")->get<ShipIniter>();
    co_await nextFrame();
    create("ZdContainer");
    co_await nextFrame();
    create("GameCtrl");
    co_await nextFrame();
    create("_WarCtrl");
    co_await nextFrame();

    // The sound manager is created first but set up only now, when the other managers exist.
    sound->get<SoundMgr>()->Init(ear, eye);
    co_await nextFrame();
    // Found through the scene and not through one of the nodes created above, so this has to
    // follow their creation.
    warMgr = Scene::find<UnitRegiterMgr>();
    warMgr->Init();
    co_await nextFrame();
}

void InStageShipDomain::SetPos(Vec3 G1Pos, Vec3 G2Pos) const {
    shipIniter->SetPos(G1Pos, G2Pos);
}

std::vector<ShipCfg> InStageShipDomain::CreateFleet(const CreateShipData& request) const {
    return Scene::find<ShipIniter>()->CreateFleet(request);
}

}  // namespace starwake

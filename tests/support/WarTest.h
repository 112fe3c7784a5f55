#pragma once

#include "combat/camera/MainCameraCtrl.h"
#include "combat/fighters/FigtherAutoCtrl.h"
#include "combat/formation/InStageShipDomain.h"
#include "combat/movement/FastMoveFrom.h"
#include "combat/movement/ShipMover_Leader_Player.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "data/player/PlayerData.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "framework/fsm/Loader.h"
#include "framework/fsm/WarTimer.h"
#include "framework/pool/ObjPool.h"
#include "support/FrameworkTest.h"
#include "weapons/bullets/ContainerZD.h"

namespace starwake {

/// Matches a point within that distance of the expected one.
MATCHER_P2(IsNear, expected, tolerance, "is near " + toText(Vec3(expected))) {
    *result_listener << "it is " << toText(arg);
    return distance(arg, Vec3(expected)) <= tolerance;
}

/// A mission's war scene from the real templates, without a stage: the filled pool, the camera, the battle
/// clock and the managers. The camera looks at the origin, and sees about 1800 units to each side, 1300 ahead
/// and 1000 behind.
class WarTest : public FrameworkTest {
protected:
    static constexpr Vec3 offScreen{20000, 0, 0};

    WarTest() {
        PlayerData::curr = std::make_shared<PlayerData>();
        loadLanguage();
        const Handle<Node> root = Node::create("Root");
        pool = spawn("P/Mission/WarCtrl/PoolMgr")->get<ObjPool>();
        camera = spawn("P/Mission/WarCtrl/WarCamera")->get<MainCameraCtrl>();
        camera->node().setPosition(Vec3(0));

        const Handle<Loader> loader = root->add<Loader>();
        loader->AddTask([this] {
            return domain.InitWarMgr([this](Handle<Node> manager) { managers.push_back(manager); },
                                     camera->mCamera, Scene::find<AudioListener>());
        });
        pool->Init(loader);
        loader->StartActions();
        for (int frame = 0; loader->isTasking && frame < 1000; ++frame) runFrame();

        for (const Handle<Node>& manager : managers) {
            for (const Handle<Initable>& part : manager->getAllInChildren<Initable>()) part->Init();
        }
        registry = domain.warMgr;
        bullets = Scene::find<ContainerZD>();
        WarTimer::instance->Reset();
        heard.messages.clear();
    }

    /// A ship's template by its name, from the missions or else from survival.
    static Handle<Node> shipTemplate(const std::string& name) {
        const Handle<Node> found = Assets::findTemplate("P/Mission/Ships/" + name);
        return found ? found : Assets::loadTemplate("P/Survival/Ships/" + name);
    }

    /// A copy of the template, switched off, for a test to change before `launch`. It will not fly in.
    static Handle<GunShipCtrl> prepareShip(const std::string& name, Vec3 position, float yaw = 0) {
        const Handle<Node> holder = Node::create("Holder");
        holder->setActive(false);
        const Handle<Node> copy = shipTemplate(name)->clone(position, fromEuler(0, yaw, 0), holder);
        copy->setActive(false);
        copy->setParent({});
        holder->destroy();

        const Handle<GunShipCtrl> ship = copy->get<GunShipCtrl>();
        ship->objName = name;
        if (ship->moveFrom) ship->moveFrom->playImm = false;
        return ship;
    }

    /// Puts a ship into the war in the stage's way. It is live in the registry after the next frame.
    Handle<GunShipCtrl> launch(Handle<GunShipCtrl> ship) {
        ship->Init(true);  // as the pool has done by then; the registry indexes the parts that it finds
        ship->SetMgrs(bullets, registry);
        ship->Init(true);
        if (ship->figtherAuto) {
            ship->figtherAuto->Init(bullets, registry);
            ship->figtherAuto->InitFigther();
        }
        ship->ResetCtrl();
        return ship;
    }

    /// A ship that stays where it is put, since it has no leader.
    Handle<GunShipCtrl> addShip(const std::string& name, Vec3 position = {}, float yaw = 0) {
        return launch(prepareShip(name, position, yaw));
    }

    /// A flagship that leads these escorts.
    Handle<ShipMover_Leader_Player> addPlayer(const ShipList& escorts = {},
                                              const std::string& name = "G2-FS-A") {
        const auto leader = addShip(name)->leaderCtrl.as<ShipMover_Leader_Player>();
        leader->Init(escorts);
        return leader;
    }

    /// The leader of a wave of these ships, locked on the player.
    static Handle<ShipMover_Leader> addWave(const ShipList& ships, Handle<ShipMover_Leader> player) {
        const Handle<ShipMover_Leader> leader = Node::create("Wave")->add<ShipMover_Leader>();
        leader->MoveSpeed = 0;
        leader->Init(ships);
        leader->Locked = player;
        return leader;
    }

    InStageShipDomain domain;
    std::vector<Handle<Node>> managers;
    Handle<ObjPool> pool;
    Handle<MainCameraCtrl> camera;
    Handle<UnitRegiterMgr> registry;
    Handle<ContainerZD> bullets;
};

}  // namespace starwake

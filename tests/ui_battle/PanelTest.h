#pragma once

#include "data/config/MainCfg.h"
#include "data/services/ValuePriceService.h"
#include "engine/ui/Ui.h"
#include "framework/ui/UIIniter.h"
#include "support/WarTest.h"
#include "weapons/skills/InStageSkillDomain.h"

namespace starwake {

/// A war scene into which a test loads the real panels, and works them with a finger.
class PanelTest : public WarTest {
protected:
    PanelTest() {
        MainCfg::instance = std::make_shared<MainCfg>();
        ValuePriceService::create();
        skills = std::make_shared<InStageSkillDomain>(*Assets::text("Cfg/SkillProperties_Mssion_Player"),
                                                      *Assets::text("Cfg/SkillClass"), PlayerData::curr,
                                                      Force::ForcePlayer);
        runFrames(2);
    }

    /// Loads a template, starts everything in it as the stage does, and answers its first `T`.
    template <class T>
    static Handle<T> open(std::string_view path) {
        const Handle<Node> root = spawn(path);
        for (const auto& part : root->getAllInChildren<Initable>()) part->Init();
        return root->getInChildren<T>(Inactive::Include);
    }

    static void send(RvmMsg msg) {
        broadcast(std::move(msg));
        runFrames(2);
    }

    static void hit(Handle<GunShipCtrl> ship, int damage, int lifeAfter, int buffId = 0) {
        send({.name = Evts::MsgStr_UnitHit,
              .dataObj_0 = damage,
              .dataObj_2 = ship,
              .dataObj_4 = lifeAfter,
              .dataObj_5 = buffId});
    }

    static constexpr int mostFramesToSettle = 120;

    static void touch(TouchPhase phase, Vec2 point) {
        Input::feedTouch(1, phase, point);
        runFrames(3);
    }

    static Vec2 centerOf(Node& widget) { return Rect::of(widget).worldArea().center(); }

    static void tap(std::string_view widget) {
        runFrame();
        const Vec2 point = centerOf(*Scene::findNode(widget));
        // As a player does, it waits for what has just opened to be shown in full.
        for (int frame = 0; frame < mostFramesToSettle && Pointer::isSettlingAt(point); ++frame) runFrame();
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }

    static bool isShown(Handle<Component> widget) { return Canvas::shows(widget->node()); }
    static PlayerData& player() { return *PlayerData::curr; }

    std::shared_ptr<InStageSkillDomain> skills;
};

}  // namespace starwake

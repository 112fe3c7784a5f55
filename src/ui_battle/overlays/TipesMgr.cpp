#include "ui_battle/overlays/TipesMgr.h"

#include "combat/movement/ShipMover_Leader.h"
#include "combat/units/GunShipCtrl.h"
#include "engine/render/Camera.h"
#include "engine/system/Settings.h"
#include "framework/events/EvtPayloads.h"
#include "framework/fsm/WarTimer.h"
#include "ui_battle/PanelSupport.h"
#include "ui_battle/dialogs/UICtrl_EmenyInfoPanel.h"
#include "ui_battle/overlays/SceneOverlays.h"

namespace starwake {
namespace {

const std::string tippedKindsEntry = "EmenyShowed";
constexpr float warpMarkerSeconds = 5;
constexpr float tipSeconds = 15;
constexpr float warningSeconds = 5;

Handle<Node> hiddenCopy(const Node& original) {
    const Handle<Node> copy = original.clone();
    copy->setActive(false);
    return copy;
}

/// The strips along the top and the bottom of the screen that the war's counters, its wave bar, the signal of
/// the hidden egg, its warnings and its log hold, in canvas units. A tip is kept between them, so that it
/// never covers them.
constexpr float topCountersHeight = 310;
constexpr float bottomLogHeight = 210;
/// The columns along the sides, below the top strip, that still hold counters: the records and the main gun's
/// kills on the right, survival's bonds on the left. Width and depth from the top of the screen, in canvas
/// units. The buttons below them leave no room underneath, so a tip leaves a column sideways.
constexpr Vec2 recordsColumn{340, 570};
constexpr Vec2 bondsColumn{300, 580};

/// How far a tip must move across to leave a column that it overlaps.
Vec2 outOfColumn(const Area& tip, const Area& column, bool onTheLeft) {
    if (tip.intersection(column).isEmpty()) return {};
    return {onTheLeft ? column.max.x - tip.min.x : column.min.x - tip.max.x, 0};
}

/// A tip over a ship in view, or one that the edge of the screen would cut, is pushed back in whole between
/// the strips of the counters and the log, and out of the columns beside them; one over a ship that is well
/// out of view stays out.
void keepOnScreen(Node& tip, Vec3 shipPoint) {
    const Area screen = Canvas::screenArea();
    const Area shown = Rect::of(tip).worldArea();
    const bool cut = shown.max.x > screen.min.x && shown.min.x < screen.max.x && shown.max.y > screen.min.y &&
                     shown.min.y < screen.max.y;
    if (!cut && !screen.contains(Vec2(shipPoint))) return;
    Area room = screen;
    room.max.y -= topCountersHeight * Canvas::screenScale();
    room.min.y += bottomLogHeight * Canvas::screenScale();
    Vec2 shift = glm::max(room.min - shown.min, Vec2(0)) + glm::min(room.max - shown.max, Vec2(0));
    const float scale = Canvas::screenScale();
    const Area records{{screen.max.x - recordsColumn.x * scale, screen.max.y - recordsColumn.y * scale},
                       screen.max};
    const Area bonds{{screen.min.x, screen.max.y - bondsColumn.y * scale},
                     {screen.min.x + bondsColumn.x * scale, screen.max.y}};
    const auto placed = [&] { return Area{shown.min + shift, shown.max + shift}; };
    shift += outOfColumn(placed(), records, false);
    shift += outOfColumn(placed(), bonds, true);
    tip.setPosition(tip.position() + Vec3(shift, 0));
}

OrderedMap<std::string, bool> storedKinds() {
    try {
        return fromJson<OrderedMap<std::string, bool>>(Settings::getText(tippedKindsEntry, "{}"));
    } catch (const std::exception&) {
        return {};  // a damaged entry only brings the tips back
    }
}

}  // namespace

void TipesMgr::describe(Schema<TipesMgr>& s) {
    s.field("canvas", &TipesMgr::canvas);
    s.field("newEnemySrc", &TipesMgr::newEnemySrc);
    s.field("shoutWarningTiepsEnable", &TipesMgr::shoutWarningTiepsEnable);
    s.field("warnningObjSrc", &TipesMgr::warnningObjSrc);
    s.field("CD_Tipes_Warnning", &TipesMgr::CD_Tipes_Warnning);
    s.field("YueQianSrc", &TipesMgr::YueQianSrc);
}
REGISTER_COMPONENT(TipesMgr);

void TipesMgr::Init() {
    canvas->worldCamera = Camera::main();
    if (!YueQian) YueQian = hiddenCopy(*YueQianSrc);
    if (!warnningObj) warnningObj = hiddenCopy(warnningObjSrc->node())->get<Ani_Follow>();
    shoutWarningTiepsEnableTmp = true;
    showedList = storedKinds();
    instacnce = this;
    listenOn(EventBus::DefaultTopic, this);
}

void TipesMgr::OnMgrDestroy() {
    cancelAllCalls();
    if (YueQian) YueQian->destroy();
    if (warnningObj) warnningObj->node().destroy();
    removeTip();
    instacnce = nullptr;
}

void TipesMgr::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        case Evts::MsgStr_Dead: noteDeath(msg); break;
        case Evts::MsgStr_Skill_Try2Tigger: StopShoutWarning(SkillRequestPayload::skillId(msg).text()); break;
        case Evts::MsgStr_WaveShipsComeing:
            Tipes_YueQian(msg.dataObj_1.as<Vec3>(), warpMarkerSeconds);
            Tipes_NewEnemyInfo(msg.dataObj_2.as<WaveShips>(), tipSeconds);
            break;
        case Evts::MsgStr_SkillWarnning:
            if (isWarDecided()) break;
            playerLeader = msg.dataObj_1.as<Handle<ShipMover_Leader>>();
            tipeStr = msg.dataObj_0.text();
            Tipes_Warnning(warningSeconds);
            break;
        default: break;
    }
}

void TipesMgr::noteDeath(const RvmMsg& msg) {
    if (!msg.data) return;
    if (Tipes2targetShip && msg.data == &Tipes2targetShip->node()) StopNewTipes();
    const auto dead = msg.dataObj.as<Handle<Killable>>();
    if (dead && isCapitalShip(dead->shipType)) broadcast({Evts::MsgStr_CamShake});
}

void TipesMgr::Tipes_YueQian(Vec3 position, float ttl) {
    YueQian->setPosition({position.x, 0, position.z});
    YueQian->setActive(true);
    callAfter(ttl, [this] { YueQian->setActive(false); });
}

void TipesMgr::Tipes_NewEnemyInfo(const WaveShips& ships, float ttl) {
    for (const auto& [id, ship] : ships) {
        if (!ship) continue;
        const std::string kind = ship->GetShipTypeID();
        broadcast({.name = Evts::MsgStr_UI_SetNewEnemy, .dataStr = kind});
        const bool worthATip = isCapitalShip(ship->shipType) || ship->shipType == ShipType::M;
        if (worthATip && RecordShowed(kind)) return showTip(ship, ttl);
    }
}

bool TipesMgr::RecordShowed(const std::string& id) {
    if (IsShowed(id)) return false;
    showedList.add(id, true);
    Settings::setText(tippedKindsEntry, toJson(showedList));
    return true;
}

void TipesMgr::showTip(Handle<GunShipCtrl> ship, float ttl) {
    const std::string kind = ship->GetShipTypeID();
    logInfo("新敌人提示:{0}", kind);
    removeTip();
    enemyTipesST = WarTimer::now() + ttl;
    Tipes2targetShip = ship;
    enemyInfo = newEnemySrc->node().clone(canvas->node());
    enemyInfo->setActive(true);
    enemyInfo->getInChildren<Button>()->clicked.add([this, kind] {
        UICtrl_EmenyInfoPanel::openInWar(kind);
        StopNewTipes();
    });
    broadcast({.name = Evts::MsgStr_UI_SetNewEnemyDefaultSelectName, .dataStr = kind});
}

void TipesMgr::StopNewTipes() {
    enemyTipesST = WarTimer::now();
}

void TipesMgr::removeTip() {
    if (enemyInfo) enemyInfo->destroy();
    enemyInfo = nullptr;
    Tipes2targetShip = nullptr;
    enemyTipesST = 0;
}

void TipesMgr::lateUpdate() {
    // A warning of enemy fire does not stay over the war's result.
    if (warnningObj && warnningObj->node().active() && isWarDecided()) {
        cancelCall(std::exchange(warningEnd_, {}));
        warnningObj->Hide();
    }
    if (!enemyInfo) return;
    if (!Tipes2targetShip) return removeTip();
    if (WarTimer::now() > enemyTipesST) {
        logInfo("新敌人提示消失:{0}", Tipes2targetShip->GetShipTypeID());
        return removeTip();
    }
    const Vec3 shipPoint = screenPointOver(*canvas->camera(), Tipes2targetShip->node());
    enemyInfo->setPosition(shipPoint);
    keepOnScreen(*enemyInfo, shipPoint);
}

void TipesMgr::Tipes_Warnning(float ttl) {
    const float now = WarTimer::now();
    if (!shoutWarningTiepsEnable || !shoutWarningTiepsEnableTmp || now < etTipes_Warnning || !playerLeader)
        return;
    etTipes_Warnning = now + CD_Tipes_Warnning;
    warnningObj->Show(playerLeader->node());
    cancelCall(warningEnd_);
    warningEnd_ = callAfter(ttl, [this] { warnningObj->Hide(); });
}

void TipesMgr::StopShoutWarning(const std::string& skillId) {
    if (skillId != tipeStr) return;
    playerLeader = nullptr;
    tipeStr.clear();
    warnningObj->Stop();
}

}  // namespace starwake

/*
 * Turns war events into pooled pick-ups and keeps a list of the live ones for each side. `OnEvt`
 * routes deaths, hits, forced drops and the player's start to the creating methods, which end in
 * the three-argument `CreatDropObj`; that one enforces the cap and wires the catch callback. A
 * catch only marks the pick-up as dead, and the timed sweep in `update` takes it off its list and
 * gives it back to the pool. `Init` must supply the drop table before a row can be drawn. Battle
 * mode replaces the event routing and queues its diamonds instead.
 */
#include "stage/drops/DropObjMgr.h"

#include "combat/registry/UnitRegiterMgr.h"
#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "engine/tween/Tween.h"
#include "framework/audio/SoundSrc.h"
#include "framework/events/EvtPayloads.h"
#include "framework/fsm/WarTimer.h"
#include "framework/pool/ObjPool.h"
#include "framework/util/Utils.h"

namespace starwake {

namespace {

constexpr int startDropCount = 20;
constexpr Vec3 startDropSpread{600, 0, 600};
constexpr int bigShipExperience = 500;
constexpr int forcedItemCount = 3;
constexpr int forcedExperience = 10;
constexpr int battleEscortGold = 10;
constexpr float glideSeconds = 1;
constexpr float sweepSeconds = 1;
constexpr float magnetPauseSeconds = 0.03f;

std::optional<int> catchSoundOf(DropType type) {
    switch (type) {
        case DropType::Item: return 0;
        case DropType::Exp: return 1;
        case DropType::SkillSelector: return 2;
        default: return std::nullopt;
    }
}

}  // namespace

void DropObjMgr::describe(Schema<DropObjMgr>& s) {
    s.field("src", &DropObjMgr::src);
    s.field("mSoundSrcArray", &DropObjMgr::mSoundSrcArray);
    s.field("count", &DropObjMgr::count);
    s.field("BoxColliderSize", &DropObjMgr::BoxColliderSize);
    s.field("Enable_AllDrop", &DropObjMgr::Enable_AllDrop);
    s.field("Enable_DeadDrop", &DropObjMgr::Enable_DeadDrop);
}
REGISTER_COMPONENT(DropObjMgr);
REGISTER_COMPONENT(DropBoxMgr_Battle);

void DropObjMgr::Init(DropTable table, float catchSize) {
    listenOn(EventBus::DefaultTopic, this);
    drops.clear();
    time = WarTimer::now();
    dropInfoPool = std::move(table);
    BoxColliderSize = catchSize;
    instance = this;
}

void DropObjMgr::OnEvt(RvmMsg& msg) {
    if (!Enable_AllDrop) return;
    switch (msg.name) {
        case Evts::MsgStr_Dead: OnDead(msg); break;
        case Evts::MsgStr_UnitHit: OnHit(msg); break;
        case Evts::MsgStr_DropObjsComeRChange:
            // The bonus is added to the configured size, not to the current one, so bonuses
            // replace each other: with a base of 150, a bonus of 50 gives 200 and a later one of
            // 80 gives 230.
            SetColliderSize(MainCfg::instance->surviveCfg.warPlayer.dropGetSize + msg.floatP1);
            break;
        case Evts::MsgStr_ForceDrop:
            // The message carries the number of pick-ups in `intP1`, the type in `intP2`, the item
            // in `intP3` and the scatter in `floatP1`.
            for (int made = 0; made < msg.intP1; ++made) {
                Try2CreateBox(msg.data->get<GunShipCtrl>(), static_cast<DropType>(msg.intP2),
                              static_cast<ItemID>(msg.intP3), msg.floatP1);
            }
            break;
        case Evts::MsgStr_StartPlayer:
            if (!PlayerData::curr->hadNofinishWar) {
                scatterStartDrops(msg.dataObj.as<Handle<Component>>()->node().position());
            }
            break;
        default: break;
    }
}

void DropObjMgr::OnHit(const RvmMsg& msg) {
    Try2CreateBoxByHit(UnitHitPayload::hitUnit(msg).as<Handle<GunShipCtrl>>(),
                       UnitHitPayload::damage(msg).as<int>());
}

void DropObjMgr::OnDead(const RvmMsg& msg) {
    if (!Enable_DeadDrop) return;
    const Handle<GunShipCtrl> ship = UnitRegiterMgr::unitOf(msg.data);
    if (ship && ship->Killable_->hasDrop) Try2CreateBox(ship);
}

// Draws by weight, so the table needs rows for each type asked for here: `S` and `M`. `B` ships
// have a fixed row and never reach the table.
DropInfo DropObjMgr::drawRow(ShipType type) const {
    return IWeight::GetRandomWeightedItem(dropInfoPool.at(type));
}

void DropObjMgr::Try2CreateBox(Handle<GunShipCtrl> ship) {
    const Vec3 position = ship->node().position();
    if (ship->shipType == ShipType::B) {
        CreatDropObj(Force::ForcePlayer, DropInfo(DropType::SkillSelector, bigShipExperience), position);
    } else if (ship->shipType == ShipType::M || ship->shipType == ShipType::S) {
        CreatDropObj(Force::ForcePlayer, drawRow(ship->shipType), position);
    }
}

void DropObjMgr::Try2CreateBox(Handle<GunShipCtrl> ship, DropType type, ItemID item, float scatter) {
    if (type != DropType::Item && type != DropType::Exp) fail("不支持的掉落类型");
    // The constructor decides the kind: an item with a count makes an `Item` row of 3, while a
    // lone integer makes an `Exp` row of 10.
    const DropInfo row =
        type == DropType::Item ? DropInfo(item, forcedItemCount) : DropInfo(forcedExperience);
    const Vec3 position = ship->node().position();
    CreatDropObj(Force::ForcePlayer, row, position, Utils::GetRanPos(position, {scatter, 0, scatter}));
}

void DropObjMgr::scatterStartDrops(Vec3 center) {
    for (int made = 0; made < startDropCount; ++made) {
        const DropInfo row = drawRow(ShipType::S);
        CreatDropObj(Force::ForcePlayer, row, Utils::GetRanPos(center, startDropSpread));
    }
}

Handle<DropObj> DropObjMgr::CreatDropObj(Force force, DropInfo row, Vec3 position) {
    // Caught or expired pick-ups count until the sweep removes them. With `count` at 100, the
    // hundredth is still made and the next is refused.
    if (std::ssize(drops[force]) >= count) return {};
    const auto drop = ObjPool::instance->GetObj(src->node().name(), {}, position, true).as<DropObj>();
    if (!drop) return {};

    // A pick-up that was caught in mid-glide would otherwise finish that glide in its next life.
    Tween::stop(drop->node());
    drop->node().setActive(true);
    drop->force = force;
    drop->Init(std::move(row));
    drop->setCatchSize(BoxColliderSize);
    drop->EvtOnCatched = guarded(this, [this](DropObj& caught) { OnCatched(caught); });
    drops[force].push_back(drop);
    return drop;
}

Handle<DropObj> DropObjMgr::CreatDropObj(Force force, DropInfo row, Vec3 position, Vec3 target) {
    const Handle<DropObj> drop = CreatDropObj(force, std::move(row), position);
    // The glide starts from `position`, and is skipped when the cap or the pool refused the
    // pick-up.
    if (drop) Tween::moveTo(drop->node(), target, {.seconds = glideSeconds});
    return drop;
}

void DropObjMgr::OnCatched(DropObj& drop) {
    if (const auto sound = catchSoundOf(drop.info.type)) mSoundSrcArray->PlaySound(*sound);
    // The pick-up is not returned to the pool here, because `DropObj::update` still uses its node
    // after this callback. `IsDead` compares strictly, so it turns true once the war clock has
    // moved on.
    drop.deadTime = WarTimer::now();
    broadcast({.name = Evts::MsgStr_DropObj_Catch, .dataObj = drop.info});
}

void DropObjMgr::Remove(Force force, Handle<DropObj> drop) {
    // Only a pick-up that was still listed goes back, so a second call for the same one does not
    // return it twice.
    if (std::erase(drops[force], drop) > 0) ObjPool::instance->ReturnObj(drop);
}

void DropObjMgr::update() {
    if (drops.empty() || !WarTimer::instance || !ObjPool::instance) return;
    const float now = WarTimer::now();
    // The clock starts again from 0 when the war does, which leaves the sweep's time ahead of it.
    if (now <= time && time - now <= sweepSeconds) return;
    time = now + sweepSeconds;
    for (auto& [force, list] : drops) {
        // Counting down keeps the remaining indices valid while `Remove` erases from this same
        // list.
        for (int index = std::ssize(list) - 1; index >= 0; --index) {
            if (list[index]->IsDead()) Remove(force, list[index]);
        }
    }
}

void DropObjMgr::SetColliderSize(float size) {
    // Stored as well as applied, so that pick-ups made later get the same catch box.
    BoxColliderSize = size;
    for (const auto& [force, list] : drops) {
        for (const Handle<DropObj>& drop : list) {
            if (drop) drop->setCatchSize(size);
        }
    }
}

void DropObjMgr::AllDropsMoveToByLoopCall(Handle<Node> target, Force force, float speed) {
    // One pick-up leaves per pause, so a full list of 100 takes about 3 seconds to set off.
    run(pull(target, force, speed, waitSeconds(magnetPauseSeconds)));
}

void DropObjMgr::AllDropsMoveTo(Handle<Node> target, Force force, float speed) {
    logInfo("DropMgr.drops[f].len={0} allInSence.len={1}", drops[force].size(),
            Scene::findAll<DropObj>().size());
    run(pull(target, force, speed, nextFrame()));
}

Routine DropObjMgr::pull(Handle<Node> target, Force force, float speed, Wait pause) {
    // The list grows and shrinks between the steps.
    for (std::size_t index = 0; index < drops[force].size(); ++index) {
        const Handle<DropObj> drop = drops[force][index];
        // Dead entries are passed over without spending a pause on them.
        if (drop->IsDead()) continue;
        // A glide still running would compete with the pull for the node's position.
        Tween::stop(drop->node());
        drop->targetObj = target;
        drop->speed = speed;
        co_await pause;
    }
}

// Lets only hits through, so deaths, forced drops, catch size changes and the opening scatter have
// no effect in this mode.
void DropBoxMgr_Battle::OnEvt(RvmMsg& msg) {
    if (Enable_AllDrop && msg.name == Evts::MsgStr_UnitHit) OnHit(msg);
}

void DropBoxMgr_Battle::Try2CreateBoxByHit(Handle<GunShipCtrl> ship, int damage) {
    if (!ship || (ship->shipType != ShipType::FS && ship->shipType != ShipType::Boss)) return;
    const BattleCfg& cfg = MainCfg::instance->battleCfg;
    // Truncation makes weak hits earn 0: at a factor of 0.01, 250 damage earns 2 and 99 earns
    // none.
    const int earned = truncateToInt(cfg.dropD_d2k * static_cast<float>(damage));
    // A hit below the threshold pays only by chance; a `drop_smallAtkK` of 30 lets about 30 in 100
    // through.
    if (earned < cfg.drop_smallATK && Random::range(0, 100) >= cfg.drop_smallAtkK) return;

    // The limits apply after the chance, so a weak hit that passes still pays the minimum. With
    // limits of 1 and 5, earnings of 0 become 1 and 8 become 5.
    const int diamonds = std::max(std::min(earned, cfg.drop_dMax), cfg.drop_dMin);
    // The amount is fixed at the hit, but the position is read when the action runs, so the
    // diamonds appear where the ship is by then.
    actQueue.push_back([this, ship, diamonds] {
        if (CreatDropObj(Force::ForcePlayer, DropInfo(ItemID::Diamond, diamonds), ship->node().position())) {
            broadcast({.name = Evts::MsgStr_BattleCrystalDrop, .dataObj_0 = ship});
        }
    });
}

void DropBoxMgr_Battle::Try2CreateBox(Handle<GunShipCtrl> ship) {
    if (ship->shipType == ShipType::M) {
        CreatDropObj(Force::ForcePlayer, DropInfo(ItemID::Gold, battleEscortGold), ship->node().position());
    }
}

void DropBoxMgr_Battle::fixedUpdate() {
    if (actQueue.empty()) return;
    // The action leaves the queue before it runs, so anything it sets off may queue more without
    // disturbing it.
    const std::function<void()> drop = std::move(actQueue.front());
    actQueue.pop_front();
    drop();
}

}  // namespace starwake

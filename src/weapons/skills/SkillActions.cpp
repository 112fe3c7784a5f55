/*
 * Carries out the single skills. Some have ships fire within the call, others put their shots in
 * the queue for the trigger to run, and others only broadcast an event. The powers share one
 * `Action`, which calls their `unleash` and then announces that the power is used up. Where a
 * skill draws its shooters at random, a ship can be drawn more than once.
 */
#include "weapons/skills/SkillActions.h"

#include "combat/fighters/FigtherAutoCtrl.h"
#include "combat/movement/ShipMover_Leader.h"
#include "combat/movement/ShipMover_Slave.h"
#include "combat/movement/SpecialMovers.h"
#include "combat/registry/UnitRegiterMgr.h"
#include "weapons/bullets/ContainerZD.h"

namespace starwake {

namespace {

// At a time scale of 1 the ring takes 80 passes, with radius 0 to 3950. A ship that stays 1000
// units from the centre is inside from radius 1000 on, which makes 60 hits of 500, or 30000 in
// all.
constexpr float ringSpeed = 50;  // units per frame
constexpr float ringReach = 4000;
constexpr int ringDamage = 500;  // in every frame
constexpr int certainDeath = 100000;
constexpr int ringBuffId = -1;
constexpr float pickUpSeconds = 5;

bool isRingVictim(Handle<GunShipCtrl> ship, ShipType type) {
    return ship && ship->shipType == type && !ship->IsDead() && !ship->IsFlying() && ship->IsInScreen();
}

void drawPickUps(bool draw) {
    broadcast({.name = Evts::MsgStr_DropObjsCome, .dataObj = draw, .dataObj_0 = false});
}

}  // namespace

// A ship of type `M` counts only while it follows a leader; the other types need only be alive and
// not flying in.
bool Skill_G2_QiShe::isInAction(const GunShipCtrl& ship) {
    if (ship.IsDead() || ship.IsFlying()) return false;
    return ship.shipType != ShipType::M || (ship.slaveCtrl && ship.slaveCtrl->leader);
}

bool Skill_G2_QiShe::Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) {
    Handle<GunShipCtrl> flagship;
    Ships BShips;
    Ships canShoutShips;
    // One pass sorts the ships into three roles. The flagship is noted before the `isInAction`
    // test and fires at the end in any case; if it passes the test it is also among the random
    // candidates and may fire twice.
    for (const Handle<GunShipCtrl>& ship : GetCanshootNotGC(force, readyWith(GetStrategyID()))) {
        if (ship->shipType == ShipType::FS) flagship = ship;
        if (isInAction(*ship)) (ship->shipType == ShipType::B ? BShips : canShoutShips).push_back(ship);
    }
    for (int picks = shooterCount(canShoutShips); picks > 0; --picks)
        ShoutIt(target, force, fingerId, randomOf(canShoutShips));
    for (const Handle<GunShipCtrl>& ship : BShips) ShoutIt(target, force, fingerId, ship);
    ShoutIt(target, force, fingerId, flagship);
    return true;
}

void Skill_G2_QiShe::ShoutIt(Handle<Node> target, Force force, int fingerId, Handle<GunShipCtrl> ship) {
    // Chosen per shot, so without a given target each ship gets a random enemy of its own. If
    // there is no enemy either, nothing is fired.
    const Handle<Node> aim = targetOrAnyEnemy(target, force);
    if (aim && ship && !ship->IsDead()) fireFrom(ship, StrategyID::Strategy10, aim, force, fingerId);
}

bool Skill_G1_QiShe::Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) {
    const Ships candidates = GetCanshoot(force, readyWith(GetStrategyID()));
    for (int picks = shooterCount(candidates); picks > 0; --picks) {
        const Handle<GunShipCtrl> ship = randomOf(candidates);
        // A drawn ship that is not in action uses up its pick and is not replaced, so fewer shots
        // than `shooterCount` may come.
        if (isInAction(*ship)) fireFrom(ship, StrategyID::Strategy10, target, force, fingerId);
    }
    return true;
}

bool Skill_G2_WuRenJi::Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) {
    const Ships& carriers = buildingKill->GetByComponentIdx<FigtherAutoCtrlG2>(Force::ForcePlayer);
    return ShoutFigtherAuto(carriers, target, force, queue, fingerId);
}

bool Skill_G1_WuRenJi::Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) {
    const Ships& carriers = buildingKill->GetByComponentIdx<FigtherAutoCtrlG1>(Force::ForceComputer);
    // The leader of the request takes precedence over the given target; a random enemy is used
    // only when neither is there.
    if (Player) target = Player->node();
    return ShoutFigtherAuto(carriers, targetOrAnyEnemy(target, force), force, queue, fingerId);
}

bool Skill_G2_WuRenJi::ShoutFigtherAuto(const Ships& carriers, Handle<Node> target, Force force,
                                        ShotQueue& queue, int fingerId) {
    bool queued = false;
    for (int picks = shooterCount(carriers); picks > 0; --picks) {
        const Handle<GunShipCtrl> carrier = randomOf(carriers);
        if (!carrier || carrier->IsDead()) continue;
        // The shot runs later, so it captures its values by copy, and `fireFrom` checks the ship
        // again at that time. It also captures `this`, so the action must outlive the queue.
        queue.push_back([=, this] { fireFrom(carrier, StrategyID::Strategy25, target, force, fingerId); });
        queued = true;
    }
    // With at least one shot queued the skill went off. If no pick gave a live carrier, the answer
    // is false and no cooldown starts.
    return queued || reportNoShip(fingerId);
}

bool Skill_G2_QijianZhuPao::ShoutShipMainLeser(Handle<Node> target, Force force, ShotQueue& queue,
                                               int fingerId) {
    if (!EventBus::instance) return false;
    // Chosen once before the loop, so all shots of one request share the same random enemy when no
    // target is given.
    const Handle<Node> aim = targetOrAnyEnemy(target, force);
    const Ships canshoot = GetCanshoot(force, readyWith(StrategyID::Strategy23));
    if (canshoot.empty()) return reportNoShip(fingerId);

    const int total = shooterCount(canshoot);
    // When the count equals the number of candidates, each is taken in turn, so none is left out
    // by chance. With 2 of 3, both are random draws. `maxShots` caps either case.
    const bool allFire = total == std::ssize(canshoot);
    for (int i = 0; i < std::min(total, maxShots); ++i) {
        ShoutIt(aim, force, queue, fingerId, allFire ? canshoot[i] : randomOf(canshoot));
    }
    return true;
}

void Skill_G2_QijianZhuPao::ShoutIt(Handle<Node> target, Force force, ShotQueue& queue, int fingerId,
                                    Handle<GunShipCtrl> shooter) {
    queue.push_back([=, this] { fireFrom(shooter, StrategyID::Strategy23, target, force, fingerId); });
}

void Skill_G1_QijianZhuPao::ShoutIt(Handle<Node> target, Force force, ShotQueue& queue, int fingerId,
                                    Handle<GunShipCtrl> shooter) {
    // The leader is read when the shot is queued, not when it runs, because a later request can
    // change `Player`.
    if (Player) target = Player->node();
    Skill_G2_QijianZhuPao::ShoutIt(target, force, queue, fingerId, shooter);
}

bool Skill_HuDun::Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) {
    const auto carriesShield = [](const GunShipCtrl& ship) {
        return ship.strategy && ship.strategy->HasStrategy(StrategyID::Strategy13);
    };
    // Every ship that carries the shield fires it, without a target and without the limit of
    // `shooterCount`.
    for (const Handle<GunShipCtrl>& ship : GetCanshoot(force, carriesShield)) {
        fireFrom(ship, StrategyID::Strategy13, {}, force, fingerId);
        logInfo("触发护盾");
    }
    return true;
}

bool Skill_GL::Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) {
    broadcast({.name = Evts::MsgStr_DropObjsComeRChange, .floatP1 = bulletAtk()});
    return true;
}

// The power is cleared after `unleash`, so an exception there leaves it uncleared.
bool PowerSkill::Action(Handle<Node> target, Force force, ShotQueue& queue, int fingerId) {
    unleash();
    broadcast({.name = Evts::MsgStr_Sur_ClearPower});
    return true;
}

void PowerSkill::unleash() {
    logInfo("{0}", toJson(skillProperty));
}

// Small ships of type `SS` die at once, while those of type `S` are worn down as the ring reaches
// them. The centre is the leader's position at this moment and does not follow it.
void Skill_Timestop::DamageEmenyByCycle() {
    // The ring lies under the container, so that it goes with the war even if the leader dies first.
    Player->run(DamageEmenyByCycleIE(Player->node().position(), buildingKill, containerZD->node()));
    Player->run(ExpAutoGetIE());
    KillAllEmenySS();
}

Routine Skill_Timestop::DamageEmenyByCycleIE(Vec3 center, Handle<UnitRegiterMgr> registry,
                                             Handle<Node> parent) {
    const Handle<Node> ring =
        Assets::loadTemplate(named<"P/Survival/Zd_Stage/Boom/NBoomY">())->clone(center, Quat(), parent);
    co_await nextFrame();
    // The step grows with the time scale, so slowed time slows the ring. Live ships are fetched
    // again in each pass, so those that arrive meanwhile are hit too.
    for (float radius = 0; radius < ringReach; radius += ringSpeed * Time::scale()) {
        for (const Handle<GunShipCtrl>& ship : registry->GetLiveShips(Force::ForceComputer)) {
            if (isRingVictim(ship, ShipType::S) && distance(ship->node().position(), center) <= radius) {
                ship->tryKill(ringDamage, ringBuffId);
            }
        }
        co_await nextFrame();
    }
    ring->destroy();
}

Routine Skill_Timestop::ExpAutoGetIE() {
    drawPickUps(true);
    co_await waitSeconds(pickUpSeconds);
    drawPickUps(false);
}

void Skill_Timestop::KillAllEmenySS() const {
    for (const Handle<GunShipCtrl>& ship : buildingKill->GetLiveShips(Force::ForceComputer)) {
        if (isRingVictim(ship, ShipType::SS)) ship->tryKill(certainDeath, ringBuffId);
    }
}

void Skill_FenShen::unleash() {
    // The template is loaded at the first use and kept, and each use clones another copy at the
    // leader's position.
    if (!shipSrc) shipSrc = Assets::loadTemplate(named<"P/Survival/Ships/G2-FS-C-fenshen">());
    // The stage does not know the copy: under the container it goes with the war.
    const Handle<Node> copy = shipSrc->clone(Player->node().position(), Quat(), containerZD->node());
    GunShipCtrl& ship = *copy->get<GunShipCtrl>();
    ship.SetMgrs(containerZD, buildingKill);
    ship.Init(true);
    ship.ResetID();
    ship.ResetCtrl();
    broadcast({.name = Evts::MsgStr_ShipJoinOption, .dataObj = copy->add<ShipMoverOption>()});
}

void Skill_Kysj::unleash() {
    PowerSkill::unleash();
    // `skillshootShipCount` serves as a percentage here: 30 gives a share of 0.7. Either number
    // missing from the property makes `value()` throw before the broadcast.
    const float share = 1 - skillProperty.value().skillshootShipCount.value() / 100;
    broadcast({.name = Evts::MsgStr_SkillCDChange,
               .dataObj = SkillIDTemplate::G2_QijianZhuPao,
               .dataObj_1 = share,
               .dataObj_2 = bulletAtk()});
}

void Skill_Nizhuan::unleash() {
    PowerSkill::unleash();
    broadcast({.name = Evts::MsgStr_Skill_AllShipReborn});
}

}  // namespace starwake

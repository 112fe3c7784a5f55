/*
 * Keeps the books on a war's units and does their per-frame work. A reset message registers a unit
 * and puts it in the live sets; a death message takes it out of those but leaves it registered, so
 * that it can still be looked up and revived. Lookups and random draws read these same sets. In
 * `update`, escorts with a slot in the batched move write their headings and then move together,
 * the other escorts follow, and buffs tick last. `Init` has to run before messages can arrive or
 * `unitOf` can find a unit.
 */
#include "combat/registry/UnitRegiterMgr.h"

#include "combat/movement/ShipMover_Slave.h"
#include "framework/events/EventBus.h"
#include "framework/fsm/WarTimer.h"
#include "weapons/weapons/Strategy.h"

namespace starwake {

namespace {

// Lookups return references, so a key without an entry needs an empty list that outlives the call.
const ShipList noShips;

Handle<GunShipCtrl> drawFrom(const ShipList& units) {
    return units.empty() ? nullptr : units[Random::range(0, static_cast<int>(units.size()))];
}

bool isOneOf(const Handle<GunShipCtrl>& unit, const std::vector<ShipType>& types) {
    return unit && std::ranges::find(types, unit->shipType) != types.end();
}

}  // namespace

void UnitRegiterMgr::describe(Schema<UnitRegiterMgr>& s) {
    s.field("buffEnable", &UnitRegiterMgr::buffEnable);
}
REGISTER_COMPONENT(UnitRegiterMgr);

void UnitRegiterMgr::Init() {
    listenOn(EventBus::DefaultTopic, this);
    // The last registry to get here is the one that `unitOf` asks; an earlier one then skips its
    // `fixedUpdate`.
    instance = this;
    logInfo("UnitRegiterMgr Init");
}

// Registration

void UnitRegiterMgr::RegShip(Handle<GunShipCtrl> unit) {
    if (!unit) return;
    // Throws at once, because `findNeed` hands out `Killable_` for whatever is registered.
    if (!unit->Killable_) fail("{0}的Killable为空", unit->node().name());
    // A repeated call stops here, so `idxList` is read just once: a part must be listed before the
    // first registration to be indexed.
    if (gunShips.Contains(unit)) return;
    gunShips.Add(unit);
    for (const Handle<Component>& part : unit->idxList) {
        if (part) UnitIdxByComponent[unit->force][part->className()].Add(unit);
    }
}

void UnitRegiterMgr::SetObjs(const std::vector<Handle<Node>>& objects) {
    for (const Handle<Node>& object : objects) {
        if (object) RegShip(object->get<GunShipCtrl>());
    }
}

void UnitRegiterMgr::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        case Evts::MsgStr_Dead: OnShipDead(Try2GetByObj(msg.data)); break;
        case Evts::MsgStr_ShipReset: OnShipReset(msg.dataObj_0.as<Handle<GunShipCtrl>>()); break;
        case Evts::MsgStr_InitShield: RegShip(msg.dataObj.as<Handle<GunShipCtrl>>()); break;
        default: break;
    }
}

// Safe to repeat for a live unit, since the sets ignore duplicates. Force and ship type are read
// here and again in `OnShipDead`; if either changed in between, the unit would be looked for in
// the wrong set and stay live.
void UnitRegiterMgr::OnShipReset(Handle<GunShipCtrl> unit) {
    if (!unit) return;
    RegShip(unit);
    LiveShip[unit->force].Add(unit);
    LiveShipByShipType[unit->force][unit->shipType].Add(unit);

    const Handle<ShipMover_Slave> escort = unit->slaveCtrl;
    // A sub-unit shares its ship's mover, which must still run only once in a frame.
    if (!escort || escort->GetId() != unit->GetId()) return;
    if (!escort->UseJobs) {
        listNotUseJobs.Add(escort);
    } else if (Add2JobList(unit) >= 0) {
        // The mover gets this callback only with a slot; when all slots are taken, `Add2JobList`
        // answers -1 and it is not set.
        escort->mMoveActonFuncEvts = guarded(
            this, [this](int slot, Vec3 direction, float speed, float) { MoveFunc(slot, direction, speed); });
    }
}

// A slot in the batched move is not freed here: `moveJobEscorts` frees it on its next pass, when
// `isLive` fails.
void UnitRegiterMgr::OnShipDead(Handle<GunShipCtrl> unit) {
    if (!unit) return;
    LiveShip[unit->force].Remove(unit);
    LiveShipByShipType[unit->force][unit->shipType].Remove(unit);
    // The list holds movers, so the unit's id is first turned into one. For a sub-unit or a
    // batched escort that gives none, which `Remove` ignores.
    listNotUseJobs.Remove(listNotUseJobs.GetById(unit->GetId()));
}

// Lookups

Handle<GunShipCtrl> UnitRegiterMgr::unitOf(Handle<Node> object) {
    return instance ? instance->Try2GetByObj(object) : nullptr;
}

Handle<GunShipCtrl> UnitRegiterMgr::Try2GetByObj(Handle<Node> object) const {
    // Units are keyed by the instance id of their node, so the node's own id finds the unit
    // without a component search.
    return gunShips.GetById(object.id());
}

const ShipList& UnitRegiterMgr::liveOfType(Force force, ShipType type) const {
    const auto& byType = LiveShipByShipType[force];
    const auto units = byType.find(type);
    return units == byType.end() ? noShips : units->second.GetList();
}

const ShipList& UnitRegiterMgr::indexedBy(Force force, const std::string& className) const {
    const auto& byClass = UnitIdxByComponent[force];
    const auto units = byClass.find(className);
    return units == byClass.end() ? noShips : units->second.GetList();
}

int UnitRegiterMgr::GetLiveShipsCount(Force force, ShipType type) const {
    return static_cast<int>(liveOfType(force, type).size());
}

bool UnitRegiterMgr::isLive(Handle<GunShipCtrl> unit) const {
    return unit && LiveShip[unit->force].Contains(unit);
}

const ShipList& UnitRegiterMgr::GetDeadShips(Force force, const std::vector<ShipType>& types) {
    deads.clear();
    // Asks the units themselves, not the live sets, so a unit killed in this frame counts already,
    // and so does one that is switched off.
    for (const Handle<GunShipCtrl>& unit : gunShips) {
        if (isOneOf(unit, types) && unit->force == force && unit->IsDead()) deads.push_back(unit);
    }
    return deads;
}

Handle<GunShipCtrl> UnitRegiterMgr::GetFirstLiveShip(Force force, const std::vector<ShipType>& types) const {
    // The order of `types` has no effect: the unit that has been in the live list longest wins.
    // With {FS, B} and a B ahead of an FS in that list, the B is returned.
    for (const Handle<GunShipCtrl>& unit : LiveShip[force]) {
        if (isOneOf(unit, types)) return unit;
    }
    return {};
}

bool UnitRegiterMgr::HaveLiveShips(Force force, const std::vector<ShipType>& types) const {
    return GetFirstLiveShip(force, types) != nullptr;
}

bool UnitRegiterMgr::HaveLiveShipsByWeapon(Force force, const std::string& strategyId) const {
    return std::ranges::any_of(GetLiveShips(force), [&](const Handle<GunShipCtrl>& unit) {
        return unit && unit->strategy && unit->strategy->HasStrategy(strategyId) && !unit->IsFlying();
    });
}

std::vector<Handle<Killable>> UnitRegiterMgr::findNeed(Handle<Node> source, Vec3 contact,
                                                       float distance) const {
    std::vector<Handle<Killable>> found;
    for (const Handle<GunShipCtrl>& unit : gunShips) {
        if (!unit || source == &unit->node()) continue;
        // Measured to the unit's position, not to its collider, with the limit itself included.
        // Dead units are not filtered out.
        if (length(unit->node().position() - contact) <= distance) found.push_back(unit->Killable_);
    }
    return found;
}

// Random targets

Handle<GunShipCtrl> UnitRegiterMgr::TryGetRanLiveShip(Force force) const {
    return drawFrom(GetLiveShips(force));
}

Handle<GunShipCtrl> UnitRegiterMgr::TryGetRanLiveShipByType(Force force, ShipType type) const {
    return drawFrom(liveOfType(force, type));
}

Handle<GunShipCtrl> UnitRegiterMgr::TryGetRanLiveShipByType(Force force,
                                                            const std::vector<ShipType>& types) const {
    const int count = static_cast<int>(types.size());
    const int first = Random::range(0, count);
    // With three types and a start at index 2, the order is 2, 0, 1, so each type is tried once.
    // An empty `types` skips the loop and gives none.
    for (int step = 0; step < count; ++step) {
        if (const auto unit = TryGetRanLiveShipByType(force, types[(first + step) % count])) return unit;
    }
    return {};
}

Handle<GunShipCtrl> UnitRegiterMgr::TryGetRanLiveShipByTypeSort(Force force,
                                                                const std::vector<ShipType>& order) const {
    for (const ShipType type : order) {
        if (const auto unit = TryGetRanLiveShipByType(force, type)) return unit;
    }
    return {};
}

// Moving the escorts

int UnitRegiterMgr::Add2JobList(Handle<GunShipCtrl> unit) {
    // Looks for the unit's own slot, then for an empty one, else points past the end. With slots
    // {A, none, C}, adding C gives 2, adding D gives 1, and adding E after that gives 3.
    auto place = std::find(listUseJob_.begin(), listUseJob_.end(), unit);
    if (place == listUseJob_.end()) place = std::find(listUseJob_.begin(), listUseJob_.end(), nullptr);
    const int slot = static_cast<int>(place - listUseJob_.begin());
    // Reached only with 1000 slots and none of them free, as valid slots run from 0 to 999.
    if (slot == maxUnit) return -1;
    if (place == listUseJob_.end()) {
        listUseJob_.emplace_back();
        moveSlots_.emplace_back();
    }
    listUseJob_[slot] = unit;
    moveSlots_[slot].node = unit->node();
    return slot;
}

// Empties the slot instead of erasing it, because movers know their slots by number and erasing
// would shift the later ones.
void UnitRegiterMgr::RemoveJobsItem(int slot) {
    listUseJob_[slot] = nullptr;
    moveSlots_[slot] = {};
}

// Just stores the heading; nothing moves until `runMoveJob` has all of them. A slot outside the
// list throws.
void UnitRegiterMgr::MoveFunc(int slot, Vec3 direction, float speed) {
    MoveSlot& move = moveSlots_.at(slot);
    move.direction = direction;
    move.speed = speed;
}

// A slot keeps its last heading and speed while its mover writes none, so a disabled escort drifts on.
void UnitRegiterMgr::moveJobEscorts() {
    for (int slot = 0; slot < std::ssize(listUseJob_); ++slot) {
        const Handle<GunShipCtrl> unit = listUseJob_[slot];
        if (!isLive(unit)) {
            RemoveJobsItem(slot);
        } else if (ShipMover_Slave* escort = unit->slaveCtrl.get(); escort && escort->enabled()) {
            // An escort whose run fails gives up its slot, and gets one again at its next reset.
            if (!runLogged("escort mover", [&] { escort->OnUpdate(slot); })) RemoveJobsItem(slot);
        }
    }
    runMoveJob(moveSlots_, Time::smoothDelta());
}

void UnitRegiterMgr::moveOtherEscorts() {
    for (const Handle<ShipMover_Slave>& escort : listNotUseJobs) {
        // -1 stands for no slot, as in `Add2JobList`.
        if (escort && escort->isLive()) escort->OnUpdate(-1);
    }
}

void UnitRegiterMgr::UpdateBuff(const ShipList& units) {
    const float now = WarTimer::now();
    for (const Handle<GunShipCtrl>& unit : units) {
        // `IsDead` is tested because the live lists lag behind deaths.
        if (unit && !unit->IsDead()) unit->Buffs.UpdateBuff(now);
    }
}

void UnitRegiterMgr::update() {
    moveJobEscorts();
    moveOtherEscorts();
    // Escorts move even with `buffEnable` off. Below, only the player's and the computer's units
    // have their buffs ticked.
    if (!buffEnable) return;
    UpdateBuff(GetLiveShips(Force::ForcePlayer));
    UpdateBuff(GetLiveShips(Force::ForceComputer));
}

void UnitRegiterMgr::fixedUpdate() {
    if (instance != this || !buffEnable) return;
    liveShipCount1 = LiveShip[Force::ForceComputer].Count();
    liveShipCount2 = LiveShip[Force::ForcePlayer].Count();
    liveShipCount3 = LiveShip[Force::Force3].Count();
    liveShipCount4 = LiveShip[Force::Neutral].Count();
    // Calls a copy, so a handler may replace or clear `OnFixedUpdateEvt` while it runs.
    if (const auto onStep = OnFixedUpdateEvt) onStep();

    broadcast({.name = Evts::MsgStr_UnitRegiterMgrFixedUpdate, .dataObj = &LiveShip});
}

}  // namespace starwake

/*
 * Runs the life of one pick-up, from the row it is given to the moment it is caught. `Init` stores
 * the row, sets the expiry on the war clock and shows the matching model. A touch or a magnet
 * fills `targetObj`, and from then on `update` closes in on that node and calls `EvtOnCatched`.
 * Returning the object to the pool is left to whoever owns it, and `ResetPoolObj` clears what the
 * next life must not inherit.
 */
#include "stage/drops/DropObj.h"

#include "engine/physics/Physics.h"
#include "framework/fsm/WarTimer.h"

namespace starwake {

namespace {

constexpr float catchDistance = 50;

/// The index of the row's model; an item other than gold and diamonds has none.
std::optional<int> modelIndexOf(const DropInfo& row) {
    // The type's own number doubles as the index, so `model` must keep the order of the enum, with
    // gold and diamonds after it.
    if (row.type != DropType::Item) return static_cast<int>(row.type);
    if (row.itemId == ItemID::Gold) return 4;
    if (row.itemId == ItemID::Diamond) return 5;
    return std::nullopt;
}

}  // namespace

void DropInfo::describe(Schema<DropInfo>& s) {
    s.field("weight", &DropInfo::weight);
    s.field("itemId", &DropInfo::itemId);
    s.field("shipType", &DropInfo::shipType);
    s.field("count", &DropInfo::count);
    s.field("type", &DropInfo::type);
    s.field("icon", &DropInfo::icon);
    s.field("desc", &DropInfo::desc);
}

InStageDropObjDomain::InStageDropObjDomain(std::string_view json) : dropInfoPool(fromJson<DropTable>(json)) {}

void DropObj::describe(Schema<DropObj>& s) {
    s.base<IPoolable>();
    s.field("ttl", &DropObj::ttl);
    s.field("model", &DropObj::model);
    s.field("speed", &DropObj::speed);
    s.field("boxCollider", &DropObj::boxCollider);
}
REGISTER_COMPONENT(DropObj);

void DropObj::Init(DropInfo row) {
    info = std::move(row);
    deadTime = WarTimer::now() + ttl;
    if (const auto index = modelIndexOf(info)) model.at(*index)->setActive(true);
}

bool DropObj::IsDead() const {
    return WarTimer::now() > deadTime;
}

void DropObj::setCatchSize(float edge) {
    boxCollider->size = Vec3(edge);
}

void DropObj::ResetPoolObj() {
    node().setActive(false);
    // A target left over from the last life would send the reused pick-up flying at once.
    targetObj = {};
    for (const Handle<Node>& look : model) look->setActive(false);
}

void DropObj::onOverlapBegin(Collider& other) {
    targetObj = other.node();
}

void DropObj::update() {
    if (!targetObj) return;
    const Vec3 target = targetObj->position();
    node().setPosition(moveTowards(node().position(), target, speed * Time::smoothDelta()));
    // The distance is measured after the move, so a catch can happen in the same frame as the last
    // step.
    if (distance(node().position(), target) < catchDistance) {
        if (EvtOnCatched) EvtOnCatched(*this);
        node().setActive(false);
    }
}

void DropBoxCtrl::describe(Schema<DropBoxCtrl>& s) {
    s.field("TTL", &DropBoxCtrl::TTL);
    s.field("bag", &DropBoxCtrl::bag);
    s.field("itemType", &DropBoxCtrl::itemType);
}
REGISTER_COMPONENT(DropBoxCtrl);

void DropBoxCtrl::Reset(Handle<Node> dropper) {
    mDropBy = dropper;
    mAdsorptionBy = {};
}

}  // namespace starwake

/*
 * Keeps one unit's buffs in reusable slots and drives them from adding to removal. `AddBuff` fills
 * a slot or renews the buff already there, `UpdateBuff` ticks the live ones and removes those
 * whose time is over, and `OnHit` asks them in slot order about a bullet. A removed buff leaves an
 * empty slot, so code that walks `slots_` has to skip nulls.
 */
#include "combat/buffs/BuffList.h"

#include "combat/units/GunShipCtrl.h"
#include "framework/events/EventBus.h"
#include "weapons/bullets/ZdCtrl.h"

namespace starwake {

namespace {

void tick(IBuff& buff, float now) {
    buff.OnUpdate();
    // `lastUpdateTime` restarts from `now`, so a gap of 3 seconds gives one call, not three.
    if (now - buff.lastUpdateTime > 1) {
        buff.OnUpdatePerSecond(now);
        buff.lastUpdateTime = now;
    }
    if (buff.tiggerActionLv > 0 && buff.currActionLv >= buff.tiggerActionLv) {
        buff.OnTiggerAction();
        buff.currActionLv = 0;
        // The action ends the buff: the next update with a later `now` finds it over.
        buff.et = now;
    }
}

}  // namespace

int BuffList::slotOf(int id) const {
    const auto slot =
        std::ranges::find_if(slots_, [id](const BuffPtr& buff) { return buff && buff->id == id; });
    return slot == slots_.end() ? -1 : static_cast<int>(slot - slots_.begin());
}

void BuffList::AddBuff(BuffPtr buff, float ttl, float now, GunShipCtrl& unit) {
    if (const int slot = slotOf(buff->id); slot >= 0) {
        // The new object is dropped here; the one in the slot lives on and counts the repeat.
        buff = slots_[slot];
        ++buff->currActionLv;
    } else if (freeSlots_.empty()) {
        slots_.push_back(buff);
    } else {
        slots_[freeSlots_.back()] = buff;
        freeSlots_.pop_back();
    }
    buff->ttl = ttl;
    buff->et = now + ttl;
    if (buff->currActionLv != 0) return;

    buff->OnAddBuff(unit);
    broadcast({.name = Evts::MsgStr_BuffGet, .dataObj_0 = buff, .dataObj_1 = &unit});
}

bool BuffList::RemoveBuff(int id) {
    const int slot = slotOf(id);
    if (slot < 0) return false;
    freeSlots_.push_back(slot);
    // The slot is emptied before the callback, so `HasBuff` already answers false inside it.
    std::exchange(slots_[slot], nullptr)->OnRemoveBuff();
    return true;
}

void BuffList::RemoveAllBuff() {
    freeSlots_.clear();
    for (const BuffPtr& buff : std::exchange(slots_, {})) {
        if (buff) buff->OnRemoveBuff();
    }
}

void BuffList::UpdateBuff(float now) {
    std::vector<int> ended;
    // By index: a tick can kill the unit, and a death can change its buffs.
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        // The copied pointer keeps the buff alive if its own tick removes it from the list.
        const BuffPtr buff = slots_[slot];
        if (!buff) continue;
        if (now > buff->et) {
            ended.push_back(buff->id);
        } else {
            tick(*buff, now);
        }
    }
    for (const int id : ended) RemoveBuff(id);
}

bool BuffList::OnHit(int& damage, int& buffId, const ZdCtrl& bullet) {
    for (const BuffPtr& buff : slots_) {
        if (buff && buff->OnHited(damage, buffId, bullet)) return true;
    }
    damage = bullet.damage;
    buffId = BuffId::none;
    return false;
}

}  // namespace starwake

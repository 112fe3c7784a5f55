/*
 * Gives each object a slot and a fresh id. Handles compare their id with the slot's, so a reused
 * slot does not revive old ones.
 */
#include "engine/scene/Handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace starwake {

namespace {

struct SlotTable {
    // A deque, since growing it at the end leaves the slots that handles point to in place.
    std::deque<detail::Slot> slots;
    std::vector<detail::Slot*> free;
    int lastInstanceId = 0;
};

SlotTable& slotTable() {
    static auto& table = *new SlotTable;  // never freed: static objects and handles may outlive it
    return table;
}

}  // namespace

void detail::throwEmptyHandle() {
    throw std::runtime_error("the object is missing or was destroyed");
}

Object::Object() {
    SlotTable& table = slotTable();
    if (table.free.empty()) table.free.push_back(&table.slots.emplace_back());
    slot_ = table.free.back();
    table.free.pop_back();
    instanceId_ = ++table.lastInstanceId;
    *slot_ = {instanceId_, this};
}

Object::~Object() {
    // Must come before the slot is offered for reuse. The generation -1 matches no handle, as ids
    // are positive.
    expireHandles();
    slotTable().free.push_back(slot_);
}

void Object::expireHandles() {
    *slot_ = {-1, nullptr};
}

}  // namespace starwake

/*
 * Steps the registered bullets once a frame and retires those whose time is up. Bullets in a slot
 * have their movers report direction and speed, which one batched job then applies; the others sit
 * in a plain list and move themselves.
 */
#include "weapons/bullets/ContainerZD.h"

#include "weapons/bullets/ZdCtrl.h"
#include "weapons/bullets/ZdMover.h"

namespace starwake {

REGISTER_COMPONENT(ContainerZD);

void ContainerZD::RegZD(Handle<ZdCtrl> zd) {
    if (!zd) return;
    // A pooled bullet registers again with the same node; its existing entry is then kept.
    zdCtrlMap.try_emplace(zd->node().instanceId(), zd);
    ZdMover& mover = *zd->mover;
    if (mover.UseJobs && Add2ZdJobList(zd)) {
        // Only this container steps the mover, so the callback cannot outlive it.
        mover.mMoveActonFuncEvts = [this](int idx, Vec3 direct, float speed, float) {
            MoveFunc(idx, direct, speed);
        };
    } else {
        // A callback left from an earlier registration would write into slots that belong to other
        // bullets.
        mover.mMoveActonFuncEvts = nullptr;
        list.push_back(zd);
    }
}

Handle<ZdCtrl> ContainerZD::Try2GetZD(Handle<Node> obj) const {
    const auto entry = zdCtrlMap.find(obj.id());
    return entry == zdCtrlMap.end() ? nullptr : entry->second;
}

bool ContainerZD::Add2ZdJobList(Handle<ZdCtrl> newOne) {
    const auto slot = std::ranges::find_if(listUseJob, [](const Handle<ZdCtrl>& zd) { return !zd; });
    if (slot == listUseJob.end()) return false;
    *slot = newOne;
    // Starts from a fresh slot, so the direction and speed of the previous bullet do not carry
    // over.
    moveSlots_[slot - listUseJob.begin()] = {.node = newOne->node()};
    return true;
}

void ContainerZD::MoveFunc(int idx, Vec3 direct, float speed) {
    moveSlots_[idx].direction = direct;
    moveSlots_[idx].speed = speed;
}

void ContainerZD::update() {
    stepList();
    stepSlots();
    // Must follow stepSlots, in which the movers fill in this frame's direction and speed.
    runMoveJob(moveSlots_, Time::smoothDelta());
}

void ContainerZD::stepList() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Handle<ZdCtrl> zd = list[i];
        bool stays = true;
        runLogged("ContainerZD", [&] { stays = stepListed(zd, static_cast<int>(kept)); });
        // Closes gaps in place: when B leaves A, B, C, then C moves to index 1 and the list
        // shrinks to 2.
        if (stays) list[kept++] = zd;
    }
    list.resize(kept);
}

bool ContainerZD::stepListed(Handle<ZdCtrl> zd, int idx) {
    // Try2Dead also hands an expired bullet back, so it must not be stepped afterwards.
    if (!zd || zd->Try2Dead() || !zd->isLive()) return false;
    try {
        zd->mover->OnUpdate(idx);
        return true;
    } catch (const std::exception& error) {
        logWarning("zd.OnUpdate出错,跳过:{0}", error.what());
        return false;
    }
}

void ContainerZD::stepSlots() {
    for (int slot = 0; slot < maxZd; ++slot) {
        ZdCtrl* zd = listUseJob[slot].get();
        if (!zd || !zd->enabled()) continue;
        zd->mover->OnUpdate(slot);
        if (zd->Try2Dead()) {
            // Both entries are cleared, so the job does not move a node that has already been
            // given back.
            listUseJob[slot] = nullptr;
            moveSlots_[slot] = {};
        }
    }
}

}  // namespace starwake

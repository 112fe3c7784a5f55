#pragma once

#include <unordered_map>

#include "engine/Core.h"
#include "engine/scene/MoveJob.h"

namespace starwake {

class ZdCtrl;

/// The bullets of one war, and their parent. In each frame it steps their movers, moves most of them in one
/// batch and gives those whose life is over back to the pool. A bullet that does not use the batch, or found
/// no slot in it, moves itself.
class ContainerZD : public Component {
public:
    static constexpr int maxZd = 500;  // slots of the batched move
    static inline Handle<ContainerZD> Instance;

    std::vector<Handle<ZdCtrl>> list;  // those that move themselves
    std::vector<Handle<ZdCtrl>> listUseJob = std::vector<Handle<ZdCtrl>>(maxZd);  // by slot; none is free

    /// Takes charge of a bullet that has been started.
    void RegZD(Handle<ZdCtrl> zd);
    /// The bullet that was registered with that node, or none.
    Handle<ZdCtrl> Try2GetZD(Handle<Node> obj) const;

    void onCreate() override { Instance = this; }
    void update() override;

private:
    /// Takes the first free slot; false when there is none.
    bool Add2ZdJobList(Handle<ZdCtrl> newOne);
    void MoveFunc(int idx, Vec3 direct, float speed);
    void stepList();
    /// Answers whether the bullet stays in the list.
    bool stepListed(Handle<ZdCtrl> zd, int idx);
    void stepSlots();

    std::unordered_map<int, Handle<ZdCtrl>> zdCtrlMap;  // by the instance id of the bullet's node
    std::vector<MoveSlot> moveSlots_ = std::vector<MoveSlot>(maxZd);
};

}  // namespace starwake

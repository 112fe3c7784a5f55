#pragma once

#include "framework/pool/IPoolable.h"
#include "stage/drops/DropInfo.h"

namespace starwake {

class BoxCollider;

/// A pick-up. It floats until something enters its catch box or a magnet pulls it, then flies to its target
/// and reports the catch.
class DropObj : public IPoolable {
public:
    Force force = Force::Neutral;
    DropInfo info;
    float ttl = 30;      // seconds of war time
    float deadTime = 0;  // war time
    Handle<Node> targetObj;
    std::vector<Handle<Node>> model;  // experience, skill, skill pick, repair, gold, diamond
    float speed = 1000;               // units per second
    std::function<void(DropObj&)> EvtOnCatched;
    Handle<BoxCollider> boxCollider;

    static void describe(Schema<DropObj>& s);

    void Init(DropInfo row);
    bool IsDead() const;
    void setCatchSize(float edge);

    void ResetPoolObj() override;
    void Ready2ReturnObj() override { node().setActive(false); }
    void onOverlapBegin(Collider& other) override;
    void update() override;
};

/// A crate of items, which remembers who dropped it and who is pulling it in. No war makes one at present.
class DropBoxCtrl : public Component {
public:
    float TTL = 0;  // seconds that it lasts
    float St = 0;   // war time of the drop
    OrderedMap<ItemID, int> bag;
    InStageItemType itemType = InStageItemType::Exp;
    Handle<Node> mDropBy;
    Handle<Node> mAdsorptionBy;

    static void describe(Schema<DropBoxCtrl>& s);

    void Reset(Handle<Node> dropper);
};

}  // namespace starwake

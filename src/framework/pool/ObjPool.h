#pragma once

#include <unordered_map>

#include "framework/events/EventBus.h"
#include "framework/pool/IPoolable.h"

namespace starwake {

class Loader;

struct PoolCfg {
    Handle<IPoolable> src;  // a template: "@P/Common/Zd/Rocket"
    int count = 0;          // copies made while the war loads

    static void describe(Schema<PoolCfg>& s);
};

/// Keeps a war's ships, bullets and effects for reuse, by template name. It has no upper size: when a name
/// runs dry, another copy is made.
class ObjPool : public Component, public IEvtHandle {
public:
    static inline Handle<ObjPool> instance;

    std::vector<PoolCfg> cfg;
    std::vector<PoolCfg> unitCfg;
    Handle<Node> poolContainer;

    static void describe(Schema<ObjPool>& s);

    /// Adds two steps to the loader, which fill the pool from `cfg` and `unitCfg`, one entry a frame.
    void Init(Handle<Loader> loader);

    using IEvtHandle::GetObj;
    /// None for a name without an entry, and with `canNull` also when no object is idle.
    Handle<IPoolable> GetObj(const std::string& objName, Handle<Node> parent, Vec3 position,
                             bool canNull = false);
    /// Does nothing for an object that is already idle, and destroys one whose name the pool does not know.
    void ReturnObj(Handle<IPoolable> obj);
    /// Returns the object after `seconds` of war time. Throws when its return is already scheduled.
    void ReturnObjLater(Handle<IPoolable> obj, int seconds);
    /// The idle objects, name by name, each in the order in which they would be taken.
    std::vector<Handle<Node>> GetAllObjs() const;
    void DestroyAll();

    void OnEvt(RvmMsg&) override {}
    void onCreate() override { instance = this; }
    void update() override;

private:
    /// The objects of one name.
    struct Stock {
        std::vector<Handle<IPoolable>> idle;  // a stack
        std::unordered_map<std::int64_t, Handle<IPoolable>> inUse;
    };

    Routine fill(std::vector<PoolCfg> entries);
    void createCopy(Handle<IPoolable> source);

    std::unordered_map<std::string, Handle<IPoolable>> templates_;
    OrderedMap<std::string, Stock> stocks_;
    std::vector<Handle<IPoolable>> scheduled_;
    std::int64_t nextUuid_ = 0;
};

}  // namespace starwake

/*
 * Clones pooled objects from two configured lists while the war loads, hands them out through
 * GetObj and takes them back through ReturnObj. Each name has a stock with a stack of idle objects
 * and a table of those in use by uuid, and the idle_ flag on the object guards against a double
 * return. Init queues the filling. A template can serve for extra copies only once the fill of its
 * list has ended. Delayed returns wait in scheduled_ until update finds their war time past.
 */
#include "framework/pool/ObjPool.h"

#include <ranges>

#include "framework/fsm/Loader.h"
#include "framework/fsm/WarTimer.h"

namespace starwake {

void IPoolable::describe(Schema<IPoolable>& s) {
    s.field("objName", &IPoolable::objName);
}

// Stores an absolute war time: a call with 3 at war time 12 gives 15, and ObjPool::update returns
// the object on the first frame whose time is greater than 15.
void IPoolable::DeadBySecond(float t) {
    DeadLine = WarTimer::now() + t;
}

void PoolCfg::describe(Schema<PoolCfg>& s) {
    s.field("src", &PoolCfg::src);
    s.field("count", &PoolCfg::count);
}

void ObjPool::describe(Schema<ObjPool>& s) {
    s.field("cfg", &ObjPool::cfg);
    s.field("unitCfg", &ObjPool::unitCfg);
    s.field("poolContainer", &ObjPool::poolContainer);
}

void ObjPool::Init(Handle<Loader> loader) {
    listenOn(EventBus::DefaultTopic, this);
    poolContainer->setActive(false);
    const Handle<ObjPool> pool = this;
    loader->AddTask([pool] { return pool->fill(pool->cfg); });
    loader->AddTask([pool] { return pool->fill(pool->unitCfg); });
}

// The list is taken by value because the coroutine is suspended between entries: its own copy
// stays valid even if DestroyAll clears cfg or unitCfg meanwhile.
Routine ObjPool::fill(std::vector<PoolCfg> entries) {
    const Handle<ObjPool> pool = this;  // the loader runs this, and may outlive the pool
    for (const PoolCfg& entry : entries) {
        for (int copy = 0; copy < entry.count; ++copy) pool->createCopy(entry.src);
        co_await nextFrame();
    }
    // When two templates share a node name, the first one stays.
    for (const PoolCfg& entry : entries) pool->templates_.try_emplace(entry.src->node().name(), entry.src);
}

void ObjPool::createCopy(Handle<IPoolable> source) {
    const Handle<IPoolable> copy = source->node().clone(poolContainer)->get<IPoolable>();
    copy->uuid = nextUuid_++;
    if (copy->objName.empty()) copy->objName = source->node().name();
    // The stock has to exist before the return below, since ReturnObj destroys an object whose
    // name has none.
    if (!stocks_.contains(copy->objName)) stocks_.add(copy->objName, {});
    // A new copy has idle_ false, so it passes through the normal return and gets Ready2ReturnObj
    // before InitedByPool.
    ReturnObj(copy);
    copy->InitedByPool();
}

// Hooks may take and return other objects, so no reference to a stock is kept across one.
Handle<IPoolable> ObjPool::GetObj(const std::string& objName, Handle<Node> parent, Vec3 position,
                                  bool canNull) {
    if (objName.empty()) fail("Pool.GetObj.objName is empty...");
    if (stocks_[objName].idle.empty()) {
        if (canNull) return {};
        if (const auto source = templates_.find(objName); source != templates_.end())
            createCopy(source->second);
        // The new copy is filed under its own objName, which can differ from the name asked for,
        // so the stock is checked again.
        if (stocks_[objName].idle.empty()) {
            logWarning("The pool has no entry for {0}", objName);
            return {};
        }
    }

    std::vector<Handle<IPoolable>>& idle = stocks_[objName].idle;
    const Handle<IPoolable> taken = idle.back();
    idle.pop_back();
    if (!taken) fail("GetFromPool poolable.gameObject is null");
    // Cleared before the object wakes and is reset, because ReturnObj ignores an object that still
    // counts as idle.
    taken->idle_ = false;
    // Placed first, so that it wakes up where it belongs.
    taken->node().setPosition(position);
    taken->node().setParent(parent);
    taken->ResetPoolObj();
    // ResetPoolObj may already have returned the object. Then idle_ is true again, and it must not
    // be listed as in use while it lies in the idle stack.
    if (!taken->idle_ && !stocks_[objName].inUse.try_emplace(taken->uuid, taken).second) {
        logWarning("usepool no ContainsKey={0}.{1}", objName, taken->uuid);
    }
    return taken;
}

void ObjPool::ReturnObj(Handle<IPoolable> obj) {
    if (!obj || obj->idle_) return;
    if (!stocks_.contains(obj->objName)) {
        logWarning("ReturnObj. No in any pool:objname={0},name={1}", obj->objName, obj->node().name());
        obj->node().destroy();
        return;
    }
    obj->idle_ = true;  // before the hooks, which may ask for the same return again
    runLogged("Ready2ReturnObj", [&] { obj->Ready2ReturnObj(); });
    obj->node().setParent(poolContainer);
    Stock& stock = stocks_.at(obj->objName);
    stock.idle.push_back(obj);
    // Erasing does nothing for an object that was not listed, such as a new copy or one returned
    // from its own ResetPoolObj.
    stock.inUse.erase(obj->uuid);
}

void ObjPool::ReturnObjLater(Handle<IPoolable> obj, int seconds) {
    obj->DeadBySecond(static_cast<float>(seconds));
    if (obj->returnScheduled_) fail("The return of {0}.{1} is already scheduled", obj->objName, obj->uuid);
    obj->returnScheduled_ = true;
    scheduled_.push_back(obj);
}

// Works in two passes, because the hooks run by ReturnObj may schedule further returns, and
// scheduled_ must not grow while erase_if walks it. Objects destroyed in the meantime are dropped
// from the list.
void ObjPool::update() {
    std::vector<Handle<IPoolable>> due;
    std::erase_if(scheduled_, [&](const Handle<IPoolable>& obj) {
        if (obj && obj->DeadLine >= WarTimer::now()) return false;
        if (obj) due.push_back(obj);
        return true;
    });
    for (const Handle<IPoolable>& obj : due) {
        // Cleared first, so that a hook may schedule this object again.
        obj->returnScheduled_ = false;
        ReturnObj(obj);
    }
}

std::vector<Handle<Node>> ObjPool::GetAllObjs() const {
    std::vector<Handle<Node>> nodes;
    for (const auto& [name, stock] : stocks_) {
        // GetObj pops from the back, so objects returned as A, B, C are listed as C, B, A.
        for (const Handle<IPoolable>& obj : stock.idle | std::views::reverse) {
            if (obj) nodes.emplace_back(obj->node());
        }
    }
    return nodes;
}

void ObjPool::DestroyAll() {
    for (const Handle<Node>& idle : GetAllObjs()) idle->destroy();
    // Collected before any is switched off, so that a return set off by that cannot change the
    // inUse table during the walk.
    std::vector<Handle<Node>> busy;
    for (const auto& [name, stock] : stocks_) {
        for (const auto& [uuid, obj] : stock.inUse) {
            if (obj) busy.emplace_back(obj->node());
        }
    }
    for (const Handle<Node>& object : busy) {
        object->setActive(false);  // or it would run on to the end of the frame, without a pool
        object->destroy();
    }
    for (auto& [name, stock] : stocks_) stock = {};
    scheduled_.clear();
    templates_.clear();
    cfg.clear();
    unitCfg.clear();
    instance = nullptr;
    Assets::releaseUnused();
}

REGISTER_COMPONENT(ObjPool);

}  // namespace starwake

#pragma once

#include <cstdint>

#include "engine/Core.h"

namespace starwake {

/// The base of everything that `ObjPool` hands out. An idle object lies under an inactive container, so its
/// `onCreate` waits for the first take.
class IPoolable : public Component {
public:
    std::int64_t uuid = 0;
    std::string objName;  // the pool key; left empty, it becomes the template's name
    float DeadLine = 0;   // war time at which a delayed return falls due

    static void describe(Schema<IPoolable>& s);

    /// Once, after the pool has made the object and put it idle.
    virtual void InitedByPool() {}
    virtual void DeadBySecond(float t);
    /// On every take, after the object is placed.
    virtual void ResetPoolObj() = 0;
    /// On every return, before the object is put away.
    virtual void Ready2ReturnObj() = 0;

    bool isIdleInPool() const { return idle_; }

private:
    friend class ObjPool;

    bool idle_ = false;
    bool returnScheduled_ = false;
};

}  // namespace starwake

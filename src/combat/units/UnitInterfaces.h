#pragma once

#include "framework/Enums.h"

namespace starwake {

/// Something that fights for a side and can die.
class IUnit {
public:
    virtual ~IUnit() = default;
    virtual bool IsDead() const = 0;
    virtual Force GetForce() const = 0;
};

/// Something that is revived rather than created again.
class IReset {
public:
    virtual ~IReset() = default;
    virtual void ResetCtrl() = 0;
};

/// Something that a `UnitColl` can hold.
class IHasId {
public:
    virtual ~IHasId() = default;
    virtual int GetId() const = 0;
};

/// A component put on a unit for a while, such as a black hole's pull. Every reset of the unit takes it off.
class IReMove {
public:
    virtual ~IReMove() = default;
    virtual void ReMoveSelf() = 0;
};

}  // namespace starwake

#pragma once

namespace starwake {

/// A component that its owner starts once everything around it is wired. The stage calls `Init` on every
/// one below the objects that it registers.
class Initable {
public:
    virtual ~Initable() = default;
    virtual void Init() = 0;
};

}  // namespace starwake

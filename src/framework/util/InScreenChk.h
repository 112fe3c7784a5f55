#pragma once

#include <functional>

#include "engine/Core.h"

namespace starwake {

/// Reports when its node enters or leaves the main camera's picture, and once whenever it is enabled.
class InScreenChk : public Component {
public:
    bool isScreen = true;
    std::function<void()> OnBecameVisibleEvt;
    std::function<void()> OnBecameInvisibleEvt;

    void onEnable() override;
    void fixedUpdate() override;
    void onVisibilityChanged(bool visible) override;

private:
    bool isInViewport() const;
};

}  // namespace starwake

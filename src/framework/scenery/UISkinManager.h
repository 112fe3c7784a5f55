#pragma once

#include "framework/Initable.h"
#include "framework/events/EventBus.h"

namespace starwake {

/// Marks the model of one skin.
class SkinInfo : public Component, public IEvtHandle {
public:
    std::string skinId;

    static void describe(Schema<SkinInfo>& s);

    void OnEvt(RvmMsg&) override {}
    void start() override;
};

/// Shows one of the skins below it at a time.
class UISkinManager : public Component, public Initable {
public:
    static inline Handle<UISkinManager> instantiate;  // the one initialised last

    std::vector<Handle<SkinInfo>> list;

    void Init() override;
    void ShowUISkin(std::string_view skinId);
    void AllHide();
};

}  // namespace starwake

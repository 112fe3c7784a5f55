#pragma once

#include "data/config/MainCfg.h"
#include "framework/ui/UIIniter.h"
#include "framework/util/Utils.h"
#include "stage/StagePanels.h"

namespace starwake {

/// A sub-mode's own copy of the panel that presents it.
class SubModePanel {
public:
    /// Makes the panel, hidden, and answers its node.
    Handle<Node> load(std::function<void()> onConfirm) {
        const Handle<Node> node =
            Utils::LoadResAndInstantiate(named<"UI/SubMode/UI_SubMode">(), "UI_SubMode");
        panel_ = node->get<ISubModePanel>();
        panel_.as<UIIniter>()->Init();
        panel_->OnBtnOKEvt = std::move(onConfirm);
        show(false);
        return node;
    }

    /// Gives the panel the configured rule sets that pass the test.
    void fill(std::shared_ptr<GameStageDAO> stage, SubModePanelType type,
              const std::function<bool(const MssionByCfg&)>& wanted) const {
        std::vector<MssionByCfg> entries;
        std::ranges::copy_if(MainCfg::instance->mssionByCgs, std::back_inserter(entries), wanted);
        panel_->SetData(std::move(stage), type, std::move(entries));
    }

    void show(bool shown) const { panel_.as<UIIniter>()->Show(shown); }
    std::vector<std::string> chosenNames() const { return panel_->GetSelectedItems(); }

private:
    Handle<ISubModePanel> panel_;
};

}  // namespace starwake

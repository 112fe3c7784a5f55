#pragma once

#include "engine/ui/Ui.h"
#include "framework/localisation/LocalizedWidgets.h"
#include "framework/ui/UIList.h"
#include "stage/StagePanels.h"
#include "ui_battle/PanelSupport.h"

namespace starwake {

class TextTemplate;

/// A rule set that the player can pick.
class UICtrl_SubModePanel_Item : public ListItem<MssionByCfg> {
public:
    Handle<Text> txt_name;
    Handle<Text> txt_desc;  // optional
    Handle<Image> img_Icon;
    Handle<Node> mselectObj;

    static void describe(Schema<UICtrl_SubModePanel_Item>& s);

    void SetData(const MssionByCfg& d) override;
    void OnClick() { reportClick(model.id); }
    void OnSelect() { mselectObj->setActive(true); }
};

/// The list from which the player picks a fixed number of rule sets. Every tap counts, also a second one on
/// the same row, and none can be undone.
class UICtrl_SubModePanel_SelectMode : public UIList<MssionByCfg, UICtrl_SubModePanel_Item> {
public:
    Handle<Button> Btn_Ok;
    Handle<TextTemplate> txtTemplate;  // the picks made and needed
    std::function<void()> OnBtnOKEvt;
    int need2SelectCount = 0;
    int currSelectedCount = 0;

    static void describe(Schema<UICtrl_SubModePanel_SelectMode>& s);

    /// The callback hears only of the taps that count.
    void SetData(const std::vector<MssionByCfg>& data, EvtOnClickItem onPick) override;
    void SetNeed2SelectCount(int count) { need2SelectCount = count; }
    void SetBtnOn(bool on) { Btn_Ok->interactable = on; }
    /// For reading only.
    void InfoMode() { Btn_Ok->node().setActive(false); }
    void OnClick();

private:
    void showCount();
};

/// The card that describes the day's mutation.
class UICtrl_SubModePanel_InfoMode : public UIIniter {
public:
    Handle<TextTemplate> txt_title;
    Handle<Text> txt_desc;
    Handle<Image> img_icon;
    Handle<LocalizationText> confirmLabel;  // launches the war, or goes back to it once it is under way
    std::function<void()> OnBtnOKEvt;

    static void describe(Schema<UICtrl_SubModePanel_InfoMode>& s);

    void SetData(const std::string& title, const std::string& desc, const std::string& byIconResPath);
    /// Names the confirm button for the first showing, before the war, or for reading during it.
    void SetReading(bool reading);
    void OnClick();
};

/// Presents a stage's special rules when the war starts, for the player to pick or to confirm, and again for
/// reading whenever the player asks.
class UICtrl_SubModePanel : public WarDialog, public ISubModePanel {
public:
    SubModePanelType type = SubModePanelType::SelectMode;
    Handle<UICtrl_SubModePanel_SelectMode> uiSelectMode;
    Handle<UICtrl_SubModePanel_InfoMode> uiInfoMode;
    std::optional<std::vector<MssionByCfg>> mMssionByCfgList;
    Handle<Button> btn_close;  // shown only for reading
    std::shared_ptr<GameStageDAO> currStage;
    std::vector<std::string> selectSubModeNames;  // in the order picked

    static void describe(Schema<UICtrl_SubModePanel>& s);

    void Init() override;
    void OnEvt(RvmMsg& msg) override;
    /// Showing throws before `SetData`.
    void Show(bool isShow) override;
    void SetData(std::shared_ptr<GameStageDAO> stage, SubModePanelType panelType,
                 std::vector<MssionByCfg> cfgs) override;
    std::vector<std::string> GetSelectedItems() const override;

    /// Opens again what was shown last.
    void ShowInfo();
    void HideAllTypePanel();
    void Btn_Close() { Show(false); }

private:
    void showDescription();
    void showCandidates();
    [[noreturn]] void refuseType() const;

    bool presented_ = false;
};

}  // namespace starwake

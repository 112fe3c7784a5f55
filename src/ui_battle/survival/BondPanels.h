#pragma once

#include "engine/ui/Ui.h"
#include "framework/ui/UIIniter.h"
#include "weapons/skills/KizunaSys.h"

namespace starwake {

class TextTemplate;

/// One bond of a class: the skills that it takes, and what it gives.
class UICtrl_SkillSelectorSurvive_Jb_Item : public Component {
public:
    Handle<TextTemplate> jbName;
    Handle<Text> jbDesc;
    Handle<Image> bg;
    Color OnColor;  // once the bond is reached
    Color OffColor;

    static void describe(Schema<UICtrl_SkillSelectorSurvive_Jb_Item>& s);

    void SetData(int count, const SkillClassTypeDataJbInfo& info, bool isOn) const;
};

/// One skill class with its progress to the next bond. It is faded until a bond is reached.
class UICtrl_JB_SmallItem : public UIIniter {
public:
    Handle<Image> icon;
    Handle<Text> desc;
    Handle<Text> nameTxt;
    Handle<UICtrl_SkillSelectorSurvive_Jb_Item> src;  // optional: with it, the class's bonds are listed
    std::vector<Handle<UICtrl_SkillSelectorSurvive_Jb_Item>> jbItems;
    Color alphaC{0, 0, 0, 0.7f};  // the fade

    static void describe(Schema<UICtrl_JB_SmallItem>& s);

    void SetData(const std::string& skillClassId,
                 const OrderedMap<std::string, SkillClassTypeDataJbInfo>& bonds, int curr, int next);
    void ClearItems();

private:
    /// Adds that many times the fade to both texts' colours.
    void brighten(float times) const;
};

/// The classes of which the player owns skills, a line for each.
class UICtrl_JB_SmallPanel : public UIIniter {
public:
    Handle<UICtrl_JB_SmallItem> itemSrc;
    std::vector<Handle<UICtrl_JB_SmallItem>> lines;

    static void describe(Schema<UICtrl_JB_SmallPanel>& s);
    /// The skills that the class's next bond takes; `curr` when none is left.
    static int GetNextJBlv(int curr, const std::string& skillClassId);
    /// The skills that the class's last bond takes.
    static int GetNextJBMaxLv(const std::string& skillClassId);

    void OnEvt(RvmMsg& msg) override;
    void SetData(const SkillClassCounts& counts);
    void OnClick2OpenFull() { broadcast({Evts::UI_OpenJBFullPanel}); }

private:
    void ClearLines();
    void AddLine(const std::string& skillClassId, int curr);
};

/// The same with every bond spelled out. It pauses the war while it is open.
class UICtrl_JB_FullPanel : public UICtrl_JB_SmallPanel {
public:
    static void describe(Schema<UICtrl_JB_FullPanel>& s);

    void OnEvt(RvmMsg& msg) override;
    void Show(bool isShow) override;
    void OnClick2Close() { Show(false); }
};

}  // namespace starwake

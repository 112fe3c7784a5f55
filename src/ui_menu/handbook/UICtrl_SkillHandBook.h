#pragma once

#include "framework/ui/UIList.h"
#include "ui_menu/shell/SideMenu.h"

namespace starwake {

class SelectorLine;
class Text;

/// One row of the handbook's table.
struct SkillMainUIInfo {
    std::string id;
    std::string Name;
    std::string Desc;  // "@" breaks a line
    std::string classId;
    std::string IconResName;
    int sort = 0;

    int GetId() const { return static_cast<int>(std::hash<std::string>()(id)); }
};

/// The card of one skill in the handbook.
class UICtrl_SkillHankBookItem : public ListItem<SkillMainUIInfo> {
public:
    Handle<Image> Icon;
    Handle<Text> skillName;
    Handle<Text> skillDesc;
    Handle<Text> skillClassName;
    std::string skillId;
    Handle<Image> skillClassIcon;

    static void describe(Schema<UICtrl_SkillHankBookItem>& s);

    void SetData(const SkillMainUIInfo& row) override;
    void OnClick() { reportClick(skillId); }
};

/// A skill class, as the handbook's menu lists it.
struct UICtrl_SkillMenuVo {
    std::string id;
    std::string name;
};

/// The handbook's menu of skill classes.
class UICtrl_SkillMenu : public SideMenu {
public:
    Handle<Node> SkillNameSrc;

    static void describe(Schema<UICtrl_SkillMenu>& s);

    void SetData(const std::vector<UICtrl_SkillMenuVo>& classes, const EntryClick& click);
};

/// The page that describes every skill of the player. A tap on a class narrows the list to that class.
class UICtrl_SkillHandBook : public UIList<SkillMainUIInfo, UICtrl_SkillHankBookItem> {
public:
    Handle<UICtrl_SkillMenu> skillMenu;
    Handle<SelectorLine> selectorLine;
    bool menuInited = false;

    static void describe(Schema<UICtrl_SkillHandBook>& s);

    /// The table's rows in the order of their `sort`. Throws for a row that is too short or has no such
    /// number.
    static std::vector<SkillMainUIInfo> Csv2List(std::string_view text);

    /// The rows of the first call also make the menu.
    void SetData(const std::vector<SkillMainUIInfo>& rows, EvtOnClickItem click = {}) override;
    void OnEvt(RvmMsg& msg) override {}
    /// No class is marked while all skills are shown.
    void OnFirstIn();
    void ResetMenu(const std::vector<SkillMainUIInfo>& rows);
};

}  // namespace starwake

#pragma once

#include "framework/Enums.h"
#include "framework/ui/UIIniter.h"

// The widgets that show what a skill slot holds.
namespace starwake {

class Ani_Rotate;
class Image;
class Text;
class UI_StarNeed;
class UICtrl_ResBuyBtn;
struct SkillAddtionItem;

/// A slot's content; null for an empty slot.
using SlotContent = std::shared_ptr<SkillAddtionItem>;

/// The template of a slot level's badge.
std::string slotBadgePath(int lv);
Color slotLevelColor(int lv);
/// A slot that has content stays open whatever the player's stars.
bool isSlotLocked(int needStar, const SlotContent& content);

/// The badge of a slot's level.
class TechLvIcon : public Component {
public:
    Handle<Image> EmptyIcon;  // shown until there is a badge
    Handle<Node> LvIcon;

    static void describe(Schema<TechLvIcon>& s);

    void SetLv(int lv, float scale);
};

/// The icons of a slot's skills. The four lists have an entry for each place.
class TechSkillsCtrl : public Component {
public:
    std::vector<Handle<Image>> skillIcons;
    std::vector<Handle<Image>> skillBorade;
    std::vector<Handle<Ani_Rotate>> skillAnis;
    std::vector<Handle<Text>> skillDescs;  // empty where there is no room for texts

    static void describe(Schema<TechSkillsCtrl>& s);

    void SetSkills(const std::vector<std::string>& ids, const std::vector<std::string>& lines = {});
    /// A skill's base row and its strongest upgrade stand out from the rest.
    static PzLv GetSkillLv(const std::string& id);

private:
    void clear();
};

/// The dialog that describes a slot's content and offers to draw it again.
class Dig_SkillAddInfo : public UIIniter {
public:
    Handle<Text> lvText;
    Handle<TechLvIcon> IconLvObj;
    Handle<TechSkillsCtrl> icons;
    Handle<UICtrl_ResBuyBtn> btnReflush;

    static void describe(Schema<Dig_SkillAddInfo>& s);

    /// Answers whether there is anything to show.
    bool SetData(const SlotContent& content, const std::string& levelName,
                 const std::vector<std::string>& lines);
    void SetReflushEvt(int price, std::function<void()> redraw);
    void OnClickClose() { Show(false); }
};

/// A plain, read-only view of a slot: its level and its skills as text.
class UICtrl_SlotItem : public Component {
public:
    SlotContent item;
    Handle<Text> lvText;
    Handle<Text> descText;
    Handle<Image> icon;
    Handle<Image> plus;
    Handle<Node> iconRes;  // the badge
    int needStar = 0;
    Handle<UI_StarNeed> starNeed;
    Handle<Node> selectObj;

    static void describe(Schema<UICtrl_SlotItem>& s);
    static std::string GetLvName(int lv);

    /// Null leaves the view as it is.
    void SetData(const SlotContent& content, const std::vector<std::string>& lines);
    bool IsLocked() const { return isSlotLocked(needStar, item); }
    /// Shows the stars needed if the player has too few, and answers whether that is so.
    bool SetStarsLock();
    void ShowSelected() { selectObj->setActive(true); }
    void HideSelected() { selectObj->setActive(false); }
};

}  // namespace starwake

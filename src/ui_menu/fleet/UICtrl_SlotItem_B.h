#pragma once

#include "ui_menu/fleet/SlotWidgets.h"

namespace starwake {

class InStageSkillDomain;
class LotterySystem;

/// One of a ship's skill slots: locked, empty or filled. The player pays diamonds to draw its content and
/// keeps all of the drawn skills but one; the ship starts every war with them.
class UICtrl_SlotItem_B : public UIIniter {
public:
    /// Gets the ship's id and the slot's index.
    using SlotClick = std::function<void(const std::string&, int)>;

    SlotContent item;
    int selectedSlotIdx = 0;
    std::string shipId;
    std::shared_ptr<InStageSkillDomain> mInStageSkillDomain;
    std::shared_ptr<LotterySystem> mLotterySystem;
    Handle<Text> lvText;
    std::string descText;
    Handle<Image> lvOutlineBorder;
    Handle<TechLvIcon> IconLvObj;
    Handle<TechSkillsCtrl> icons;
    Handle<Node> UnlockPanel;  // the slot is filled
    Handle<Dig_SkillAddInfo> mDig_SkillAddInfo;
    Handle<Node> EmptyPanel;
    Handle<UICtrl_ResBuyBtn> BtnEmptyReflush;
    int needStar = 0;
    Handle<UI_StarNeed> starNeed;
    Handle<Node> LockPanel;
    SlotClick onClickItemEvt;

    static void describe(Schema<UICtrl_SlotItem_B>& s);

    void SetService(std::shared_ptr<InStageSkillDomain> skills, std::shared_ptr<LotterySystem> lottery);
    /// Only the first `click` is kept.
    void SetData(std::string ship, int slotIdx, SlotContent content, int starsNeeded, SlotClick click);
    /// Shows what the player's data hold for this slot.
    void ResetData();
    void SetIcon(const SkillAddtionItem& content);

    /// A draw. It is paid at once, and the slot changes when the player has chosen what to keep. One that the
    /// player cannot pay for, or the pool cannot fill, is refused and costs nothing.
    void OnBtn_SlotReflushSkillItem();
    /// Content of at least that level, with one skill more than its level; null when the pool has too few.
    SlotContent GetRanSkillAddtionItem(int baseLv) const;
    void SaveSkillAddtionItem(const std::string& ship, int slotIdx, SlotContent content);

    /// The diamonds for a draw, which grow with the level of the present content.
    int GetCost() const;
    bool IsLocked() const { return isSlotLocked(needStar, item); }
    /// A line for each skill of the content.
    std::vector<std::string> GetSkillAddtionItemDesc() const;
    static std::string CreateDescText(const std::vector<std::string>& lines) { return join(lines, "\n"); }
    static std::string GetLvName(int lv) { return UICtrl_SlotItem::GetLvName(lv); }

    void OnClick();
    void fixedUpdate() override;

private:
    int leastLevel() const;
    bool canPay() const;
};

}  // namespace starwake

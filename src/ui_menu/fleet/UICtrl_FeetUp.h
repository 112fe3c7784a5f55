#pragma once

#include "ui_menu/fleet/UICtrl_ShipInfo.h"
#include "ui_menu/shell/SideMenu.h"

namespace starwake {

class SelectorLine;
class SoundSrcArray;

/// The fleet page's menu of ships.
class ShipMenuCtrl : public SideMenu {
public:
    Handle<Node> shipNameSrc;

    static void describe(Schema<ShipMenuCtrl>& s);

    void SetData(const std::vector<ShipInfo>& ships, const EntryClick& click);
};

/// The fleet page: a card for each ship, of which the chosen one is shown. An upgrade costs gold and raises
/// the ship's speed, hit points or experience bonus, at random; the levels are counts of the player's items.
class UICtrl_FeetUp : public UIList<ShipInfo, UICtrl_ShipInfo> {
public:
    Handle<ShipMenuCtrl> shipMenuCtrl;
    Handle<SoundSrcArray> upSound;  // an upgrade, and too little gold
    /// The player's mission skills, which name what the slots hold. Set it before `Init`.
    std::shared_ptr<InStageSkillDomain> skillDomainP;
    Handle<SelectorLine> selectorLine;

    static void describe(Schema<UICtrl_FeetUp>& s);

    void SetDomainAndCfg(std::shared_ptr<InStageSkillDomain> skills) { skillDomainP = std::move(skills); }
    void Init() override;
    void Show(bool isShow) override;
    void OnEvt(RvmMsg& msg) override {}
    void OnItemCtrlCreate(Handle<UICtrl_ShipInfo> card) override { card->mInStageSkillDomain = skillDomainP; }

    /// Buys one upgrade for the ship, or opens the guide to more gold.
    void OnBtnClick(const std::string& shipId);
    /// The gold for the next upgrade.
    static int GetCost(const ShipInfo& ship);
    static int GetCost(int totalLevels);

    /// Rebuilds the cards and the menu; the first ship's card is shown in the page's next update.
    void ReflushAllShipInfo();
    void ShowShipInfoCard(const std::string& shipId);

private:
    void chooseShip(Handle<Node> menuEntry, const std::string& shipId);
    void ReflushAllShipText();
    void ReflushAllShipCost();
    void AniShow(const std::string& shipId, ItemID itemId, int count);
    /// Writes the player's levels and the price into the ship's record, and into its card.
    void FillShipData(ShipInfo& ship);
    Handle<UICtrl_ShipInfo> cardOf(const std::string& shipId) const;
};

}  // namespace starwake

#pragma once

#include "data/config/MenuCfg.h"
#include "framework/ui/UIList.h"

namespace starwake {

class Dig_SkillAddInfo;
class Image;
class InStageSkillDomain;
class LotterySystem;
class Slider;
class Text;
class TextTemplate;
class UICtrl_ItemObj4Fleet;
class UICtrl_SlotItem_B;
class VideoPlayer;

/// The card of one ship on the fleet page: its captain and clip, its upgrades and its skill slots.
class UICtrl_ShipInfo : public ListItem<ShipInfo> {
public:
    /// The player's stars that open each slot.
    static constexpr std::array starNeedArray{0, 2, 5, 9, 13, 16};

    std::string id;
    Handle<Text> nameTxt;
    Handle<Text> faceTxt;
    Handle<Text> CostTxt;
    Handle<Image> faceImg;
    Handle<Text> feetSize;
    Handle<Slider> feetSizeSlider;
    FleetType type = FleetType::A;
    /// The template gives each the item of fleet A that says what it shows: speed, hit points or experience.
    std::vector<Handle<UICtrl_ItemObj4Fleet>> items;
    std::vector<ItemVo> vo;
    int baseHp = 0;
    float baseSpeed = 0;
    Handle<Node> btnUp;
    Handle<UICtrl_SlotItem_B> SlotItemSrc;
    std::vector<Handle<UICtrl_SlotItem_B>> SlotItems;
    std::shared_ptr<InStageSkillDomain> mInStageSkillDomain;
    Handle<Dig_SkillAddInfo> mDig_SkillAddInfo;
    Handle<Node> panelHKJ;  // holds the slots
    std::shared_ptr<LotterySystem> mLotterySystem;
    Handle<Text> mTextShipDesc;
    Handle<Node> panelLock;
    Handle<TextTemplate> mTitle;  // of the lock; takes the mission's number
    Handle<VideoPlayer> mVideoPlayer;

    static void describe(Schema<UICtrl_ShipInfo>& s);

    /// Sets what the red dots need of a hidden card too: the lock and the price. `Show` fills in the rest.
    void SetData(const ShipInfo& ship) override;
    void Show(bool isShow);
    void InitPanel(const ShipInfo& ship);
    void SetCost(int cost);
    void SetButtionEnable(bool enabled);
    /// Points out that an upgrade has brought the item to that count.
    void Try2AniShowUpLv(ItemID itemId, int count);
    /// The upgrade button.
    void OnClick() { reportClick(id); }

private:
    void SetSXData(const ShipInfo& ship);
    void Reflush();
    void ReflushFleetSize();
    const ItemVo* GetTargetItem(ItemID itemId) const;
    void Set2Item(const ItemVo& item, UICtrl_ItemObj4Fleet& widget, int count, bool withColor);
    void SetHKJData(const ShipInfo& ship);
    void InitHKJItems(int maxCount);
    void describeSlot(int slotIdx);
    void SetShipLockInfo();
};

}  // namespace starwake

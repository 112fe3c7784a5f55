#pragma once

#include "data/services/IapService.h"
#include "framework/ui/UIList.h"
#include "ui_menu/store/Rewards.h"

// What is bought for money. Both panels refresh whenever items are announced, because a pack, a product or a
// restored order can each make another offer one that the player already owns.
namespace starwake {

class Image;
class Text;

/// One product. It hides itself when it is not for sale, or is a one-time product that the player owns.
class UICtrl_IAPItem : public ListItem<IapVo> {
public:
    Handle<Text> txt_Desc;
    Handle<Text> txt_TitleAndCount;
    Handle<Image> img_res_icon;
    Handle<Image> img_box_icon;
    Handle<Text> txt_price;

    static void describe(Schema<UICtrl_IAPItem>& s);
    void SetData(const IapVo& product) override;
    void OnClick() { reportClick(toText(model.id)); }
};

/// The list of single products.
class UICtrl_IAP : public UIList<IapVo, UICtrl_IAPItem> {
public:
    std::shared_ptr<IapService> iapService;

    void SetService(std::shared_ptr<IapService> service) { iapService = std::move(service); }
    void ReflushData();
    void OnEvt(RvmMsg& msg) override;
    static void GetItem(ItemID itemId, int count) { Rewards::give(itemId, count); }
};

/// One line of a pack's contents.
class UICtrl_LiBaoSonItem : public ListItem<LiBaoItemVo> {
public:
    Handle<Image> icon;
    Handle<Text> num;
    Handle<Image> lvBG;  // tinted by the item's grade

    static void describe(Schema<UICtrl_LiBaoSonItem>& s);
    void SetData(const LiBaoItemVo& line) override;
    /// The amount or, for what cannot be counted, the name.
    static std::string GetName(const LiBaoItemVo& line);
};

/// The slot that shows one pack and lists its contents.
class UICtrl_LiBaoItem : public UIList<LiBaoItemVo, UICtrl_LiBaoSonItem> {
public:
    Handle<Text> title;
    Handle<Text> price;
    Handle<Text> discount_price;  // the price before the discount
    Handle<Text> desc, desc2;
    Handle<Image> boxIcon;
    Handle<Node> have;  // says that the pack is owned
    std::function<void(const IapsVo&)> mOnClickItem;
    IapsVo model;

    static void describe(Schema<UICtrl_LiBaoItem>& s);
    void InitData(const IapsVo& pack);
    void Try2SetHave(Node& marker);
    void OnBtn_Clicked();
};

/// The packs, in a fixed set of slots. A slot for which there is no pack is hidden.
class UICtrl_LiBao : public UIIniter {
public:
    std::vector<Handle<UICtrl_LiBaoItem>> slot;
    std::shared_ptr<IapService> iapService;

    static void describe(Schema<UICtrl_LiBao>& s);

    void Show(bool isShow) override;
    void OnEvt(RvmMsg& msg) override;
    void SetService(std::shared_ptr<IapService> service);
    void SetData();
    void RefreshData() { SetData(); }
    static void GetItem(ItemID itemId, int count) { Rewards::give(itemId, count); }
};

}  // namespace starwake

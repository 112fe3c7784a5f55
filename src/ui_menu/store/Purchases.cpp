/*
 * Lists single products and packs, and turns a tap on either into a saved order. `buyProduct` and
 * `buyPack` put the goods into an order record, and `placeOrder` saves it and sends `IAP_PayStart`
 * with one callback for payment and one for cancelling. The order id ties these together, as both
 * callbacks use it to find the order in the player's data. The lists refresh when a message
 * announces that items were gained, so owned goods change their look.
 */
#include "ui_menu/store/Purchases.h"

#include "data/player/PlayerData.h"
#include "engine/system/Settings.h"
#include "engine/ui/Ui.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/ColorConst.h"
#include "stage/drops/ItemDomain.h"

namespace starwake {
namespace {

std::string priceText(float price) {
    return formatText("${0}", price);
}

bool owns(ItemID item) {
    return PlayerData::curr->GetItemCount(item) > 0;
}

bool announcesItems(const RvmMsg& msg) {
    return msg.name == Evts::MsgStr_ItemGeted || msg.name == Evts::MsgStr_ItemGetedArray;
}

/// While progress cannot be written, an order would live in memory alone, and a payment made for it could
/// be lost with the game. The player is told why, and nothing is asked of the host.
void refuseOrder() {
    logWarning("A purchase is refused while the settings store cannot be written: {0}", Settings::failure());
    broadcast({.name = Evts::UI_Dig_Common_Show, .dataStr = localText("Store_OrdersPaused")});
}

/// The order is saved before the host hears of it, so that a payment whose answer is lost can be restored.
void placeOrder(const PayOrderRecordVo& order, Boxed goods) {
    // Writes still outstanding are tried first. If they fail, the order is refused before it is
    // created.
    if (Settings::owed() && !Settings::flush()) return refuseOrder();
    const std::string orderId = PlayerData::curr->SavePayOrder(order);
    // Anything outstanding now means that the new order did not reach the store, so it is
    // cancelled again and the host is not asked.
    if (Settings::owed()) {
        PlayerData::curr->CannelOrderByOrderId(orderId);
        return refuseOrder();
    }
    // Both callbacks hold the id by value, because the answer comes after this function has
    // returned, and they look up the player only then.
    const auto cancelled = [orderId] { PlayerData::curr->CannelOrderByOrderId(orderId); };
    const auto paid = [orderId](const Boxed&) {
        for (const ItemVo& line : PlayerData::curr->grantOrder(orderId)) Rewards::show(line.id, line.count);
    };
    broadcastGlobal({.name = Evts::IAP_PayStart,
                     .dataObj_0 = orderId,
                     .dataObj_1 = std::move(goods),
                     .dataStr = order.iap_item_id,
                     .action1 = cancelled,
                     .actionObj = paid});
}

void buyProduct(const IapVo& product) {
    logInfo("IAP_PayStart:{0}", product.iap_item_id);
    PayOrderRecordVo order(product.iap_item_id, PayOrderState::Ing);
    order.AddItem(product.item_id, product.item_count);
    placeOrder(order, product.item_id);
}

void buyPack(const IapsVo& pack) {
    PayOrderRecordVo order(pack.iap_item_id, PayOrderState::Ing);
    // A pack becomes one order with a line for each item, so a single payment grants them all.
    for (const LiBaoItemVo& line : pack.items) order.AddItem(line.item_id, line.item_count);
    placeOrder(order, pack.items);
}

}  // namespace

void UICtrl_IAPItem::describe(Schema<UICtrl_IAPItem>& s) {
    s.base<ListItemBase>();
    s.field("txt_Desc", &UICtrl_IAPItem::txt_Desc);
    s.field("txt_TitleAndCount", &UICtrl_IAPItem::txt_TitleAndCount);
    s.field("img_res_icon", &UICtrl_IAPItem::img_res_icon);
    s.field("img_box_icon", &UICtrl_IAPItem::img_box_icon);
    s.field("txt_price", &UICtrl_IAPItem::txt_price);
    s.method("OnClick", &UICtrl_IAPItem::OnClick);
}
REGISTER_COMPONENT(UICtrl_IAPItem);

void UICtrl_IAPItem::SetData(const IapVo& product) {
    model = product;
    txt_Desc->setText(product.desc);
    txt_TitleAndCount->setText(product.title);
    txt_price->setText(priceText(product.price));
    img_res_icon->loadSprite(product.res_icon);
    img_box_icon->loadSprite(product.box_icon);
    // A product bought for good disappears once owned. One without `forever` stays on sale however
    // many the player holds.
    node().setActive(product.isShow && !(product.forever && owns(product.item_id)));
}

REGISTER_COMPONENT(UICtrl_IAP);

void UICtrl_IAP::ReflushData() {
    // `iapService` must be set before this is called. The row's product is passed to the handler,
    // so the node and the name are not needed.
    SetData(iapService->GetData(),
            [](Handle<Node>, const std::string&, const IapVo& product) { buyProduct(product); });
}

void UICtrl_IAP::OnEvt(RvmMsg& msg) {
    // Gained items can make a `forever` product owned, so the rows are looked at again.
    if (announcesItems(msg)) RefreshDataBySort(iapService->GetData());
}

void UICtrl_LiBaoSonItem::describe(Schema<UICtrl_LiBaoSonItem>& s) {
    s.base<ListItemBase>();
    s.field("icon", &UICtrl_LiBaoSonItem::icon);
    s.field("num", &UICtrl_LiBaoSonItem::num);
    s.field("lvBG", &UICtrl_LiBaoSonItem::lvBG);
}
REGISTER_COMPONENT(UICtrl_LiBaoSonItem);

void UICtrl_LiBaoSonItem::SetData(const LiBaoItemVo& line) {
    icon->loadSprite(line.res_icon);
    num->setText(GetName(line));
    lvBG->color = ColorConst::GetColorByLv(static_cast<PzLv>(ItemUtil::GetItemLv(line.item_id)));
}

// These two items are shown by name, since an amount would say nothing about them; the others show
// their count.
std::string UICtrl_LiBaoSonItem::GetName(const LiBaoItemVo& line) {
    if (line.item_id == ItemID::NoAd) return localText(CodeKeys::CodeKey_39);
    if (line.item_id == ItemID::AllShip) return localText(CodeKeys::CodeKey_40);
    return Rewards::amountText(line.item_count);
}

void UICtrl_LiBaoItem::describe(Schema<UICtrl_LiBaoItem>& s) {
    s.base<UIList>();
    s.field("title", &UICtrl_LiBaoItem::title);
    s.field("price", &UICtrl_LiBaoItem::price);
    s.field("discount_price", &UICtrl_LiBaoItem::discount_price);
    s.field("desc", &UICtrl_LiBaoItem::desc);
    s.field("desc2", &UICtrl_LiBaoItem::desc2);
    s.field("boxIcon", &UICtrl_LiBaoItem::boxIcon);
    s.field("have", &UICtrl_LiBaoItem::have);
    s.method("OnBtn_Clicked", &UICtrl_LiBaoItem::OnBtn_Clicked);
}
REGISTER_COMPONENT(UICtrl_LiBaoItem);

void UICtrl_LiBaoItem::InitData(const IapsVo& pack) {
    // Stored before `Try2SetHave`, which reads the flag item from `model`, and kept for the click.
    model = pack;
    title->setText(pack.title);
    price->setText(priceText(pack.price));
    discount_price->setText(priceText(pack.discount_price));
    desc->setText(pack.desc);
    desc2->setText(pack.desc2);
    boxIcon->loadSprite(pack.box_icon);
    SetData(pack.items);
    Try2SetHave(*have);
}

void UICtrl_LiBaoItem::Try2SetHave(Node& marker) {
    // A pack without a flag item can be bought again and again, so the marker and the button are
    // left as they are.
    if (model.flagItemId == ItemID::NO) return;
    marker.setActive(owns(model.flagItemId));
    // The search includes inactive children, so the button is found even when it is hidden. It can
    // be pressed exactly when the owned marker is off.
    node().getInChildren<Button>(Inactive::Include)->interactable = !marker.active();
}

void UICtrl_LiBaoItem::OnBtn_Clicked() {
    if (mOnClickItem) mOnClickItem(model);
}

void UICtrl_LiBao::describe(Schema<UICtrl_LiBao>& s) {
    s.base<UIIniter>();
    s.field("slot", &UICtrl_LiBao::slot);
}
REGISTER_COMPONENT(UICtrl_LiBao);

void UICtrl_LiBao::Show(bool isShow) {
    UIIniter::Show(isShow);
    // Filled again at each showing, which needs a service from `SetService` beforehand.
    if (isShow) SetData();
}

void UICtrl_LiBao::OnEvt(RvmMsg& msg) {
    if (announcesItems(msg)) RefreshData();
}

void UICtrl_LiBao::SetService(std::shared_ptr<IapService> service) {
    iapService = std::move(service);
    SetData();
}

void UICtrl_LiBao::SetData() {
    const std::vector<IapsVo> packs = iapService->GetData_LiBao();
    // The number of slots is fixed by the layout. With 3 slots and 2 packs the third slot is
    // hidden; with 4 packs the fourth is not shown.
    for (std::size_t index = 0; index < slot.size(); ++index) {
        slot[index]->node().setActive(index < packs.size());
        if (index >= packs.size()) continue;
        slot[index]->InitData(packs[index]);
        // Set on every fill, so a tap on the slot orders the pack it now holds.
        slot[index]->mOnClickItem = buyPack;
    }
}

}  // namespace starwake

/*
 * Ties parts of the interface to what the current player owns: a counter, a price button and a
 * button that jumps to a menu page. All three read the amounts through owned, which throws when no
 * player is logged in. The counter asks again at every fixed update, the price button only when
 * SetData is called, and the jump button only at its start.
 */
#include "data/widgets/WalletWidgets.h"

#include "data/player/PlayerData.h"
#include "engine/ui/Controls.h"
#include "framework/host/PlatformFuncs.h"
#include "framework/ui/ResIcon.h"

namespace starwake {
namespace {

int owned(ItemID item) {
    if (!PlayerData::curr) fail("No player is logged in");
    return PlayerData::curr->GetItemCount(item);
}

}  // namespace

void ResourceGauges::describe(Schema<ResourceGauges>& s) {
    s.base<AniNumber>();
    s.field("ResType", &ResourceGauges::ResType);
}

void ResourceGauges::fixedUpdate() {
    SetTargetValue(owned(ResType));
}

REGISTER_COMPONENT(ResourceGauges);

void UICtrl_ResBuyBtn::describe(Schema<UICtrl_ResBuyBtn>& s) {
    s.field("ResIcon", &UICtrl_ResBuyBtn::ResIcon);
    s.field("btn", &UICtrl_ResBuyBtn::btn);
    s.field("hideOnCantPay", &UICtrl_ResBuyBtn::hideOnCantPay);
}

void UICtrl_ResBuyBtn::Init() {
    btn = Utils::GetComponent(*this, btn);
    ResIcon = Utils::GetComponentInChildren(*this, ResIcon);
    // Init runs at the start and again from SetData and SetLinstener. Without the check for an
    // empty list each run would add a listener, and one tap would send the message several times.
    if (btn && btn->refused.empty()) btn->refused.add(guarded(this, [this] { OnRefused(); }));
}

void UICtrl_ResBuyBtn::OnRefused() {
    // Gold and diamonds have a guide that says where to earn them.
    const ItemID item = ResIcon ? ResIcon->itemId : ItemID::NO;
    if (item == ItemID::Gold || item == ItemID::Diamond)
        broadcast({.name = Evts::MsgStr_NoItem, .dataObj = item});
}

bool UICtrl_ResBuyBtn::SetData(ItemID itemId, int needCount) {
    // SetData may be called before start, so the handles are resolved here. Both must be found, as
    // they are used below without a check.
    Init();
    // Owning exactly the price is enough: 100 owned pays for 100.
    btn->interactable = owned(itemId) >= needCount;
    if (hideOnCantPay) btn->node().setActive(btn->interactable);
    ResIcon->SetData(itemId, needCount);
    return btn->interactable;
}

void UICtrl_ResBuyBtn::SetLinstener(std::function<void()> action) {
    Init();
    // The click sound goes too, until the button is next enabled.
    btn->clicked.clear();
    if (action) btn->clicked.add(std::move(action));
}

REGISTER_COMPONENT(UICtrl_ResBuyBtn);

void Jump2MenuBtn::describe(Schema<Jump2MenuBtn>& s) {
    s.field("MainMenuType", &Jump2MenuBtn::page);
    s.field("subPanel", &Jump2MenuBtn::subPanel);
    s.field("isHideByNotIAP", &Jump2MenuBtn::isHideByNotIAP);
    s.field("HideByHasItem", &Jump2MenuBtn::HideByHasItem);
    s.method("OnClick", &Jump2MenuBtn::OnClick);
}

void Jump2MenuBtn::start() {
    const bool nothingToBuy = !PlatformFuncs::HasIAPFromP() && isHideByNotIAP;
    // The amount is asked for only when an item is set, so a button without one works with no
    // player logged in.
    if (nothingToBuy || (HideByHasItem != ItemID::NO && owned(HideByHasItem) > 0)) node().setActive(false);
}

void Jump2MenuBtn::OnClick() {
    broadcast({.name = Evts::MsgStr_Jump2MainMenu, .dataObj = page, .intP1 = subPanel});
}

REGISTER_COMPONENT(Jump2MenuBtn);

}  // namespace starwake

/*
 * Lets the player swap the variant in use for each weapon and for the hull, against an advert or
 * diamonds. Show parses the configuration text into rows, and each row's buttons report a tap to
 * offer, which loads the one shared dialog. The dialog's two payment callbacks lead to GetGz,
 * which saves the choice and fills the rows again so that the marks move. The player's GzType map
 * is the state behind it all: payments write it and buttons read it when they are filled.
 */
#include "ui_menu/refit/UICtrl_Gz.h"

#include "data/config/GameConfig.h"
#include "data/player/PlayerData.h"
#include "data/services/ValuePriceService.h"
#include "data/widgets/WalletWidgets.h"
#include "engine/render/Video.h"
#include "engine/ui/Ui.h"
#include "framework/audio/SoundSrc.h"
#include "ui_menu/store/Rewards.h"

namespace starwake {
namespace {

// Used both for the price on the dialog and for the charge, so the two come from the same source.
int diamondPrice() {
    return ValuePriceService::Instance->GetValueByItemID(ItemID::Diamond);
}

}  // namespace

void GzItemVo::describe(Schema<GzItemVo>& s) {
    s.field("type", &GzItemVo::type);
    s.field("GzItemIcon", &GzItemVo::GzItemIcon);
    s.field("gzName", &GzItemVo::gzName);
    s.field("gzDesc", &GzItemVo::gzDesc);
    s.field("videoPath", &GzItemVo::videoPath);
}

void GzVo::describe(Schema<GzVo>& s) {
    s.field("skillId", &GzVo::skillId);
    s.field("skillName", &GzVo::skillName);
    s.field("skillResIcon", &GzVo::skillResIcon);
    s.field("items", &GzVo::items);
}

void UICtrl_GzContent::describe(Schema<UICtrl_GzContent>& s) {
    s.base<UIIniter>();
    s.field("gzName", &UICtrl_GzContent::gzName);
    s.field("gzIcon", &UICtrl_GzContent::gzIcon);
    s.field("selected", &UICtrl_GzContent::selected);
    s.method("OnClick", &UICtrl_GzContent::OnClick);
}
REGISTER_COMPONENT(UICtrl_GzContent);

void UICtrl_GzContent::SetData(const GzItemVo& variant, Click click) {
    model = variant;
    gzName->setText(variant.gzName);
    gzIcon->loadSprite(variant.GzItemIcon);
    OnClickItemEvt = std::move(click);
    // The mark is worked out when the button is filled, not when the save changes, so a new choice
    // shows after the rows are filled again.
    SetSelected(IsContainGzType(PlayerData::curr->GzType));
}

void UICtrl_GzContent::SetSelected(bool inUse) {
    selected->node().setActive(inUse);
}

bool UICtrl_GzContent::IsContainGzType(const OrderedMap<std::string, GzType>& chosen) const {
    return std::ranges::count(chosen.values(), model.type) > 0;
}

void UICtrl_GzContent::OnClick() {
    if (OnClickItemEvt) OnClickItemEvt(*this);
}

void UICtrl_GzItem::describe(Schema<UICtrl_GzItem>& s) {
    s.base<ListItemBase>();
    s.field("skillIcon", &UICtrl_GzItem::skillIcon);
    s.field("skillName", &UICtrl_GzItem::skillName);
    s.field("gzContents", &UICtrl_GzItem::gzContents);
}
REGISTER_COMPONENT(UICtrl_GzItem);

void UICtrl_GzItem::SetData(const GzVo& part) {
    model = part;
    node().setName(part.skillId);
    skillIcon->loadSprite(part.skillResIcon);
    skillName->setText(part.skillName);
}

// Runs after SetData, because the variants come from the model stored there. It also gives the
// buttons their names and icons, not just their click. A part with fewer variants than buttons
// makes at() throw.
void UICtrl_GzItem::SetOnClickGzContentEvt(const UICtrl_GzContent::Click& click) {
    for (std::size_t index = 0; index < gzContents.size(); ++index)
        gzContents[index]->SetData(model.items.at(index), click);
}

void UICtrl_GzDescDig::describe(Schema<UICtrl_GzDescDig>& s) {
    s.base<UIIniter>();
    s.field("uICtrl_ResBuyBtn", &UICtrl_GzDescDig::uICtrl_ResBuyBtn);
    s.field("gzName", &UICtrl_GzDescDig::gzName);
    s.field("gzDesc", &UICtrl_GzDescDig::gzDesc);
    s.field("mVideoPlayer", &UICtrl_GzDescDig::mVideoPlayer);
    s.field("btnOk", &UICtrl_GzDescDig::btnOk);
    s.field("inUseNote", &UICtrl_GzDescDig::inUseNote);
    s.method("OnBtnClickOK", &UICtrl_GzDescDig::OnBtnClickOK);
    s.method("OnBtnClickTimeD", &UICtrl_GzDescDig::OnBtnClickTimeD);
    s.method("OnBtnClickClose", &UICtrl_GzDescDig::OnBtnClickClose);
}
REGISTER_COMPONENT(UICtrl_GzDescDig);

void UICtrl_GzDescDig::SetData(const GzItemVo& variant) {
    model = variant;
    gzName->setText(variant.gzName);
    gzDesc->setText(variant.gzDesc);
    mVideoPlayer->clip = Assets::load<VideoClip>(variant.videoPath);
    // For the variant in use the note replaces both buttons, so it cannot be bought a second time
    // from here. The price is then not looked up either.
    inUseNote->setActive(Had);
    btnOk->node().setActive(!Had);
    uICtrl_ResBuyBtn->node().setActive(!Had);
    if (!Had) uICtrl_ResBuyBtn->SetData(ItemID::Diamond, diamondPrice());
}

// Reports the choice and leaves the dialog open; the page closes it in GetGz once the variant is
// granted.
void UICtrl_GzDescDig::OnBtnClickOK() {
    if (OnClickOKEvt) OnClickOKEvt(model);
}

void UICtrl_GzDescDig::OnBtnClickTimeD() {
    if (OnClickOKEvtD) OnClickOKEvtD(model);
}

void UICtrl_Gz::describe(Schema<UICtrl_Gz>& s) {
    s.base<UIList>();
    s.field("gzDescDig", &UICtrl_Gz::gzDescDig);
    s.field("soundSrc", &UICtrl_Gz::soundSrc);
}
REGISTER_COMPONENT(UICtrl_Gz);

void UICtrl_Gz::Show(bool isShow) {
    UIList::Show(isShow);
    if (!isShow) return;
    // A closed dialog may be inactive, so the search has to include inactive nodes. The result is
    // kept for later showings.
    if (!gzDescDig) gzDescDig = Scene::find<UICtrl_GzDescDig>(Inactive::Include);
    // Parsed at each showing, so the page follows the configuration then in force. GetGz reuses
    // this copy when it fills the rows again.
    gz = fromJson<std::vector<GzVo>>(GameConfig::curr->Gz);
    SetData(gz);
}

void UICtrl_Gz::SetData(const std::vector<GzVo>& parts, EvtOnClickItem click) {
    UIList::SetData(parts);
    for (const Handle<UICtrl_GzItem>& row : listData) {
        // The base call above has to come first, since it fills the rows and their models. The
        // skill id is captured by value because a variant does not say which skill it belongs to.
        row->SetOnClickGzContentEvt(
            [this, skillId = row->model.skillId](UICtrl_GzContent& content) { offer(content, skillId); });
    }
}

// The button's visible mark decides whether the variant counts as in use, and Had has to be set
// before SetData reads it. The callbacks are replaced on each offer, so the shared dialog pays for
// the variant it shows now.
void UICtrl_Gz::offer(const UICtrl_GzContent& content, const std::string& skillId) {
    gzDescDig->Had = content.selected->node().active();
    gzDescDig->SetData(content.model);
    gzDescDig->Show(true);
    gzDescDig->OnClickOKEvt = [this, skillId](const GzItemVo& variant) { payByAdvert(variant, skillId); };
    gzDescDig->OnClickOKEvtD = [this, skillId](const GzItemVo& variant) { payByDiamonds(variant, skillId); };
}

void UICtrl_Gz::payByAdvert(const GzItemVo& variant, const std::string& skillId) {
    // The host may confirm the advert after the menu has closed.
    const auto reward = [page = Handle(this), variant, skillId] {
        // While the page lives, the full path closes the dialog, saves, refills the rows and plays
        // the sound. Once it is gone or about to go, the choice is still saved, through a static
        // method that needs no page. Variant and skill id are held by value, so they outlast the
        // dialog too.
        if (page && !page->node().isDoomed()) {
            page->GetGz(variant, skillId);
        } else {
            SaveSelect(skillId, variant);
        }
    };
    Rewards::offerForAdvert("改装:" + variant.gzName, reward);
}

void UICtrl_Gz::payByDiamonds(const GzItemVo& variant, const std::string& skillId) {
    // Spending is adding a negative amount: a price of 30 adds -30.
    PlayerData::curr->AddItem(ItemID::Diamond, -diamondPrice());
    PlayerData::curr->Save();
    GetGz(variant, skillId);
}

// Saving has to come before SetData, because the refilled buttons read the saved choice to decide
// which one is marked.
void UICtrl_Gz::GetGz(const GzItemVo& variant, const std::string& skillId) {
    gzDescDig->Show(false);
    SaveSelect(skillId, variant);
    SetData(gz);
    soundSrc->PlaySound();
}

void UICtrl_Gz::SaveSelect(const std::string& skillId, const GzItemVo& variant) {
    // There is one entry per skill id, so the new variant overwrites the former one and the former
    // button loses its mark at the next fill.
    PlayerData::curr->GzType[skillId] = variant.type;
    PlayerData::curr->Save();
}

}  // namespace starwake

/*
 * Drives the battle's start panel and its dialogs, which pause the battle when shown, resume it
 * when hidden and hand the player's choice to callbacks. The end-of-day draw is a fixed sequence:
 * Show deals the cards, a click takes one for the player, and the enemy takes another after a
 * moment. Then one button turns all the cards, and the next reports the three indices and hides
 * the dialog. Each button appears only when the step before it is done, so the indices are set by
 * the time they are reported.
 */
#include "ui_battle/battle/BattleDialogs.h"

#include "data/config/MainCfg.h"
#include "data/widgets/WalletWidgets.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/TextWidgets.h"
#include "ui_battle/PanelSupport.h"

namespace starwake {
namespace {

constexpr float enemyThinkingSeconds = 1;

}  // namespace

void BattleDialog::Show(bool isShow) {
    UIIniter::Show(isShow);
    broadcast({isShow ? Evts::MsgStr_Game_Pause : Evts::MsgStr_Game_GoOn});
}

void UICtrl_StartPanel_Battle::describe(Schema<UICtrl_StartPanel_Battle>& s) {
    s.base<UIIniter>();
    s.field("textTemplate", &UICtrl_StartPanel_Battle::textTemplate);
}
REGISTER_COMPONENT(UICtrl_StartPanel_Battle);

void UICtrl_StartPanel_Battle::SetData(int minutes) {
    textTemplate->SetText(toText(minutes));
}

void UICtrl_PauseDig_Battle::describe(Schema<UICtrl_PauseDig_Battle>& s) {
    s.base<UIIniter>();
    s.method("OnExitBtn", &UICtrl_PauseDig_Battle::OnExitBtn);
    s.method("OnGoOnBtn", &UICtrl_PauseDig_Battle::OnGoOnBtn);
}
REGISTER_COMPONENT(UICtrl_PauseDig_Battle);

// The supply

void UICtrl_MShipCountDig::describe(Schema<UICtrl_MShipCountDig>& s) {
    s.base<UIIniter>();
    s.field("txt_desc", &UICtrl_MShipCountDig::txt_desc);
    s.field("mUICtrl_ResBuyBtn", &UICtrl_MShipCountDig::mUICtrl_ResBuyBtn);
    s.method("OnOK", &UICtrl_MShipCountDig::OnOK);
    s.method("OnOKTimeD", &UICtrl_MShipCountDig::OnOKTimeD);
    s.method("OnCannel", &UICtrl_MShipCountDig::OnCannel);
}
REGISTER_COMPONENT(UICtrl_MShipCountDig);

void UICtrl_MShipCountDig::Show(bool isShow) {
    BattleDialog::Show(isShow);
    // Turns a share into whole percent, cut off and not rounded: 0.125 gives 12.
    txt_desc->SetText(toText(truncateToInt(MainCfg::instance->battleCfg.warPlayer.MShipCountUpSpeed * 100)));
    mUICtrl_ResBuyBtn->SetData(ItemID::TimeD, timeGemPrice());
}

void UICtrl_MShipCountDig::closeWith(const std::function<void()>& choice) {
    // Hides first, so that the resume goes out before the choice runs; if the choice opens another
    // dialog, its pause is not undone. The choice must be set, since calling an empty
    // std::function throws.
    Show(false);
    choice();
}

// The end-of-day draw

void UICtrl_EndDayDigItem::describe(Schema<UICtrl_EndDayDigItem>& s) {
    s.base<UIIniter>();
    s.field("txt_Name", &UICtrl_EndDayDigItem::txt_Name);
    s.field("txt_desc", &UICtrl_EndDayDigItem::txt_desc);
    s.field("icon", &UICtrl_EndDayDigItem::icon);
    s.field("panel_open", &UICtrl_EndDayDigItem::panel_open);
    s.field("panel_select_player", &UICtrl_EndDayDigItem::panel_select_player);
    s.field("panel_select_emeny", &UICtrl_EndDayDigItem::panel_select_emeny);
    s.field("panel_close", &UICtrl_EndDayDigItem::panel_close);
    s.method("Btn_OnClick", &UICtrl_EndDayDigItem::Btn_OnClick);
}
REGISTER_COMPONENT(UICtrl_EndDayDigItem);

void UICtrl_EndDayDigItem::SetData(int index, std::string name, std::string desc, std::string_view resPath) {
    // Must be the card's place in the dialog's row, because the picks are reported by it and
    // compared with the prize.
    idx = index;
    txt_Name->setText(std::move(name));
    txt_desc->setText(std::move(desc));
    // The card may have been the prize of an earlier draw.
    if (!plainIcon_) plainIcon_ = icon->sprite;
    // plainIcon_ was taken on the first call, before a prize picture could replace it, so each
    // deal starts from the template's picture.
    icon->sprite = *plainIcon_;
    if (!resPath.empty()) icon->loadSprite(resPath);
}

void UICtrl_EndDayDigItem::OpenCard() {
    panel_open->setActive(true);
    panel_close->setActive(false);
}

void UICtrl_EndDayDigItem::showOnly(Handle<Node> face) {
    for (const Handle<Node>& panel : {panel_open, panel_select_player, panel_select_emeny, panel_close}) {
        // Relies on the face being one of the four; any other handle would hide the whole card.
        panel->setActive(panel == face);
    }
}

void UICtrl_EndDayDigItem::Btn_OnClick() {
    // A copy, because a pick clears every card's callback.
    if (const auto onClick = onClickEvt) onClick(*this, idx);
}

void UICtrl_EndDayDig::describe(Schema<UICtrl_EndDayDig>& s) {
    s.base<UIIniter>();
    s.field("uICtrl_EndDayDigItems", &UICtrl_EndDayDig::uICtrl_EndDayDigItems);
    s.field("btn_OpenAll", &UICtrl_EndDayDig::btn_OpenAll);
    s.field("btn_GoOn", &UICtrl_EndDayDig::btn_GoOn);
    s.method("Btn_OpenAll", &UICtrl_EndDayDig::Btn_OpenAll);
    s.method("Btn_GoOn", &UICtrl_EndDayDig::Btn_GoOn);
}
REGISTER_COMPONENT(UICtrl_EndDayDig);

void UICtrl_EndDayDig::Show(bool isShow) {
    BattleDialog::Show(isShow);
    if (!isShow) return;
    // An empty handle matches neither button, so both are hidden until the enemy has picked.
    showButton({});
    // Refilled on each deal, because onPicked takes a card out.
    temp = uICtrl_EndDayDigItems;
    playerSelectIdx = emenySelectIdx = -1;
    InitIdx();
    CloseAllCard();
    // The last pick cleared the callbacks, so without this the cards of a second draw would not
    // react.
    InitEvts();
}

void UICtrl_EndDayDig::InitIdx() {
    const int cardCount = static_cast<int>(uICtrl_EndDayDigItems.size());
    BingoIdx = Random::range(0, cardCount);
    for (int index = 0; index < cardCount; ++index) {
        const bool isPrize = index == BingoIdx;
        uICtrl_EndDayDigItems[index]->SetData(index,
                                              localText(isPrize ? CodeKeys::CodeKey_8 : CodeKeys::CodeKey_6),
                                              localText(isPrize ? CodeKeys::CodeKey_9 : CodeKeys::CodeKey_7),
                                              isPrize ? named<"T/ItemIcon/mori">() : "");
    }
}

void UICtrl_EndDayDig::CloseAllCard() {
    for (const auto& card : uICtrl_EndDayDigItems) card->CloseCard();
}

void UICtrl_EndDayDig::InitEvts() {
    for (const auto& card : uICtrl_EndDayDigItems)
        card->onClickEvt = std::bind_front(&UICtrl_EndDayDig::onPicked, this);
}

void UICtrl_EndDayDig::onPicked(UICtrl_EndDayDigItem& card, int index) {
    playerSelectIdx = index;
    card.SelectPlayer();
    // Taken out so that the enemy cannot draw the same card.
    std::erase(temp, Handle(&card));
    // Allows one pick per deal: further clicks find no callback.
    for (const auto& other : uICtrl_EndDayDigItems) other->onClickEvt = {};
    run(pickForEnemy());
}

Routine UICtrl_EndDayDig::pickForEnemy() {
    // Counted in real seconds, since the battle is paused while the draw is shown.
    co_await waitRealSeconds(enemyThinkingSeconds);
    // The row needs at least two cards: with one, temp is empty by now and at throws.
    UICtrl_EndDayDigItem& card = *temp.at(Random::range(0, static_cast<int>(temp.size())));
    card.SelectEmeny();
    // Takes the card's own index, not its place in temp. If the player took card 1 of three, temp
    // holds cards 0 and 2, and a draw of place 1 means card 2.
    emenySelectIdx = card.idx;
    showButton(btn_OpenAll);
}

void UICtrl_EndDayDig::Btn_OpenAll() {
    for (const auto& card : uICtrl_EndDayDigItems) card->OpenCard();
    showButton(btn_GoOn);
}

void UICtrl_EndDayDig::Btn_GoOn() {
    // Runs while the battle is still paused; hiding the dialog then resumes it.
    if (onGoOnClickEvt) onGoOnClickEvt(playerSelectIdx, emenySelectIdx, BingoIdx);
    Show(false);
}

void UICtrl_EndDayDig::showButton(Handle<Button> shown) {
    for (const Handle<Button>& button : {btn_OpenAll, btn_GoOn}) button->node().setActive(button == shown);
}

}  // namespace starwake

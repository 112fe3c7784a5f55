/*
 * Shows the calendar of daily gifts and pays them out. `ReflushData` parses the calendar, each day
 * spreads its rewards over its slots by type, and a slot derives its status from `PlayerData` and
 * the current time. A click travels back through the handlers to `onSlotClicked`, which opens the
 * store, offers an advert or collects the gift. `GetDayGift` pays by ids and asks the player's
 * record again, so a slot's displayed status does not decide the payment.
 */
#include "ui_menu/store/UICtrl_QianDao.h"

#include "data/config/GameConfig.h"
#include "data/player/PlayerData.h"
#include "engine/ui/Ui.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/ResIcon.h"
#include "ui_menu/store/Rewards.h"

namespace starwake {
namespace {

std::vector<QianDaoVo> readCalendar() {
    return fromJson<std::vector<QianDaoVo>>(GameConfig::curr->Qiandao);
}

// Ids are compared as text because clicks pass them that way. The first match wins, and an unknown
// pair ends in `fail` instead of an empty reward.
QianDaoItemVo findReward(const std::string& dayId, const std::string& rewardId) {
    for (const QianDaoVo& day : readCalendar()) {
        for (const QianDaoItemVo& reward : day.items) {
            if (toText(day.id) == dayId && toText(reward.id) == rewardId) return reward;
        }
    }
    fail("The calendar has no reward {0} on day {1}", rewardId, dayId);
}

// Locks just the advert-free type, and just until the player may skip adverts. Rewards of other
// types are not affected.
bool isLocked(int type) {
    return type == QianDaoItemVo::advertFreeType && !PlayerData::curr->Try2SkipAd();
}

}  // namespace

void QianDaoItemVo::describe(Schema<QianDaoItemVo>& s) {
    s.field("id", &QianDaoItemVo::id);
    s.field("count", &QianDaoItemVo::count);
    s.field("item_id", &QianDaoItemVo::item_id);
    s.field("title", &QianDaoItemVo::title);
    s.field("days", &QianDaoItemVo::days);
    s.field("res_icon", &QianDaoItemVo::res_icon);
    s.field("box_icon", &QianDaoItemVo::box_icon);
    s.field("desc", &QianDaoItemVo::desc);
    s.field("type", &QianDaoItemVo::type);
}

void QianDaoVo::describe(Schema<QianDaoVo>& s) {
    s.field("id", &QianDaoVo::id);
    s.field("days", &QianDaoVo::days);
    s.field("items", &QianDaoVo::items);
}

void UICtrl_QianDaoSonItem::describe(Schema<UICtrl_QianDaoSonItem>& s) {
    s.base<ListItemBase>();
    s.field("type", &UICtrl_QianDaoSonItem::type);
    s.field("txt_Count", &UICtrl_QianDaoSonItem::txt_Count);
    s.field("txt_Title", &UICtrl_QianDaoSonItem::txt_Title);
    s.field("img_res_icon", &UICtrl_QianDaoSonItem::img_res_icon);
    s.field("img_box_icon", &UICtrl_QianDaoSonItem::img_box_icon);
    s.field("txt_desc", &UICtrl_QianDaoSonItem::txt_desc);
    s.field("subPanels", &UICtrl_QianDaoSonItem::subPanels);
    s.method("OnClick", &UICtrl_QianDaoSonItem::OnClick);
}
REGISTER_COMPONENT(UICtrl_QianDaoSonItem);

void UICtrl_QianDaoSonItem::SetData(const QianDaoItemVo& reward) {
    model = reward;
    // The pattern takes the day's number, so the fallback turns day 3 into "Day 3".
    const std::string titlePattern =
        LocalizationManager::Instance->GetValue("KEY_Qiandao_TitleTemplate", "Day {0}");
    txt_Count->setText(formatText("+ {0}", reward.count));
    txt_Title->setText(formatText(titlePattern, reward.days));
    txt_desc->setText(reward.desc);
    // A reward may bring its own picture. Without one, the item's usual icon is used.
    img_res_icon->sprite = reward.res_icon.empty() ? ResUtils::GetItemSprite(reward.item_id)
                                                   : Assets::load<Sprite>(reward.res_icon);
    img_box_icon->loadSprite(reward.box_icon);

    // A refresh can change the status, so the panel of the earlier one has to go before the new
    // one is shown.
    HideAllSubPanels();
    // Returns without setting `status`, which keeps its earlier value. Whoever reads it must
    // therefore test the lock first, as `onSlotClicked` does.
    if (isLocked(reward.type)) return ShowSubPanelsByStatus(QiandaoStatus::NoYet);
    status = GetStatus(reward.days, reward.type);
    ShowSubPanelsByStatus(status);
}

QiandaoStatus UICtrl_QianDaoSonItem::GetStatus(int day, int type) {
    const PlayerData& player = *PlayerData::curr;
    const DateTime now = DateTime::now();
    // Comes before the time-out test, so that a gift already taken still reads as taken once its
    // day has passed, and is not offered again for an advert.
    if (player.DayGifes_Geted(day, type)) return QiandaoStatus::Geted;
    if (player.DayGife_TimeOut(now, day)) return QiandaoStatus::TimeOut;
    if (!player.DayGife_CanGet(now, day) || player.DayGife_Geted(day) || player.DayGifes_PaidNow(now, type))
        return QiandaoStatus::NoYet;
    return QiandaoStatus::CanGet;
}

void UICtrl_QianDaoSonItem::HideAllSubPanels() {
    for (const Handle<Node>& panel : subPanels) panel->setActive(false);
}

void UICtrl_QianDaoSonItem::ShowSubPanelsByStatus(QiandaoStatus shown) {
    // Statuses count from one and panels from zero, so status 1 turns on entry 0. The panels must
    // stand in the order of the statuses.
    subPanels.at(static_cast<std::size_t>(shown) - 1)->setActive(true);
}

void UICtrl_QianDaoItem::describe(Schema<UICtrl_QianDaoItem>& s) {
    s.base<ListItemBase>();
    s.field("slot", &UICtrl_QianDaoItem::slot);
}
REGISTER_COMPONENT(UICtrl_QianDaoItem);

void UICtrl_QianDaoItem::SetData(const QianDaoVo& day) {
    for (const Handle<UICtrl_QianDaoSonItem>& place : slot) {
        // A slot whose type the day lacks stays unfilled and is hidden. If a day lists a type
        // twice, the later reward replaces the earlier one.
        bool filled = false;
        for (const QianDaoItemVo& reward : day.items) {
            if (reward.type != place->type) continue;
            place->SetData(reward);
            filled = true;
        }
        place->node().setActive(filled);
        // Swaps the reward in the click for its whole day, which the list's handler expects. The
        // handler is copied here, so it must be set before this call: one set later would not
        // reach the slots until the next `SetData`.
        place->mEvtOnClickItem = [click = mEvtOnClickItem, day](
                                     Handle<Node> clicked, const std::string& rewardId,
                                     const QianDaoItemVo&) { click(clicked, rewardId, day); };
    }
}

void UICtrl_QianDao::describe(Schema<UICtrl_QianDao>& s) {
    s.base<UIList>();
    s.field("LockPanelTips", &UICtrl_QianDao::LockPanelTips);
}
REGISTER_COMPONENT(UICtrl_QianDao);

bool UICtrl_QianDao::hasGiftToday() {
    const PlayerData& player = *PlayerData::curr;
    const DateTime now = DateTime::now();
    const auto isToday = [&](const QianDaoVo& day) { return player.DayGife_CanGet(now, day.days); };
    // The player's record is asked without the calendar, so a second test makes sure that the
    // calendar has a day to claim now.
    return player.DayGifes_HasCanGet(now, player.Try2SkipAd()) &&
           std::ranges::any_of(readCalendar(), isToday);
}

void UICtrl_QianDao::GetDayGift(const std::string& dayId, const std::string& rewardId) {
    // Looked up before the record changes, so unknown ids fail without marking a gift as taken.
    const QianDaoItemVo reward = findReward(dayId, rewardId);
    // `DayGifts_Get` decides the payment: when it refuses, nothing is given or saved here.
    if (PlayerData::curr->DayGifts_Get(reward.days, reward.type)) Rewards::give(reward.item_id, reward.count);
}

void UICtrl_QianDao::Init() {
    UIList::Init();
    ReflushData();
}

void UICtrl_QianDao::onEnable() {
    UIList::onEnable();
    // Statuses depend on the time, so they are worked out again whenever the panel is enabled.
    ReflushData();
}

void UICtrl_QianDao::OnEvt(RvmMsg& msg) {
    // Gaining this item can lift the lock on the advert-free slots, whether it was given alone or
    // in a list.
    if (Rewards::announces(msg, ItemID::NoAd)) ReflushData();
}

void UICtrl_QianDao::ReflushData() {
    Data = readCalendar();
    SetData(Data, onSlotClicked);
    LockPanelTips->setActive(isLocked(QianDaoItemVo::advertFreeType));
}

void UICtrl_QianDao::onSlotClicked(Handle<Node> slot, const std::string& rewardId, const QianDaoVo& day) {
    // Holds the two ids and no slot or panel, because an advert may be confirmed after the
    // calendar has gone. The gift is then still paid and just the redraw is skipped.
    const auto collect = [dayId = toText(day.id), rewardId] {
        GetDayGift(dayId, rewardId);
        if (const auto calendar = Scene::find<UICtrl_QianDao>()) calendar->ReflushData();
    };
    const UICtrl_QianDaoSonItem& clicked = *slot->get<UICtrl_QianDaoSonItem>();
    // A locked slot leads to the store, whatever its old status says. Past this test, a tap on a
    // gift that is taken or not yet due does nothing.
    if (isLocked(clicked.type)) {
        broadcast({.name = Evts::MsgStr_Jump2MainMenu, .dataObj = MainMenuType::Menu_Store});
    } else if (clicked.status == QiandaoStatus::TimeOut) {
        Rewards::offerForAdvert("AD:补签", collect);
    } else if (clicked.status == QiandaoStatus::CanGet) {
        collect();
    }
}

}  // namespace starwake

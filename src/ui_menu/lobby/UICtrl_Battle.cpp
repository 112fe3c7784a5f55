/*
 * Runs the battle page of the main menu, which shows either the unlock panel with its guide video
 * or the tribute board with the player's rank, depending on the player's BattleUnlocked flag.
 * SetSerivce has to run before the board is shown: it finds the two fleet pages and hands the
 * shared ship and tribute services to the parts that use them. The board's buttons only call
 * callbacks, and the page fills these in each time it shows the board, so the page decides where
 * they lead. Opening a tribute goes back to the page as an id, and the page then reloads the list
 * and the ship counts together.
 */
#include "ui_menu/lobby/UICtrl_Battle.h"

#include "data/config/GameConfig.h"
#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveLoadManager.h"
#include "engine/render/Video.h"
#include "engine/ui/Ui.h"
#include "framework/audio/SoundSrc.h"
#include "framework/config/GameProperty.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/ColorConst.h"
#include "ui_menu/lobby/BattleFleet.h"
#include "ui_menu/lobby/UICtrl_Ranks.h"
#include "ui_menu/shell/MenuWidgets.h"
#include "ui_menu/store/Rewards.h"

namespace starwake {

namespace {

const SaveLoadManager mSaveLoadManager("UICtrl_Battle_Bingo");
constexpr std::string_view advertDayKey = "AdImmClicked";
constexpr std::string_view greetedKey = "PlayBingoVoice";
constexpr int greetingVoice = 0;

// Looked up at each call and not kept, so MainCfg::instance must be set before anything here that
// depends on a limit runs.
const BattleCfg& settings() {
    return MainCfg::instance->battleCfg;
}

/// A draw holds a tribute for each of the player's stars and one more, within limits.
void drawTributes(TributeSerivce& service) {
    // The star count is raised to needStars first, because the editor can unlock the mode with
    // fewer. If needStars were 10 and maxTributeCount 20, 4 stars would count as 10 and draw 11
    // tributes, while 25 stars would give 26 and be cut to 20.
    const int stars = std::max(PlayerData::curr->GetStageTotalStar(), settings().needStars);
    service.ReflushRanTribute(std::min(stars + 1, settings().maxTributeCount));
}

void explain(const std::string& text) {
    broadcast({.name = Evts::UI_Dig_Common_Show, .dataStr = text});
}

}  // namespace

void UICtrl_BattleTributeItem::describe(Schema<UICtrl_BattleTributeItem>& s) {
    s.base<ListItemBase>();
    s.field("txt_name", &UICtrl_BattleTributeItem::txt_name);
    s.field("icon", &UICtrl_BattleTributeItem::icon);
    s.field("img_lv", &UICtrl_BattleTributeItem::img_lv);
    s.method("OpenTribute", &UICtrl_BattleTributeItem::OpenTribute);
}
REGISTER_COMPONENT(UICtrl_BattleTributeItem);

// Level 3 gives "T/Tribute/TributeLv_3". The lobby's content check builds its paths with this same
// method, so a change of the pattern reaches both the rows and the check.
std::string UICtrl_BattleTributeItem::iconPath(int lv) {
    return formatText("T/Tribute/TributeLv_{0}", lv);
}

void UICtrl_BattleTributeItem::SetData(const TributeVo& tribute) {
    txt_name->setText(tribute.Name);
    icon->loadSprite(iconPath(tribute.lv));
    img_lv->node().setActive(true);
    // The level is used directly as the number of a PzLv value, so the two scales have to stay in
    // step.
    img_lv->color = ColorConst::GetColorByLv(static_cast<PzLv>(tribute.lv));
}

void UICtrl_Battle_Bingo::describe(Schema<UICtrl_Battle_Bingo>& s) {
    s.base<UIList>();
    s.field("mSoundSrcArray", &UICtrl_Battle_Bingo::mSoundSrcArray);
    s.field("txt_mCount", &UICtrl_Battle_Bingo::txt_mCount);
    s.field("txt_bCount", &UICtrl_Battle_Bingo::txt_bCount);
    s.field("slider_mCount", &UICtrl_Battle_Bingo::slider_mCount);
    s.field("txt_NoOne", &UICtrl_Battle_Bingo::txt_NoOne);
    s.field("btn_AdImm", &UICtrl_Battle_Bingo::btn_AdImm);
    s.field("btn_start", &UICtrl_Battle_Bingo::btn_start);
    s.field("text_BtnTxt", &UICtrl_Battle_Bingo::text_BtnTxt);
    s.method("Btn_OnClick_BattleFSList", &UICtrl_Battle_Bingo::Btn_OnClick_BattleFSList);
    s.method("Btn_OnClick_BattleFSSelect", &UICtrl_Battle_Bingo::Btn_OnClick_BattleFSSelect);
    s.method("Btn_OnClick_AdImm", &UICtrl_Battle_Bingo::Btn_OnClick_AdImm);
    s.method("ExplainAdImm", &UICtrl_Battle_Bingo::ExplainAdImm);
    s.method("ExplainStart", &UICtrl_Battle_Bingo::ExplainStart);
}
REGISTER_COMPONENT(UICtrl_Battle_Bingo);

void UICtrl_Battle_Bingo::SetService(std::shared_ptr<BattleShipService> ships,
                                     std::shared_ptr<TributeSerivce> tributes) {
    battleShipService = std::move(ships);
    tributeSerivce = std::move(tributes);
    // The editor draws afresh on every call, even when the day's draw has already been made.
    // Elsewhere a second call on the same day only loads the tributes of the first.
    if (tributeSerivce->IsReflushTributeToday() && !Utils::isEditor()) {
        tributeSerivce->LoadTributes();
    } else {
        drawTributes(*tributeSerivce);
    }
}

// Needs the ship service and the catalogue handle, since refreshing the ship list goes through
// both. Hiding does neither of the two steps below.
void UICtrl_Battle_Bingo::Show(bool isShow) {
    UIList::Show(isShow);
    if (!isShow) return;
    ReflushShipList();
    PlayBingoVoice();
}

void UICtrl_Battle_Bingo::SetData(const std::vector<TributeVo>& tributes, EvtOnClickItem click) {
    UIList::SetData(tributes, std::move(click));
    txt_NoOne->node().setActive(tributes.empty());
    // The day is looked up only for an empty board. That order matters because IsClickAdImmToday
    // can write to the save.
    btn_AdImm->interactable = tributes.empty() && !IsClickAdImmToday();
}

void UICtrl_Battle_Bingo::SetPlayerData(int mCount, int bCount, OrderedMap<ItemID, int> detail) {
    txt_bCount->setText(formatText("{0:000}", bCount));
    txt_mCount->setText(formatText("{0:0000}", mCount));
    // The maximum goes in before the value, so that the value meets the new range and not the
    // previous one.
    slider_mCount->setMaxValue(static_cast<float>(settings().MaxBattleMShipCount));
    slider_mCount->setValue(static_cast<float>(mCount));
    bCountDetail = std::move(detail);
    ReflushShipList();

    const int needed = settings().MinBattleStartMShipCount;
    // Exactly the needed number is enough. The caption follows the button's state, and only the
    // caption of the grey button carries the number.
    btn_start->interactable = mCount >= needed;
    text_BtnTxt->setText(btn_start->interactable ? localText(CodeKeys::CodeKey_28)
                                                 : localText(CodeKeys::CodeKey_27, needed));
}

// An empty ship table leaves the catalogue as it was, which also keeps front() below from being
// called on an empty vector. The row callback holds its own copy of the catalogue handle and does
// not use the board.
void UICtrl_Battle_Bingo::ReflushShipList() {
    const std::vector<BattleShipWeaponInfo>& ships = battleShipService->ships;
    if (ships.empty()) return;
    uiBattleFSList->SetDataShips(ships, [catalogue = uiBattleFSList](Handle<Node>, const std::string&,
                                                                     const BattleShipWeaponInfo& ship) {
        catalogue->SetDataWeapons(ship);
    });
    // Without a pick, the first ship's weapons are shown. SetPlayerData comes through here too, so
    // opening a tribute also puts the catalogue back to its first ship.
    uiBattleFSList->SetDataWeapons(ships.front());
}

// Whatever text is stored under the key counts as greeted; only an empty entry lets the voice
// play.
void UICtrl_Battle_Bingo::PlayBingoVoice() {
    if (!mSaveLoadManager.LoadData(greetedKey).empty()) return;
    mSoundSrcArray->PlaySound(greetingVoice);
    mSaveLoadManager.SaveData(greetedKey, "played");
}

// Although const, this can write to the save: paidToday may change the stored day and reports that
// through `moved`, and the changed day is then written back. A missing or unreadable entry goes in
// as an empty optional.
bool UICtrl_Battle_Bingo::IsClickAdImmToday() const {
    std::optional<DateTime> clicked = DateTime::tryParse(mSaveLoadManager.LoadData(advertDayKey));
    bool moved = false;
    const bool today =
        PlayerData::curr->paidToday(std::string(advertDaysName), clicked, DateTime::now(), &moved);
    if (moved) mSaveLoadManager.SaveData(advertDayKey, clicked->format(PlayerData::dayPattern));
    return today;
}

// The day is kept in two places, under this page's own key and in the player's record, and
// IsClickAdImmToday passes both on to be judged together. Save() is needed for the record.
void UICtrl_Battle_Bingo::SaveAdImmClicked() {
    mSaveLoadManager.SaveData(advertDayKey, DateTime::today().format(PlayerData::dayPattern));
    PlayerData::curr->rememberPaidDay(std::string(advertDaysName), DateTime::now());
    PlayerData::curr->Save();
}

void UICtrl_Battle_Bingo::Btn_OnClick_BattleFSList() {
    callIfSet(onClickEvt_BattleFSList);
}
void UICtrl_Battle_Bingo::Btn_OnClick_BattleFSSelect() {
    callIfSet(onClickEvt_BattleFSSelect);
}

void UICtrl_Battle_Bingo::Btn_OnClick_AdImm() {
    // The day's chance is spent whatever becomes of the advert.
    SaveAdImmClicked();
    // Greyed by hand, because SetData, which otherwise sets this state, does not run again until
    // the list is next refreshed.
    btn_AdImm->interactable = false;
    callIfSet(onClickEvt_AdImm);
}

// Takes the reason from what SetData left on screen. If the empty-board text is visible, a grey
// button means that today's request is used up; if it is hidden, there are still tributes to open.
void UICtrl_Battle_Bingo::ExplainAdImm() {
    if (btn_AdImm->interactable) return;
    // New tributes are offered only for an empty board, and once a day.
    explain(localText(txt_NoOne->node().active() ? "Lobby_RefreshUsed" : "Lobby_RefreshWait"));
}

void UICtrl_Battle_Bingo::ExplainStart() {
    if (!btn_start->interactable) explain(localText("Lobby_StartWait", settings().MinBattleStartMShipCount));
}

void UICtrl_Battle_Unlock::describe(Schema<UICtrl_Battle_Unlock>& s) {
    s.base<UIIniter>();
    s.field("btn_unlock", &UICtrl_Battle_Unlock::btn_unlock);
    s.field("txt_starCount", &UICtrl_Battle_Unlock::txt_starCount);
    s.method("Btn_OnClick_Unlock", &UICtrl_Battle_Unlock::Btn_OnClick_Unlock);
    s.method("ExplainLock", &UICtrl_Battle_Unlock::ExplainLock);
}
REGISTER_COMPONENT(UICtrl_Battle_Unlock);

void UICtrl_Battle_Unlock::Show(bool isShow) {
    UIIniter::Show(isShow);
    if (!isShow) return;
    // The editor can unlock without the stars, which is why drawTributes has a lower bound.
    btn_unlock->interactable = isStarEnough() || Utils::isEditor();
    txt_starCount->setText(toText(settings().needStars));
}

bool UICtrl_Battle_Unlock::isStarEnough() const {
    return PlayerData::curr->GetStageTotalStar() >= settings().needStars;
}

void UICtrl_Battle_Unlock::Btn_OnClick_Unlock() {
    callIfSet(onUnlockEvt);
}

// Show greys the button only while stars are missing, so the second number is at least 1 for the
// total it saw. With 30 needed and 27 earned, the message gets 30 and 3.
void UICtrl_Battle_Unlock::ExplainLock() {
    if (btn_unlock->interactable) return;
    const int needed = settings().needStars;
    explain(localText("Lobby_UnlockWait", needed, needed - PlayerData::curr->GetStageTotalStar()));
}

void UICtrl_Battle::describe(Schema<UICtrl_Battle>& s) {
    s.base<UIIniter>();
    s.field("uiBattleFSList", &UICtrl_Battle::uiBattleFSList);
    s.field("uiBattleFSSelect", &UICtrl_Battle::uiBattleFSSelect);
    s.field("uICtrl_Battle_Unlock", &UICtrl_Battle::uICtrl_Battle_Unlock);
    s.field("uiBattleBingo", &UICtrl_Battle::uiBattleBingo);
    s.field("uiRanks", &UICtrl_Battle::uiRanks);
    s.field("mVideoPlayer", &UICtrl_Battle::mVideoPlayer);
    s.method("Btn_OnClick_BattleBingo", &UICtrl_Battle::Btn_OnClick_BattleBingo);
}
REGISTER_COMPONENT(UICtrl_Battle);

void UICtrl_Battle::Init() {
    UIIniter::Init();
    SetMute(GameProperty::isMusicMute);
    Fill();
}

// Called from both Init and SetSerivce, so either may come first; handles that are already set are
// kept. The search includes inactive objects because the fleet pages may be hidden at that time.
// The board must share this catalogue, as it fills it.
void UICtrl_Battle::Fill() {
    if (!uiBattleFSList) uiBattleFSList = Scene::find<UICtrl_Battle_FSList>(Inactive::Include);
    if (!uiBattleFSSelect) uiBattleFSSelect = Scene::find<UICtrl_Battle_FSSelect>(Inactive::Include);
    uiBattleBingo->uiBattleFSList = uiBattleFSList;
}

void UICtrl_Battle::SetSerivce(std::shared_ptr<TributeSerivce> tributes,
                               std::shared_ptr<BattleShipService> ships) {
    Fill();
    tributeSerivce = std::move(tributes);
    battleShipService = std::move(ships);
    // The board may draw tributes during this call, so the settings and the current player must be
    // loaded by then.
    uiBattleBingo->SetService(battleShipService, tributeSerivce);
    uiBattleFSList->SetService(battleShipService);
    uiBattleFSSelect->SetService(battleShipService);
}

// Each branch shows its own panel and hides the other, then announces which one the player is
// looking at.
void UICtrl_Battle::Show(bool isShow) {
    UIIniter::Show(isShow);
    if (!isShow) return;
    if (IsUnlocked()) {
        showBoard();
        uICtrl_Battle_Unlock->Show(false);
        broadcastGlobal({.name = Evts::MsgStr_BattleUnlock});
    } else {
        showGuide();
        uiBattleBingo->Show(false);
        broadcastGlobal({.name = Evts::MsgStr_BattleSeeVideo});
    }
}

// May run repeatedly: the callbacks are assigned, not added, so a later call replaces the earlier
// ones.
void UICtrl_Battle::showBoard() {
    uiBattleBingo->Show(true);
    ReflushList();
    IniEvt_Bingo();
    ReflushRanks();
}

void UICtrl_Battle::showGuide() {
    IniEvt_Unlock();
    uICtrl_Battle_Unlock->Show(true);
    // The path is handed over with its {0} still in place, and the clip has to be set before
    // play().
    mVideoPlayer->clip = LocalizationManager::Instance->LoadVideoClip("Video/{0}/BattleGuide");
    mVideoPlayer->play();
}

// The click handler opens the tribute and calls this method again, so the rows, the empty-board
// text, the counts and the start button all follow from one reload.
void UICtrl_Battle::ReflushList() {
    tributeSerivce->LoadTributes();
    uiBattleBingo->SetData(tributeSerivce->GetTributes(),
                           [this](Handle<Node>, const std::string& id, const TributeVo&) {
                               tributeSerivce->OpenTribute(id);
                               ReflushList();
                           });
    OrderedMap<ItemID, int> detail;
    // Kept as a statement of its own: this call fills `detail`, which the next line moves away,
    // and the order in which arguments of a single call are evaluated is not fixed.
    const int bCount = tributeSerivce->GetBShipCount(&detail);
    uiBattleBingo->SetPlayerData(tributeSerivce->GetMShipCount(), bCount, std::move(detail));
}

// Parses the table anew at each call, so a bad row throws from here.
void UICtrl_Battle::ReflushRanks() {
    uiRanks->SetData(PlayerData::curr->battleRankLv, RanksModel(GameConfig::curr->BattleRanksCfg));
}

void UICtrl_Battle::IniEvt_Bingo() {
    uiBattleBingo->onClickEvt_BattleFSSelect = [this] {
        openPage(uiBattleFSSelect, MainMenuType::Panel_Battle_FleetCfg);
    };
    uiBattleBingo->onClickEvt_BattleFSList = [this] {
        openPage(uiBattleFSList, MainMenuType::Panel_Battle_FsList);
    };
    uiBattleBingo->onClickEvt_AdImm = [this] { requestNewTributes(); };
}

// The listener, if there is one, hears of the pane change before the menu is told to jump. The
// jump is sent even without a listener.
void UICtrl_Battle::openPage(Handle<UIIniter> pane, MainMenuType page) {
    if (onNewPaneOpenEvt) onNewPaneOpenEvt(uiBattleBingo, pane);
    broadcast({.name = Evts::MsgStr_Jump2MainMenu, .dataObj = page});
}

void UICtrl_Battle::requestNewTributes() {
    // The host may confirm when this menu is gone, or another has taken its place; the draw is owed anyway.
    const auto reward = [service = tributeSerivce] {
        drawTributes(*service);
        // The lobby is looked up when the reward arrives, and its ReflushList starts by loading
        // the tributes, even if it holds another service than the captured one.
        if (const auto lobby = Scene::find<UICtrl_Battle>(Inactive::Include)) lobby->ReflushList();
    };
    Rewards::offerForAdvert("AD:贡品刷新", reward);
}

void UICtrl_Battle::IniEvt_Unlock() {
    uICtrl_Battle_Unlock->onUnlockEvt = [this] { unlock(); };
}

// The gift equals the minimum for a battle, so a player without mother-ships can start one
// straight away. It is added before the board is filled, so that the first count shown can include
// it.
void UICtrl_Battle::unlock() {
    PlayerData::curr->AddItem(ItemID::Item_BattleShip_M, settings().MinBattleStartMShipCount);
    PlayerData::curr->Save();
    if (onNewPaneOpenEvt) onNewPaneOpenEvt(this, uiBattleBingo);
    // The flag is still unset here, so this call takes the guide branch and hides the board. The
    // lines below then show the board, set the flag and hide the unlock panel, and must therefore
    // stay after it.
    Show(true);  // the shell has just hidden every page
    showBoard();
    SaveUnlocked();
    uICtrl_Battle_Unlock->Show(false);
}

bool UICtrl_Battle::IsUnlocked() const {
    return PlayerData::curr->BattleUnlocked;
}

void UICtrl_Battle::SaveUnlocked() {
    PlayerData::curr->BattleUnlocked = true;
    PlayerData::curr->Save();
}

void UICtrl_Battle::Btn_OnClick_BattleBingo() {
    uiBattleBingo->Show(true);
}

}  // namespace starwake

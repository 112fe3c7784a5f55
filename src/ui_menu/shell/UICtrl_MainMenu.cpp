/*
 * Runs the shell of the main menu. Init wires up the pages, the shop service and the tab signal,
 * and queues the first page. Requests from tabs, bus messages and stage taps then meet in Jump2UI,
 * which hides all pages, shows one and prepares it. CurrMainMenuType and LastMainMenuType hold the
 * two latest entries, and going back relies on them. Most buttons go through a signal that has no
 * listener until Init has run. Apart from paging, each frame checks for currencies that have
 * reached their limit.
 */
#include "ui_menu/shell/UICtrl_MainMenu.h"

#include "data/config/GameConfig.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveBounds.h"
#include "data/services/IapService.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "framework/config/GameProperty.h"
#include "framework/host/PlatformFuncs.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/ColorConst.h"
#include "framework/ui/Markers.h"
#include "stage/GameStageDAO.h"
#include "ui_menu/fleet/UICtrl_FeetUp.h"
#include "ui_menu/handbook/UICtrl_SkillHandBook.h"
#include "ui_menu/lobby/UICtrl_Battle.h"
#include "ui_menu/missions/UICtrl_FeetSelector.h"
#include "ui_menu/missions/UICtrl_StartMission.h"
#include "ui_menu/shell/MenuMarkers.h"
#include "ui_menu/shell/MenuWidgets.h"
#include "ui_menu/store/Purchases.h"
#include "ui_menu/store/UICtrl_Gift.h"
#include "ui_menu/store/UICtrl_PayStore.h"
#include "ui_menu/store/UICtrl_QianDao.h"

namespace starwake {

namespace {

// 1600 units in 640 seconds make 2.5 units a second; with PingPong, the way there and back takes
// 1280 seconds.
constexpr Vec3 backgroundDrift{1600, 0, 0};
constexpr float backgroundDriftSeconds = 640;
constexpr Vec3 topBarSlide{0, 100, 0};

// Holding at least one of the item counts as owning it.
Color ownershipColor(ItemID item) {
    return PlayerData::curr->GetItemCount(item) > 0 ? ColorConst::COLOR_VIP : ColorConst::COLOR_NOVIP;
}

/// The currencies that a grant can fill; the rest are held one at a time, or bought level by level.
const char* nameKeyOf(ItemID item) {
    switch (item) {
        case ItemID::Gold: return "KEY_Item_Gold_Name";
        case ItemID::Diamond: return "KEY_Item_Diamond_Name";
        case ItemID::TimeD: return "KEY_Item_TimeD_Name";
        case ItemID::Item_BattleShip_M: return "KEY_Item_MotherShips_Name";
        default: return nullptr;
    }
}

/// Tells once, wherever the grant came from (a war's spoils, the store, a gift, a tribute, a code, a
/// payment), of the currencies that it could not add in full because the player holds the most there may
/// be. The dialog lies under the pop-up of what was received, and is read once that is closed.
void tellFilledItems() {
    // This is called in every frame, so it has to cope with there being no player yet.
    if (!PlayerData::curr) return;
    std::vector<std::string> filled;
    for (const ItemID item : PlayerData::curr->takeFilledItems()) {
        if (const char* key = nameKeyOf(item)) filled.push_back(localText(key));
    }
    // Also guards front() below, which needs at least one name. The list can be empty even after a
    // grant was cut short, as items without a name key are passed over.
    if (filled.empty()) return;
    // "Gold", "Gold and Diamonds", "Gold, Diamonds and Time Gems"
    std::string names = filled.front();
    for (std::size_t i = 1; i < filled.size(); ++i) {
        const bool last = i + 1 == filled.size();
        // The text so far goes back in as the first argument. With three names, the second is
        // added by "Store_ItemsListed" and the third by "Store_ItemsJoined"; with two, only the
        // latter is used. The separators thus stay in the localised texts.
        names = localText(last ? "Store_ItemsJoined" : "Store_ItemsListed", names, filled[i]);
    }
    // Carries no action, so the OK button has nothing to do but close the dialog.
    broadcast({.name = Evts::UI_Dig_Common_Show,
               .dataStr = localText("Store_ItemsFull", names, SaveBounds::mostOfAnItem)});
}

}  // namespace

void MainMenuPanelVo::describe(Schema<MainMenuPanelVo>& s) {
    s.field("panel", &MainMenuPanelVo::panel);
    s.field("type", &MainMenuPanelVo::type);
    s.field("menu", &MainMenuPanelVo::menu);
}

void UICtrl_MainMenu::describe(Schema<UICtrl_MainMenu>& s) {
    s.base<UIIniter>();
    s.field("BG", &UICtrl_MainMenu::BG);
    s.field("panelTop", &UICtrl_MainMenu::panelTop);
    s.field("panelAniType", &UICtrl_MainMenu::panelAniType);
    s.field("panelAniTime", &UICtrl_MainMenu::panelAniTime);
    s.field("PanelAndMenu", &UICtrl_MainMenu::PanelAndMenu);
    s.field("mUICtrl_StartMission", &UICtrl_MainMenu::mUICtrl_StartMission);
    s.field("mUICtrl_Battle", &UICtrl_MainMenu::mUICtrl_Battle);
    s.field("mUICtrl_FeetSelector", &UICtrl_MainMenu::mUICtrl_FeetSelector);
    s.field("mUICtrl_PayStore", &UICtrl_MainMenu::mUICtrl_PayStore);
    s.field("mUICtrl_Gift", &UICtrl_MainMenu::mUICtrl_Gift);
    s.field("mUICtrl_IAP", &UICtrl_MainMenu::mUICtrl_IAP);
    s.field("mUICtrl_LiBao", &UICtrl_MainMenu::mUICtrl_LiBao);
    s.field("mUICtrl_FeetUp", &UICtrl_MainMenu::mUICtrl_FeetUp);
    s.field("mUICtrl_SkillHandBook", &UICtrl_MainMenu::mUICtrl_SkillHandBook);
    s.field("mSelectorLine", &UICtrl_MainMenu::mSelectorLine);
    s.field("OnShotKillCountTxt", &UICtrl_MainMenu::OnShotKillCountTxt);
    s.field("KillCountTxt", &UICtrl_MainMenu::KillCountTxt);
    s.field("TipesCtrl", &UICtrl_MainMenu::TipesCtrl);
    s.field("videoAudioSource", &UICtrl_MainMenu::videoAudioSource);
    s.field("vip", &UICtrl_MainMenu::vip);
    s.field("coll", &UICtrl_MainMenu::coll);
    s.field("mBtn_moreGames", &UICtrl_MainMenu::mBtn_moreGames);
    s.field("mBtn_settings", &UICtrl_MainMenu::mBtn_settings);
    s.field("muteBtn", &UICtrl_MainMenu::muteBtn);
    s.field("muteSprites", &UICtrl_MainMenu::muteSprites);
    s.method("OnClickMenu", &UICtrl_MainMenu::OnClickMenu);
    s.method("OnClickSettingBtn", &UICtrl_MainMenu::OnClickSettingBtn);
    s.method("OnClickSkillHandBook", &UICtrl_MainMenu::OnClickSkillHandBook);
    s.method("OnClickVip", &UICtrl_MainMenu::OnClickVip);
    s.method("OnClickMore", &UICtrl_MainMenu::OnClickMore);
    s.method("OnMute", &UICtrl_MainMenu::OnMute);
}
REGISTER_COMPONENT(UICtrl_MainMenu);

void UICtrl_MainMenu::update() {
    UIIniter::update();
    tellFilledItems();
}

void UICtrl_MainMenu::Init() {
    UIIniter::Init();
    HideAllPanel();
    iapService = IapService::create(GameConfig::curr->GetIAPInfoByPlatform(), GameConfig::curr->LiBao);

    // Without this, a second Init would add a second listener and one tap would jump twice. The
    // second jump would also make the page its own predecessor, and Back2LastUI would lead
    // nowhere.
    mEvtOnClickMenu.clear();
    mEvtOnClickMenu.add([this](MainMenuType type) {
        HideAllPanel();
        Jump2UI(type);
        // Sent after the jump, so listeners find CurrMainMenuType already on the new page.
        broadcastGlobal({.name = Evts::UI_Click2MainMenu, .dataObj = type});
    });
    mUICtrl_Battle->onNewPaneOpenEvt = [this](Handle<UIIniter> left, Handle<UIIniter> opened) {
        // A pane that opens in place of itself leaves the pages as they are.
        if (left != opened) HideAllPanel();
    };

    OnShotKillCountTxt->setText(toText(PlayerData::curr->MaxKillsOnShot));
    KillCountTxt->setText(toText(PlayerData::curr->allKill));
    if (BG) {
        // The target is relative to where the template put the background, so moving it there
        // needs no change here.
        Tween::moveTo(BG->node(), BG->node().localPosition() + backgroundDrift,
                      {.seconds = backgroundDriftSeconds,
                       .ease = Ease::Linear,
                       .loop = TweenLoop::PingPong,
                       .space = Space::Local});
    }
    ReflushCDShow();
    SetMute(GameProperty::isMusicMute, videoAudioSource, [this](bool isMute) { OnMuteChange(isMute); });
    broadcastGlobal({.name = Evts::UI_MainMenu});
    queueFirstPage();
    // The service is handed over before the refresh, and both shop panels share this one instance.
    mUICtrl_IAP->SetService(iapService);
    mUICtrl_IAP->ReflushData();
    mUICtrl_LiBao->SetService(iapService);

    AniPanls();
    mBtn_settings->node().setActive(Utils::isEditor() || PlatformFuncs::HasCloudSaveP());
    SetVIPColor();
    SetCollColor();
}

void UICtrl_MainMenu::queueFirstPage() {
    // Asked once and captured by value, so the store's hook and the choice of page agree even if
    // the answer changes before the queued jump runs.
    const bool giftWaits = UICtrl_QianDao::hasGiftToday();
    if (giftWaits) mUICtrl_PayStore->OnInitEvt = [](UICtrl_PayStore& store, int) { store.ShowDayGift(); };
    // Queued and not called, so that the rest of Init, with the shop service, is done before a
    // page opens.
    Acts.push_back(
        [this, giftWaits] { Jump2UI(giftWaits ? MainMenuType::Menu_Store : MainMenuType::Menu_Mission); });
}

void UICtrl_MainMenu::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        case Evts::MsgStr_ItemGeted:
        case Evts::MsgStr_ItemGetedArray:
            // The message alone is enough to recolour the icon; the player's count is not read
            // again. Nothing here turns the colour back, which only SetVIPColor and SetCollColor
            // can do.
            if (Rewards::announces(msg, ItemID::NoAd)) vip->color = ColorConst::COLOR_VIP;
            if (Rewards::announces(msg, ItemID::AllShip)) coll->color = ColorConst::COLOR_VIP;
            break;
        // intP1 selects a part of the page. ToAddResCtrl fills it in, while UICtrl_GuideTo names
        // only the page.
        case Evts::MsgStr_Jump2MainMenu: Jump2UI(msg.dataObj.as<MainMenuType>(), msg.intP1); break;
        case Evts::MsgStr_Jump2Back: Back2LastUI(); break;
        // The flag is inverted: true means that another panel wants the screen to itself, so this
        // canvas goes off. The node stays active and the current page is kept.
        case Evts::MsgStr_UI_OnlyMe: node().get<Canvas>()->setEnabled(!msg.dataObj.as<bool>()); break;
        default: break;
    }
}

void UICtrl_MainMenu::SetMissionData(const std::vector<StagePtr>& stages, StageClick start) {
    mUICtrl_StartMission->SetData(stages,
                                  [this, start](Handle<Node>, const std::string& id, const StagePtr& stage) {
                                      chooseFleetFor(id, stage, start);
                                  });
}

void UICtrl_MainMenu::SetSurviveStageData(StagePtr stage, StageClick start) {
    mUICtrl_StartMission->SetSurData([this, stage, start] { chooseFleetFor(stage->id, stage, start); });
}

// The selector's fields are filled before the jump, so it never appears with the stage of an
// earlier tap. `stageId` may refer into the stage itself, so it is copied before the pointer is
// moved.
void UICtrl_MainMenu::chooseFleetFor(const std::string& stageId, StagePtr stage, StageClick start) {
    HideAllPanel();
    mUICtrl_FeetSelector->targetStageId = stageId;
    mUICtrl_FeetSelector->targetStageVo = std::move(stage);
    mUICtrl_FeetSelector->startEvt = std::move(start);
    Jump2UI(MainMenuType::Panel_FleetSelector);
}

void UICtrl_MainMenu::Jump2UI(MainMenuType type, int subPanelIdx) {
    const auto entry = std::ranges::find(PanelAndMenu, type, &MainMenuPanelVo::type);
    // Leaves before the history is touched, so a type without an entry in PanelAndMenu changes
    // neither the current page nor the last one.
    if (entry == PanelAndMenu.end()) return logError("找不到对应的UI:{0}", type);
    // Must come before CurrMainMenuType is overwritten. Going from Menu_Mission to Menu_Store
    // leaves Menu_Mission here; going back then swaps the two. A jump to the page already shown
    // makes both the same.
    LastMainMenuType = CurrMainMenuType;
    // Hiding comes first, as the page to be shown is in the same list and would be hidden again.
    HideAllPanel();
    logInfo("-1.Jump2UI:MainMenuPanelVo={0}", type);
    entry->panel->Show(true);
    CurrMainMenuType = *entry;
    mSelectorLine->SelectTo(entry->menu);
    preparePage(type, subPanelIdx);
}

// Runs once the page is already shown. Pages that are not named here, Menu_Mission among them,
// leave the hints as they are.
void UICtrl_MainMenu::preparePage(MainMenuType type, int subPanelIdx) {
    switch (type) {
        case MainMenuType::Menu_Store: prepareStore(subPanelIdx); break;
        case MainMenuType::Panel_SkillHandBook:
            mUICtrl_SkillHandBook->OnFirstIn();
            // The list is built anew from the config on each visit.
            mUICtrl_SkillHandBook->SetData(UICtrl_SkillHandBook::Csv2List(GameConfig::curr->uiSkillInfo));
            break;
        case MainMenuType::Menu_BlackTech:
        case MainMenuType::Menu_FleetUp:
        case MainMenuType::Menu_Battle:
        case MainMenuType::Menu_Gz: TipesCtrl->HideAll(); break;
        default: break;
    }
}

void UICtrl_MainMenu::prepareStore(int subPanelIdx) {
    TipesCtrl->HideAll();
    mUICtrl_PayStore->ResetPos();
    mUICtrl_Gift->Reflush();
    // On a platform without purchases the request is dropped and the store opens as usual; other
    // indexes have no effect here. The hook is the one that queueFirstPage may have set, so the
    // later of the two wins.
    if (subPanelIdx == UICtrl_PayStore::buyPanel && PlatformFuncs::HasIAPFromP()) {
        mUICtrl_PayStore->OnInitEvt = [](UICtrl_PayStore& store, int) { store.ShowBuyPanel(); };
    }
}

void UICtrl_MainMenu::Back2LastUI() {
    // Does nothing until a second page has been opened. The part of the page is not remembered, so
    // the store comes back with index 0.
    if (LastMainMenuType) Jump2UI(LastMainMenuType->type);
}

void UICtrl_MainMenu::HideAllPanel() {
    // Reaches pages that are hidden already, so each page's Show(false) must bear being called
    // repeatedly.
    for (const MainMenuPanelVo& entry : PanelAndMenu) entry.panel->Show(false);
}

void UICtrl_MainMenu::OnClickMenu(const std::string& page) {
    // value() throws on a name that is no MainMenuType, so the names in the templates must match
    // the enum exactly.
    mEvtOnClickMenu(parseEnum<MainMenuType>(page).value());
}

void UICtrl_MainMenu::OnClickMore() {
    PlatformFuncs::StartMoreGamesFromP();
}

void UICtrl_MainMenu::OnMute() {
    GameProperty::isMusicMute = !GameProperty::isMusicMute;
    SetMute(GameProperty::isMusicMute, {}, [this](bool isMute) { OnMuteChange(isMute); });
    // Saved last, after the flipped setting has been applied.
    GameProperty::Save();
}

void UICtrl_MainMenu::OnMuteChange(bool isMute) {
    // The muted picture comes first, so true maps to 0 and not to 1.
    muteBtn->sprite = muteSprites[isMute ? 0 : 1];
}

void UICtrl_MainMenu::ReflushCDShow() {
    UICtrl_PayStore::LimitCDs();
    for (const Handle<UICtrl_CD>& countdown : node().getAllInChildren<UICtrl_CD>(Inactive::Include)) {
        // IsCD reads this flag, so it is set from the player's record: 30 seconds left switch the
        // widget on, 0 switch it off. The search must include inactive widgets, or one that was
        // off could not be switched on here.
        countdown->node().setActive(PlayerData::curr->GetCDTime(countdown->CdStr) > 0);
    }
}

void UICtrl_MainMenu::AniPanls() {
    // The bar starts 100 units along y from its place and returns to it: resting at 40, it starts
    // from 140.
    Tween::moveFrom(panelTop, panelTop->localPosition() + topBarSlide,
                    {.seconds = panelAniTime, .ease = panelAniType, .space = Space::Local});
}

void UICtrl_MainMenu::SetVIPColor() {
    vip->color = ownershipColor(ItemID::NoAd);
}
void UICtrl_MainMenu::SetCollColor() {
    coll->color = ownershipColor(ItemID::AllShip);
}

}  // namespace starwake

/*
 * Runs the battle screen from three sides: OnEvt turns bus messages into the clock, reserve, kill
 * and loot displays, SetShipBtns recounts the ships from the fixed step, and the dialogs and
 * buttons call back with the player's decisions. LeaveWar opens the result panel and keeps the
 * planned exit in pendingExit_, which a later result or a revive cancels. Both kinds of revive
 * meet in RebornAllAct, and both exits in exitBattle, which stores the results before it sends the
 * state machine on. SetData must come before an exit, because exitBattle reads currStage.
 */
#include "ui_battle/battle/UICtrl_BattleWarUI.h"

#include "combat/registry/UnitRegiterMgr.h"
#include "data/config/MainCfg.h"
#include "data/widgets/WalletWidgets.h"
#include "driver/T_FsmMgr.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameProperty.h"
#include "framework/fsm/Cooldowns.h"
#include "framework/fsm/WarTimer.h"
#include "framework/ui/Sliders.h"
#include "stage/AnalysisMgr.h"
#include "stage/WarShips.h"
#include "stage/drops/DropInfo.h"
#include "stage/timers/FsmStatusTimer_Loop.h"
#include "ui_battle/PanelSupport.h"
#include "ui_battle/battle/BattleDialogs.h"
#include "ui_battle/battle/BattleRows.h"
#include "ui_battle/controls/SkillButtons.h"
#include "ui_battle/hud/UICtrl_SkillIconList.h"

namespace starwake {
namespace {

// Seconds
constexpr float startPanelSeconds = 5;
// The limit itself is not urgent yet: at 30.0 seconds the clock still looks normal, at 29.9 it is
// red.
constexpr float urgentSeconds = 30;
constexpr float countPeriod = 0.5f;
constexpr float popSeconds = 0.03f;

// A delay of 3 seconds becomes an offer of 12.
constexpr float reviveOfferFactor = 4;  // on the lose panel's time
constexpr float popZoom = 1.1f;
constexpr float fullDefence = 200;
constexpr float dangerShare = 0.2f;  // of the full reserve
constexpr float warningShare = 0.5f;

/// The places in `shipBtns`.
namespace row {
// These must match the order of `shipBtns` in the template. The first three rows need a
// UICtrl_NextMShip on the same node as well, because countEnemies reads the player's choice from
// there.
constexpr int chargers = 0, snipers = 1, escorts = 2, flagship = 3, middleShips = 4, smallShips = 5;
}

// The second tween waits until the first is over and aims at a scale of exactly 1, so a pop that
// begins while the text is still enlarged does not leave it at the wrong size. With popSeconds the
// whole pop takes 0.06 seconds.
void AniTxt(const Text& text, float seconds) {
    Tween::scaleFrom(text.node(), Vec3(popZoom), {.seconds = seconds, .ease = Ease::InOutSine});
    Tween::scaleTo(text.node(), Vec3(1), {.seconds = seconds, .delay = seconds});
}

/// The registry's lists lag behind the deaths by a frame.
template <class Test>
int countLiving(Force side, Test&& test) {
    // The death check comes first, so `test` is asked about living ships only.
    return static_cast<int>(std::ranges::count_if(
        UnitRegiterMgr::instance->GetLiveShips(side),
        [&](const Handle<GunShipCtrl>& ship) { return !ship->IsDead() && test(ship); }));
}

int countMotherShips(BattleMShipType role) {
    return countLiving(Force::ForcePlayer, [role](const Handle<GunShipCtrl>& ship) {
        // The cast gives null for a ship of another class, so it has to be tested before the role
        // is read.
        const auto motherShip = ship.as<GunShipCtrl_BattleMShip>();
        return motherShip && ship->shipType == ShipType::M && motherShip->battleMShipType == role;
    });
}

int countEnemiesOfType(ShipType type) {
    return countLiving(Force::ForceComputer,
                       [type](const Handle<GunShipCtrl>& ship) { return ship->shipType == type; });
}

}  // namespace

void UICtrl_BattleWarUI::describe(Schema<UICtrl_BattleWarUI>& s) {
    using Self = UICtrl_BattleWarUI;
    // The strings are the names by which templates find the members. They have to stay the same
    // when a member is renamed.
    s.base<UIIniter>();
    s.field("txt_dGeted", &Self::txt_dGeted);
    s.field("txt_gGeted", &Self::txt_gGeted);
    s.field("txt_gameTimer", &Self::txt_gameTimer);
    s.field("txt_killCount", &Self::txt_killCount);
    s.field("txt_liveShipCount", &Self::txt_liveShipCount);
    s.field("slider_cq_atk", &Self::slider_cq_atk);
    s.field("slider_cq_def", &Self::slider_cq_def);
    s.field("slider_player_liveShipCount", &Self::slider_player_liveShipCount);
    s.field("slider_player_SkillGetCD", &Self::slider_player_SkillGetCD);
    s.field("imgSliders_SkillGetCD", &Self::imgSliders_SkillGetCD);
    s.field("Debug_WinBtn", &Self::Debug_WinBtn);
    s.field("Debug_LoseBtn", &Self::Debug_LoseBtn);
    s.field("winPanel", &Self::winPanel);
    s.field("losePanel", &Self::losePanel);
    s.field("guidePanel", &Self::guidePanel);
    s.field("ShipItemsrc", &Self::ShipItemsrc);
    s.field("mUICtrl_PauseDig_Battle", &Self::mUICtrl_PauseDig_Battle);
    s.field("mUICtrl_EndDayDig", &Self::mUICtrl_EndDayDig);
    s.field("mUICtrl_MShipCountDig", &Self::mUICtrl_MShipCountDig);
    s.field("mUICtrl_StartPanel_Battle", &Self::mUICtrl_StartPanel_Battle);
    s.field("mUICtrl_SkillIconList", &Self::mUICtrl_SkillIconList);
    s.field("mRebornBtns", &Self::mRebornBtns);
    s.field("Btn_MShipCountDig", &Self::Btn_MShipCountDig);
    s.field("mUICtrl_ResBuyBtn", &Self::mUICtrl_ResBuyBtn);
    s.field("nextMShipBtns", &Self::nextMShipBtns);
    s.field("ColorHealth", &Self::ColorHealth);
    s.field("ColorWarning", &Self::ColorWarning);
    s.field("ColorDanger", &Self::ColorDanger);
    s.field("shipBtns", &Self::shipBtns);
    s.field("maxRebornCount", &Self::maxRebornCount);
    s.method("OnClick_GuideClose", &Self::OnClick_GuideClose);
    s.method("Btn_OnClickExit", &Self::Btn_OnClickExit);
    s.method("Btn_OnClickMShipUp", &Self::Btn_OnClickMShipUp);
    s.method("ShowEndDayDig", &Self::ShowEndDayDig);
    s.method("Btn_OnClickWin", &Self::Btn_OnClickWin);
    s.method("Btn_OnClickLose", &Self::Btn_OnClickLose);
}
REGISTER_COMPONENT(UICtrl_BattleWarUI);

// Set-up. The dialogs and rows are this panel's children, so their callbacks cannot outlive it.

void UICtrl_BattleWarUI::Init() {
    UIIniter::Init();
    // onPause also takes this callback as the sign that Init has run, so it must stay set
    // afterwards.
    mUICtrl_PauseDig_Battle->mEvtOnGoOn = [this] { mUICtrl_PauseDig_Battle->Show(false); };
    mUICtrl_PauseDig_Battle->mEvtOnExit = [this] {
        mUICtrl_PauseDig_Battle->Show(false);
        // The delay has no effect here: LeaveWar carries out a forfeit at once.
        LeaveWar(leaveSeconds, StageResult::ExitByPlayer);
    };
    mUICtrl_MShipCountDig->mEvtOnCannel = [this] { mUICtrl_MShipCountDig->Show(false); };
    mUICtrl_MShipCountDig->mEvtOnOK = [this] {
        requestAdvert(*this, "AD:获得飞船补充", [this] { grantSupply(); });
    };
    mUICtrl_MShipCountDig->mEvtOnTimeD = [this] {
        // The supply depends on the payment. If that fails, the dialog stays open and nothing is
        // granted.
        if (payTimeGemPrice()) grantSupply();
    };
    showIfPresent(Debug_WinBtn, Utils::isEditor());
    showIfPresent(Debug_LoseBtn, Utils::isEditor());
}

void UICtrl_BattleWarUI::Show(bool isShow) {
    UIIniter::Show(isShow);
    SetMute(GameProperty::isMusicMute);
}

void UICtrl_BattleWarUI::SetData(std::shared_ptr<GameStageDAO> stage) {
    currStage = std::move(stage);
    for (const Handle<UICtrl_NextMShip>& button : nextMShipBtns) {
        // The lambda holds its own copy of the handle, since it runs long after the loop is over.
        button->onClickEvt = [this, button](BattleMShipType role) {
            FsmStatusTimer_Loop::nextBattleMShipType = role;
            selectOnly(button);
        };
    }
    // The highlight and the role are set as a pair, so they agree before the first click. The role
    // is static and would otherwise keep the choice of an earlier battle. The list must not be
    // empty, or at(0) throws.
    selectOnly(nextMShipBtns.at(0));
    FsmStatusTimer_Loop::nextBattleMShipType = BattleMShipType::Huwei;
}

// The highlight is more than decoration: countEnemies reads it back as the chosen role, so exactly
// one button should carry it.
void UICtrl_BattleWarUI::selectOnly(Handle<UICtrl_NextMShip> chosen) {
    for (const Handle<UICtrl_NextMShip>& button : nextMShipBtns) button->Selected(button == chosen);
}

void UICtrl_BattleWarUI::SetService(std::shared_ptr<InStageSkillDomain> playerSkills) {
    mUICtrl_SkillIconList->SetService(std::move(playerSkills));
}

void UICtrl_BattleWarUI::SetShips(const std::vector<Handle<GunShipCtrl>>& bShipSXObjs) {
    for (const Handle<GunShipCtrl>& ship : bShipSXObjs) {
        const auto added =
            ShipItemsrc->node().clone(ShipItemsrc->node().parent())->get<UICtrl_BattleShipInfo>();
        added->SetData(ship);
        added->node().setActive(true);
        added->Init();
        // Taken before the push_back, so it equals the row's place in ShipInfo: the first row gets
        // 0. A click sends this number to say which ship is meant.
        added->idx = static_cast<int>(ShipInfo.size());
        // A ship that waits for its turn is switched off, and so counts as dead.
        added->onClickEvt = [](int index, Handle<GunShipCtrl> clicked) {
            if (clicked->IsDead()) broadcast({.name = Evts::MsgStr_LetShipAwaken, .intP1 = index});
        };
        ShipInfo.push_back(added);
    }
}

void UICtrl_BattleWarUI::SetBattleTimeLen(int battleTimeLen) {
    mUICtrl_StartPanel_Battle->Show(true);
    // Integer division drops the started minute: 150 seconds are shown as 2.
    mUICtrl_StartPanel_Battle->SetData(battleTimeLen / 60);
    callAfter(startPanelSeconds, [this] { HideStartPanel(); });
}

void UICtrl_BattleWarUI::HideStartPanel() {
    mUICtrl_StartPanel_Battle->Show(false);
    guidePanel->setActive(true);
}

// Buttons

void UICtrl_BattleWarUI::Btn_OnClickExit() {
    mUICtrl_PauseDig_Battle->Show(true);
}

void UICtrl_BattleWarUI::onPause(bool paused) {
    // Another dialog may already hold the battle, and once it is won or lost there is nothing to hold.
    if (!paused || Time::scale() == 0 || !mUICtrl_PauseDig_Battle->mEvtOnGoOn) return;
    if (winPanel->active() || losePanel->active()) return;
    Btn_OnClickExit();
}

void UICtrl_BattleWarUI::Btn_OnClickMShipUp() {
    mUICtrl_MShipCountDig->Show(true);
}

void UICtrl_BattleWarUI::ShowEndDayDig() {
    mUICtrl_EndDayDig->Show(true);
}

void UICtrl_BattleWarUI::Btn_OnClickWin() {
    currStage->Success();
}

void UICtrl_BattleWarUI::Btn_OnClickLose() {
    currStage->Fail();
}

// Both the advert and the payment end here, so whatever belongs to the supply has to be done in
// this one place.
void UICtrl_BattleWarUI::grantSupply() {
    broadcast({Evts::MsgStr_MShipCountUpOn});
    Btn_MShipCountDig->node().setActive(false);
}

// What the war reports

void UICtrl_BattleWarUI::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        case Evts::MsgStr_Dead:
            // The tag keeps the player's own losses out of the kill count.
            if (msg.data && msg.data->tag() == computerShipTag) countKill();
            break;
        case Evts::MsgStr_DropObj_Catch: countCatch(msg.dataObj.as<DropInfo>()); break;
        // The payload is inverted: true hides this panel's canvas, false brings it back.
        case Evts::MsgStr_UI_OnlyMe: showCanvas(*this, !msg.dataObj.as<bool>()); break;
        case Evts::MSgStr_Battle_StageCD: showClock(msg.floatP1); break;
        case Evts::MSgStr_Battle_CQPower: slider_cq_atk->targetValue = msg.floatP1; break;
        case Evts::MSgStr_Battle_CQHpUp:
            slider_cq_def->targetValue = msg.floatP1;
            slider_cq_def->SetMax(fullDefence);
            break;
        case Evts::MSgStr_Battle_RemaindShip: showReserve(msg.intP1, msg.intP2); break;
        case Evts::MsgStr_Battle_ResetShipCD: restartReinforcementBar(); break;
        default: break;
    }
}

void UICtrl_BattleWarUI::countKill() {
    txt_killCount->setText(formatText("{0:0000000}", ++killCount));
}

void UICtrl_BattleWarUI::countCatch(const DropInfo& drop) {
    if (drop.type != DropType::Item) return;
    // Every item is totalled, although only diamonds and gold have a text. Catching 3 diamonds and
    // then 5 shows \"+0003\" and then \"+0008\".
    const int total = items[drop.itemId] += drop.count;
    if (txt_dGeted && drop.itemId == ItemID::Diamond) {
        txt_dGeted->setText(formatText("+{0:0000}", total));
        AniTxt(*txt_dGeted, popSeconds);
    }
    if (txt_gGeted && drop.itemId == ItemID::Gold) txt_gGeted->setText(formatText("+{0:00000}", total));
}

void UICtrl_BattleWarUI::showClock(float secondsLeft) {
    // The fraction is cut off, so 95.7 seconds become 95 and show as 01:35.
    const int seconds =
        std::max(0, truncateToInt(secondsLeft));  // the countdown runs on under the lose panel
    txt_gameTimer->setText(formatText("{0:00}:{1:00}", seconds / 60, seconds % 60));
    if (secondsLeft >= urgentSeconds) return;
    AniTxt(*txt_gameTimer, popSeconds);
    txt_gameTimer->color = colors::red;
}

void UICtrl_BattleWarUI::showReserve(int left, int most) {
    // The third value appears only while IsMShipRemindUp is set. The speed is a share per second,
    // so 0.02 is shown as 2%.
    txt_liveShipCount->setText(
        formatText(FsmStatusTimer_Loop::IsMShipRemindUp ? "{0}/{1} (+{2}%/s)" : "{0}/{1}", std::max(0, left),
                   most, MainCfg::instance->battleCfg.warPlayer.MShipCountUpSpeed * 100));
    // The order of the arguments turns round here: the full reserve goes first, then what is left.
    SetLiveShipSlider(most, left);
}

void UICtrl_BattleWarUI::SetLiveShipSlider(int max, int r) {
    slider_player_liveShipCount->SetMax(static_cast<float>(max));
    slider_player_liveShipCount->targetValue = static_cast<float>(r);
    // An empty reserve sends its own message and stops here, so the warning about a low one does
    // not follow it. The bar keeps its last colour.
    if (r < 1) return broadcast({Evts::MsgStr_MShipCountNo});

    // The limits themselves belong to the better colour. Of 50 ships, 9 give 0.18 and danger, 20
    // give 0.4 and a warning, and 25 give 0.5, which counts as healthy.
    const float share = static_cast<float>(r) / static_cast<float>(max);
    slider_player_liveShipCount->CurrSlider().fill->color = share < dangerShare    ? ColorDanger
                                                            : share < warningShare ? ColorWarning
                                                                                   : ColorHealth;
    // Sent with each report below the limit, not just when it is crossed, so listeners must cope
    // with repeats.
    if (share < dangerShare) broadcast({Evts::MsgStr_MShipCountLow});
}

void UICtrl_BattleWarUI::restartReinforcementBar() {
    const float period = MainCfg::instance->battleCfg.reviveIntervalP;
    // The period is copied into the callback, so the slider and the images share one maximum for
    // the whole run. After 3 of 12 seconds the images are a quarter full.
    CDCounter::Play(node(), period, [this, period](float elapsed) {
        slider_player_SkillGetCD->SetMax(period);
        slider_player_SkillGetCD->SetValue(elapsed);
        for (const Handle<Image>& image : imgSliders_SkillGetCD) image->setFillAmount(elapsed / period);
    });
    // The last count may have a frame to go, and would then end instead of starting over.
    node().get<CDCounter>()->result = 0;
}

// The counter rows

void UICtrl_BattleWarUI::SetShipBtns() {
    // Despite its name, lastSetShipBtns holds the time of the next count: after one at 10.0 the
    // next is due at 10.5. Each count walks the registry's lists several times, which is too much
    // for every fixed step.
    if (!WarTimer::instance || WarTimer::now() < lastSetShipBtns) return;
    lastSetShipBtns = WarTimer::now() + countPeriod;
    countOwnShips();
    countEnemies();
}

void UICtrl_BattleWarUI::countOwnShips() {
    // The mark for a good target concerns enemy rows, so the player's rows pass false.
    shipBtns.at(row::chargers)->SetData(countMotherShips(BattleMShipType::Chongji), false);
    shipBtns.at(row::snipers)->SetData(countMotherShips(BattleMShipType::Juji), false);
    shipBtns.at(row::escorts)->SetData(countMotherShips(BattleMShipType::Huwei), false);
}

void UICtrl_BattleWarUI::countEnemies() {
    const auto isChosen = [this](int ownRow) {
        return shipBtns.at(ownRow)->node().get<UICtrl_NextMShip>()->selected->active();
    };
    const bool charging = isChosen(row::chargers);
    // At most one of the two flags is true. Snipers mark the flagship and the middle ships,
    // chargers the small ones, and escorts mark nothing but still get fresh counts.
    const bool sniping = !charging && isChosen(row::snipers);
    // With no role highlighted the enemy rows keep their last numbers.
    if (!charging && !sniping && !isChosen(row::escorts)) return;
    shipBtns.at(row::flagship)->SetData(countEnemiesOfType(ShipType::Boss), sniping);
    shipBtns.at(row::middleShips)->SetData(countEnemiesOfType(ShipType::M), sniping);
    shipBtns.at(row::smallShips)->SetData(countEnemiesOfType(ShipType::S), charging);
}

// Leaving and reviving

void UICtrl_BattleWarUI::LeaveWar(float d, StageResult r) {
    // A win can arrive while the lose panel is still counting down. Without this the old call
    // would go on to end the battle as a loss.
    cancelCall(pendingExit_);
    if (r == StageResult::ExitByPlayer) return ExitBattleByLose();

    const bool won = r == StageResult::Win;
    // Both panels are set each time, so a win also takes the lose panel away. RebornAllAct relies
    // on that to turn down a late revive.
    winPanel->setActive(won);
    losePanel->setActive(!won);
    if (won) {
        pendingExit_ = callAfter(d, [this] { ExitBattleByWin(); });
        return;
    }
    // With the default maximum of 1, the first loss offers a revive, and a loss after that revive
    // leaves after the plain delay.
    const bool mayRevive = rebornCount < maxRebornCount;
    if (mayRevive) d *= reviveOfferFactor;
    offerRevives(d, mayRevive);
    pendingExit_ = callAfter(d, [this] { ExitBattleByLose(); });
}

void UICtrl_BattleWarUI::offerRevives(float seconds, bool anyLeft) {
    for (const Handle<UICtrl_CDBtn>& button : mRebornBtns) {
        // This must come before StartCD, which does not start the bar of a hidden button.
        button->node().setActive(anyLeft);
        if (!anyLeft) continue;
        if (button == mRebornBtns.front()) {
            button->StartCD(seconds, [this] { RebornAll(); });
        } else {
            button->StartCD(seconds, [this] { RebornAllByTimeD(); });
            mUICtrl_ResBuyBtn->SetData(ItemID::TimeD, timeGemPrice());
        }
    }
}

// Should the advert give nothing, the lose panel stays: the player can still pay, or forfeit.
void UICtrl_BattleWarUI::RebornAll() {
    ++rebornCount;
    // The exit must not strike while the advert is running, so it is called off first.
    cancelCall(pendingExit_);
    requestAdvert(*this, "AD:会战重生", [this] { RebornAllAct(); });
}

void UICtrl_BattleWarUI::RebornAllByTimeD() {
    // If the payment fails, the revive is not used up and the planned exit keeps running.
    if (!payTimeGemPrice()) return;
    ++rebornCount;
    RebornAllAct();
}

void UICtrl_BattleWarUI::RebornAllAct() {
    // While the advert ran, the boss may have fallen or time gems may have paid for the revive.
    if (!losePanel->active()) return;
    // The advert's way has already done this, but the paid way arrives with the exit still
    // pending.
    cancelCall(pendingExit_);
    // This also closes the door behind the first revive: a second callback finds the panel hidden
    // and returns.
    losePanel->setActive(false);
    for (const Handle<UICtrl_CDBtn>& button : mRebornBtns) button->StopCD();
    broadcast({Evts::MsgStr_Player_Reborn});
}

void UICtrl_BattleWarUI::exitBattle(StageResult result) {
    const AnalysisMgr& statistics = *AnalysisMgr::curr;
    // The reward is taken from the stage's own count. `items` only feeds the texts on this panel.
    const int diamonds = currStage->CountTotalItem(ItemID::Diamond);
    // The results go into the parameters of the current state, which then travel with the event.
    // They must be complete before SendEvt.
    const EvtParamPtr results = T_FsmMgr::instance->GetCurrStatusParam();
    results->Put("killCount", statistics.killCount);
    results->Put("killCountM", statistics.GetKillByShipType(ShipType::M));
    results->Put("killCountS", statistics.GetKillByShipType(ShipType::S));
    // Damage to both flagship types is reported as one sum.
    results->Put("DamageFS", statistics.GetDamage2E(ShipType::FS) + statistics.GetDamage2E(ShipType::Boss));
    results->Put("maxKillsOnShot", statistics.GetTopKillOnShot());
    results->Put("spoilsItems_Gold", 0);
    // A loss keeps half, rounded down: 7 diamonds become 3.
    results->Put("spoilsItems_Diamond", result == StageResult::Win ? diamonds : diamonds / 2);
    // A forfeit is recorded as Lose, because LeaveWar sends it through ExitBattleByLose.
    results->Put("StageResult", result);
    T_FsmMgr::instance->SendEvt({FsmEvt::StageFinish, results});
    broadcastGlobal({.name = Evts::MsgStr_StageExit, .dataStr = currStage->id});
}

}  // namespace starwake

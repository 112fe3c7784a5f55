/*
 * Fills three result screens and pays the player once when leaving them. SetData stores the
 * figures; the mission and battle screens then reveal them one by one in a routine, while the
 * survival screen shows everything at once. The plain exit buttons go through payAndLeave, which
 * adds the currency, saves and sends the stage exit. The mission's advert goes through GetItem
 * instead, which pays the multiple and leaves the stage exit to the item popup's close. Both paths
 * ask claimPayment first, so whichever runs first is the only one that pays.
 */
#include "ui_battle/results/ResultScreens.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "driver/T_FsmMgr.h"
#include "engine/tween/Tween.h"
#include "framework/host/PlatformFuncs.h"
#include "framework/ui/AniNumber.h"
#include "framework/ui/TextWidgets.h"
#include "ui_battle/PanelSupport.h"
#include "ui_battle/results/SurviveUtils.h"
#include "ui_battle/results/UICtrl_Stars.h"

namespace starwake {
namespace {

// Over driftSeconds this makes 1600 / 320 = 5 units a second.
constexpr Vec3 backgroundDrift{-1600, 0, 0};
constexpr float driftSeconds = 320;

// The waits of the counting, in seconds
constexpr float beforeFirstFigure = 0.1f;
constexpr float afterFigure = 0.5f;
constexpr float afterStars = 1.5f;
constexpr float afterGold = 1;
constexpr float betweenBattleFigures = 0.2f;

constexpr int highSurvivalRank = 6;

// How the host is told where a currency came from
const std::string fromStage = "从关卡";
const std::string fromBattle = "从掠夺战";

// The cast to double is exact up to 2^53, far above these figures.
void countTo(AniNumber& number, std::int64_t value) {
    number.SetTargetValue(static_cast<double>(value));
}

}  // namespace

void ResultScreen::describe(Schema<ResultScreen>& s) {
    s.base<UIIniter>();
    s.field("BG", &ResultScreen::BG);
}

void ResultScreen::start() {
    UIIniter::start();
    if (!BG) return;
    // The target is taken once, relative to where the background stands at this moment, so
    // anything that places it must run before.
    Tween::moveTo(
        BG->node(), BG->node().localPosition() + backgroundDrift,
        {.seconds = driftSeconds, .ease = Ease::Linear, .loop = TweenLoop::PingPong, .space = Space::Local});
}

// A second press finds the payment claimed and does nothing, not even leave. The amount is added
// and saved before the stage exit is sent. Any currency but gold is reported as MsgStr_GetD, so
// pass only gold or diamonds.
void ResultScreen::payAndLeave(ItemID currency, int amount, std::string source) {
    if (!claimPayment()) return;
    PlayerData::curr->AddItem(currency, amount);
    PlayerData::SettleSpoils();
    PlayerData::curr->Save();
    broadcastGlobal({.name = currency == ItemID::Gold ? Evts::MsgStr_GetG : Evts::MsgStr_GetD,
                     .dataStr = std::move(source),
                     .intP1 = amount});
    leave();
}

// Static, so that GetItem can hand it over as a plain callback that holds no pointer to the
// screen.
void ResultScreen::leave() {
    T_FsmMgr::instance->SendEvt({FsmEvt::StageExit, T_FsmMgr::instance->GetCurrStatusParam()});
}

void UICtrl_StageFinish::describe(Schema<UICtrl_StageFinish>& s) {
    s.base<ResultScreen>();
    s.field("title", &UICtrl_StageFinish::title);
    s.field("KillCountTxt", &UICtrl_StageFinish::KillCountTxt);
    s.field("hpTxt", &UICtrl_StageFinish::hpTxt);
    s.field("aliveShipsTxt", &UICtrl_StageFinish::aliveShipsTxt);
    s.field("gold1xTxt", &UICtrl_StageFinish::gold1xTxt);
    s.field("gold3xTxt", &UICtrl_StageFinish::gold3xTxt);
    s.field("BthOk", &UICtrl_StageFinish::BthOk);
    s.field("Bth3X", &UICtrl_StageFinish::Bth3X);
    s.field("Bth3XText", &UICtrl_StageFinish::Bth3XText);
    s.field("mStars", &UICtrl_StageFinish::mStars);
    s.method("ExitBtn", &UICtrl_StageFinish::ExitBtn);
    s.method("ExitByDoubleBtn", &UICtrl_StageFinish::ExitByDoubleBtn);
}
REGISTER_COMPONENT(UICtrl_StageFinish);

void UICtrl_StageFinish::SetData(const std::string& stageId, int wonGold, int diamond, int endHp, int hpMax,
                                 int gameLen, int shipsAlive, int aliveshipMax, std::int64_t kills, int stars,
                                 StageResult result) {
    ShowTitle(static_cast<int>(result));
    logInfo("SetData.Gold:{0}", wonGold);
    const MssionCfg& settings = MainCfg::instance->mssionCfg;
    gold = wonGold;
    // The advert never pays less than lose_gold. With winK 3 and lose_gold 100, 200 gold gives
    // 600, while 30 gold gives 100 rather than 90.
    gold3xCount = std::max(gold * settings.winK, settings.lose_gold);
    // Without gold there is nothing to divide by, and the label keeps its text. The division is
    // between whole numbers: 100 for 30 gold reads 3.
    if (gold3xCount > 0 && gold > 0) Bth3XText->SetText(toText(gold3xCount / gold));
    hp = endHp;
    aliveShips = shipsAlive;
    isWin = result;
    killCount = kills;

    // The fields above must be set by now, since countUp reads the kills, ships and gold from
    // them. The casts keep the fraction: 450 of 600 hull points gives 75, where a division of
    // whole numbers would give 0. A loss passes zeros, which skips the percentage and the stars.
    if (result == StageResult::Win) {
        run(countUp(truncateToInt(static_cast<float>(hp) / static_cast<float>(hpMax) * 100), aliveShips,
                    stars));
    } else if (result == StageResult::Lose) {
        run(countUp(0, 0, 0));
    }
}

// An index that matches no entry hides every title.
void UICtrl_StageFinish::ShowTitle(int idx) {
    for (int index = 0; index < std::ssize(title); ++index) showIfPresent(title[index], index == idx);
}

// Each figure that is skipped also skips its wait, so the length varies: with kills, ships, hull,
// stars and gold it takes 0.1 + 0.5 + 0.5 + 0.5 + 1.5 + 1 = 4.1 seconds until the exit button
// appears, and with gold alone 1.1.
Routine UICtrl_StageFinish::countUp(int hpPercent, int shownShips, int stars) {
    co_await waitSeconds(beforeFirstFigure);
    if (killCount > 0) {
        countTo(*KillCountTxt, killCount);
        co_await waitSeconds(afterFigure);
    }
    if (aliveShips > 0) {
        countTo(*aliveShipsTxt, shownShips);
        co_await waitSeconds(afterFigure);
    }
    if (hpPercent > 0) {
        hpTxt->setText(formatText("{0}%", hpPercent));
        co_await waitSeconds(afterFigure);
    }
    if (stars > 0) {
        mStars->SetData(stars, true);
        co_await waitSeconds(afterStars);
    }
    // Zero passes too: the multiple is then still at least lose_gold, so the advert is offered
    // even when the mission earned nothing.
    if (gold >= 0) {
        countTo(*gold1xTxt, gold);
        gold3xTxt->SetTargetValue(gold3xCount, true);
        co_await waitSeconds(afterGold);
        Bth3X->node().setActive(true);
    }
    BthOk->node().setActive(true);
}

void UICtrl_StageFinish::ExitBtn() {
    payAndLeave(ItemID::Gold, gold, fromStage);
}

// Nothing is claimed here. Until the reward arrives, ExitBtn can still pay the plain gold, and a
// reward that comes after that is refused in GetItem.
void UICtrl_StageFinish::ExitByDoubleBtn() {
    requestAdvert(*this, "AD:战斗结束的多倍获得", [this] { GetAndExit(); });
}

void UICtrl_StageFinish::GetAndExit() {
    GetItem({ItemVo(ItemID::Gold, gold3xCount)});
}

// Shares its claim with payAndLeave, so ExitBtn does nothing while the popup is open. The popup
// unboxes each entry as an ItemVo, keeps `leave` and calls it when the player confirms; without
// that call the screen would stay.
void UICtrl_StageFinish::GetItem(const std::vector<ItemVo>& lines) {
    if (!claimPayment()) return;
    for (const ItemVo& line : lines) PlayerData::curr->AddItem(line.id, line.count);
    PlayerData::SettleSpoils();
    PlayerData::curr->Save();
    broadcast({.name = Evts::MsgStr_ItemGetedArray,
               .action = leave,
               .dataObjs = std::vector<Boxed>(lines.begin(), lines.end())});
}

void UICtrl_SurviveStageFinish::describe(Schema<UICtrl_SurviveStageFinish>& s) {
    s.base<ResultScreen>();
    s.field("img_sPercent", &UICtrl_SurviveStageFinish::img_sPercent);
    s.field("img_mPercent", &UICtrl_SurviveStageFinish::img_mPercent);
    s.field("img_bPercent", &UICtrl_SurviveStageFinish::img_bPercent);
    s.field("img_otherPercent", &UICtrl_SurviveStageFinish::img_otherPercent);
    s.field("img_rank", &UICtrl_SurviveStageFinish::img_rank);
    s.field("txt_gold", &UICtrl_SurviveStageFinish::txt_gold);
    s.field("tipes", &UICtrl_SurviveStageFinish::tipes);
    s.method("OnClickPL", &UICtrl_SurviveStageFinish::OnClickPL);
    s.method("ExitBtn", &UICtrl_SurviveStageFinish::ExitBtn);
}
REGISTER_COMPONENT(UICtrl_SurviveStageFinish);

void UICtrl_SurviveStageFinish::SetData(const std::string& stageId, int g, int d, float sPercent,
                                        float mPercent, float bPercent, float otherPercent, int reachedRank,
                                        StageResult result) {
    gold = g;
    diamond = d;
    rank = reachedRank;
    txt_gold->setText(toText(gold));
    img_sPercent->setFillAmount(sPercent);
    img_mPercent->setFillAmount(mPercent);
    img_bPercent->setFillAmount(bPercent);
    img_otherPercent->setFillAmount(otherPercent);
    img_rank->sprite = SurviveUtils::LoadRankIcon(rank);
    // Entry 0 is for a high rank and entry 1 for a low one: rank 5 shows entry 1, rank 6, which
    // takes nine minutes, shows entry 0. When the host reports debug the limit drops to 1, the
    // lowest that GetRank gives, so any rank from there shows entry 0.
    ShowTipes(rank < (PlatformFuncs::IsDebugFromP() ? 1 : highSurvivalRank) ? 1 : 0);
}

void UICtrl_SurviveStageFinish::ShowTipes(int idx) {
    for (int index = 0; index < std::ssize(tipes); ++index) tipes[index]->setActive(index == idx);
}

// Claims no payment and does not leave, so ExitBtn still pays afterwards.
void UICtrl_SurviveStageFinish::OnClickPL() {
    PlatformFuncs::OpenGameInfoPageImmFromP();
}

void UICtrl_SurviveStageFinish::ExitBtn() {
    payAndLeave(ItemID::Gold, gold, fromStage);
}

void UICtrl_BattleFinish::describe(Schema<UICtrl_BattleFinish>& s) {
    s.base<ResultScreen>();
    s.field("KillCountTxt", &UICtrl_BattleFinish::KillCountTxt);
    s.field("killCountMTxt", &UICtrl_BattleFinish::killCountMTxt);
    s.field("killCountSTxt", &UICtrl_BattleFinish::killCountSTxt);
    s.field("damageFSTxt", &UICtrl_BattleFinish::damageFSTxt);
    s.field("diamondTxt", &UICtrl_BattleFinish::diamondTxt);
    s.field("txt_loseDesc", &UICtrl_BattleFinish::txt_loseDesc);
    s.method("ExitBtn", &UICtrl_BattleFinish::ExitBtn);
}
REGISTER_COMPONENT(UICtrl_BattleFinish);

void UICtrl_BattleFinish::SetData(StageResult result, const std::string& stageId, int gold, int wonDiamonds,
                                  int gameLen, std::int64_t kills, std::int64_t killsM, std::int64_t killsS,
                                  std::int64_t flagshipDamage) {
    killCount = kills;
    killCountM = killsM;
    killCountS = killsS;
    damageFS = flagshipDamage;
    diamond = wonDiamonds;
    run(countUp());
    // Shown for every result but a win, so also when the player quit.
    txt_loseDesc->node().setActive(result != StageResult::Win);
}

Routine UICtrl_BattleFinish::countUp() {
    // The values are copied into the routine's own list, which outlives each wait. The order here
    // is the order on screen; with 0.2 seconds before each, the fifth figure starts after about
    // one second.
    const std::vector<std::pair<Handle<AniNumber>, std::int64_t>> figures{{damageFSTxt, damageFS},
                                                                          {KillCountTxt, killCount},
                                                                          {killCountMTxt, killCountM},
                                                                          {killCountSTxt, killCountS},
                                                                          {diamondTxt, diamond}};
    for (const auto& figure : figures) {
        co_await waitSeconds(betweenBattleFigures);
        countTo(*figure.first, figure.second);
    }
}

void UICtrl_BattleFinish::ExitBtn() {
    payAndLeave(ItemID::Diamond, diamond, fromBattle);
}

}  // namespace starwake

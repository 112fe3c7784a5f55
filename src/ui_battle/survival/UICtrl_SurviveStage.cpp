/*
 * Feeds the survival display along three paths. Messages set the wave, power and level-up widgets,
 * update moves the bar of the wave's time, and fixedUpdate writes the clock, the damage and kill
 * records and the totals in the player's data. Init, OnEvt and both updates run the mission
 * display's own versions first, so its widgets keep working.
 */
#include "ui_battle/survival/UICtrl_SurviveStage.h"

#include "combat/movement/ShipMover_Leader.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveBounds.h"
#include "framework/fsm/WarTimer.h"
#include "framework/ui/Sliders.h"
#include "framework/ui/TextWidgets.h"
#include "stage/AnalysisMgr.h"
#include "stage/GameStageDAO.h"
#include "ui_battle/controls/SkillButtons.h"

namespace starwake {

void UICtrl_SurviveStage::describe(Schema<UICtrl_SurviveStage>& s) {
    s.base<UICtrl_Stage>();
    s.field("txt_TimePass", &UICtrl_SurviveStage::txt_TimePass);
    s.field("txt_TimePassByBoss", &UICtrl_SurviveStage::txt_TimePassByBoss);
    s.field("txt_TimePassMax", &UICtrl_SurviveStage::txt_TimePassMax);
    s.field("txt_dps", &UICtrl_SurviveStage::txt_dps);
    s.field("txt_oneShutKill", &UICtrl_SurviveStage::txt_oneShutKill);
    s.field("txt_level", &UICtrl_SurviveStage::txt_level);
    s.field("slider_power", &UICtrl_SurviveStage::slider_power);
    s.field("slider_waveTtl", &UICtrl_SurviveStage::slider_waveTtl);
    s.field("ps_skillPoint", &UICtrl_SurviveStage::ps_skillPoint);
}
REGISTER_COMPONENT(UICtrl_SurviveStage);

std::string UICtrl_SurviveStage::ToTimeFormat(float seconds) {
    // Fractions are cut off, not rounded: 75.9 becomes 75, which splits into 1 minute and 15
    // seconds. Minutes do not roll over into hours.
    const int whole = truncateToInt(seconds);
    return formatText("{0:D2}:{1:D2}", whole / 60, whole % 60);
}

void UICtrl_SurviveStage::Init() {
    UICtrl_Stage::Init();
    txt_TimePassMax->setText(ToTimeFormat(PlayerData::curr->Sur_TimePassMax));
    slider_power->SetMax(UICtrl_SkillBtns_PowerSkill::fullPower);
    slider_power->SetValue(0);
}

void UICtrl_SurviveStage::OnEvt(RvmMsg& msg) {
    UICtrl_Stage::OnEvt(msg);
    switch (msg.name) {
        case Evts::Msg_WaveChange:
            // The wave is read without a test, so it must already be the current one when this
            // message arrives. The update methods do test it, as they also run while there is
            // none.
            slider_waveTtl->setMaxValue(static_cast<float>(stage->GetCurrWave()->ttl));
            slider_waveTtl->setValue(0);
            txt_level->SetText(toText(stage->tempData.CurrWaveIdx));
            ps_skillPoint->ClearPoints();
            break;
        case Evts::MsgStr_Levelup: ps_skillPoint->AddPoint(1); break;
        case Evts::MsgStr_Sur_PowerChange: slider_power->targetValue = msg.dataObj_0.as<float>(); break;
        case Evts::MsgStr_Sur_ClearPower: slider_power->targetValue = 0; break;
        // Assigned, not added: the message's number is taken as the whole time won from bosses so
        // far.
        case Evts::MsgStr_Sur_BossTimeAdded: TimeByBoss = msg.floatP1; break;
        default: break;
    }
}

void UICtrl_SurviveStage::update() {
    UICtrl_Stage::update();
    if (const WavePtr wave = stage->GetCurrWave())
        slider_waveTtl->setValue(WarTimer::now() - wave->mStartTime);
}

void UICtrl_SurviveStage::fixedUpdate() {
    UICtrl_Stage::fixedUpdate();
    // The battle clock also runs while the war loads, and after the flagship is lost; neither is time
    // survived.
    if (!stage->GetCurrWave() || !playerLeader || !playerLeader->node().activeInTree()) return;
    UpdateTimePass();
    UpdateDpsAndKill();
}

void UICtrl_SurviveStage::UpdateTimePass() {
    txt_TimePass->setText(ToTimeFormat(WarTimer::now()));
    txt_TimePassByBoss->SetText(ToTimeFormat(TimeByBoss));

    PlayerData& player = *PlayerData::curr;
    // Seconds won from bosses count as time survived: 300 on the clock and 40 won make 340. The
    // cap keeps the value within what a save may hold.
    const float total = std::min(TimeByBoss + WarTimer::now(), SaveBounds::mostSurvival);
    // Once a run passes the stored best, this holds on each step in which the total grows, so the
    // record climbs along with the run until the cap is reached.
    if (total > player.Sur_TimePassMax) {
        txt_TimePassMax->setText(txt_TimePass->text);
        player.Sur_TimePassMax = total;
    }
    // Written on each step, whether or not the run is a record.
    player.Sur_Tmp_CurrTotleTime = total;
}

void UICtrl_SurviveStage::UpdateDpsAndKill() const {
    // Padded with zeros to four digits, so 57 shows as 0057; larger numbers are not cut.
    txt_dps->setText(formatText("{0:D4}", AnalysisMgr::curr->GetTopDps(WarTimer::now())));
    txt_oneShutKill->setText(formatText("{0:D4}", AnalysisMgr::curr->GetTopKillOnShot()));
}

}  // namespace starwake

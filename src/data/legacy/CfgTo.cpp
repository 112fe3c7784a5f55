/*
 * Binds each setting to its key in the text and drops the shared settings in the Reset phase.
 * `CfgTo::Load` only answers a parsed object and leaves `curr` alone, so whoever loads the
 * settings has to store them there. The bag gets its settings as an argument, while the sign-in
 * reads `curr` directly.
 */
#include "data/legacy/CfgTo.h"

#include "engine/system/Frame.h"

namespace starwake {
namespace {

const FrameHook resetting(FramePhase::Reset, 190, [] { CfgTo::curr.reset(); });

}  // namespace

void CfgTo::describe(Schema<CfgTo>& s) {
    s.field("adult18", &CfgTo::adult18);
    s.field("pay_discount_1", &CfgTo::pay_discount_1);
    s.field("pay_discount_2", &CfgTo::pay_discount_2);
    s.field("pay_discount_3", &CfgTo::pay_discount_3);
    s.field("pay_discount_4", &CfgTo::pay_discount_4);
    s.field("pay_timeSlot1", &CfgTo::pay_timeSlot1);
    s.field("pay_timeSlot2", &CfgTo::pay_timeSlot2);
    s.field("pay_timeSlot3", &CfgTo::pay_timeSlot3);
    s.field("pay_fee", &CfgTo::pay_fee);
    s.field("pay_tipes_cd", &CfgTo::pay_tipes_cd);
    s.field("pay_btntext", &CfgTo::pay_btntext);
    s.field("pay_btntext2", &CfgTo::pay_btntext2);
    s.field("pay_btn_recommend", &CfgTo::pay_btn_recommend);
    s.field("pay_desc", &CfgTo::pay_desc);
    s.field("pay_st_et_1", &CfgTo::pay_st_et_1);
    s.field("pay_st_et_2", &CfgTo::pay_st_et_2);
    s.field("adMgr_Pid_Inter", &CfgTo::adMgr_Pid_Inter);
    s.field("adMgr_Pid_Reward", &CfgTo::adMgr_Pid_Reward);
    s.field("adMgr_IadPerResetCount", &CfgTo::adMgr_IadPerResetCount);
    s.field("adMgr_IadOnEvt", &CfgTo::adMgr_IadOnEvt);
    s.field("adMgr_IadOnEvtProbability", &CfgTo::adMgr_IadOnEvtProbability);
    // This and `signGetItemDays` are optional, so the sign-in can tell a list that is absent,
    // which it logs as an error, from an empty one, which just has nothing due. Both need the same
    // length.
    s.field("signInItems", &CfgTo::signInItems);
    s.field("signGetItemDays", &CfgTo::signGetItemDays);
    s.field("timerCtr_ReAdCD", &CfgTo::timerCtr_ReAdCD);
    s.field("ad_auto_cd", &CfgTo::ad_auto_cd);
    s.field("ad_auto_add", &CfgTo::ad_auto_add);
    s.field("ad_auto_add_times", &CfgTo::ad_auto_add_times);
    s.field("ad_auto_probability", &CfgTo::ad_auto_probability);
    s.field("MainCameraCtrl_Around", &CfgTo::MainCameraCtrl_Around);
    s.field("MainCameraCtrl_HMax", &CfgTo::MainCameraCtrl_HMax);
    s.field("MainCameraCtrl_HMin", &CfgTo::MainCameraCtrl_HMin);
    s.field("MainCameraCtrl_SpeedH", &CfgTo::MainCameraCtrl_SpeedH);
    s.field("MainCameraCtrl_WMax", &CfgTo::MainCameraCtrl_WMax);
    s.field("MainCameraCtrl_WMin", &CfgTo::MainCameraCtrl_WMin);
    s.field("MainCameraCtrl_SpeedW", &CfgTo::MainCameraCtrl_SpeedW);
    s.field("SetForce_X", &CfgTo::SetForce_X);
    s.field("SetForce_Y", &CfgTo::SetForce_Y);
    s.field("SetForce_Z", &CfgTo::SetForce_Z);
    s.field("SetForce_ShipMCount", &CfgTo::SetForce_ShipMCount);
    s.field("SetForce_ShipSCount", &CfgTo::SetForce_ShipSCount);
    // The order counts: the bag offers the first of these ids that the player still lacks.
    s.field("bingoIds", &CfgTo::bingoIds);
    // Stored as parallel lists of keys and items, which `PlayerBag::Load` pairs up into `giftBag`.
    s.field("bag", &CfgTo::bag);
}

}  // namespace starwake

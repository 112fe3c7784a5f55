#pragma once

#include "data/legacy/PlayerBag.h"

namespace starwake {

/// The replaceable settings of the earlier game. The bag and the sign-in read theirs; the rest are kept so
/// that such a text loads whole.
struct CfgTo {
    static inline std::shared_ptr<CfgTo> curr;

    // The offer to remove adverts; times are seconds
    bool adult18 = false;
    float pay_discount_1 = 1;
    float pay_discount_2 = 0.6f;
    float pay_discount_3 = 0.3f;
    float pay_discount_4 = 0.3f;
    float pay_timeSlot1 = 86400;
    float pay_timeSlot2 = 172800;
    float pay_timeSlot3 = 259200;
    int pay_fee = 990;
    int pay_tipes_cd = 180;
    std::string pay_btntext = "9.9元再无广告";
    std::string pay_btntext2 = "{0}元再无广告(原价9.9元)";
    std::string pay_btn_recommend = "马上获得({0}元)";
    std::string pay_desc = "再无广告";
    std::string pay_st_et_1 = "20:30-00:00";
    std::string pay_st_et_2 = "00:00-8:00";

    // Advert placements
    std::string adMgr_Pid_Inter;
    std::string adMgr_Pid_Reward;
    int adMgr_IadPerResetCount = 3;
    std::vector<std::string> adMgr_IadOnEvt;
    std::vector<float> adMgr_IadOnEvtProbability;

    // The sign-in: one bag item for each day
    std::optional<std::vector<std::string>> signInItems;
    std::optional<std::vector<int>> signGetItemDays;

    // Adverts that start by themselves
    int timerCtr_ReAdCD = 120;
    int ad_auto_cd = 600;
    int ad_auto_add = 0;
    int ad_auto_add_times = 0;
    float ad_auto_probability = 0;

    // The free camera
    float MainCameraCtrl_Around = 0.03f;
    float MainCameraCtrl_HMax = 500;
    float MainCameraCtrl_HMin = -500;
    float MainCameraCtrl_SpeedH = 700;
    float MainCameraCtrl_WMax = -160;
    float MainCameraCtrl_WMin = -1000;
    float MainCameraCtrl_SpeedW = 700;

    // The fleet
    int SetForce_X = 350;
    int SetForce_Y = 200;
    int SetForce_Z = 100;
    int SetForce_ShipMCount = 100;
    int SetForce_ShipSCount = 2;

    // The bag: the preferred order of random items, and what every player has
    std::vector<std::string> bingoIds;
    Serialization bag;

    static CfgTo Load(std::string_view v) { return fromJson<CfgTo>(v); }
    static void describe(Schema<CfgTo>& s);
};

}  // namespace starwake

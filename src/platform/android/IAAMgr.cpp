/*
 * Holds one rewarded request at a time: `OnStartEvt` stores the reward under a fresh nonce, and
 * `Doit` pays it out, either at once or when the host's answer matches.
 */
#include "platform/android/IAAMgr.h"

#include "data/player/PlayerData.h"
#include "engine/system/Application.h"
#include "framework/util/Utils.h"

namespace starwake {

void IAAMgr::describe(Schema<IAAMgr>& s) {
    s.method("OnRewardVerify_AndroidFunc", &IAAMgr::OnRewardVerify_AndroidFunc);
}

REGISTER_COMPONENT(IAAMgr);

void IAAMgr::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::Show_R_AD_Start) OnStartEvt(msg);
}

void IAAMgr::OnStartEvt(const RvmMsg& msg) {
    logInfo("OnStartEvt:{0}", msg.name);
    Assets::releaseUnused();
    // A new request replaces one still waiting, whose nonce then no longer matches.
    LastActioinFunc = msg.action;
    LastGUID = Random::guid();
    if (Utils::isEditor() || application().developmentBuild ||
        (PlayerData::curr && PlayerData::curr->Try2SkipAd())) {
        Doit();
    } else {
        SendPlatformMsg(msg.name, {LastGUID, msg.dataStr});
    }
}

void IAAMgr::OnRewardVerify_AndroidFunc(const std::string& nonce) {
    logInfo("OnRewardVerify_AndroidFunc(Chk is on):{0}", withheld);
    if (LastGUID.empty() || nonce != LastGUID) return logError("广告奖励验证失败,noStr={0}", withheld);
    Doit();
}

void IAAMgr::Doit() {
    // Nonce and reward are cleared before the reward runs. A repeated answer from the host is then
    // refused, and a reward that starts another request does not have it wiped afterwards.
    LastGUID.clear();
    const auto reward = std::exchange(LastActioinFunc, nullptr);
    if (!reward) return logError("IAA.LastActioinFunc is null");
    reward();
    broadcastGlobal({Evts::Show_R_AD_OnRewardVerify});
}

}  // namespace starwake

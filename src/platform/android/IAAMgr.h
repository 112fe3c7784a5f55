#pragma once

#include "platform/android/IPlatformInterface.h"

namespace starwake {

/// Runs rewarded adverts. A panel broadcasts `Show_R_AD_Start` on the global topic with a reason in
/// `dataStr` and its reward in `action`; the reward runs once, when the host confirms the request's nonce.
/// In the editor, in a development build and for a player free of adverts it runs at once.
class IAAMgr : public IPlatformInterface {
public:
    static void describe(Schema<IAAMgr>& s);

    void OnEvt(RvmMsg& msg) override;

    /// The host's callback.
    void OnRewardVerify_AndroidFunc(const std::string& nonce);

private:
    void OnStartEvt(const RvmMsg& msg);
    void Doit();

    std::function<void()> LastActioinFunc;
    std::string LastGUID;  // empty unless a request is waiting for the host
};

}  // namespace starwake

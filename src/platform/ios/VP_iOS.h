#pragma once

#include <deque>

#include "framework/events/EventBus.h"
#include "platform/ios/ServicesKit.h"

namespace starwake {

/// Provides on iOS what the host activity provides on Android: billing, the cloud save, sign-in, and reports,
/// which go to a log service over HTTP. It starts switched off; `StartVP` switches it on, and the Android
/// components beside it off. Its operations throw on a device without a `ServicesKit`.
class VP_iOS : public Component, public IEvtHandle {
public:
    using CloudCallback = std::function<void(const std::string& saveText)>;
    /// A report's keys and values, in the order in which they go into its address.
    using Report = OrderedMap<std::string, std::string>;

    std::string project = "zkt";
    std::string logstore = "evt";
    std::string serviceAddr;  // the log service's host

    std::deque<std::string> logQueue;  // addresses waiting to be sent, oldest first
    // Set when the analytics start, for the services that may want them; nothing here reads them.
    std::string sessionID;
    std::string verCode;     // the app's version code
    std::string verCodeStr;  // the app's version name
    std::optional<std::string> localPlayer;
    bool isAcysInit = false;
    bool isSynchronize = false;
    bool IsBillingServicesInited = false;

    static void describe(Schema<VP_iOS>& s);

    void StartVP();
    void OnEvt(RvmMsg& msg) override {}

    // The cloud save. A callback runs once, after the next synchronisation.
    void InitCloudSave(std::string user, CloudCallback onSynchronised);
    void Save2Cloud(std::int64_t number, const std::string& saveText);
    /// Throws before the first synchronisation.
    std::string GetCloudSave() const;
    void ClearCloudSave(CloudCallback onSynchronised);

    void Auth2GameCenter();

    void InitIAP();
    /// Takes the same request as `IAPMgr`.
    void StartIAP(const RvmMsg& request);

    /// Sets the analytics up, and from then on sends the queued reports, one a second.
    void Analytics_Init();
    void Analytics_OnAuth(const std::string& user);
    void Acys_OnAccountDel();
    /// False for a message that is no report.
    static bool SetDataByEvtType(const RvmMsg& msg, Report& report);
    static void SetParams(Evts number, const std::vector<Boxed>& texts, Report& report);
    void SendByMap(const Report& report);

    void ShowRateMe();
    void ShowDebugDig(const std::string& title, const std::string& text);

    void onEnable() override;
    void start() override { setEnabled(false); }
    void onDisable() override;
    void onQuit() override;

private:
    static ServicesKit& kit();
    template <class... Arguments, class Handler>
    void subscribe(Signal<Arguments...>& signal, Handler handler);

    std::string cloudKey() const { return "ZKT_Save_" + userId; }
    void onCloudSynchronised();
    void onSignInChanged(const ServicesKit::SignIn& signIn);
    void keepPlayer(const std::string& name);
    void onStoreInitialised(const ServicesKit::Store& store);
    void onTransaction(const ServicesKit::Transaction& transaction);
    void onPurchased(const std::string& productId);
    Routine runAnalytics();

    std::string userId;
    CloudCallback OnSynOKActionByFirstSyn;
    std::function<void(const std::string&)> LastActioinFuncIng;
    std::function<void(const Boxed&)> LastActioinFuncOK;
    std::function<void()> LastActioinFuncOnCannel;
    std::vector<std::function<void()>> unsubscribers_;
    RoutineId analytics_;
};

}  // namespace starwake

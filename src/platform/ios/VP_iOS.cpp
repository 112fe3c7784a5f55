/*
 * Connects the game to the iOS services for cloud saves, purchases, sign-in and analytics.
 * Requests go out through the kit, and their outcomes come back through signals that are
 * subscribed while the component is enabled. Callbacks kept in members link the two, and each is
 * taken out of its member before it is called, so it runs once. Reports go another way:
 * SetDataByEvtType fills a map, SendByMap turns it into a queued URL, and the routine started by
 * Analytics_Init sends the queue one by one.
 */
#include "platform/ios/VP_iOS.h"

#include "engine/system/Http.h"
#include "framework/host/PlatformFuncs.h"
#include "framework/util/Utils.h"
#include "platform/android/CommonPlatInterfaceMgr.h"
#include "platform/android/IAPMgr.h"

namespace starwake {
namespace {

constexpr float secondsBetweenReports = 1;

// Drops only the shared pointer; subscriptions that are still open hold the kit until they are
// removed.
const FrameHook resetting(FramePhase::Reset, 230, [] { ServicesKit::current.reset(); });

void logNumbered(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) logInfo("[{0}]: {1}", i, lines[i]);
}

/// The log service gets the Android host's reports, plus adverts and purchases, less the save's summary.
std::optional<HostTexts> reportTexts(const RvmMsg& msg) {
    // An empty list still makes a report, which carries just the event code; nullopt means that no
    // report is made.
    switch (msg.name) {
        using enum Evts;
        case Load_R_AD_Start:
        case Load_R_AD_OnRewardVideoAdLoad:
        case Show_R_AD_OnRewardVerify:
        case IAP_PaySuccess:
        case IAP_PayFail:
        case IAP_PayCannel:
        case IAP_Paying: return HostTexts{};
        case Show_R_AD_Start:
        case IAP_PayStart:
        case UI_Click2MainMenu: return HostTexts{CommonPlatInterfaceMgr::textOf(msg)};
        case MsgStr_PlayerMissionReport: return HostTexts{msg.dataObj_0};
        case MsgStr_PlayerDataSaved: return std::nullopt;
        default: return CommonPlatInterfaceMgr::reportTexts(msg);
    }
}

}  // namespace

void VP_iOS::describe(Schema<VP_iOS>& s) {
    s.field("project", &VP_iOS::project);
    s.field("logstore", &VP_iOS::logstore);
    s.field("serviceAddr", &VP_iOS::serviceAddr);
    s.method("StartVP", &VP_iOS::StartVP);
}

REGISTER_COMPONENT(VP_iOS);

ServicesKit& VP_iOS::kit() {
    if (!ServicesKit::current) fail("This device has no iOS services");
    return *ServicesKit::current;
}

void VP_iOS::StartVP() {
    logInfo("VP_iOS is on");
    listenOn(EventBus::GlobalTopic, this);
    setEnabled(true);
    for (const auto& android : node().getAll<IPlatformInterface>()) android->setEnabled(false);
}

template <class... Arguments, class Handler>
void VP_iOS::subscribe(Signal<Arguments...>& signal, Handler handler) {
    const int id = signal.add(guarded(this, std::move(handler)));
    // The signal is a member of the kit, so the closure holds the kit too. Otherwise the reference
    // would dangle if the reset hook ran before onDisable.
    unsubscribers_.push_back([keptAlive = ServicesKit::current, &signal, id] { signal.remove(id); });
}

void VP_iOS::onEnable() {
    // Returns quietly, where kit() would throw on a device without the services.
    if (!ServicesKit::current) return;
    if (kit().isBillingAvailable()) {
        subscribe(kit().storeInitialised, [this](const auto& store) { onStoreInitialised(store); });
        subscribe(kit().transactionsChanged, [this](const auto& transactions) {
            for (const auto& transaction : transactions) onTransaction(transaction);
        });
    }
    subscribe(kit().cloudUserChanged, [] { logInfo("The cloud store's user has changed"); });
    subscribe(kit().cloudDataChanged,
              [](const auto& reason) { logInfo("The cloud data changed: {0}", reason); });
    subscribe(kit().cloudSynchronised, [this] { onCloudSynchronised(); });
    subscribe(kit().signInChanged, [this](const auto& signIn) { onSignInChanged(signIn); });
}

void VP_iOS::onDisable() {
    // The list is emptied before the calls, so the next onEnable starts afresh and no id is
    // removed twice.
    for (const auto& unsubscribe : std::exchange(unsubscribers_, {})) unsubscribe();
}

void VP_iOS::onQuit() {
    if (!ServicesKit::current) return;
    kit().synchroniseCloud();
    // The flag is set at the end of the analytics' set-up, so nothing is flushed if that never
    // finished.
    if (isAcysInit) kit().flushAndStopCollecting();
}

void VP_iOS::InitCloudSave(std::string user, CloudCallback onSynchronised) {
    userId = std::move(user);
    // onCloudSynchronised calls this later with the save text. Another InitCloudSave or
    // ClearCloudSave before then replaces it, and the earlier callback is never called.
    OnSynOKActionByFirstSyn = std::move(onSynchronised);
    kit().synchroniseCloud();
    logInfo("Asked the cloud store to synchronise");
}

void VP_iOS::Save2Cloud(std::int64_t number, const std::string& saveText) {
    logInfo("Save2Cloud:{0}", number);
    kit().setCloudText(cloudKey(), saveText);
    kit().synchroniseCloud();
}

std::string VP_iOS::GetCloudSave() const {
    // Throwing keeps a store that is not ready apart from one that has no save.
    if (!isSynchronize) fail("The cloud store has not synchronised yet");
    return kit().cloudText(cloudKey());
}

void VP_iOS::ClearCloudSave(CloudCallback onSynchronised) {
    OnSynOKActionByFirstSyn = std::move(onSynchronised);
    kit().setCloudText(cloudKey(), "");
    kit().removeCloudKey(cloudKey());
    kit().synchroniseCloud();
}

void VP_iOS::onCloudSynchronised() {
    // Has to come before GetCloudSave below, which throws while this is false.
    isSynchronize = true;
    logInfo("The cloud store has synchronised");
    // Only the first synchronisation after InitCloudSave or ClearCloudSave finds a callback; those
    // that follow, such as after Save2Cloud, do not read the save here.
    if (const auto waiting = std::exchange(OnSynOKActionByFirstSyn, nullptr)) {
        const std::string saveText = GetCloudSave();
        logInfo("The cloud save has {0} characters", saveText.size());
        waiting(saveText);
    }
}

void VP_iOS::Auth2GameCenter() {
    if (!kit().areGameServicesAvailable()) return logError("Game services are not available");
    if (const auto player = kit().signedInPlayer()) return keepPlayer(*player);
    logInfo("Signing in to the game centre");
    kit().signIn();
}

void VP_iOS::onSignInChanged(const ServicesKit::SignIn& signIn) {
    // An error, like a change without a player, leaves the last known localPlayer as it is.
    if (signIn.error) return logInfo("Failed login with error : {0}", *signIn.error);
    logInfo("Received auth status change event");
    logInfo("Auth status: {0}", signIn.status);
    if (signIn.player) keepPlayer(*signIn.player);
}

void VP_iOS::keepPlayer(const std::string& name) {
    localPlayer = name;
    logInfo("Local player: {0}", name);
}

void VP_iOS::InitIAP() {
    // A failed initialisation leaves the flag false, so the store can be asked again after it.
    if (!kit().isBillingAvailable() || IsBillingServicesInited) {
        return logError("Billing is not available, or the store is initialised already");
    }
    kit().initialiseStore();
    logInfo("Asked the store to initialise");
}

void VP_iOS::onStoreInitialised(const ServicesKit::Store& store) {
    if (store.error) {
        logInfo("Store initialization failed with error. Error: {0}", *store.error);
    } else {
        IsBillingServicesInited = true;
    }
    // Outside the editor only a failure is logged; the product lists are for the editor.
    if (!Utils::isEditor()) return;
    if (!store.error) {
        logInfo("Store initialized successfully.");
        logInfo("Total products fetched: {0}", store.products.size());
        logInfo("Below are the available products:");
        logNumbered(store.products);
    }
    logInfo("Total invalid products: {0}", store.invalidProductIds.size());
    if (!store.invalidProductIds.empty()) logInfo("Here are the invalid product ids:");
    logNumbered(store.invalidProductIds);
}

void VP_iOS::StartIAP(const RvmMsg& request) {
    // All three handlers are overwritten, even with empty ones, so none from an earlier purchase
    // can answer for this one. They are in place before buy, whose outcome needs them.
    LastActioinFuncIng = request.actionStr;
    LastActioinFuncOK = request.actionObj;
    LastActioinFuncOnCannel = request.action1;
    kit().buy(request.dataStr, 1);
}

void VP_iOS::onTransaction(const ServicesKit::Transaction& transaction) {
    switch (transaction.state) {
        case ServicesKit::TransactionState::Purchasing:
            logInfo("Buy product Purchasing.");
            if (const auto onPaying = std::exchange(LastActioinFuncIng, nullptr))
                onPaying(transaction.productId);
            broadcastGlobal({Evts::IAP_Paying});
            break;
        case ServicesKit::TransactionState::Purchased: onPurchased(transaction.productId); break;
        case ServicesKit::TransactionState::Failed:
            logInfo("Buy product with id:{0} failed with error. Error: {1}", transaction.productId,
                    transaction.error);
            if (const auto onCancel = std::exchange(LastActioinFuncOnCannel, nullptr)) onCancel();
            broadcastGlobal({Evts::IAP_PayFail});
            break;
        // Restored and Deferred change nothing. The handlers stay, so a deferred purchase that is
        // completed later still finds its success handler, unless another purchase has replaced
        // it.
        default: break;
    }
}

void VP_iOS::onPurchased(const std::string& productId) {
    const auto onSuccess = std::exchange(LastActioinFuncOK, nullptr);
    // No handler means that no purchase is waiting for this payment, for example when the store
    // reports it after a restart. It then goes through the order restore. The transaction names
    // only a product, so the product id also fills the order id and token.
    if (!onSuccess) {
        logWarning("开始补单,id={0}", productId);
        const PayOrderVo paid{
            .iap_item_id = productId, .id = productId, .rvmOrderId = productId, .token = productId};
        return IAPMgr::CheckIngPayOrderAndGetItem(std::vector{paid});
    }
    logInfo("Buy product with id:{0} finished successfully.", productId);
    onSuccess(PayOrderVo{.iap_item_id = productId, .id = productId});
    broadcastGlobal({.name = Evts::IAP_PaySuccess, .dataObj = PayOrderVo{.iap_item_id = productId}});
}

void VP_iOS::Analytics_Init() {
    // At most one routine runs, so a single reader takes reports from the queue.
    if (!isRunning(analytics_)) analytics_ = run(runAnalytics());
}

Routine VP_iOS::runAnalytics() {
    logInfo("Analytics_Init...");
    while (!kit().pollAnalyticsSetUp()) co_await nextFrame();
    sessionID = Random::guid();
    logInfo("Analytics_Init...Done");
    verCode = PlatformFuncs::GetVerCodeFromP();
    verCodeStr = PlatformFuncs::GetVerFromP();
    // Set after the session id and the version, so code that sees the flag finds them filled.
    isAcysInit = true;

    while (true) {
        // The wait comes before each look at the queue, and a request must end before the next
        // wait begins, so five queued reports take at least five seconds.
        co_await waitSeconds(secondsBetweenReports);
        if (logQueue.empty()) continue;
        HttpRequest request(std::move(logQueue.front()));
        // The report leaves the queue before its outcome is known; if sending fails it is logged
        // and not tried again.
        logQueue.pop_front();
        while (!request.poll()) co_await nextFrame();
        if (!request.succeeded()) {
            logError("Failed to send log: {0}", request.error());
        } else if (Utils::isEditor()) {
            logInfo("Send log: {0}", request.url());
        }
    }
}

void VP_iOS::Analytics_OnAuth(const std::string& user) {
    logInfo("Analytics_OnAuth...");
    kit().startCollecting(user);
}

void VP_iOS::Acys_OnAccountDel() {
    kit().deleteCollectedData();
}

bool VP_iOS::SetDataByEvtType(const RvmMsg& msg, Report& report) {
    const std::optional<HostTexts> texts = reportTexts(msg);
    // False tells the caller that there is nothing to send, and the report is left untouched.
    if (!texts) return false;
    if (msg.name == Evts::MsgStr_StageStart)
        SetParams(CommonPlatInterfaceMgr::numberedStageStart(msg), *texts, report);
    SetParams(msg.name, *texts, report);
    // The second text gets its own key and is stored as it is, without the trimming that SetParams
    // does.
    if (msg.name == Evts::MsgStr_PlayerMissionReport) report["jsonData_1"] = msg.dataObj_1.text();
    return true;
}

void VP_iOS::SetParams(Evts number, const std::vector<Boxed>& texts, Report& report) {
    const std::string code = toText(static_cast<int>(number));
    if (report.contains("evtCode")) logWarning("evtCode already exists:{0}", code);
    report["evtCode"] = code;
    for (std::size_t place = 0; place < texts.size(); ++place) {
        const std::string key = formatText("evtData_{0}", place);
        // A missing text still takes its place, so later ones keep their numbers: " 7 ", a missing
        // text and "x" become evtData_0=7, evtData_1=null and evtData_2=x.
        const std::string value = texts[place].empty() ? "null" : std::string(trimmed(texts[place].text()));
        // The first value under a key wins, whereas evtCode above takes the latest.
        if (const std::string* old = report.find(key)) {
            logWarning("{0} already exists.oldV={1},newV={2}", key, *old, value);
        } else {
            report.add(key, value);
        }
    }
}

void VP_iOS::SendByMap(const Report& report) {
    std::vector<std::string> pairs;
    // Only the values are escaped, so an & or = inside one cannot split the query; keys must be
    // fit for a URL already.
    for (const auto& [key, value] : report) pairs.push_back(key + "=" + urlEscape(value));
    // Nothing is sent here. Reports made before the analytics are set up wait in the queue until
    // runAnalytics reaches its loop.
    logQueue.push_back(formatText("http://{0}.{1}/logstores/{2}/track?APIVersion=0.6.0&{3}", project,
                                  serviceAddr, logstore, join(pairs, "&")));
}

void VP_iOS::ShowRateMe() {
    kit().showReviewPrompt();
}

void VP_iOS::ShowDebugDig(const std::string& title, const std::string& text) {
    kit().showAlert(title, text, "Yes", [] { logInfo("Yes button clicked"); });
}

}  // namespace starwake

/*
 * Takes the game from its start to the point where the login can begin. Entering the state puts up
 * the loading screen and sets off a chain of callbacks: first the configuration texts arrive, then
 * the language tables, and then a routine reads the stage list and sends the event that ends the
 * state. The later steps read the texts through GameConfig::curr, so the order of the chain is
 * fixed.
 */
#include "flow/T_Statues_Load.h"

#include "data/config/GameConfig.h"
#include "data/config/MainCfg.h"
#include "data/services/ValuePriceService.h"
#include "driver/T_FsmMgr.h"
#include "framework/config/GameProperty.h"
#include "framework/fsm/Loader.h"
#include "framework/host/PlatformFuncs.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/util/Utils.h"
#include "stage/GameStageMgr.h"
#include "ui_menu/start/UICtrl_Loading.h"

namespace starwake {
namespace {

const StateBinding<T_Statues_Load> binding(FsmEnumStatus::Load);

// The stage catalogue reports the check points between these two.
constexpr int firstCheckPoint = 0;
constexpr int lastCheckPoint = 5;

// Two entries share a fingerprint when text, origin and level all agree.
std::string ToMD5(const LogEntry& entry) {
    return Utils::ToMD5(formatText("{0}\n{1}\n{2}", entry.text, entry.origin, static_cast<int>(entry.level)));
}

}  // namespace

// The log listener holds a bare pointer to this object, so it has to go before the object does.
T_Statues_Load::~T_Statues_Load() {
    unhookLog();
}

GameState::FollowUp T_Statues_Load::OnEnter(FsmEnumStatus from, FsmEvt evt, EvtParamPtr params,
                                            Machine& fsm) {
    GameProperty::Load();
    ValuePriceService::create();
    if (!Utils::isEditor() && !PlatformFuncs::IsDebugFromP()) {
        // Only one listener id is kept, so an earlier hook goes first; otherwise a second entry
        // would leave two listeners handling each log entry.
        unhookLog();
        logHook_ = Log::addListener([this](const LogEntry& entry) { HandleLog(entry); });
    }
    Time::setTargetFrameRate(standardFrameRate);
    reportEntry(Evts::MsgStr_Status_Load_Game);
    ui = UIIniter::Load<UICtrl_Loading>(named<"UI/UI_Loading">(), "UI_Loading", {}, true);
    loadConfiguration();
    return std::nullopt;
}

void T_Statues_Load::loadConfiguration() {
    const bool editor = Utils::isEditor();
    const auto config = std::make_shared<GameConfig>();
    GameConfigMgr reader(rootObj, editor ? "Editor" : PlatformFuncs::GetChannelFromP(),
                         editor ? "0" : PlatformFuncs::GetVerCodeFromP(), config);
    reader.LoadByRes("Cfg/{0}", [&](GameConfigBase&) {
        // Has to be set before the language tables are requested, because onLanguageReady
        // dereferences it.
        GameConfig::curr = config;
        LocalizationManager::Instance->Init(guarded(this, [this] { onLanguageReady(); }));
    });
}

void T_Statues_Load::onLanguageReady() {
    GameConfig& texts = *GameConfig::curr;
    LocalizationManager::Instance->LoadAndSet(texts);
    MainCfg::Load(texts.Game, texts.GameMission, texts.GameMissionBYCfg, texts.GameSurvive, texts.GameBattle,
                  texts.SkillClass);
    // The loading screen was made before its texts could be translated.
    LocalizationManager::Instance->SetLanguage();
    runner().Run(StartGame());
}

Routine T_Statues_Load::StartGame() {
    ChkPoint(firstCheckPoint);
    GameStageMgr::curr->SetObserver(guarded(this, [this](int point) { ChkPoint(point); }));
    co_await GameStageMgr::curr->LoadFromCVS(GameConfig::curr->StageData);
    ChkPoint(lastCheckPoint);
    T_FsmMgr::instance->SendEvt({FsmEvt::LoadCfgFinish, std::make_shared<EvtParam>()});
}

void T_Statues_Load::ChkPoint(int point) {
    broadcastGlobal({.name = Evts::MsgStr_Status_Init_CP, .intP1 = point});
    if (ui && point > GameStageMgr::firstLineCheckPoint) {
        // Trimming drops a line break at the end, which would count as one line more. A text of 21
        // lines holds 20 breaks, so the point five past firstLineCheckPoint shows as 5 of 20.
        const auto lines = std::ranges::count(trimmed(GameConfig::curr->StageData), '\n');
        ui->showProgress(point - GameStageMgr::firstLineCheckPoint, static_cast<int>(lines));
    }
}

// The log hook stays in place here, so exceptions in later states still reach HandleLog.
void T_Statues_Load::OnQuit(FsmEnumStatus to, FsmEvt evt, EvtParamPtr params, Machine& fsm) {
    if (ui) ui->node().destroy();
    reportExit();
}

void T_Statues_Load::HandleLog(const LogEntry& entry) {
    const std::string fingerprint = ToMD5(entry);
    // The new fingerprint is stored before the level is checked. An entry is therefore compared
    // with the one just before it, whatever its level, and an exception that returns after a
    // different entry is reported again.
    const bool repeated = std::exchange(lastLogMD5, fingerprint) == fingerprint;
    if (repeated || entry.level != LogLevel::Exception) return;
    logError("{0}\n{1}", entry.text, entry.origin);
    if (EventBus::instance) reportError(entry.text, entry.origin);
    if (containsText(entry.text, "reboot")) Scene::reload();
}

void T_Statues_Load::unhookLog() {
    if (logHook_) Log::removeListener(*logHook_);
    logHook_.reset();
}

}  // namespace starwake

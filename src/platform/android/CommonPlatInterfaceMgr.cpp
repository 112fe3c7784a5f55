/*
 * Turns game messages into numbered reports for the host. `OnEvt` asks `reportTexts` for the
 * texts, drops a message that has none, and passes the rest to `SendPlatformMsg`, which sends the
 * number and then notes it in every recorder. A recorder has to be added before a report goes out,
 * since earlier numbers are not filled in later.
 */
#include "platform/android/CommonPlatInterfaceMgr.h"

#include "framework/Enums.h"

namespace starwake {

REGISTER_COMPONENT(CommonPlatInterfaceMgr);

std::optional<HostTexts> CommonPlatInterfaceMgr::reportTexts(const RvmMsg& msg) {
    switch (msg.name) {
        using enum Evts;
        case Txt2Clipboard:
        case MsgStr_StageStart:
        case MsgStr_StageExit:
        case MsgStr_StageWin:
        case MsgStr_StageLose:
        case MsgStr_Status_Init:
        case MsgStr_Status_Load_Game:
        case MsgStr_Status_Login:
        case MsgStr_Status_MainMenu:
        case MsgStr_Status_Stage:
        case MsgStr_Status_StageDone:
        case MsgStr_Status_Stage_Success:
        case MsgStr_StatusChangeIn:
        case MsgStr_StatusChangeOut:
        case ErrReport:
        case MsgStr_BattleWin:
        case MsgStr_BattleLose:
        case MsgStr_Status_Battle:
        case MsgStr_Status_Battle_Success:
        case MsgStr_Status_BattleDone:
        case MsgStr_BattleSeeVideo:
        case MsgStr_BattleUnlock:
        case MsgStr_HaveNewSkillByUI:
        case MsgStr_PlayerDataSaved: return HostTexts{textOf(msg)};
        case Show_Qorvan_APP: return HostTexts{Boxed("")};
        // An empty list still makes a report, one without texts; only `nullopt` keeps a message
        // from the host.
        case UI_MainMenu: return HostTexts{};
        case UI_Click2MainMenu: {
            // A box keeps an enumeration as its number, but the host expects the page's name.
            const auto page = msg.dataObj.tryAs<MainMenuType>();
            return HostTexts{Boxed(page ? enumName(*page) : msg.dataObj.text())};
        }
        case MsgStr_GetD:
        case MsgStr_GetG: return HostTexts{textOf(msg), toText(msg.intP1)};
        case MsgStr_Status_Init_CP: return HostTexts{Boxed(toText(msg.intP1))};
        case MsgStr_PlayerMissionReport: return HostTexts{msg.dataObj_0.text(), msg.dataObj_1.text()};
        default: return std::nullopt;
    }
}

Evts CommonPlatInterfaceMgr::numberedStageStart(const RvmMsg& msg) {
    // A stage start with `intP1` 3 gets the number three above `MsgStr_StageStartBase`.
    return static_cast<Evts>(static_cast<int>(Evts::MsgStr_StageStartBase) + msg.intP1);
}

void CommonPlatInterfaceMgr::OnEvt(RvmMsg& msg) {
    const std::optional<HostTexts> texts = reportTexts(msg);
    if (!texts) return;
    // Both sends go through the recorders, so a recorder holds the numbered start as well as the
    // plain one and `HasEvt` can ask for either.
    if (msg.name == Evts::MsgStr_StageStart) SendPlatformMsg(numberedStageStart(msg), *texts);
    SendPlatformMsg(msg.name, *texts);
}

void CommonPlatInterfaceMgr::SendPlatformMsg(Evts number, const HostTexts& texts) {
    IPlatformInterface::SendPlatformMsg(number, texts);
    // A number sent twice is stored twice, and the lists grow until they are cleared or removed.
    for (auto& [name, numbers] : EvtRecords) numbers.push_back(number);
}

bool CommonPlatInterfaceMgr::HasEvt(const std::string& name, Evts number) const {
    const auto recorder = EvtRecords.find(name);
    // An unknown recorder answers false, just like one that has not seen the number.
    return recorder != EvtRecords.end() && std::ranges::count(recorder->second, number) > 0;
}

void CommonPlatInterfaceMgr::ClearRecorder(const std::string& name) {
    // Only the numbers go; the name stays, so later reports are still recorded, unlike after
    // `RemoveRecorder`.
    if (const auto recorder = EvtRecords.find(name); recorder != EvtRecords.end()) recorder->second.clear();
}

}  // namespace starwake

#pragma once

#include <map>

#include "platform/android/IPlatformInterface.h"

namespace starwake {

/// Forwards the game's reports from the global topic to the host. Named recorders remember which numbers
/// have gone out, which is how activities learn that their moment has come.
class CommonPlatInterfaceMgr : public IPlatformInterface {
public:
    static inline Handle<CommonPlatInterfaceMgr> Instance;

    std::map<std::string, std::vector<Evts>> EvtRecords;

    /// The texts that a message is reported with; nothing for a message that is no report.
    static std::optional<HostTexts> reportTexts(const RvmMsg& msg);
    /// The message's `dataStr`, or a missing text when it has none.
    static Boxed textOf(const RvmMsg& msg) { return msg.dataStr.empty() ? Boxed() : Boxed(msg.dataStr); }
    /// A stage's start is reported under this number first, and then under its own.
    static Evts numberedStageStart(const RvmMsg& msg);

    void AddRecorder(const std::string& name) { EvtRecords.try_emplace(name); }
    bool HasEvt(const std::string& name, Evts number) const;
    void ClearRecorder(const std::string& name);
    void RemoveRecorder(const std::string& name) { EvtRecords.erase(name); }

    void OnEvt(RvmMsg& msg) override;
    void SendPlatformMsg(Evts number, const HostTexts& texts) override;

    void onCreate() override { Instance = this; }
};

}  // namespace starwake

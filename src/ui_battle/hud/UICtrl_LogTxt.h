#pragma once

#include "framework/fsm/Cooldowns.h"
#include "framework/ui/UIIniter.h"

namespace starwake {

struct SkillInfo;
class SoundSrcArray;
class Text;

/// The log of a mission or survival war, in the text on its own node, and the voice that goes with it.
class UICtrl_LogTxt : public UIIniter {
public:
    Handle<SoundSrcArray> mSoundSrcArray;
    Handle<Text> text;
    int logSize = 4;  // lines
    CDer mCD_Msg_PlayerSound{5};
    int lastPlayerSoundIdx = 0;
    std::vector<std::string> strList;  // oldest first

    static void describe(Schema<UICtrl_LogTxt>& s);

    void OnEvt(RvmMsg& msg) override;
    virtual void OnSkillGeted(const RvmMsg& msg);

    /// A line that repeats the newest is dropped. A warning, or a line that calls to action, is taken out
    /// again when the war is won or lost.
    void AddLog(std::string line, bool warns = false);
    void LogSkill(const SkillInfo& skill);
    /// A voice that repeats the last one, or comes too soon after it, is dropped.
    void PlaySoundVoice(int idx);

    void onCreate() override;
    void lateUpdate() override;

private:
    void showLines();

    float shownAlpha_ = -1;              // the text's own, before it first gives way
    std::vector<std::string> warnings_;  // the lines shown that speak of the fighting
    bool decided_ = false;               // the war's outcome, as last seen
};

/// The log of a battle, which has events and voices of its own.
class UICtrl_LogTxt_Battle : public UICtrl_LogTxt {
public:
    CDer mCD_MsgStr_DropObj_Catch{60};
    CDer mCD_Msg_WaveChange{600};
    CDer mCD_Msg_Tipes{30};

    void Init() override;
    void OnEvt(RvmMsg& msg) override;
    void OnSkillGeted(const RvmMsg& msg) override;

private:
    void warnOfManyMotherShips();
    void announceWave(int wave);
};

}  // namespace starwake

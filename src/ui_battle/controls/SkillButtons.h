#pragma once

#include "engine/ui/Ui.h"
#include "framework/Enums.h"
#include "framework/ui/UIList.h"

namespace starwake {

class SkillCDCtrl;
struct SkillInfo;
class SkillTiggerMgr;

/// A button that also reports when it goes down and comes up. Templates bind "onDown" and "onUp".
class HoldButton : public Button {
public:
    BoundSignal<> wentDown;
    BoundSignal<> cameUp;

    static void describe(Schema<HoldButton>& s);

    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override { letGo(); }
    void onDisable() override { letGo(); }

private:
    void letGo();

    bool held_ = false;
};

/// The button of a hand skill, whose fill grows as the skill cools down.
class UICtrl_SkillBtns : public UIIniter {
public:
    Handle<Image> cd;
    Handle<Image> icon;
    Handle<Text> txtName;  // optional
    bool awayOn = false;   // stays in automatic mode, and is left out of the automatic fire
    Handle<SkillTiggerMgr> shoter;
    std::shared_ptr<SkillInfo> skill;

    static void describe(Schema<UICtrl_SkillBtns>& s);

    void SetData(std::shared_ptr<SkillInfo> info);
    void SetShoter(Handle<SkillTiggerMgr> trigger) { shoter = trigger; }
    /// Switched off, the button is invisible and takes no touches.
    void ShowAllContent(bool isShow);
    virtual void ReflushCD();
};

/// The button of a fleet's power in survival, which fills with the power gauge instead of with time.
class UICtrl_SkillBtns_PowerSkill : public UICtrl_SkillBtns {
public:
    static constexpr float fullPower = 100;

    float power = 0;
    Handle<Button> button;

    void Init() override;
    void OnEvt(RvmMsg& msg) override;
    void ReflushCD() override;

private:
    void setPower(float value);
};

/// A button with a bar that runs down.
class UICtrl_CDBtn : public UIIniter {
public:
    using OnClickBtn = std::function<void()>;

    Handle<Slider> mSlider;
    OnClickBtn mEvtOnClickBtn;

    static void describe(Schema<UICtrl_CDBtn>& s);

    /// A hidden button only keeps the callback.
    void StartCD(float ttl, OnClickBtn callback);
    void StopCD();
    void Btn_OK();

private:
    Routine countDown(float ttl);
};

/// A list row that shows a skill with its cooldown.
class UICtrl_SkillItem : public ListItem<std::shared_ptr<SkillInfo>> {
public:
    Handle<Image> Icon;
    Handle<Text> skillName;
    Handle<Text> skillDesc;  // optional
    std::string skillId;
    Force force = Force::ForcePlayer;
    Handle<SkillCDCtrl> mSkillCDCtrl;

    static void describe(Schema<UICtrl_SkillItem>& s);

    void SetData(const std::shared_ptr<SkillInfo>& d) override;
    void BeforeDestroy() override;
    void OnClick();

    void onCreate() override;
};

}  // namespace starwake

#pragma once

#include "engine/system/DateTime.h"
#include "framework/Enums.h"
#include "framework/ui/UIIniter.h"

namespace starwake {

class Text;

/// Runs a copy, as a callback may replace itself.
void callIfSet(std::function<void()> callback);

/// Counts down one of the player's named cooldowns, and is active exactly while that runs.
class UICtrl_CD : public Component {
public:
    Handle<Text> cdText;
    std::string CdStr;           // the cooldown's key
    bool isDateTimeStr = false;  // shows when it ends, not how long is left
    DateTime et;

    static void describe(Schema<UICtrl_CD>& s);

    /// Does nothing unless there are seconds left.
    void StartCD(std::int64_t seconds, DateTime end);
    bool IsCD() const { return node().active(); }
    void ReflushTxt(std::int64_t seconds, DateTime end);
    /// Hours, minutes and seconds.
    static std::string toTimeStr(std::int64_t seconds);

private:
    Routine countDown(std::int64_t seconds);
};

/// A button that opens a page of the main menu.
class ToAddResCtrl : public Component {
public:
    MainMenuType page = MainMenuType::None;  // "MainMenuType" in templates
    int jump2SubPanel = 0;

    static void describe(Schema<ToAddResCtrl>& s);
    void OnClick();
};

/// A cell of two texts.
class UICtrl_TitleAndDesc : public Component {
public:
    Handle<Text> title;
    Handle<Text> desc;

    static void describe(Schema<UICtrl_TitleAndDesc>& s);
    void SetData(const std::string& titleText, const std::optional<std::string>& descText = {});
};

/// A page with no behaviour of its own.
class UICtrl_TreePanel : public UIIniter {};

/// Tells a player who lacks gold or diamonds where to get them.
class UICtrl_GuideTo : public UIIniter {
public:
    Handle<Node> panelG;
    Handle<Node> panelD;
    ItemID id = ItemID::NO;  // what is lacking

    static void describe(Schema<UICtrl_GuideTo>& s);
    void Show(bool isShow) override;
    void OnEvt(RvmMsg& msg) override;

    void Click_ToGift() { leaveFor(MainMenuType::Menu_Store); }
    void Click_ToStore() { leaveFor(MainMenuType::Menu_Store); }
    void Click_ToWar() { leaveFor(MainMenuType::Menu_Mission); }
    void Click_Close() { Show(false); }

private:
    void leaveFor(MainMenuType page);
};

/// Asks whether to go on with a war that was left unfinished. Its owner hides it.
class UICtrl_WarContinue : public UIIniter {
public:
    std::function<void()> mEvtOnClickOk;
    std::function<void()> mEvtOnClickClose;

    static void describe(Schema<UICtrl_WarContinue>& s);
    void Show(bool isShow) override;
    void OnBtn_Ok();
    void OnBtn_Close();
};

/// A text with a button to agree, which any panel can open over the bus.
class UICtrl_Dig_Common : public UIIniter {
public:
    std::function<void()> mEvtOnClickOk;
    std::function<void()> mEvtOnClickClose;
    Handle<Text> txt_desc;

    static void describe(Schema<UICtrl_Dig_Common>& s);
    void Show(bool isShow) override;
    void OnEvt(RvmMsg& msg) override;
    void OnBtn_Ok();
    void OnBtn_Close();
};

}  // namespace starwake

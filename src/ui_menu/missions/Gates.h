#pragma once

#include "framework/Enums.h"
#include "framework/ui/AniNumber.h"

namespace starwake {

class Button;
class TextTemplate;

/// Keeps the buttons below it shut until the player has fought enough wars, or owns `UnlockItem`. A gate
/// is evaluated once, when it starts.
class UICtrl_WarCountNeed : public Component {
public:
    int needWarCount = 0;  // the threshold, whatever a subclass counts
    std::string id;        // under which the save remembers that the "new" marker was shown
    Handle<Node> newTipes;
    Handle<Node> locker;
    ItemID UnlockItem = ItemID::UnKonw;
    Handle<TextTemplate> txt_need;  // optional, on the lock: the wars still to fight, as {0}
    std::string needOneKey;         // the language row of that text when one war is left

    static void describe(Schema<UICtrl_WarCountNeed>& s);

    void start() override;
    virtual void SetBtnEnable(bool ok);
    virtual bool IsOK() const;
    virtual bool HasUnlockItem(ItemID item) const;
    void HideNewTipes() { newTipes->setActive(false); }
    /// Said when a shut button is tapped: the text of `reasonKey`, with the threshold as {0}.
    void ExplainLock(const std::string& reasonKey);

protected:
    bool opensWith(int count) const { return count >= needWarCount || HasUnlockItem(UnlockItem); }

private:
    void showWarsLeft();
};

/// A gate that opens once the player has reached a mission.
class UICtrl_StageNoNeed : public UICtrl_WarCountNeed {
public:
    Handle<TextTemplate> txt_locker;

    static void describe(Schema<UICtrl_StageNoNeed>& s);
    bool IsOK() const override;
    /// Without `lockerTipes` the lock names the mission.
    void SetData(int needCount, const std::string& lockerTipes = {});
};

/// Shows how many stars a gate needs.
class UI_StarNeed : public UIIniter {
public:
    Handle<Text> starNumber;

    static void describe(Schema<UI_StarNeed>& s);
    void SetData(int stars);
};

/// A gate that opens with the player's stars. It disables no button: its lock covers them.
class UICtrl_StageStarsNeed : public UICtrl_WarCountNeed {
public:
    bool canSkip = false;  // a tap takes the lock away
    Handle<UI_StarNeed> starNeed;

    static void describe(Schema<UICtrl_StageStarsNeed>& s);
    void start() override;
    void SetBtnEnable(bool ok) override {}
    bool IsOK() const override;
    virtual void OnSkipEvt() {}
    void OnClickSkip();
};

/// The gate of the survival mode. The editor remembers that it was skipped.
class UICtrl_StageStarsNeed_Survive : public UICtrl_StageStarsNeed {
public:
    bool IsOK() const override;
    void OnSkipEvt() override;
};

/// A counter that follows the player's stars.
class StarGauges : public AniNumber {
public:
    void fixedUpdate() override;
};

}  // namespace starwake

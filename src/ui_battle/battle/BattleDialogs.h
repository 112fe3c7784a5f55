#pragma once

#include "engine/ui/Ui.h"
#include "framework/ui/UIIniter.h"

// The dialogs of the battle's war panel, which opens them and gives them their callbacks.
namespace starwake {

class TextTemplate;
class UICtrl_ResBuyBtn;

/// A dialog that pauses the battle while its node is active.
class BattleDialog : public UIIniter {
public:
    void Show(bool isShow) override;
};

/// Announces the battle's length.
class UICtrl_StartPanel_Battle : public UIIniter {
public:
    Handle<TextTemplate> textTemplate;

    static void describe(Schema<UICtrl_StartPanel_Battle>& s);
    void SetData(int minutes);
};

/// Go on or forfeit. Neither of the two buttons hides it.
class UICtrl_PauseDig_Battle : public BattleDialog {
public:
    using EvtOnExit = std::function<void()>;
    using EvtOnGoOn = std::function<void()>;

    EvtOnExit mEvtOnExit;
    EvtOnGoOn mEvtOnGoOn;

    static void describe(Schema<UICtrl_PauseDig_Battle>& s);

    void OnExitBtn() { mEvtOnExit(); }
    void OnGoOnBtn() { mEvtOnGoOn(); }
};

/// The offer of a reserve that refills for the rest of the battle, for an advert or for time gems.
class UICtrl_MShipCountDig : public BattleDialog {
public:
    using EvtOnOK = std::function<void()>;

    EvtOnOK mEvtOnOK;
    EvtOnOK mEvtOnTimeD;
    EvtOnOK mEvtOnCannel;
    Handle<TextTemplate> txt_desc;
    Handle<UICtrl_ResBuyBtn> mUICtrl_ResBuyBtn;

    static void describe(Schema<UICtrl_MShipCountDig>& s);

    void Show(bool isShow) override;
    void OnOK() { closeWith(mEvtOnOK); }
    void OnOKTimeD() { closeWith(mEvtOnTimeD); }
    void OnCannel() { closeWith(mEvtOnCannel); }

private:
    void closeWith(const std::function<void()>& choice);
};

/// One card of the end-of-day draw.
class UICtrl_EndDayDigItem : public UIIniter {
public:
    int idx = 0;
    Handle<Text> txt_Name;
    Handle<Text> txt_desc;
    Handle<Image> icon;
    Handle<Node> panel_open;
    Handle<Node> panel_select_player;
    Handle<Node> panel_select_emeny;
    Handle<Node> panel_close;
    std::function<void(UICtrl_EndDayDigItem&, int)> onClickEvt;

    static void describe(Schema<UICtrl_EndDayDigItem>& s);

    /// Without `resPath` the card shows the picture of its template.
    void SetData(int index, std::string name, std::string desc, std::string_view resPath);
    void CloseCard() { showOnly(panel_close); }
    /// The marks of the picks stay.
    void OpenCard();
    void SelectPlayer() { showOnly(panel_select_player); }
    void SelectEmeny() { showOnly(panel_select_emeny); }
    void Btn_OnClick();

private:
    void showOnly(Handle<Node> face);

    std::optional<Asset<Sprite>> plainIcon_;
};

/// The end-of-day draw: of a row of face-down cards one is the prize. The player picks a card, the enemy
/// picks another, and all are turned.
class UICtrl_EndDayDig : public BattleDialog {
public:
    /// Gets the indices of the player's card, the enemy's and the prize.
    using OnGoOnClickEvt = std::function<void(int, int, int)>;

    std::vector<Handle<UICtrl_EndDayDigItem>> uICtrl_EndDayDigItems;
    std::vector<Handle<UICtrl_EndDayDigItem>> temp;  // the cards not yet taken
    int playerSelectIdx = -1;
    int emenySelectIdx = -1;
    int BingoIdx = -1;  // the prize
    Handle<Button> btn_OpenAll;
    Handle<Button> btn_GoOn;
    OnGoOnClickEvt onGoOnClickEvt;

    static void describe(Schema<UICtrl_EndDayDig>& s);

    /// Each showing deals anew.
    void Show(bool isShow) override;
    void Btn_OpenAll();
    void Btn_GoOn();

private:
    void InitIdx();
    void CloseAllCard();
    void InitEvts();
    void onPicked(UICtrl_EndDayDigItem& card, int index);
    Routine pickForEnemy();
    void showButton(Handle<Button> shown);
};

}  // namespace starwake

#pragma once

#include "data/services/TributeSerivce.h"
#include "framework/ui/UIList.h"

namespace starwake {

class Button;
class Image;
class Slider;
class SoundSrcArray;
class Text;
class UICtrl_Battle_FSList;
class UICtrl_Battle_FSSelect;
class UICtrl_Ranks;
class VideoPlayer;

/// One unopened tribute. It shows its grade and keeps its contents secret.
class UICtrl_BattleTributeItem : public ListItem<TributeVo> {
public:
    Handle<Text> txt_name;
    Handle<Image> icon;
    Handle<Image> img_lv;

    static void describe(Schema<UICtrl_BattleTributeItem>& s);

    void SetData(const TributeVo& tribute) override;
    static std::string iconPath(int lv);
    void OpenTribute() { reportClick(model.Id); }
};

/// The lobby's board: the day's tributes, the player's stock of ships and the ways on from there.
class UICtrl_Battle_Bingo : public UIList<TributeVo, UICtrl_BattleTributeItem> {
public:
    std::function<void()> onClickEvt_BattleFSList;
    std::function<void()> onClickEvt_BattleFSSelect;
    std::function<void()> onClickEvt_AdImm;
    Handle<UICtrl_Battle_FSList> uiBattleFSList;
    Handle<SoundSrcArray> mSoundSrcArray;
    std::shared_ptr<BattleShipService> battleShipService;
    std::shared_ptr<TributeSerivce> tributeSerivce;
    Handle<Text> txt_mCount;
    Handle<Text> txt_bCount;
    Handle<Slider> slider_mCount;
    Handle<Text> txt_NoOne;
    Handle<Button> btn_AdImm;
    Handle<Button> btn_start;
    Handle<Text> text_BtnTxt;
    OrderedMap<ItemID, int> bCountDetail;

    static void describe(Schema<UICtrl_Battle_Bingo>& s);

    /// Also draws the tributes, unless today's have been drawn.
    void SetService(std::shared_ptr<BattleShipService> ships, std::shared_ptr<TributeSerivce> tributes);
    void Show(bool isShow) override;
    void SetData(const std::vector<TributeVo>& tributes, EvtOnClickItem click) override;
    /// `mCount` counts mother-ships, and `bCount` big ships.
    void SetPlayerData(int mCount, int bCount, OrderedMap<ItemID, int> detail);
    /// Fills the fleet catalogue.
    void ReflushShipList();
    /// Greets the player's very first visit.
    void PlayBingoVoice();
    /// Whether the advert's new tributes were asked for today, also where a clock put back and forward again
    /// comes back to a day that they were asked for.
    bool IsClickAdImmToday() const;
    /// The name under which the player's record remembers the days that the advert was asked for.
    static constexpr std::string_view advertDaysName = "TributeAdvert";
    void SaveAdImmClicked();

    void Btn_OnClick_BattleFSList();
    void Btn_OnClick_BattleFSSelect();
    void Btn_OnClick_AdImm();
    /// Said when the grey advert refresh or the grey start is tapped.
    void ExplainAdImm();
    void ExplainStart();
};

/// What the lobby shows until battle mode is unlocked.
class UICtrl_Battle_Unlock : public UIIniter {
public:
    std::function<void()> onUnlockEvt;
    Handle<Button> btn_unlock;
    Handle<Text> txt_starCount;

    static void describe(Schema<UICtrl_Battle_Unlock>& s);

    void Show(bool isShow) override;
    bool isStarEnough() const;
    void Btn_OnClick_Unlock();
    /// Said when the grey unlock button is tapped: how many stars are still missing.
    void ExplainLock();
};

/// The main menu's page for battle mode: the unlock panel with its guide video, and from then on the tribute
/// board and the player's rank. The fleet catalogue and the fleet selection are pages of their own.
class UICtrl_Battle : public UIIniter {
public:
    Handle<UICtrl_Battle_FSList> uiBattleFSList;
    Handle<UICtrl_Battle_FSSelect> uiBattleFSSelect;
    Handle<UICtrl_Battle_Unlock> uICtrl_Battle_Unlock;
    Handle<UICtrl_Battle_Bingo> uiBattleBingo;
    Handle<UICtrl_Ranks> uiRanks;
    Handle<VideoPlayer> mVideoPlayer;
    /// Gets the pane that is left and the one that opens.
    std::function<void(Handle<UIIniter>, Handle<UIIniter>)> onNewPaneOpenEvt;
    std::shared_ptr<TributeSerivce> tributeSerivce;
    std::shared_ptr<BattleShipService> battleShipService;

    static void describe(Schema<UICtrl_Battle>& s);

    void Init() override;
    void SetSerivce(std::shared_ptr<TributeSerivce> tributes, std::shared_ptr<BattleShipService> ships);
    void Show(bool isShow) override;

    void ReflushList();
    void ReflushRanks();
    bool IsUnlocked() const;
    void SaveUnlocked();
    void Btn_OnClick_BattleBingo();

private:
    void Fill();
    void IniEvt_Bingo();
    void IniEvt_Unlock();
    void showBoard();
    void showGuide();
    void unlock();
    void openPage(Handle<UIIniter> pane, MainMenuType page);
    void requestNewTributes();
};

}  // namespace starwake

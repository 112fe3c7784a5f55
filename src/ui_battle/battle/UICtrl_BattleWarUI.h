#pragma once

#include "framework/Enums.h"
#include "framework/ui/UIIniter.h"

namespace starwake {

class AniSlider;
class Button;
struct DropInfo;
class GameStageDAO;
class GunShipCtrl;
class Image;
class InStageSkillDomain;
class Text;
class UICtrl_Battle_ShipBtn;
class UICtrl_BattleShipInfo;
class UICtrl_CDBtn;
class UICtrl_EndDayDig;
class UICtrl_MShipCountDig;
class UICtrl_NextMShip;
class UICtrl_PauseDig_Battle;
class UICtrl_ResBuyBtn;
class UICtrl_SkillIconList;
class UICtrl_StartPanel_Battle;

/// The screen of a battle: its clock, both fleets' strength, and all that the player decides. It also ends
/// the battle: it writes the result keys and sends the state on.
class UICtrl_BattleWarUI : public UIIniter {
public:
    /// How long the win or the lose panel stays, unless it offers a revive.
    static constexpr float leaveSeconds = 3;

    Handle<Text> txt_dGeted;  // these two are optional
    Handle<Text> txt_gGeted;
    Handle<Text> txt_gameTimer;
    Handle<Text> txt_killCount;
    Handle<Text> txt_liveShipCount;
    Handle<AniSlider> slider_cq_atk;  // the enemy flagship's main gun
    Handle<AniSlider> slider_cq_def;  // and its defence bonus
    Handle<AniSlider> slider_player_liveShipCount;
    Handle<AniSlider> slider_player_SkillGetCD;  // the time since the last reinforcement
    std::vector<Handle<Image>> imgSliders_SkillGetCD;
    Handle<Button> Debug_WinBtn;
    Handle<Button> Debug_LoseBtn;
    Handle<Node> winPanel;
    Handle<Node> losePanel;
    Handle<Node> guidePanel;
    OrderedMap<ItemID, int> items;  // picked up in this war
    int killCount = 0;
    Handle<UICtrl_BattleShipInfo> ShipItemsrc;
    std::vector<Handle<UICtrl_BattleShipInfo>> ShipInfo;
    Handle<UICtrl_PauseDig_Battle> mUICtrl_PauseDig_Battle;
    Handle<UICtrl_EndDayDig> mUICtrl_EndDayDig;
    Handle<UICtrl_MShipCountDig> mUICtrl_MShipCountDig;
    Handle<UICtrl_StartPanel_Battle> mUICtrl_StartPanel_Battle;
    Handle<UICtrl_SkillIconList> mUICtrl_SkillIconList;
    std::vector<Handle<UICtrl_CDBtn>> mRebornBtns;  // the first by advert, the others by time gems
    Handle<Button> Btn_MShipCountDig;
    Handle<UICtrl_ResBuyBtn> mUICtrl_ResBuyBtn;
    std::vector<Handle<UICtrl_NextMShip>> nextMShipBtns;  // the escort's first
    std::shared_ptr<GameStageDAO> currStage;
    Color ColorHealth = colors::green;
    Color ColorWarning{1, 235 / 255.0f, 4 / 255.0f, 1};
    Color ColorDanger = colors::red;
    /// The player's chargers, snipers and escorts, then the enemy's flagship, middle and small ships.
    std::vector<Handle<UICtrl_Battle_ShipBtn>> shipBtns;
    float lastSetShipBtns = 0;  // the war time of their next count
    int rebornCount = 0;
    int maxRebornCount = 1;

    static void describe(Schema<UICtrl_BattleWarUI>& s);

    void Init() override;
    void Show(bool isShow) override;
    void OnEvt(RvmMsg& msg) override;

    void SetData(std::shared_ptr<GameStageDAO> stage);
    void SetService(std::shared_ptr<InStageSkillDomain> playerSkills);
    void SetShips(const std::vector<Handle<GunShipCtrl>>& bShipSXObjs);
    /// Shows the start panel, and a little later the guide.
    void SetBattleTimeLen(int battleTimeLen);

    /// Shows the result and leaves after `d` seconds, in place of any earlier exit. A loss with a revive left
    /// waits four times as long, and a forfeit not at all.
    void LeaveWar(float d, StageResult r);

    void OnClick_GuideClose() { guidePanel->setActive(false); }
    /// Going to the background opens the pause dialog, which the player finds on coming back.
    void onPause(bool paused) override;
    void Btn_OnClickExit();
    void Btn_OnClickMShipUp();
    void ShowEndDayDig();
    void Btn_OnClickWin();
    void Btn_OnClickLose();

    void fixedUpdate() override { SetShipBtns(); }

private:
    void HideStartPanel();
    void grantSupply();
    void selectOnly(Handle<UICtrl_NextMShip> chosen);

    void countKill();
    void countCatch(const DropInfo& drop);
    void showClock(float secondsLeft);
    void showReserve(int left, int most);
    void SetLiveShipSlider(int max, int r);
    void restartReinforcementBar();
    void SetShipBtns();
    void countOwnShips();
    void countEnemies();

    void offerRevives(float seconds, bool anyLeft);
    void RebornAll();
    void RebornAllByTimeD();
    void RebornAllAct();
    void ExitBattleByWin() { exitBattle(StageResult::Win); }
    void ExitBattleByLose() { exitBattle(StageResult::Lose); }
    void exitBattle(StageResult result);

    CallId pendingExit_;
};

}  // namespace starwake

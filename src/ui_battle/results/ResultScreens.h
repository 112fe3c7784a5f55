#pragma once

#include <cstdint>

#include "data/ItemVo.h"
#include "engine/ui/Ui.h"
#include "framework/ui/UIIniter.h"

namespace starwake {

class AniNumber;
class TextTemplate;
class UICtrl_Stars;

/// A screen after a war. It pays the spoils, once, and then leads back to the menu.
class ResultScreen : public UIIniter {
public:
    Handle<Image> BG;  // optional; drifts slowly

    static void describe(Schema<ResultScreen>& s);
    void start() override;

protected:
    /// True only for the first caller.
    bool claimPayment() { return !std::exchange(paid_, true); }
    /// Pays gold or diamonds, tells the host where they came from, and leaves.
    void payAndLeave(ItemID currency, int amount, std::string source);
    static void leave();

private:
    bool paid_ = false;
};

/// The result of a mission: it counts up the figures, lights the stars, and pays the gold, or a multiple of
/// it after an advert.
class UICtrl_StageFinish : public ResultScreen {
public:
    StageResult isWin = StageResult::ExitByPlayer;
    std::int64_t killCount = 0;
    int gold = 0;
    int gold3xCount = 0;  // what the advert pays instead
    int hp = 0;
    int aliveShips = 0;
    std::vector<Handle<Text>> title;  // by `StageResult`
    Handle<AniNumber> KillCountTxt;
    Handle<Text> hpTxt;
    Handle<AniNumber> aliveShipsTxt;
    Handle<AniNumber> gold1xTxt;
    Handle<AniNumber> gold3xTxt;
    Handle<Button> BthOk;
    Handle<Button> Bth3X;
    Handle<TextTemplate> Bth3XText;
    Handle<UICtrl_Stars> mStars;

    static void describe(Schema<UICtrl_StageFinish>& s);

    void SetData(const std::string& stageId, int wonGold, int diamond, int endHp, int hpMax, int gameLen,
                 int shipsAlive, int aliveshipMax, std::int64_t kills, int stars, StageResult result);
    void ShowTitle(int idx);

    void ExitBtn();
    void ExitByDoubleBtn();
    /// The advert's reward.
    void GetAndExit();
    /// Pays the lines and shows them; closing the popup leaves the screen.
    void GetItem(const std::vector<ItemVo>& lines);

private:
    Routine countUp(int hpPercent, int shownShips, int stars);
};

/// The result of survival: the rank, and how the damage dealt was shared between the sizes of ship.
class UICtrl_SurviveStageFinish : public ResultScreen {
public:
    Handle<Image> img_sPercent;
    Handle<Image> img_mPercent;
    Handle<Image> img_bPercent;
    Handle<Image> img_otherPercent;
    Handle<Image> img_rank;
    Handle<Text> txt_gold;
    int gold = 0;
    int diamond = 0;
    int rank = 0;
    std::vector<Handle<Node>> tipes;  // for a high rank, and for a low one

    static void describe(Schema<UICtrl_SurviveStageFinish>& s);

    /// The four shares run from 0 to 1.
    void SetData(const std::string& stageId, int g, int d, float sPercent, float mPercent, float bPercent,
                 float otherPercent, int reachedRank, StageResult result);
    void ShowTipes(int idx);

    void OnClickPL();
    void ExitBtn();
};

/// The result of a battle, which pays diamonds.
class UICtrl_BattleFinish : public ResultScreen {
public:
    std::int64_t killCount = 0;
    std::int64_t killCountM = 0;
    std::int64_t killCountS = 0;
    std::int64_t damageFS = 0;  // dealt to flagships and the boss
    int diamond = 0;
    Handle<AniNumber> KillCountTxt;
    Handle<AniNumber> killCountMTxt;
    Handle<AniNumber> killCountSTxt;
    Handle<AniNumber> damageFSTxt;
    Handle<AniNumber> diamondTxt;
    Handle<Text> txt_loseDesc;

    static void describe(Schema<UICtrl_BattleFinish>& s);

    void SetData(StageResult result, const std::string& stageId, int gold, int wonDiamonds, int gameLen,
                 std::int64_t kills, std::int64_t killsM, std::int64_t killsS, std::int64_t flagshipDamage);
    void ExitBtn();

private:
    Routine countUp();
};

}  // namespace starwake

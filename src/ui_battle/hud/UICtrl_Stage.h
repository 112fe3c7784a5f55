#pragma once

#include "engine/ui/Ui.h"
#include "framework/Enums.h"
#include "framework/ui/UIIniter.h"

namespace starwake {

class AniSlider;
class EggCtrl;
class GameStageDAO;
class InStageSkillDomain;
class ShipMover_Leader;
class UICtrl_SkillIconList;

/// A marker on the wave bar.
class UICtrl_IconSliderItem : public Component {
public:
    Handle<Image> icon;
    Handle<Image> border;
    Handle<Text> desc;

    static void describe(Schema<UICtrl_IconSliderItem>& s);
};

/// The wave bar: an easing slider with markers along it.
class UICtrl_IconSlider : public UIIniter {
public:
    Handle<AniSlider> slider;
    Vec3 offset{0, -20, 0};
    Handle<UICtrl_IconSliderItem> src;  // its parent's origin is the bar's left end
    std::vector<Handle<UICtrl_IconSliderItem>> items;

    static void describe(Schema<UICtrl_IconSlider>& s);

    void Init() override;

    void SetValue(float max, float curr);
    /// The bar eases to the value.
    void SetValue(int currIdx);
    void AddItem(std::string_view iconResName, std::string_view borderResName, std::string desc, float value,
                 bool seeOffset);
};

/// The warning banner. It hides itself a few seconds after the first of the warnings that it is showing.
class UICtrl_Warnning : public UIIniter {
public:
    static constexpr int bossText = 0;
    static constexpr int bigShipText = 1;

    std::vector<Handle<Text>> texts;
    Handle<Text> commText;  // for any other warning

    static void describe(Schema<UICtrl_Warnning>& s);

    void SetData(std::string text);
    void SetData(int idx);
    void Show(bool isShow) override;
    void Hide() { Show(false); }

private:
    void showOnly(Handle<Text> shown);
};

/// The head-up display of a mission: the flagship's hit points, the waves, level, gold, main-gun kills, the
/// distance to the egg, warnings and the skills held. It only listens.
class UICtrl_Stage : public UIIniter {
public:
    Handle<Text> LvText;
    Handle<Text> goldCountText;
    Handle<Text> oneShotKillCountText;
    Handle<Text> waveIdx;  // optional
    int goldCount = 0;
    bool ShowEggDistancePanel = false;
    Handle<Node> EggDistancePanel;  // optional, with its text
    Handle<Text> EggDistanceText;
    Handle<EggCtrl> eggCtrl;
    Handle<UICtrl_Warnning> warnning;
    Handle<UICtrl_IconSlider> iconSlider;  // optional
    Handle<UICtrl_SkillIconList> mUICtrl_SkillIconList;
    Handle<ShipMover_Leader> playerLeader;
    std::shared_ptr<GameStageDAO> stage;
    Handle<Image> face;
    float playerHp = 0;
    Handle<Slider> mSliderPlayer;   // trails behind
    Handle<Slider> mSliderPlayerF;  // follows at once, in the colour of its zone
    Color ColorHealth = colors::green;
    Color ColorWarning{1, 0.92156863f, 0.015686275f, 1};
    Color ColorDanger = colors::red;
    int LastFingerId = -1;  // kills of this shot id do not bring the counter up

    static void describe(Schema<UICtrl_Stage>& s);

    /// The flagship's face in the corner, one picture per fleet.
    static std::string facePath(FleetType fleet);

    void Init() override;
    void OnEvt(RvmMsg& msg) override;

    void SetStage(std::shared_ptr<GameStageDAO> running) { stage = std::move(running); }
    void SetService(std::shared_ptr<InStageSkillDomain> playerSkills);
    void ShowHP(bool isShow);
    void SetHP(int newHp);
    void ResetPlayer(int fullHp);

    /// Builds the wave bar's markers.
    virtual Routine ShowWavesCountPanel();

    void update() override;
    void fixedUpdate() override;

private:
    void countShotKill(int shotId);
    Routine hideChangedKillCounts();
    void announceWave(const RvmMsg& msg);
    void trackEgg(Handle<EggCtrl> egg);
    float eggDistance() const;
};

/// The bars of hit points and experience that travel with the flagship, on a canvas in the world.
class UICtrl_HUD_ShipPanel : public UIIniter {
public:
    float playerMaxHp = 0;
    float playerHp = 0;
    Handle<Image> mSliderPlayer;  // trails behind
    Handle<Image> mSliderPlayerF;
    Handle<Image> mSliderPlayerBG;
    Handle<Image> mSliderExp;  // the frame
    Handle<Image> mSliderExpF;
    float ExpNeed = 0;
    float ExpHad = 0;
    Handle<ShipMover_Leader> playerShip;
    Vec3 offset{0, -70, 0};

    static void describe(Schema<UICtrl_HUD_ShipPanel>& s);

    void OnEvt(RvmMsg& msg) override;
    void update() override;
    void lateUpdate() override;

private:
    void ResetPlayer(int fullHp);
    void SetHP(float newHp);
};

}  // namespace starwake

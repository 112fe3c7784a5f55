#pragma once

#include "engine/tween/Curve.h"
#include "framework/Enums.h"
#include "ui_menu/missions/StageCards.h"

namespace starwake {

class AudioSource;
class Button;
class IapService;
class Rect;
class SelectorLine;
class Sprite;
class UICtrl_Battle;
class UICtrl_FeetSelector;
class UICtrl_Gift;
class UICtrl_IAP;
class UICtrl_LiBao;
class UICtrl_FeetUp;
class UICtrl_MainMenuTipes;
class UICtrl_SkillHandBook;
class UICtrl_PayStore;
class UICtrl_StartMission;

/// One page of the main menu.
struct MainMenuPanelVo {
    Handle<UIIniter> panel;
    MainMenuType type = MainMenuType::None;
    Handle<Rect> menu;  // the tab that is underlined while the page is shown

    static void describe(Schema<MainMenuPanelVo>& s);
};

/// The main menu's shell. It shows exactly one of its pages, remembers the one before it, and takes requests
/// for a page from any panel over the bus.
class UICtrl_MainMenu : public UIIniter {
public:
    using EvtOnClickMenu = Signal<MainMenuType>;

    EvtOnClickMenu mEvtOnClickMenu;
    Handle<Image> BG;
    Handle<Node> panelTop;
    Ease panelAniType = Ease::InBack;
    float panelAniTime = 0.5f;  // seconds
    std::vector<MainMenuPanelVo> PanelAndMenu;
    Handle<UICtrl_StartMission> mUICtrl_StartMission;
    Handle<UICtrl_Battle> mUICtrl_Battle;
    Handle<UICtrl_FeetUp> mUICtrl_FeetUp;
    Handle<UICtrl_FeetSelector> mUICtrl_FeetSelector;
    Handle<UICtrl_SkillHandBook> mUICtrl_SkillHandBook;
    Handle<UICtrl_PayStore> mUICtrl_PayStore;
    Handle<UICtrl_Gift> mUICtrl_Gift;
    Handle<UICtrl_IAP> mUICtrl_IAP;
    Handle<UICtrl_LiBao> mUICtrl_LiBao;
    Handle<SelectorLine> mSelectorLine;
    Handle<Text> OnShotKillCountTxt;
    Handle<Text> KillCountTxt;
    Handle<UICtrl_MainMenuTipes> TipesCtrl;
    Handle<AudioSource> videoAudioSource;
    std::shared_ptr<IapService> iapService;
    Handle<Image> vip;
    Handle<Image> coll;
    Handle<Button> mBtn_moreGames;
    Handle<Button> mBtn_settings;
    Handle<Image> muteBtn;
    std::array<Asset<Sprite>, 2> muteSprites;  // muted, and with sound
    std::optional<MainMenuPanelVo> LastMainMenuType;
    std::optional<MainMenuPanelVo> CurrMainMenuType;

    static void describe(Schema<UICtrl_MainMenu>& s);

    void Init() override;
    void OnEvt(RvmMsg& msg) override;
    void update() override;

    /// A tap on a stage leads to the fleet selector, which calls `start` once a fleet is chosen.
    void SetMissionData(const std::vector<StagePtr>& stages, StageClick start);
    void SetSurviveStageData(StagePtr stage, StageClick start);

    void Jump2UI(MainMenuType type, int subPanelIdx = 0);
    /// There is no stack: going back twice returns to the present page.
    void Back2LastUI();
    void HideAllPanel();

    /// A tab; `page` is the name of a `MainMenuType`.
    void OnClickMenu(const std::string& page);
    void OnClickSettingBtn() { mEvtOnClickMenu(MainMenuType::Panel_Settings); }
    void OnClickSkillHandBook() { mEvtOnClickMenu(MainMenuType::Panel_SkillHandBook); }
    void OnClickVip() { Jump2UI(MainMenuType::Menu_Store); }
    void OnClickMore();
    void OnMute();

private:
    void preparePage(MainMenuType type, int subPanelIdx);
    void prepareStore(int subPanelIdx);
    void queueFirstPage();
    void chooseFleetFor(const std::string& stageId, StagePtr stage, StageClick start);
    void ReflushCDShow();
    void AniPanls();
    void OnMuteChange(bool isMute);
    void SetVIPColor();
    void SetCollColor();
};

}  // namespace starwake

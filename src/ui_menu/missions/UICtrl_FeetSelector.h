#pragma once

#include "data/config/MenuCfg.h"
#include "ui_menu/missions/StageCards.h"

namespace starwake {

class Slider;
class Texture;
class TextureView;
class UICtrl_StageNoNeed;

/// Sets the player's fleet and its formation for the next war, and adds the skills that it starts with.
void chooseFleet(FleetType fleet);

/// The card of one flagship and its captain.
class UICtrl_ShipFaceInfo : public UIIniter {
public:
    Handle<Text> ShipName, ShipDesc, FaceName;
    Handle<Image> FaceImage;
    Handle<Slider> sliderAtk, sliderHp;
    Handle<TextureView> ri_ship;
    Handle<UICtrl_StageNoNeed> mUICtrl_StageNoNeed;
    ShipInfo model;
    std::function<void(const ShipInfo&)> onClick;

    static void describe(Schema<UICtrl_ShipFaceInfo>& s);
    /// The stage's id decides which of the ship's descriptions is shown.
    void SetData(const std::string& stageId, Asset<Texture> view, const ShipInfo& ship,
                 std::function<void(const ShipInfo&)> click);
    void OnClick();
};

/// Offers the fleets for the stage that the shell has set, and starts it with the one that is tapped.
class UICtrl_FeetSelector : public UIIniter {
public:
    StageClick startEvt;
    std::string targetStageId;
    StagePtr targetStageVo;
    Handle<UICtrl_ShipFaceInfo> itemSrc;
    std::vector<Handle<UICtrl_ShipFaceInfo>> items;
    std::vector<Asset<Texture>> ship3ds;  // in the order of the configuration's ships

    static void describe(Schema<UICtrl_FeetSelector>& s);
    /// Showing makes the cards afresh.
    void Show(bool isShow) override;
    void ClearItems();
    void StartWithA() { startWith(FleetType::A); }
    void StartWithB() { startWith(FleetType::B); }
    void StartWithC() { startWith(FleetType::C); }
    void StartWithD() { startWith(FleetType::D); }
    void StartWithE() { startWith(FleetType::E); }
    void StartWithF() { startWith(FleetType::F); }

private:
    void startWith(FleetType fleet);
    /// Scrolls to the fleet in use or, when it cannot start this stage, to the first that can.
    void showChoiceInView();
};

}  // namespace starwake

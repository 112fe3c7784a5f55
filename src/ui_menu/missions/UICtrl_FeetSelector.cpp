/*
 * Shows a card for each configured ship and starts the target stage with the fleet that is tapped.
 * Show builds the cards from a hidden template and queues a scroll to a usable one. A tap runs the
 * card's callback into startWith, which writes the fleet into the player's data and then calls
 * startEvt. The target stage and startEvt have to be set beforehand, and the stage id already
 * matters while the cards are built, since it picks their descriptions.
 */
#include "ui_menu/missions/UICtrl_FeetSelector.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "engine/render/Picture.h"
#include "engine/ui/Ui.h"
#include "ui_menu/missions/Gates.h"

namespace starwake {

namespace {

struct FleetStart {
    FleetFormationType formation;
    std::vector<std::string> skills;
};

// A fleet type needs an entry here to be playable: startWith ignores a type that is absent, and
// chooseFleet would throw on it.
const std::map<FleetType, FleetStart> fleetStarts = {
    {FleetType::A, {FleetFormationType::Rectangle, {"G2.jiguangjuji.0"}}},
    {FleetType::B, {FleetFormationType::Cycle, {"G2.qijianzhupao.0"}}},
    {FleetType::C, {FleetFormationType::Cycle, {"G2.daodan.0", "G2.wurenji.0"}}},
    {FleetType::D, {FleetFormationType::Cycle, {"G2.daodan.0", "G2.gl.0", "G2.gl.1"}}},
    {FleetType::E, {FleetFormationType::Cycle, {"G2.daodan.0"}}},
    {FleetType::F, {FleetFormationType::Cycle, {"G2.xyj.0", "G2.yushi.0"}}},
};

// The id's prefix is compared in lower case, so "Mission1" and "mission1" both give the mission
// text. An id with neither prefix logs an error and leaves the description empty.
std::string descriptionFor(const std::string& stageId, const ShipInfo& ship) {
    const std::string id = lowerCase(stageId);
    if (id.starts_with("mission")) return ship.desc;
    if (id.starts_with("sur")) return ship.descSurvive;
    logError("未知的关卡类型");
    return "";
}

}  // namespace

// Skills are appended, not replaced: choosing fleet F puts two more entries behind those already
// in the list. The change is made in memory, with no save here.
void chooseFleet(FleetType fleet) {
    const FleetStart& start = fleetStarts.at(fleet);
    PlayerData& player = *PlayerData::curr;
    player.mFleetType = fleet;
    player.mFleetFormationType = start.formation;
    player.skillOnStageStart.insert(player.skillOnStageStart.end(), start.skills.begin(), start.skills.end());
}

void UICtrl_ShipFaceInfo::describe(Schema<UICtrl_ShipFaceInfo>& s) {
    s.base<UIIniter>();
    s.field("ShipName", &UICtrl_ShipFaceInfo::ShipName);
    s.field("ShipDesc", &UICtrl_ShipFaceInfo::ShipDesc);
    s.field("FaceName", &UICtrl_ShipFaceInfo::FaceName);
    s.field("FaceImage", &UICtrl_ShipFaceInfo::FaceImage);
    s.field("sliderAtk", &UICtrl_ShipFaceInfo::sliderAtk);
    s.field("sliderHp", &UICtrl_ShipFaceInfo::sliderHp);
    s.field("ri_ship", &UICtrl_ShipFaceInfo::ri_ship);
    s.field("mUICtrl_StageNoNeed", &UICtrl_ShipFaceInfo::mUICtrl_StageNoNeed);
    s.method("OnClick", &UICtrl_ShipFaceInfo::OnClick);
}
REGISTER_COMPONENT(UICtrl_ShipFaceInfo);

void UICtrl_ShipFaceInfo::SetData(const std::string& stageId, Asset<Texture> view, const ShipInfo& ship,
                                  std::function<void(const ShipInfo&)> click) {
    // The card keeps its own copy of the ship, which OnClick later hands to the callback and
    // showChoiceInView reads to find the fleet in use.
    model = ship;
    ri_ship->texture = std::move(view);
    ShipName->setText(ship.name);
    ShipDesc->setText(descriptionFor(stageId, ship));
    FaceName->setText(ship.faceName);
    FaceImage->loadSprite(formatText("T/face/{0}", ship.face));
    sliderAtk->setValue(ship.atkP);
    sliderHp->setValue(ship.hpP);
    // No lock text is passed, so the lock shows the mission number itself.
    mUICtrl_StageNoNeed->SetData(ship.stageNoNeed);
    onClick = std::move(click);
}

void UICtrl_ShipFaceInfo::OnClick() {
    if (onClick) onClick(model);
}

void UICtrl_FeetSelector::describe(Schema<UICtrl_FeetSelector>& s) {
    s.base<UIIniter>();
    s.field("itemSrc", &UICtrl_FeetSelector::itemSrc);
    s.field("ship3ds", &UICtrl_FeetSelector::ship3ds);
    s.method("StartWithA", &UICtrl_FeetSelector::StartWithA);
    s.method("StartWithB", &UICtrl_FeetSelector::StartWithB);
    s.method("StartWithC", &UICtrl_FeetSelector::StartWithC);
    s.method("StartWithD", &UICtrl_FeetSelector::StartWithD);
    s.method("StartWithE", &UICtrl_FeetSelector::StartWithE);
    s.method("StartWithF", &UICtrl_FeetSelector::StartWithF);
}
REGISTER_COMPONENT(UICtrl_FeetSelector);

void UICtrl_FeetSelector::Show(bool isShow) {
    UIIniter::Show(isShow);
    if (!isShow) return;
    // The template is hidden before it is cloned, and each card that is to be seen is switched on
    // below.
    itemSrc->node().setActive(false);
    ClearItems();
    const std::vector<ShipInfo>& ships = MainCfg::instance->ship;
    for (std::size_t i = 0; i < ships.size(); ++i) {
        const auto card = itemSrc->node().clone(itemSrc->node().parent())->get<UICtrl_ShipFaceInfo>();
        card->node().setName(ships[i].id);
        // Stored before the visibility test, so that ClearItems also destroys the cards that stay
        // hidden.
        items.push_back(card);
        // Ships that are not to be shown keep an inactive card without data; the editor shows them
        // all.
        if (!ships[i].show && !Utils::isEditor()) continue;
        card->node().setActive(true);
        // Views are matched by position in the configuration, hidden ships included: if ship 0 is
        // hidden, ship 1 still takes view 1. A missing view makes at() throw.
        card->SetData(targetStageId, ship3ds.at(i), ships[i],
                      [this](const ShipInfo& ship) { startWith(ship.fleetType); });
    }
    // The list keeps its place between showings, which may leave only locked fleets in view.
    Acts.push_back([this] { showChoiceInView(); });
}

// Looks first for a usable card of the fleet in use, then for the first usable card. If there is
// none, or no scroll view around the list, the position stays as it is.
void UICtrl_FeetSelector::showChoiceInView() {
    const auto usable = [](const Handle<UICtrl_ShipFaceInfo>& card) {
        // The active test comes first because hidden cards were never given data, so their model
        // says nothing about a real ship.
        return card->node().active() && (!card->mUICtrl_StageNoNeed || card->mUICtrl_StageNoNeed->IsOK());
    };
    const FleetType current = PlayerData::curr->mFleetType;
    auto chosen = std::ranges::find_if(
        items, [&](const auto& card) { return usable(card) && card->model.fleetType == current; });
    if (chosen == items.end()) chosen = std::ranges::find_if(items, usable);
    const Handle<ScrollView> list = itemSrc->node().getInParents<ScrollView>();
    if (chosen == items.end() || !list) return;
    // The cards are new, so the layout is applied now; otherwise the scroll would work from
    // positions that are not yet settled.
    LayoutRule::applyBelow(list->node());
    list->bringIntoView(*(*chosen)->node().get<Rect>());
}

void UICtrl_FeetSelector::ClearItems() {
    // The member is emptied before the first card is destroyed, so items never holds a card that
    // is already going away.
    for (const Handle<UICtrl_ShipFaceInfo>& card : std::exchange(items, {})) card->node().destroy();
}

// The fleet is written before the event fires, so whatever starts the stage finds the new choice
// in the player's data. An unknown fleet changes nothing and starts nothing.
void UICtrl_FeetSelector::startWith(FleetType fleet) {
    if (!fleetStarts.contains(fleet)) return;
    chooseFleet(fleet);
    startEvt(node(), targetStageId, targetStageVo);
}

}  // namespace starwake

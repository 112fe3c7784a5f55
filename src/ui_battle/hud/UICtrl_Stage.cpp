/*
 * Shows the state of a running war: hit points, experience, wave progress, gold, kill counts, the
 * distance to the egg and warning banners. Events set the new values at once, and the update
 * methods let the trailing bars glide after them. UICtrl_Stage drives the wave slider, the banner
 * and the skill icons. UICtrl_HUD_ShipPanel keeps its own copy of the hit points and follows the
 * player's leading ship through the world. UICtrl_IconSlider needs its Init first, because that
 * finds the slider its other methods use.
 */
#include "ui_battle/hud/UICtrl_Stage.h"

#include <cctype>

#include "combat/movement/ShipMover_Leader.h"
#include "combat/units/GunShipCtrl.h"
#include "data/player/PlayerData.h"
#include "framework/config/GameProperty.h"
#include "framework/events/EvtPayloads.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/Sliders.h"
#include "stage/AnalysisMgr.h"
#include "stage/GameStageDAO.h"
#include "stage/objects/Egg.h"
#include "ui_battle/PanelSupport.h"
#include "ui_battle/hud/UICtrl_SkillIconList.h"
#include "weapons/weapons/Weapons.h"

namespace starwake {
namespace {

constexpr float dangerShare = 0.2f;  // of the full hit points
constexpr float warningShare = 0.5f;
constexpr float trailRate = 2;  // shares of the remaining way, per second
constexpr float experienceRate = 10;
constexpr float bannerSeconds = 5;
constexpr float killCountCheckSeconds = 10;
constexpr float unitsPerShownDistance = 10;

bool isPlayerFlagship(const Boxed& payload) {
    // An empty handle counts as not the flagship, so the event is passed over.
    const auto ship = payload.as<Handle<GunShipCtrl>>();
    return ship && ship->force == Force::ForcePlayer && ship->shipType == ShipType::FS;
}

bool hasShipOfType(const WaveDAO& wave, ShipType type) {
    // An entry of the wave may hold no ship, hence the test before its type is read.
    return std::ranges::any_of(
        wave.shipsInWave, [&](const auto& entry) { return entry.second && entry.second->shipType == type; });
}

void easeFill(Image& bar, float target, float rate) {
    // Moves a share of the remaining way, so the bar slows down as it gets near. At rate 2 and a
    // frame of 0.02 seconds it covers 4 percent: from 1 towards 0.5 it goes to 0.98. The clamp
    // makes a very long frame end on the target and not beyond it.
    bar.setFillAmount(lerpClamped(bar.fillAmount, target, rate * Time::delta()));
}

}  // namespace

void UICtrl_IconSliderItem::describe(Schema<UICtrl_IconSliderItem>& s) {
    s.field("icon", &UICtrl_IconSliderItem::icon);
    s.field("border", &UICtrl_IconSliderItem::border);
    s.field("desc", &UICtrl_IconSliderItem::desc);
}
REGISTER_COMPONENT(UICtrl_IconSliderItem);

void UICtrl_IconSlider::describe(Schema<UICtrl_IconSlider>& s) {
    s.base<UIIniter>();
    s.field("offset", &UICtrl_IconSlider::offset);
    s.field("src", &UICtrl_IconSlider::src);
}
REGISTER_COMPONENT(UICtrl_IconSlider);

void UICtrl_IconSlider::Init() {
    UIIniter::Init();
    slider = node().get<AniSlider>();
}

void UICtrl_IconSlider::SetValue(float max, float curr) {
    // The maximum goes first, so that the value is set on the new scale.
    slider->SetMax(max);
    slider->SetValue(curr);
}

void UICtrl_IconSlider::SetValue(int currIdx) {
    // Moves only the target and keeps the maximum that the two-argument form has set.
    slider->targetValue = static_cast<float>(currIdx);
}

void UICtrl_IconSlider::AddItem(std::string_view iconResName, std::string_view borderResName,
                                std::string desc, float value, bool seeOffset) {
    // Each marker is a copy of src under the same parent. It is switched on explicitly, so the
    // pattern itself can stay hidden.
    const auto item = src->node().clone(src->node().parent())->get<UICtrl_IconSliderItem>();
    item->node().setActive(true);
    item->icon->loadSprite(iconResName);
    item->border->loadSprite(borderResName);
    item->desc->setText(std::move(desc));
    items.push_back(item);

    const float max = slider->CurrSlider().maxValue();
    // A value of 5 on a maximum of 20 and a width of 400 lands 100 along. The maximum must be set
    // before markers are added; while it is 0, they all go to the start and nothing is divided by
    // zero.
    const float along = max > 0 ? value / max * Rect::of(node()).width() : 0;
    item->node().setLocalPosition((seeOffset ? offset : Vec3(0)) + axis::right * along);
}

void UICtrl_Warnning::describe(Schema<UICtrl_Warnning>& s) {
    s.base<UIIniter>();
    s.field("texts", &UICtrl_Warnning::texts);
    s.field("commText", &UICtrl_Warnning::commText);
}
REGISTER_COMPONENT(UICtrl_Warnning);

void UICtrl_Warnning::SetData(std::string text) {
    // A banner shouts in capitals, as the written ones beside it do; a wave's tag and a boss's name do not.
    if (LocalizationManager::Instance && LocalizationManager::Instance->CurrLanguage == Language::English) {
        for (char& letter : text)
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    commText->setText(std::move(text));
    showOnly(commText);
}

void UICtrl_Warnning::SetData(int idx) {
    showOnly(texts.at(idx));
}

// Switches all the texts in one pass, so that the text of an earlier warning does not stay on
// beside the new one.
void UICtrl_Warnning::showOnly(Handle<Text> shown) {
    for (const Handle<Text>& text : texts) text->node().setActive(text == shown);
    commText->node().setActive(commText == shown);
}

void UICtrl_Warnning::Show(bool isShow) {
    UIIniter::Show(isShow);
    // The banner takes itself down, so those who raise a warning only have to show it.
    if (isShow) callAfter(bannerSeconds, [this] { Hide(); });
}

void UICtrl_Stage::describe(Schema<UICtrl_Stage>& s) {
    s.base<UIIniter>();
    s.field("LvText", &UICtrl_Stage::LvText);
    s.field("goldCountText", &UICtrl_Stage::goldCountText);
    s.field("oneShotKillCountText", &UICtrl_Stage::oneShotKillCountText);
    s.field("waveIdx", &UICtrl_Stage::waveIdx);
    s.field("EggDistancePanel", &UICtrl_Stage::EggDistancePanel);
    s.field("EggDistanceText", &UICtrl_Stage::EggDistanceText);
    s.field("warnning", &UICtrl_Stage::warnning);
    s.field("iconSlider", &UICtrl_Stage::iconSlider);
    s.field("mUICtrl_SkillIconList", &UICtrl_Stage::mUICtrl_SkillIconList);
    s.field("face", &UICtrl_Stage::face);
    s.field("mSliderPlayer", &UICtrl_Stage::mSliderPlayer);
    s.field("mSliderPlayerF", &UICtrl_Stage::mSliderPlayerF);
    s.field("ColorHealth", &UICtrl_Stage::ColorHealth);
    s.field("ColorWarning", &UICtrl_Stage::ColorWarning);
    s.field("ColorDanger", &UICtrl_Stage::ColorDanger);
}
REGISTER_COMPONENT(UICtrl_Stage);

void UICtrl_Stage::Init() {
    UIIniter::Init();
    oneShotKillCountText->node().setActive(false);
    stopAllRoutines();  // a second call must not double them
    run(hideChangedKillCounts());
    run(ShowWavesCountPanel());
    SetMute(GameProperty::isMusicMute);
}

void UICtrl_Stage::SetService(std::shared_ptr<InStageSkillDomain> playerSkills) {
    mUICtrl_SkillIconList->SetService(std::move(playerSkills));
}

void UICtrl_Stage::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        case Evts::MsgStr_Dead: countShotKill(msg.intP1); break;
        case Evts::MsgStr_ShipReset:
            if (isPlayerFlagship(msg.dataObj_0)) ResetPlayer(msg.intP1);
            break;
        case Evts::MsgStr_UnitHit:
            if (isPlayerFlagship(UnitHitPayload::hitUnit(msg)))
                SetHP(UnitHitPayload::lifeAfter(msg).as<int>());
            break;
        case Evts::MsgStr_SetHP:
            // Resetting comes first because it fills both bars. With a full value of 100 and 30
            // left, the front bar then drops to 30 at once and the other glides down from 100. In
            // the other order the 30 would be lost.
            ResetPlayer(msg.intP2);
            SetHP(msg.intP1);
            break;
        case Evts::MsgStr_EggTigger: trackEgg(msg.dataObj.as<Handle<EggCtrl>>()); break;
        case Evts::MsgStr_EggFinish:
            // Clearing the flag also stops fixedUpdate from writing distances.
            ShowEggDistancePanel = false;
            if (EggDistancePanel) EggDistancePanel->setActive(false);
            break;
        case Evts::MsgStr_ItemGetInStageTemp:
            if (msg.dataObj_0.as<ItemID>() != ItemID::Gold) break;
            // The sum stops at the limit of its type and does not wrap round to a negative amount.
            goldCount = addSaturating(goldCount, msg.dataObj_1.as<int>());
            goldCountText->setText(toText(goldCount));
            break;
        // A payload of true hides this canvas, and false brings it back.
        case Evts::MsgStr_UI_OnlyMe: showCanvas(*this, !msg.dataObj.as<bool>()); break;
        case Evts::MsgStr_PlayerShipsComeing:
            ResetPlayer(msg.intP1);
            // The egg's distance is measured from this ship, so none can be shown before it has
            // arrived.
            playerLeader = msg.dataObj.as<Handle<ShipMover_Leader>>();
            break;
        case Evts::Msg_WaveChange: announceWave(msg); break;
        case Evts::MsgStr_Levelup: LvText->setText(toText(msg.intP1)); break;
        case Evts::MsgStr_Warnning_Other:
            warnning->SetData(msg.dataStr);
            warnning->Show(true);
            break;
        default: break;
    }
}

void UICtrl_Stage::ShowHP(bool isShow) {
    mSliderPlayer->node().setActive(isShow);
    mSliderPlayerF->node().setActive(isShow);
}

std::string UICtrl_Stage::facePath(FleetType fleet) {
    return formatText("T/face/{0}", fleet);
}

void UICtrl_Stage::ResetPlayer(int fullHp) {
    playerHp = static_cast<float>(fullHp);
    face->loadSprite(facePath(PlayerData::curr->mFleetType));
    // Both bars jump to full. If only the front one were set, the other would be seen gliding up
    // from its old value.
    for (const Handle<Slider>& bar : {mSliderPlayer, mSliderPlayerF}) {
        bar->setMaxValue(playerHp);
        bar->setValue(playerHp);
    }
    mSliderPlayerF->fill->color = ColorHealth;
}

void UICtrl_Stage::SetHP(int newHp) {
    playerHp = static_cast<float>(newHp);
    mSliderPlayerF->setValue(playerHp);
    // Relies on the maximum from ResetPlayer. Of 1000 hit points, 190 are shown as danger, 300 as
    // warning and 500 as healthy, since both limits are exclusive.
    const float share = playerHp / mSliderPlayer->maxValue();
    mSliderPlayerF->fill->color = share < dangerShare    ? ColorDanger
                                  : share < warningShare ? ColorWarning
                                                         : ColorHealth;
}

void UICtrl_Stage::update() {
    UIIniter::update();
    // Only this bar trails; SetHP has already moved the front one, and the gap between them shows
    // the recent loss.
    mSliderPlayer->setValue(lerpClamped(mSliderPlayer->value(), playerHp, trailRate * Time::delta()));
}

void UICtrl_Stage::announceWave(const RvmMsg& msg) {
    const int bossWave = msg.intP3;
    // Waves after the boss's wave still count as that wave: wave 12 with the boss in wave 10 reads
    // "10/10".
    const int shown = std::min(msg.intP1, bossWave);
    if (waveIdx) waveIdx->setText(formatText("{0}/{1}", shown, bossWave));

    const WaveDAO& wave = *msg.dataObj.as<WavePtr>();
    const bool hasBoss = hasShipOfType(wave, ShipType::Boss);
    // A boss takes precedence, so a wave with both kinds of ship raises one banner and one event.
    // The mission log answers that event with the matching voice.
    if (hasBoss || hasShipOfType(wave, ShipType::B)) {
        broadcast({hasBoss ? Evts::MsgStr_Warnning_Boss : Evts::MsgStr_Warnning_B});
        warnning->SetData(hasBoss ? UICtrl_Warnning::bossText : UICtrl_Warnning::bigShipText);
        warnning->Show(true);
    }
    // The argument is an int, which picks the form of SetValue that moves only the target.
    if (iconSlider) iconSlider->SetValue(shown);
}

Routine UICtrl_Stage::ShowWavesCountPanel() {
    co_await nextFrame();
    if (!iconSlider) co_return;
    // Has to come before the markers, because AddItem places them by this maximum.
    iconSlider->SetValue(static_cast<float>(stage->GetBossWaveIdx()), 0);

    // The marked waves are gathered first so that the last one is known. With markers at 2, 5 and
    // 9, the first two get the slider's offset and the one at 9 does not. With no marked wave the
    // second loop does not run, and back() is not called on an empty list.
    std::vector<int> marked;
    for (int index = 0; index < std::ssize(stage->mWaves); ++index) {
        if (stage->mWaves[index]->tipes) marked.push_back(index);
    }
    for (const int index : marked) {
        const TipesIcons& marker = *stage->mWaves[index]->tipes;
        iconSlider->AddItem("T/slider/" + marker.icon, "T/slider/" + marker.borderIcon, marker.desc,
                            static_cast<float>(index), index != marked.back());
    }
}

void UICtrl_Stage::countShotKill(int shotId) {
    // Deaths by other shots leave the display alone.
    if (shotId != Weapon23::FingerId) return;
    if (shotId != LastFingerId) oneShotKillCountText->node().setActive(true);
    // The total is kept by AnalysisMgr under the shot's id; nothing is counted here.
    oneShotKillCountText->setText(toText(AnalysisMgr::curr->killOnShotBang.valueOr(shotId)));
}

Routine UICtrl_Stage::hideChangedKillCounts() {
    std::string remembered = oneShotKillCountText->text;
    while (true) {
        co_await waitSeconds(killCountCheckSeconds);
        // Compares the text with that of the previous look, 10 seconds earlier. A number that
        // appears 3 seconds into an interval is thus taken down at its end, about 7 seconds later.
        if (oneShotKillCountText->text != remembered) oneShotKillCountText->node().setActive(false);
        remembered = oneShotKillCountText->text;
    }
}

void UICtrl_Stage::trackEgg(Handle<EggCtrl> egg) {
    // With any of these absent the event is passed over and the flag keeps its value.
    if (!egg || !EggDistancePanel || !EggDistanceText || !playerLeader) return;
    eggCtrl = egg;
    ShowEggDistancePanel = true;
    EggDistancePanel->setActive(true);
    EggDistanceText->setText(toText(eggDistance()));
}

float UICtrl_Stage::eggDistance() const {
    return eggCtrl->GetDistance(playerLeader->node().position());
}

void UICtrl_Stage::fixedUpdate() {
    // The egg or the ship can disappear while the panel is still on, so both are tested at each
    // step.
    if (!ShowEggDistancePanel || !eggCtrl || !playerLeader) return;
    // The fraction is cut off, not rounded: a distance of 57 is shown as 5.
    EggDistanceText->setText(toText(truncateToInt(eggDistance() / unitsPerShownDistance)));
}

void UICtrl_HUD_ShipPanel::describe(Schema<UICtrl_HUD_ShipPanel>& s) {
    s.base<UIIniter>();
    s.field("mSliderPlayer", &UICtrl_HUD_ShipPanel::mSliderPlayer);
    s.field("mSliderPlayerF", &UICtrl_HUD_ShipPanel::mSliderPlayerF);
    s.field("mSliderPlayerBG", &UICtrl_HUD_ShipPanel::mSliderPlayerBG);
    s.field("mSliderExp", &UICtrl_HUD_ShipPanel::mSliderExp);
    s.field("mSliderExpF", &UICtrl_HUD_ShipPanel::mSliderExpF);
    s.field("offset", &UICtrl_HUD_ShipPanel::offset);
}
REGISTER_COMPONENT(UICtrl_HUD_ShipPanel);

void UICtrl_HUD_ShipPanel::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        case Evts::MsgStr_ShipReset:
            if (isPlayerFlagship(msg.dataObj_0)) ResetPlayer(msg.intP1);
            break;
        case Evts::MsgStr_UnitHit:
            if (isPlayerFlagship(UnitHitPayload::hitUnit(msg)))
                SetHP(static_cast<float>(UnitHitPayload::lifeAfter(msg).as<int>()));
            break;
        // This event carries a gain, whereas the hit event carries the hit points left, so the
        // gain is added to the panel's own count.
        case Evts::MsgStr_UnitHpUp: SetHP(playerHp + static_cast<float>(msg.intP1)); break;
        case Evts::MsgStr_PlayerShipsComeing:
            ResetPlayer(msg.intP1);
            playerShip = msg.dataObj.as<Handle<ShipMover_Leader>>();
            break;
        case Evts::MsgStr_Levelup:
            // A need of 0 makes update return early, so the emptied bar stays as it is until
            // MsgStr_ExpChange brings new numbers.
            ExpNeed = ExpHad = 0;
            mSliderExpF->setFillAmount(0);
            break;
        case Evts::MsgStr_ExpChange:
            ExpNeed = static_cast<float>(msg.intP1);
            ExpHad = static_cast<float>(msg.intP2);
            break;
        default: break;
    }
}

void UICtrl_HUD_ShipPanel::ResetPlayer(int fullHp) {
    playerMaxHp = playerHp = static_cast<float>(fullHp);
    mSliderPlayer->setFillAmount(1);
    mSliderPlayerF->setFillAmount(1);
}

void UICtrl_HUD_ShipPanel::SetHP(float newHp) {
    playerHp = newHp;
    // Before the first reset there is no maximum to divide by; the hit points are stored all the
    // same.
    if (playerMaxHp > 0) mSliderPlayerF->setFillAmount(playerHp / playerMaxHp);
}

void UICtrl_HUD_ShipPanel::update() {
    UIIniter::update();
    // Both numbers are divisors below, so neither bar is eased until the two are known.
    if (!playerShip || playerMaxHp <= 0 || ExpNeed <= 0) return;
    easeFill(*mSliderPlayer, playerHp / playerMaxHp, trailRate);
    // Five times as quick as the hit points: a frame of 0.02 seconds covers a fifth of the
    // remaining way.
    easeFill(*mSliderExpF, ExpHad / ExpNeed, experienceRate);
}

void UICtrl_HUD_ShipPanel::lateUpdate() {
    if (!playerShip) return;
    const Vec3 place = playerShip->node().position() + offset;
    // The canvas comes along, or turning it to the camera would swing the bars about a distant origin.
    node().setPosition(place);
    // Each bar is put on the same point in the world, whatever place it had within the panel.
    for (const auto& bar : {mSliderPlayer, mSliderPlayerF, mSliderPlayerBG, mSliderExp, mSliderExpF}) {
        bar->node().setPosition(place);
    }
}

}  // namespace starwake

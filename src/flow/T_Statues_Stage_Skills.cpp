// The mission state's skills: those at the start, the refits, and the offers at each level.

#include "combat/buffs/Buffs.h"
#include "combat/movement/ShipMover_Leader.h"
#include "combat/units/GunShipCtrl.h"
#include "data/player/PlayerData.h"
#include "flow/SkillOffers.h"
#include "flow/T_Statues_Stage.h"
#include "framework/fsm/WarTimer.h"
#include "stage/submodes/ISubMode.h"
#include "ui_battle/dialogs/UICtrl_EggBox.h"
#include "ui_battle/skills/UICtrl_SkillSelector.h"
#include "weapons/bullets/ZdCtrl.h"
#include "weapons/skills/InStageSkillDomain.h"
#include "weapons/weapons/Weapons.h"

namespace starwake {

namespace {

// Gives both sides their skills, applies the flagship's refits and works through the queue of
// skill offers. Each level gained queues one offer, and `Try2ShowNextSelector` opens the first in
// line only while neither an offer nor the egg box is open. Chosen skills go to the player's skill
// domain; `OnHaveNewSkill2Select` then tries the next offer and applies the skills that act once.
// An offer must end through `closeOffer`, which resets `offerOpen_`, or the queue stays blocked.
constexpr int torpedoButton = 3;
constexpr int beginnerWars = 2;  // up to so many finished wars, every offer holds the big escorts
constexpr int lastEarlyWave = 10;
constexpr int rebirthOfferPercent = 10;

// The shield refit leaves the flagship a hundredth of its life, but it dodges nearly every hit.
constexpr float refitLifeShare = 0.01f;
constexpr int refitHeaviestDodged = 1000;
constexpr int refitDodgePercent = 99;
// More than 115 days of battle time, so the shield does not run out during a war.
constexpr float refitSeconds = 9999999;

// Only logs the path of a missing template; the refit goes on with the next weapon.
void AssetZDNotNull(Handle<Node> bullet, const std::string& path) {
    if (!bullet) logError("资源{0}不存在", path);
}

}  // namespace

void T_Statues_Stage::SetSkills() {
    moveTorpedoesToButton(torpedoButton);
    InitSkill();
}

void T_Statues_Stage::moveTorpedoesToButton(int slot) const {
    if (PlayerData::curr->hasRefit(GzType::Daodan_YuLei)) {
        skillDomainP->GetInfo(SkillIDTemplate::G2_Daodan)->handTiggerPos = static_cast<float>(slot);
    }
}

void T_Statues_Stage::giveFirstWeapons() const {
    skillDomainE->GetNewSkill(SkillIDTemplate::G1_QiShe, true);
    skillDomainE->GetNewSkill(SkillIDTemplate::G1_WuRenJi, true);
    skillDomainE->GetNewSkill(SkillIDTemplate::G1_QijianZhuPao, true);
    skillDomainP->GetNewSkill(SkillIDTemplate::G2_QiShe, true);
}

// The sub-mode comes second, so it finds the first weapons already given.
void T_Statues_Stage::InitSkill() {
    giveFirstWeapons();
    subModeMgr->OnInitSkills(*skillDomainP, *skillDomainE);
}

// Refits

template <class Weapon>
void T_Statues_Stage::refitBullets(GzType refit, std::string_view bullet) const {
    if (!PlayerData::curr->hasRefit(refit)) return;
    const std::string path = WarAssets::refitBulletPath(GetStageTypePath(), bullet);
    // Inactive weapons are included, so those that are switched off at this moment get the refit
    // bullet as well.
    for (const Handle<Weapon>& weapon : playerShip->node().getAllInChildren<Weapon>(Inactive::Include)) {
        const Handle<Node> source = Assets::findTemplate(path);
        weapon->zd = source;
        AssetZDNotNull(source, path);
    }
}

// Needs `playerShip`, so `StartStage` calls it after the launch. A refit that the player does not
// have changes nothing.
void T_Statues_Stage::InitZD_GZ() const {
    refitBullets<Weapon23>(GzType::ZP_BJ, WarAssets::refitShellBullet);
    refitBullets<Weapon21>(GzType::Daodan_YuLei, WarAssets::refitTorpedoBullet);
    refitBullets<Weapon22>(GzType::CCY_HR, WarAssets::refitPiercerBullet);
    refitBullets<Weapon12>(GzType::JJGJ_BJ, WarAssets::refitLanceBullet);
    addRefitShield();
}

void T_Statues_Stage::addRefitShield() const {
    if (!PlayerData::curr->hasRefit(GzType::Ship_SB)) return;
    // Straight into the list: after a rebirth the flagship is off screen, where a ship refuses buffs.
    const auto shield = std::make_shared<Buff_SB>(refitLifeShare, refitHeaviestDodged, refitDodgePercent);
    shield->ship = playerShip;
    playerShip->Buffs.AddBuff(shield, refitSeconds, WarTimer::now(), *playerShip);
}

// Offers

void T_Statues_Stage::onStageLevelup() {
    const int level = stage->tempDataPlayer.CurrLv;
    logInfo("恭喜升级到:{0}", level);
    // Queued and not shown at once, so several levels gained together keep one offer each. It is
    // queued before the broadcast, so a listener that asks for the next offer finds this one.
    ShowSkillSelectorQueue.push_back([this] { ShowSkillSelector(); });
    broadcast({.name = Evts::MsgStr_Levelup, .dataObj = playerShip, .intP1 = level});
}

// Once the exit is counting down no offer opens; the queue keeps its entries until `OnQuit` clears
// them.
void T_Statues_Stage::OnLevelup() {
    if (pendingExit_) {
        logWarning("由于已经进入游戏退出倒数，因此不显示技能框");
    } else {
        Try2ShowNextSelector();
    }
}

void T_Statues_Stage::Try2ShowNextSelector() {
    if (offerOpen_ || ShowSkillSelectorQueue.empty() || (eggBox_ && isCanvasShown(*eggBox_))) return;
    // Taken out of the queue before it is called, so a call that leads back here cannot meet the
    // same entry again.
    const std::function<void()> showOffer = std::move(ShowSkillSelectorQueue.front());
    ShowSkillSelectorQueue.pop_front();
    showOffer();
}

void T_Statues_Stage::ShowSkillSelector() {
    const std::vector<SkillInfoPtr> offer = skillDomainP->GetRanSkillNotHasFromPool(
        skillsInOffer, GetNeedSkillId(), stage->tempDataPlayer.CurrLv);
    // With nothing to offer, this level's turn is used up. `offerOpen_` is not yet set, so the
    // queue is not blocked.
    if (offer.empty()) return;

    offerOpen_ = true;
    uICtrl_SkillSelector->SetSkillInfo(offer);
    uICtrl_SkillSelector->Show(
        true, [this](const SkillInfoPtr& skill) { return pickSkill(skill); },
        [this](const std::vector<SkillInfoPtr>& skills) {
            GetAllSkill(skills);
            payForWholeOffer();
        });
}

std::string T_Statues_Stage::GetNeedSkillId() const {
    // Comes before the other rules, so for a beginner neither the wave nor the losses matter.
    if (PlayerData::curr->warCount <= beginnerWars) return SkillIDTemplate::Xyj;
    if (stage->tempData.CurrWaveIdx <= lastEarlyWave) return {};
    const bool mostAreDead = stage->GetDeadPlayerShipCount(true) > stage->GetDeadPlayerShipCount(false);
    // The draw is made only when the first count is the larger: 6 against 4 draws, 5 against 5
    // does not.
    if (mostAreDead && Random::range(0, 100) < rebirthOfferPercent) return SkillIDTemplate::Reborn;
    return {};
}

bool T_Statues_Stage::pickSkill(const SkillInfoPtr& skill) {
    skillDomainP->GetNewSkill(skill->Id, true);
    // Closed before the report goes out, because a listener asking for the next offer is refused
    // while `offerOpen_` is true.
    closeOffer();
    reportPicked(*skill);
    return true;
}

void T_Statues_Stage::GetAllSkill(const std::vector<SkillInfoPtr>& skills) {
    // The message is held back until the offer is closed, for the same reason as in `pickSkill`.
    RvmMsg obtained = takeWholeOffer(*skillDomainP, skills);
    closeOffer();
    broadcast(std::move(obtained));
}

void T_Statues_Stage::closeOffer() {
    offerOpen_ = false;
    uICtrl_SkillSelector->Show(false, {}, {});
}

// Skills that act once

void T_Statues_Stage::OnHaveNewSkill2Select(const RvmMsg& msg, const SkillInfoPtr& skill) {
    // Skills of the computer's side end here; they neither open an offer nor act on the player's
    // fleet.
    if (!skill || !skill->isPlayer) return;
    Try2ShowNextSelector();
    Action4PropertySkill(msg.dataStr, msg.dataObjs);
}

void T_Statues_Stage::Action4PropertySkill(const std::string& skillId, const std::vector<Boxed>& skills) {
    // The message can carry a single id, a list of skills or both; what is there is applied, and
    // empty parts do nothing.
    if (!skillId.empty()) applyPropertySkill(skillId);
    for (const Boxed& skill : skills) applyPropertySkill(skill.as<SkillInfoPtr>()->Id);
}

void T_Statues_Stage::applyPropertySkill(const std::string& skillId) {
    // Every level of such a skill has the effect of its base row.
    const std::string baseId = SkillIDTemplate::ToIDTemplate(skillId);
    const SkillInfoPtr base = skillDomainP->GetInfo(baseId);
    // Skills of any other kind have no effect at the moment they are obtained.
    if (base->canUse != CanUseType::Item) return;
    // A missing value counts as 0, which leaves the speed as it is and adds no gold.
    const float strength = base->Property.bulletAtk.value_or(0);
    const int ships = truncateToInt(base->Property.skillshootShipCount.value_or(0));

    if (baseId == SkillIDTemplate::Speed) {
        // The strength is a percentage and repeats compound: 20 gives 1.2 times the speed, and a
        // second time 1.44 times.
        playerLeaderShip->MoveSpeed *= 1 + strength / 100;
    } else if (baseId == SkillIDTemplate::Gold) {
        addSpoils(ItemID::Gold, ItemID::Gold, truncateToInt(strength));
    } else if (baseId == SkillIDTemplate::Reborn) {
        logInfo("SkillIDTemplate.Reborn");
        // Here the type `None` stands for every escort type, and the count is set high so that it
        // does not limit the rebirth.
        RebornSlaves(playerLeaderShip, ShipType::None, everyEscort);
    } else if (baseId == SkillIDTemplate::Xyj) {
        logInfo("SkillIDTemplate.Xyj");
        RebornSlaves(playerLeaderShip, ShipType::B, ships);
    } else if (baseId == SkillIDTemplate::Huwei) {
        logInfo("SkillIDTemplate.Huwei");
        RebornSlaves(playerLeaderShip, ShipType::M, ships);
    }
}

}  // namespace starwake

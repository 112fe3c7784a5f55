/*
 * Turns messages about hits, pick-ups, crystals, buffs and level-ups into figures or words over
 * the ship concerned. The base handler unpacks the payload, drops hits by side and ship type, and
 * passes the rest to virtual methods, where each kind of play picks its style and its threshold.
 * An overriding `OnEvt` runs its base first and then looks for one more message of its own.
 */
#include "ui_battle/overlays/HUD_DN.h"

#include "combat/buffs/Buffs.h"
#include "combat/units/GunShipCtrl.h"
#include "engine/ui/FloatingNumbers.h"
#include "framework/audio/SoundSrc.h"
#include "framework/events/EvtPayloads.h"
#include "framework/localisation/LocalizationManager.h"
#include "stage/drops/DropInfo.h"

namespace starwake {
namespace {

// In survival, hits up to these amounts show nothing.
constexpr int quietOnEnemy = 500;
constexpr int quietOnBossOrCritical = 100;
constexpr int quietOnPlayer = 50;
// In a battle, the least hit on a small ship that shows.
constexpr int leastOnSmallShip = 100;

void showNumber(DamageNumbers::Style style, const Node& over, int number) {
    if (style) style->spawnNumber(over.position(), number);
}

void showText(DamageNumbers::Style style, const Node& over, const std::string& key) {
    if (style) style->spawnText(over.position(), localText(key));
}

bool isEnemy(const GunShipCtrl& ship) {
    return ship.force == Force::ForceComputer;
}

}  // namespace

void DamageNumbers::describe(Schema<DamageNumbers>& s) {
    s.field("isPlayerShow", &DamageNumbers::isPlayerShow);
    s.field("isEmenyShow", &DamageNumbers::isEmenyShow);
    s.field("damageDN", &DamageNumbers::damageDN);
    s.field("damageDN_M", &DamageNumbers::damageDN_M);
    s.field("damageDN_Boss", &DamageNumbers::damageDN_Boss);
    s.field("crystalDropDN", &DamageNumbers::crystalDropDN);
    s.field("damagePlayerDN", &DamageNumbers::damagePlayerDN);
    s.field("expDN", &DamageNumbers::expDN);
    s.field("goldDN", &DamageNumbers::goldDN);
    s.field("fullHpDN", &DamageNumbers::fullHpDN);
    s.field("damageHud_ship_type", &DamageNumbers::damageHud_ship_type);
}

void DamageNumbers::Init() {
    listenOn(EventBus::DefaultTopic, this);
    for (const Style& style :
         {damageDN, damageDN_Boss, damageDN_M, expDN, goldDN, fullHpDN, damagePlayerDN}) {
        if (style) style->prewarm();
    }
}

void DamageNumbers::OnEvt(RvmMsg& msg) {
    switch (msg.name) {
        case Evts::MsgStr_UnitHit: {
            const auto ship = UnitHitPayload::hitUnit(msg).as<Handle<GunShipCtrl>>();
            const int damage = UnitHitPayload::damage(msg).as<int>();
            const int buffId = UnitHitPayload::buffId(msg).as<int>();
            // A hit without damage still passes if it carries a buff id, so that a miss with
            // damage 0 can reach `OnHit`. Damage 0 with `BuffId::none` stops here.
            if (ship && showsHitsOn(*ship) && (damage >= 1 || buffId != BuffId::none))
                OnHit(*ship, damage, buffId);
            break;
        }
        case Evts::MsgStr_DropObj_Catch_UI: {
            const auto leader = msg.dataObj_0.as<Handle<Node>>();
            // The drop is unpacked only once its slot is known to be filled; without a leader
            // there is no place to show it.
            if (leader && !msg.dataObj_1.empty()) OnDropObjCatchUI(*leader, msg.dataObj_1.as<DropInfo>());
            break;
        }
        case Evts::MsgStr_BattleCrystalDrop:
            if (const auto ship = msg.dataObj_0.as<Handle<GunShipCtrl>>())
                showNumber(crystalDropDN, ship->node(), 1);
            break;
        default: break;
    }
}

bool DamageNumbers::showsHitsOn(const GunShipCtrl& ship) const {
    // A ship that is not the computer's must belong to the player to be shown, so any further
    // force stays silent. An empty `damageHud_ship_type` silences the hits on both sides.
    const bool sideShown = isEnemy(ship) ? isEmenyShow : ship.force == Force::ForcePlayer && isPlayerShow;
    return sideShown && std::ranges::count(damageHud_ship_type, ship.shipType) > 0;
}

DamageNumbers::Style DamageNumbers::enemyStyle(ShipType type) const {
    // Types other than `M` and `Boss`, the small ships included, fall back to `damageDN`.
    return type == ShipType::M ? damageDN_M : type == ShipType::Boss ? damageDN_Boss : damageDN;
}

void DamageNumbers::OnDropObjCatchUI(const Node& leader, const DropInfo& drop) {
    // Items other than gold show nothing, nor do drop types other than these two.
    if (drop.type == DropType::Item && drop.itemId == ItemID::Gold) showNumber(goldDN, leader, drop.count);
    if (drop.type == DropType::HpFull) showNumber(fullHpDN, leader, drop.count);
}

void HUD_DN::describe(Schema<HUD_DN>& s) {
    s.base<DamageNumbers>();
    s.field("damageDN_Miss", &HUD_DN::damageDN_Miss);
    s.field("damageDN_Buff", &HUD_DN::damageDN_Buff);
    s.field("damageDN_BJ", &HUD_DN::damageDN_BJ);
}
REGISTER_COMPONENT(HUD_DN);

void HUD_DN::OnEvt(RvmMsg& msg) {
    DamageNumbers::OnEvt(msg);
    if (msg.name != Evts::MsgStr_BuffGet) return;
    // The cast doubles as the type test: it gives null for any other kind of buff, and the
    // speed-up text is then skipped.
    const auto speed = std::dynamic_pointer_cast<Buff_JS>(msg.dataObj_0.as<BuffPtr>());
    const auto ship = msg.dataObj_1.as<Handle<GunShipCtrl>>();
    if (ship && speed && speed->IsAddSpeed) showText(damageDN_Buff, ship->node(), "War_SpeedUp");
}

void HUD_DN::OnHit(const GunShipCtrl& ship, int damage, int buffId) {
    // This case comes first because it shows a word and ignores the damage, which may be 0.
    if (buffId == BuffId::SB) return showText(damageDN_Miss, ship.node(), "War_Miss");
    const Style plain = isEnemy(ship) ? enemyStyle(ship.shipType) : damagePlayerDN;
    // A `BJ` hit takes its own style on either side, ahead of the style for the ship's type.
    showNumber(buffId == BuffId::BJ ? damageDN_BJ : plain, ship.node(), damage);
}

void HUD_DN_Survive::describe(Schema<HUD_DN_Survive>& s) {
    s.base<HUD_DN>();
    s.field("lvUpDN", &HUD_DN_Survive::lvUpDN);
    s.field("mSoundSrcArray", &HUD_DN_Survive::mSoundSrcArray);
}
REGISTER_COMPONENT(HUD_DN_Survive);

void HUD_DN_Survive::OnEvt(RvmMsg& msg) {
    HUD_DN::OnEvt(msg);
    if (msg.name != Evts::MsgStr_Levelup) return;
    if (const auto leader = msg.dataObj.as<Handle<Component>>())
        showText(lvUpDN, leader->node(), "War_SkillPoint");
    // The sound needs no position, so it plays even when the message brings no leader and the text
    // is left out.
    mSoundSrcArray->PlaySound(0);
}

// The first matching case wins, so the order matters. A player's ship shows 51 but not 50,
// whatever the style. On an enemy, `SH` is tested before the ship type and has no threshold, so 3
// damage shows even on a boss. `BJ` also comes before the boss test, so a critical hit on a boss
// keeps the critical style. Any other enemy, `M` included, needs more than 500.
void HUD_DN_Survive::OnHit(const GunShipCtrl& ship, int damage, int buffId) {
    const auto showAbove = [&](int quiet, Style style) {
        if (damage > quiet) showNumber(style, ship.node(), damage);
    };
    if (buffId == BuffId::SB) {
        HUD_DN::OnHit(ship, damage, buffId);
    } else if (!isEnemy(ship)) {
        showAbove(quietOnPlayer, buffId == BuffId::BJ ? damageDN_BJ : damagePlayerDN);
    } else if (buffId == BuffId::SH) {
        showNumber(damageDN, ship.node(), damage);
    } else if (buffId == BuffId::BJ) {
        showAbove(quietOnBossOrCritical, damageDN_BJ);
    } else if (ship.shipType == ShipType::Boss) {
        showAbove(quietOnBossOrCritical, damageDN_Boss);
    } else {
        showAbove(quietOnEnemy, damageDN);
    }
}

void HUD_DN_Survive::OnDropObjCatchUI(const Node& leader, const DropInfo& drop) {
    // Gold is dropped by not being passed on, as the base method would show it.
    if (drop.type == DropType::HpFull) HUD_DN::OnDropObjCatchUI(leader, drop);
}

REGISTER_COMPONENT(HUD_DN_Battle);

void HUD_DN_Battle::OnHit(const GunShipCtrl& ship, int damage, int buffId) {
    // This limit is inclusive, unlike those of survival: a small enemy shows 100 but not 99. The
    // limit of 1 for all other ships drops the hits without damage that the base lets through for
    // their buff id.
    const int least = isEnemy(ship) && ship.shipType == ShipType::S ? leastOnSmallShip : 1;
    if (damage >= least)
        showNumber(isEnemy(ship) ? enemyStyle(ship.shipType) : damagePlayerDN, ship.node(), damage);
}

}  // namespace starwake

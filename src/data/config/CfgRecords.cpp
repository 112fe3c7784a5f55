/*
 * Pairs the fields of the configuration records with the member names that the data files use.
 * Records nest: MainCfg and MssionCfg hold other records, which bring their own describe methods,
 * and ShipInfo takes in those of its base. The strings are the data format, so odd spellings such
 * as `daliy`, `Emeny` and `Postion` must stay as they are unless the files change with them. No
 * limits are applied here; the content check tests many of the values once they are loaded.
 */
#include "data/config/MainCfg.h"

#include "engine/assets/Schema.h"
#include "framework/events/Evts.h"

// The JSON members of the configuration records.
namespace starwake {

// A default-built ItemVo has a `k` of 0, while the constructor that takes an id and a count gives
// it 1. Code that builds lines in both ways has to keep that difference in mind.
void ItemVo::describe(Schema<ItemVo>& s) {
    s.field("id", &ItemVo::id);
    s.field("count", &ItemVo::count);
    s.field("k", &ItemVo::k);
    s.field("name", &ItemVo::name);
}

void ActivityVO::describe(Schema<ActivityVO>& s) {
    s.field("evt", &ActivityVO::evt);
    s.field("id", &ActivityVO::id);
    s.field("titleBig", &ActivityVO::titleBig);
    s.field("titleS", &ActivityVO::titleS);
    s.field("desc", &ActivityVO::desc);
    s.field("itemData", &ActivityVO::itemData);
}

void GiftKill::describe(Schema<GiftKill>& s) {
    // The counts must not fall from one entry to the next. 10, 10, 30 passes the content check,
    // while 10, 5 is logged as a fault of entry 1.
    s.field("count", &GiftKill::count);
    s.field("reward_g", &GiftKill::reward_g);
    s.field("reward_d", &GiftKill::reward_d);
}

// Each of the three is a list, and the content check holds every entry to 0 to 1,000,000 on its
// own. A fault is logged with its place, such as `gift_mission.reward_g[2]`.
void GiftMission::describe(Schema<GiftMission>& s) {
    s.field("reward_g", &GiftMission::reward_g);
    s.field("reward_d", &GiftMission::reward_d);
    s.field("reward_timeD", &GiftMission::reward_timeD);
}

// These are single numbers, not lists as in GiftKill, although `count`, `reward_g` and `reward_d`
// are named alike in both. `count` is held to the same range as the two rewards.
void GiftAdCount::describe(Schema<GiftAdCount>& s) {
    s.field("count", &GiftAdCount::count);
    s.field("reward_g", &GiftAdCount::reward_g);
    s.field("reward_d", &GiftAdCount::reward_d);
}

void GiftDaliy::describe(Schema<GiftDaliy>& s) {
    s.field("daliy_g", &GiftDaliy::daliy_g);
    // The `_cd` members are in seconds, and the content check accepts 0 to 604,800, which is seven
    // days. A cooldown of one day is therefore written as 86400.
    s.field("daliy_g_cd", &GiftDaliy::daliy_g_cd);
    s.field("daliy_td", &GiftDaliy::daliy_td);
    s.field("daliy_td_cd", &GiftDaliy::daliy_td_cd);
    s.field("daliy_td_cd_hadIAP", &GiftDaliy::daliy_td_cd_hadIAP);
    s.field("daliy_d", &GiftDaliy::daliy_d);
    s.field("daliy_d_cd", &GiftDaliy::daliy_d_cd);
    // The advert gifts have a lowest and a highest amount. The two may be equal, so 5 and 5
    // passes, but a minimum of 6 with a maximum of 5 is logged.
    s.field("daliy_ad_d_min", &GiftDaliy::daliy_ad_d_min);
    s.field("daliy_ad_d_max", &GiftDaliy::daliy_ad_d_max);
    s.field("daliy_ad_d_cd", &GiftDaliy::daliy_ad_d_cd);
    s.field("daliy_ad_g_min", &GiftDaliy::daliy_ad_g_min);
    s.field("daliy_ad_g_max", &GiftDaliy::daliy_ad_g_max);
    s.field("daliy_ad_g_cd", &GiftDaliy::daliy_ad_g_cd);
}

void GiftDouyin::describe(Schema<GiftDouyin>& s) {
    // The member is spelt `gifeKey` in the data as well, so correcting the string alone would cut
    // the field off from its value.
    s.field("gifeKey", &GiftDouyin::gifeKey);
    s.field("reward_d", &GiftDouyin::reward_d);
}

void UpdateFeet::describe(Schema<UpdateFeet>& s) {
    s.field("plusHP_k", &UpdateFeet::plusHP_k);
    s.field("plusSpeed_k", &UpdateFeet::plusSpeed_k);
    s.field("plusExp_k", &UpdateFeet::plusExp_k);
    s.field("goldCostK", &UpdateFeet::goldCostK);
    s.field("goldCost", &UpdateFeet::goldCost);
}

void SkillItemPool::describe(Schema<SkillItemPool>& s) {
    s.field("d_CostLvK", &SkillItemPool::d_CostLvK);
    s.field("d_Cost", &SkillItemPool::d_Cost);
    s.field("qz", &SkillItemPool::qz);
    s.field("godPlan", &SkillItemPool::godPlan);
    s.field("skillMaxLv", &SkillItemPool::skillMaxLv);
    s.field("pool", &SkillItemPool::pool);
}

// ShipInfo takes these members in through its base, so a member added, renamed or removed here
// changes the format of a ship too.
void CaptainInfo::describe(Schema<CaptainInfo>& s) {
    s.field("captainId", &CaptainInfo::captainId);
    s.field("faceName", &CaptainInfo::faceName);
    s.field("feetSize", &CaptainInfo::feetSize);
    s.field("itemSpeed", &CaptainInfo::itemSpeed);
    s.field("itemHP", &CaptainInfo::itemHP);
    s.field("itemExp", &CaptainInfo::itemExp);
}

void ShipInfo::describe(Schema<ShipInfo>& s) {
    // Without this line a ship's schema would lack the inherited members, among them `feetSize`,
    // which the content check wants above 0 for each ship.
    s.base<CaptainInfo>();
    s.field("stageNoNeed", &ShipInfo::stageNoNeed);
    s.field("show", &ShipInfo::show);
    // A ship has this id beside the inherited `captainId`, and `face` beside the inherited
    // `faceName`. They share one JSON object, so the names must stay different.
    s.field("id", &ShipInfo::id);
    s.field("name", &ShipInfo::name);
    s.field("desc", &ShipInfo::desc);
    s.field("descSurvive", &ShipInfo::descSurvive);
    // Only the last part of a picture's path: a face of `a1` is looked up as `T/face/a1`.
    s.field("face", &ShipInfo::face);
    s.field("atkP", &ShipInfo::atkP);
    s.field("hpP", &ShipInfo::hpP);
    // Must match the ship's place in MainCfg's `ship` list, counted from 0. The third ship needs
    // the fleet type whose value is 2.
    s.field("fleetType", &ShipInfo::fleetType);
    s.field("itemVos", &ShipInfo::itemVos);
    s.field("cost", &ShipInfo::cost);
}

// The mission, survival and battle settings are fields of MainCfg too, but have no line here,
// because MainCfg::Load is given their texts apart from the main one. A setting for one of those
// modes belongs in that mode's record.
void MainCfg::describe(Schema<MainCfg>& s) {
    // The three start amounts are held to 0 to 1,000,000, the same range as the gifts.
    s.field("initG", &MainCfg::initG);
    s.field("initD", &MainCfg::initD);
    s.field("initTimeD", &MainCfg::initTimeD);
    s.field("activity", &MainCfg::activity);
    s.field("gift_kill", &MainCfg::gift_kill);
    s.field("gift_mission", &MainCfg::gift_mission);
    s.field("gift_adcount", &MainCfg::gift_adcount);
    s.field("gift_daliy", &MainCfg::gift_daliy);
    s.field("gift_Douyin", &MainCfg::gift_Douyin);
    s.field("updateFeet", &MainCfg::updateFeet);
    s.field("skillItem", &MainCfg::skillItem);
    // The order of this list carries meaning: the content check wants six ships, with fleets A to
    // F in turn.
    s.field("ship", &MainCfg::ship);
    s.field("captain", &MainCfg::captain);
}

void WarCfgEmeny::describe(Schema<WarCfgEmeny>& s) {
    s.field("emenyPlusP", &WarCfgEmeny::emenyPlusP);
    s.field("sf_initSpeed", &WarCfgEmeny::sf_initSpeed);
    s.field("sf_aSpeed", &WarCfgEmeny::sf_aSpeed);
    s.field("sf_maxSpeed", &WarCfgEmeny::sf_maxSpeed);
    // The four base hit points and `maxEmeny` must each be above 0. The content check tests the
    // smallest of the five, so a single 0 is enough to be logged.
    s.field("s_base_hp", &WarCfgEmeny::s_base_hp);
    s.field("m_base_hp", &WarCfgEmeny::m_base_hp);
    s.field("b_base_hp", &WarCfgEmeny::b_base_hp);
    s.field("boss_base_hp", &WarCfgEmeny::boss_base_hp);
    s.field("maxEmeny", &WarCfgEmeny::maxEmeny);
}

void WarCfgPlayer::describe(Schema<WarCfgPlayer>& s) {
    s.field("timeD4All", &WarCfgPlayer::timeD4All);
    // `fsSpeed` and `fsHp` are lists with an entry for each fleet. Fewer than six entries in
    // either is logged, while extra ones are accepted.
    s.field("fsSpeed", &WarCfgPlayer::fsSpeed);
    s.field("fsHp", &WarCfgPlayer::fsHp);
    s.field("starsHp2", &WarCfgPlayer::starsHp2);
    s.field("starsHp3", &WarCfgPlayer::starsHp3);
}

void PostionParams::describe(Schema<PostionParams>& s) {
    s.field("eggExitPos", &PostionParams::eggExitPos);
    s.field("rebornOffset", &PostionParams::rebornOffset);
    s.field("emenyComeOffset", &PostionParams::emenyComeOffset);
}

void EggParams::describe(Schema<EggParams>& s) {
    s.field("minWaveIdx", &EggParams::minWaveIdx);
    s.field("maxWaveIdx", &EggParams::maxWaveIdx);
    s.field("posXOffsetRange", &EggParams::posXOffsetRange);
    s.field("posZOffsetMin", &EggParams::posZOffsetMin);
    s.field("posZOffsetMax", &EggParams::posZOffsetMax);
}

void MssionCfg::describe(Schema<MssionCfg>& s) {
    // The content check accepts 1 to 200, the upper end being the number of pooled escorts that it
    // assumes.
    s.field("maxFleetSize", &MssionCfg::maxFleetSize);
    s.field("maxReBorned", &MssionCfg::maxReBorned);
    s.field("warCountNeed", &MssionCfg::warCountNeed);
    s.field("winK", &MssionCfg::winK);
    s.field("lose_gold", &MssionCfg::lose_gold);
    s.field("dropGetSize", &MssionCfg::dropGetSize);
    // SurviveCfg and BattleCfg also have members named `warEmeny` and `warPlayer`. The same path
    // can thus occur in several files, and a logged fault names the file to tell them apart.
    s.field("warEmeny", &MssionCfg::warEmeny);
    s.field("warPlayer", &MssionCfg::warPlayer);
    s.field("postionParams", &MssionCfg::postionParams);
    s.field("eggParams", &MssionCfg::eggParams);
    s.field("leaveWarCD_Lose", &MssionCfg::leaveWarCD_Lose);
    s.field("leaveWarCD_Win", &MssionCfg::leaveWarCD_Win);
    s.field("shipSpecialSpawnChance", &MssionCfg::shipSpecialSpawnChance);
    s.field("shipSpecialNeedStageNo", &MssionCfg::shipSpecialNeedStageNo);
    s.field("shipSpecialNeedStageNo2", &MssionCfg::shipSpecialNeedStageNo2);
    s.field("ranObjPerSecond", &MssionCfg::ranObjPerSecond);
    s.field("ranObj_bomb_time", &MssionCfg::ranObj_bomb_time);
    s.field("ranObjNeedStageNo", &MssionCfg::ranObjNeedStageNo);
    s.field("ranObjNeedStageNo2", &MssionCfg::ranObjNeedStageNo2);
    s.field("cirRanPosR", &MssionCfg::cirRanPosR);
    s.field("cirRanPosStageNo", &MssionCfg::cirRanPosStageNo);
    s.field("cirRanPosWaveIdx", &MssionCfg::cirRanPosWaveIdx);
    s.field("cirRanPosWeight", &MssionCfg::cirRanPosWeight);
}

void MssionByCfg::describe(Schema<MssionByCfg>& s) {
    s.field("id", &MssionByCfg::id);
    s.field("type", &MssionByCfg::type);
    s.field("subModeName", &MssionByCfg::subModeName);
    s.field("byName", &MssionByCfg::byName);
    s.field("byDesc", &MssionByCfg::byDesc);
    s.field("byFullDesc", &MssionByCfg::byFullDesc);
    s.field("byIconResPath", &MssionByCfg::byIconResPath);
    s.field("byNewTargetMsg", &MssionByCfg::byNewTargetMsg);
}

void BossVo::describe(Schema<BossVo>& s) {
    s.field("id", &BossVo::id);
    s.field("name", &BossVo::name);
    s.field("desc", &BossVo::desc);
    s.field("jiangli", &BossVo::jiangli);
    // Looked up under `T/Boss/`, so the data gives the name without that folder.
    s.field("icon", &BossVo::icon);
}

// The three `sf_` names also occur in WarCfgEmeny and WarCfgEmenyBattle. The records share no base
// here, unlike ShipInfo and CaptainInfo, so a renamed member has to be changed in each of them.
void WarCfgEmenySur::describe(Schema<WarCfgEmenySur>& s) {
    s.field("sf_initSpeed", &WarCfgEmenySur::sf_initSpeed);
    s.field("sf_aSpeed", &WarCfgEmenySur::sf_aSpeed);
    s.field("sf_maxSpeed", &WarCfgEmenySur::sf_maxSpeed);
    s.field("plasDefK", &WarCfgEmenySur::plasDefK);
    s.field("maxEmenyCount", &WarCfgEmenySur::maxEmenyCount);
    s.field("hp", &WarCfgEmenySur::hp);
}

void WarCfgPlayerSur::describe(Schema<WarCfgPlayerSur>& s) {
    s.field("damage2powerK", &WarCfgPlayerSur::damage2powerK);
    // The mission settings have a `dropGetSize` as well, but there it lies directly in MssionCfg
    // and not in its player record.
    s.field("dropGetSize", &WarCfgPlayerSur::dropGetSize);
    s.field("timeD4All", &WarCfgPlayerSur::timeD4All);
}

void SurviveCfg::describe(Schema<SurviveCfg>& s) {
    s.field("bossInfos", &SurviveCfg::bossInfos);
    s.field("warEmeny", &SurviveCfg::warEmeny);
    s.field("warPlayer", &SurviveCfg::warPlayer);
    s.field("reviveIntervalE", &SurviveCfg::reviveIntervalE);
    // `cirRanPosR`, `shipSpecialSpawnChance` and `ranObjPerSecond` are named as in MssionCfg but
    // are separate fields, so tuning one mode leaves the other as it was.
    s.field("cirRanPosR", &SurviveCfg::cirRanPosR);
    s.field("shipSpecialSpawnChance", &SurviveCfg::shipSpecialSpawnChance);
    s.field("ranObjPerSecond", &SurviveCfg::ranObjPerSecond);
    s.field("Sur_JiaSu_time", &SurviveCfg::Sur_JiaSu_time);
    s.field("Sur_shuilei_time", &SurviveCfg::Sur_shuilei_time);
    s.field("Sur_SanBi_time", &SurviveCfg::Sur_SanBi_time);
    s.field("Sur_Blackhold_time", &SurviveCfg::Sur_Blackhold_time);
    s.field("BossCD", &SurviveCfg::BossCD);
}

void WarCfgEmenyBattle::describe(Schema<WarCfgEmenyBattle>& s) {
    s.field("sf_maxSpeed", &WarCfgEmenyBattle::sf_maxSpeed);
    s.field("sf_initSpeed", &WarCfgEmenyBattle::sf_initSpeed);
    s.field("sf_aSpeed", &WarCfgEmenyBattle::sf_aSpeed);
    s.field("emenyComeOffsetBattle", &WarCfgEmenyBattle::emenyComeOffsetBattle);
    s.field("emenyFormatMax", &WarCfgEmenyBattle::emenyFormatMax);
    s.field("plasDefK", &WarCfgEmenyBattle::plasDefK);
    s.field("plusDefKOnDead", &WarCfgEmenyBattle::plusDefKOnDead);
    // The growth of the flagship's life with the rank. By the limit that the content check works
    // out, 0.5 at rank 10 means 1 + 0.5 × 10 = 6 times the first life. A value below 0 is logged,
    // as is one too large for the highest rank in the rank table.
    s.field("bossHpK", &WarCfgEmenyBattle::bossHpK);
}

void WarCfgPlayerBattle::describe(Schema<WarCfgPlayerBattle>& s) {
    s.field("cameraInitPos", &WarCfgPlayerBattle::cameraInitPos);
    s.field("getSkillCD", &WarCfgPlayerBattle::getSkillCD);
    s.field("bShipHps", &WarCfgPlayerBattle::bShipHps);
    s.field("initPlayerPos", &WarCfgPlayerBattle::initPlayerPos);
    s.field("MShipCountUpSpeed", &WarCfgPlayerBattle::MShipCountUpSpeed);
    s.field("rebornAddTime", &WarCfgPlayerBattle::rebornAddTime);
}

void BattleCfg::describe(Schema<BattleCfg>& s) {
    s.field("warEmeny", &BattleCfg::warEmeny);
    s.field("warPlayer", &BattleCfg::warPlayer);
    s.field("reviveIntervalE", &BattleCfg::reviveIntervalE);
    s.field("reviveIntervalP", &BattleCfg::reviveIntervalP);
    s.field("needStars", &BattleCfg::needStars);
    // Capitals vary within this record, as in `MaxAtWarMShipCount` and `maxTributeCount`. JSON
    // member names are case-sensitive, so the data must copy each one exactly.
    s.field("MaxBattleMShipCount", &BattleCfg::MaxBattleMShipCount);
    s.field("MaxAtWarMShipCount", &BattleCfg::MaxAtWarMShipCount);
    s.field("maxTributeCount", &BattleCfg::maxTributeCount);
    s.field("minTributeMShipGet", &BattleCfg::minTributeMShipGet);
    s.field("maxTributeMShipGet", &BattleCfg::maxTributeMShipGet);
    s.field("mShipTributeLvRanK", &BattleCfg::mShipTributeLvRanK);
    s.field("dropD_d2k", &BattleCfg::dropD_d2k);
    s.field("drop_smallATK", &BattleCfg::drop_smallATK);
    s.field("drop_smallAtkK", &BattleCfg::drop_smallAtkK);
    s.field("drop_dMax", &BattleCfg::drop_dMax);
    s.field("drop_dMin", &BattleCfg::drop_dMin);
    s.field("MinBattleStartMShipCount", &BattleCfg::MinBattleStartMShipCount);
    s.field("MaxAtWarBShipCount", &BattleCfg::MaxAtWarBShipCount);
    s.field("selectedBShipCount", &BattleCfg::selectedBShipCount);
}

void SkillClassTypeDataJbInfo::describe(Schema<SkillClassTypeDataJbInfo>& s) {
    s.field("desc", &SkillClassTypeDataJbInfo::desc);
    s.field("actionId", &SkillClassTypeDataJbInfo::actionId);
}

void SkillClassTypeData::describe(Schema<SkillClassTypeData>& s) {
    // `id` and `name` also occur in ShipInfo and BossVo. A member name has to be unique only
    // within its own record, counting what comes from a base.
    s.field("id", &SkillClassTypeData::id);
    s.field("name", &SkillClassTypeData::name);
    s.field("skillType", &SkillClassTypeData::skillType);
    s.field("jb", &SkillClassTypeData::jb);
}

}  // namespace starwake

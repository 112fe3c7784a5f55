#include "data/player/SaveCheck.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveBounds.h"
#include "engine/system/Strings.h"

// The rules that need no more than the player's record and the main configuration.
namespace starwake {
namespace {

using namespace SaveBounds;

/// Ships of one kind in a fleet: never more than a fleet holds.
int mostShipsOfAKind() {
    constexpr int withoutTables = 1'000;
    const int largest = MainCfg::instance ? MainCfg::instance->mssionCfg.maxFleetSize : 0;
    return largest > 0 ? largest : withoutTables;
}

std::vector<SaveCheck::Rule>& rules(SaveCheck::Scope scope) {
    static std::vector<SaveCheck::Rule> record;
    static std::vector<SaveCheck::Rule> unfinishedWar;
    return scope == SaveCheck::Scope::Record ? record : unfinishedWar;
}

SaveFindings applyRules(SaveCheck::Scope scope, PlayerData& player) {
    SaveFindings findings;
    for (const SaveCheck::Rule& rule : rules(scope)) rule(player, findings);
    return findings;
}

template <NamedEnum E>
bool isMember(E value) {
    const auto& members = enumTable(value).members();
    return std::ranges::any_of(
        members, [value](const auto& member) { return member.value == static_cast<int>(value); });
}

bool isDate(const std::string& text) {
    return DateTime::tryParse(text).has_value();
}

/// Drops the entries of a map that `bad` picks.
template <class Map, class Bad>
void dropEntries(Map& map, const char* member, SaveFindings& findings, Bad bad) {
    std::vector<typename Map::key_type> dropped;
    for (const auto& [key, value] : map) {
        if (bad(key, value)) dropped.push_back(key);
    }
    for (const auto& key : dropped) map.erase(key);
    if (!dropped.empty())
        findings.add(member, formatText("{0} held {1} entries out of range", member, dropped.size()));
}

void repairCounts(PlayerData& p, SaveFindings& findings) {
    keepWithin<std::int64_t>(p.playTimeLen, 0, mostPlayTime, 0, "playTimeLen", findings);
    keepWithin<std::int64_t>(p.MaxKillsOnShot, 0, mostKills, 0, "MaxKillsOnShot", findings);
    keepWithin<std::int64_t>(p.allKill, 0, mostKills, 0, "allKill", findings);
    keepWithin(p.warCount, 0, mostTimes, 0, "warCount", findings);
    // Each finished mission took a war, and so did a war left unfinished (whose skills are emptied when it
    // ends). A count below that would send a veteran into the first war again, whose end drops the snapshot.
    std::vector<std::string> finished = p.finishedMission;
    std::ranges::sort(finished);
    const auto distinct = std::ranges::distance(finished.begin(), std::ranges::unique(finished).begin());
    const bool warStored = p.hadNofinishWar || (p.wartemp_hadSkillId && !p.wartemp_hadSkillId->empty());
    raiseWarCount(p, static_cast<int>(std::max<std::ptrdiff_t>(distinct, warStored ? 1 : 0)), findings);
    keepWithin(p.FsupCount, 0, mostTimes, 0, "FsupCount", findings);
    keepWithin(p.adCount, 0, mostTimes, 0, "adCount", findings);
    const int killGifts =
        MainCfg::instance ? static_cast<int>(MainCfg::instance->gift_kill.count.size()) : mostTimes;
    keepWithin(p.killLv, 0, std::max(killGifts, 0), 0, "killLv", findings);
    const int mostSpent = static_cast<int>(std::min<std::int64_t>(p.allKill, INT_MAX));
    keepWithin(p.killCount4Gift, 0, mostSpent, 0, "killCount4Gift", findings);
    // A count below zero goes, as a new player holds none; one above its bound stops there.
    dropEntries(p.items, "items", findings, [](int, int count) { return count < 0; });
    for (auto& [item, count] : p.items) keepWithin(count, 0, mostOfItem(item), 0, "items", findings);
    const auto outOfDays = [](int day) { return day < 0 || day > mostDay; };
    if (std::erase_if(p.GetedDayGift, outOfDays) > 0)
        findings.add("GetedDayGift", "GetedDayGift held days out of range");
    dropEntries(p.GetedDayGifts, "GetedDayGifts", findings,
                [&outOfDays](int day, const auto&) { return outOfDays(day); });
    keepWithin(p.Sur_TimePassMax, 0.0f, mostSurvival, 0.0f, "Sur_TimePassMax", findings);
    keepWithin(p.Sur_DpsMax, 0.0f, mostSurvival, 0.0f, "Sur_DpsMax", findings);
    keepWithin(p.Sur_Tmp_CurrTotleTime, 0.0f, mostSurvival, 0.0f, "Sur_Tmp_CurrTotleTime", findings);
    keepWithin(p.currStageNo, 1, mostTimes, 1, "currStageNo", findings);
    keepWithin(p.currStageNo4Gift, 1, p.currStageNo, 1, "currStageNo4Gift", findings);
    const int ranks = mostRank();
    keepWithin(p.battleRankLv, 1, ranks, 1, "battleRankLv", findings);
    dropEntries(p.RankGift, "RankGift", findings,
                [ranks](int rank, bool) { return rank < 1 || rank > ranks; });
    if (p.ctrlMode != 0 && p.ctrlMode != 1) {
        findings.add("ctrlMode", formatText("ctrlMode is {0}", p.ctrlMode));
        p.ctrlMode = 0;
    }
}

void repairDates(PlayerData& p, SaveFindings& findings) {
    if (!p.firstLoginDate.empty() && !isDate(p.firstLoginDate)) {
        findings.add("firstLoginDate", "firstLoginDate is not a date");
        p.firstLoginDate.clear();  // the login sets it to now, as for a new player
    }
    dropEntries(p.cdStartTime, "cdStartTime", findings,
                [](const std::string&, const std::string& end) { return !isDate(end); });
    if (p.lastBYfinishDate && !p.lastBYfinishDate->empty() && !isDate(*p.lastBYfinishDate)) {
        findings.add("lastBYfinishDate", "lastBYfinishDate is not a date");
        p.lastBYfinishDate.reset();
    }
    // A stretch that is no stretch of time, or more than it may hold, is forgotten: it only ever locks.
    std::size_t dropped = 0;
    for (auto& [gift, periods] : p.paidPeriods) {
        dropped += std::erase_if(periods, [](const PaidPeriod& period) {
            return !isDate(period.from) || !isDate(period.to) ||
                   DateTime::parse(period.to) < DateTime::parse(period.from);
        });
        if (periods.size() > PlayerData::paidPeriodsKept) {
            dropped += periods.size() - PlayerData::paidPeriodsKept;
            periods.erase(periods.begin(), periods.end() - PlayerData::paidPeriodsKept);
        }
    }
    if (dropped > 0)
        findings.add("paidPeriods", formatText("paidPeriods held {0} entries out of range", dropped));
}

/// Slot levels are those that the slot lottery draws, and a slot holds a skill more than its level.
bool slotIsBad(const std::shared_ptr<SkillAddtionItem>& slot) {
    const int levels = MainCfg::instance ? static_cast<int>(MainCfg::instance->skillItem.qz.size()) : 0;
    if (!slot || levels == 0) return false;
    return slot->lv < 1 || slot->lv > levels || std::ssize(slot->skillIds) > slot->lv + 1;
}

void emptyBadSlots(SkillSlots& slots, const char* member, SaveFindings& findings) {
    for (auto& slot : slots) {
        if (!slotIsBad(slot)) continue;
        findings.add(member,
                     formatText("a slot has level {0} and {1} skills", slot->lv, slot->skillIds.size()));
        slot.reset();
    }
}

void repairTables(PlayerData& p, SaveFindings& findings) {
    dropEntries(p.GzType, "GzType", findings,
                [](const std::string&, starwake::GzType refit) { return !isMember(refit); });
    emptyBadSlots(p.skillAddtionItems, "skillAddtionItems", findings);
    for (auto& [ship, slots] : p.skillAddtionItem4Ship)
        emptyBadSlots(slots, "skillAddtionItem4Ship", findings);
    // An order is the record of a payment: one that cannot be read right is dropped, and its text stays in
    // the kept copy of the save.
    dropEntries(p.payOrder, "payOrder", findings, [](const std::string&, const PayOrderRecordVo& order) {
        if (!isMember(order.state)) return true;
        const auto& rewards = order.rewardVos.value_or(std::vector<PayRewardVo>());
        return std::ranges::any_of(rewards, [](const PayRewardVo& reward) { return reward.count < 0; });
    });
}

void checkUnfinishedWar(PlayerData& p, SaveFindings& findings) {
    const int fleets = MainCfg::instance ? static_cast<int>(MainCfg::instance->ship.size()) : 6;
    const int fleet = static_cast<int>(p.wartemp_FleetType);
    if (fleet < 0 || fleet >= fleets)
        findings.add("wartemp_FleetType", formatText("its fleet is {0}", fleet));
    // A mission lays the player's fleet out in a ring or a rectangle; from any other formation no war is
    // built.
    if (p.wartemp_FleetFormationType != FleetFormationType::Cycle &&
        p.wartemp_FleetFormationType != FleetFormationType::Rectangle)
        findings.add("wartemp_FleetFormationType",
                     formatText("its formation is {0}", static_cast<int>(p.wartemp_FleetFormationType)));
    keepWithin(p.wartemp_Hp, 1, mostOfAnItem, 1, "wartemp_Hp", findings);
    keepWithin(p.wartemp_exp, 0, mostOfAnItem, 0, "wartemp_exp", findings);
    keepWithin(p.wartemp_MShipCount, 0, mostShipsOfAKind(), 0, "wartemp_MShipCount", findings);
    keepWithin(p.wartemp_BShipCount, 0, mostShipsOfAKind(), 0, "wartemp_BShipCount", findings);
    // Waves count from 1, and the snapshot holds the number of the one before the wave to go on with: below
    // 0 there is no wave to go on with.
    if (p.wartemp_currWaveIdx < 0)
        findings.add("wartemp_currWaveIdx", formatText("its wave is {0}", p.wartemp_currWaveIdx));
    if (p.wartemp_SpoilsByWar) {
        for (const auto& [item, count] : *p.wartemp_SpoilsByWar) {
            if (!isMember(item) || count < 0 || count > mostOfAnItem)
                findings.add("wartemp_SpoilsByWar",
                             formatText("its spoils hold {0} of {1}", count, static_cast<int>(item)));
        }
    }
}

const SaveCheck counts(SaveCheck::Scope::Record, repairCounts);
const SaveCheck dates(SaveCheck::Scope::Record, repairDates);
const SaveCheck tables(SaveCheck::Scope::Record, repairTables);
const SaveCheck unfinishedWar(SaveCheck::Scope::UnfinishedWar, checkUnfinishedWar);

}  // namespace

int mostBattleRank(float bossHpK) {
    constexpr int mostRanks = mostTimes;  // one for each war
    // A flagship that does not grow can be beaten at every rank.
    if (!(bossHpK > 0)) return mostRanks;
    // The battle works out the flagship's life in floats: the rank found is the last that they let through.
    const auto within = [bossHpK](int rank) {
        return bossHpK * static_cast<float>(rank) + 1 <= mostFlagshipGrowth;
    };
    int rank = static_cast<int>(std::clamp((mostFlagshipGrowth - 1.0) / bossHpK, 1.0, double{mostRanks}));
    while (rank < mostRanks && within(rank + 1)) ++rank;
    while (rank > 1 && !within(rank)) --rank;
    return rank;
}

void raiseWarCount(PlayerData& player, int shown, SaveFindings& findings) {
    if (player.warCount >= shown) return;
    findings.add("warCount", formatText("warCount is {0}, below the {1} that the rest of the save shows",
                                        player.warCount, shown));
    player.warCount = shown;
}

std::string SaveFindings::summary() const {
    std::vector<std::string> faults;
    for (const Finding& finding : found) faults.push_back(finding.fault);
    return join(faults, "; ");
}

SaveCheck::SaveCheck(Scope scope, Rule rule) {
    rules(scope).push_back(std::move(rule));
}

SaveFindings SaveCheck::repairRecord(PlayerData& player) {
    return applyRules(Scope::Record, player);
}

SaveFindings SaveCheck::unfinishedWarFindings(PlayerData& player) {
    return applyRules(Scope::UnfinishedWar, player);
}

}  // namespace starwake

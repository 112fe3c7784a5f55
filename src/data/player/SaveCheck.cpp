#include "data/player/SaveCheck.h"

#include <algorithm>
#include <vector>

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "engine/system/Strings.h"

// The rules that need no more than the player's record and the main configuration.
namespace starwake {
namespace {

using Fault = std::optional<std::string>;

std::vector<SaveCheck::Rule>& rules(SaveCheck::Scope scope) {
    static std::vector<SaveCheck::Rule> record;
    static std::vector<SaveCheck::Rule> unfinishedWar;
    return scope == SaveCheck::Scope::Record ? record : unfinishedWar;
}

Fault firstFault(SaveCheck::Scope scope, const PlayerData& player) {
    for (const SaveCheck::Rule& rule : rules(scope)) {
        if (Fault fault = rule(player)) return fault;
    }
    return std::nullopt;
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

/// The first of the named counts that is below zero.
Fault firstNegative(std::initializer_list<std::pair<const char*, std::int64_t>> counts) {
    for (const auto& [name, count] : counts) {
        if (count < 0) return formatText("{0} is {1}", name, count);
    }
    return std::nullopt;
}

Fault countFault(const PlayerData& p) {
    if (Fault fault = firstNegative({{"playTimeLen", p.playTimeLen},
                                     {"MaxKillsOnShot", p.MaxKillsOnShot},
                                     {"allKill", p.allKill},
                                     {"warCount", p.warCount},
                                     {"killLv", p.killLv},
                                     {"killCount4Gift", p.killCount4Gift},
                                     {"FsupCount", p.FsupCount},
                                     {"adCount", p.adCount}})) {
        return fault;
    }
    for (const auto& [item, count] : p.items) {
        if (count < 0) return formatText("item {0} has a count of {1}", item, count);
    }
    for (const int day : p.GetedDayGift) {
        if (day < 0) return formatText("GetedDayGift holds day {0}", day);
    }
    for (const auto& [day, types] : p.GetedDayGifts) {
        if (day < 0) return formatText("GetedDayGifts holds day {0}", day);
    }
    for (const float best : {p.Sur_TimePassMax, p.Sur_DpsMax, p.Sur_Tmp_CurrTotleTime}) {
        if (!(best >= 0)) return formatText("a survival record is {0}", best);
    }
    if (p.killCount4Gift > p.allKill)
        return formatText("{0} kills are spent of {1}", p.killCount4Gift, p.allKill);
    if (p.currStageNo < 1) return formatText("currStageNo is {0}", p.currStageNo);
    if (p.currStageNo4Gift < 1 || p.currStageNo4Gift > p.currStageNo)
        return formatText("currStageNo4Gift is {0} at mission {1}", p.currStageNo4Gift, p.currStageNo);
    if (p.battleRankLv < 1) return formatText("battleRankLv is {0}", p.battleRankLv);
    for (const auto& [rank, taken] : p.RankGift) {
        if (rank < 1) return formatText("RankGift holds rank {0}", rank);
    }
    if (p.ctrlMode != 0 && p.ctrlMode != 1) return formatText("ctrlMode is {0}", p.ctrlMode);
    return std::nullopt;
}

Fault dateFault(const PlayerData& p) {
    if (!p.firstLoginDate.empty() && !isDate(p.firstLoginDate))
        return formatText("firstLoginDate is not a date");
    for (const auto& [name, end] : p.cdStartTime) {
        if (!isDate(end)) return std::string("a cooldown has no date");
    }
    if (p.lastBYfinishDate && !p.lastBYfinishDate->empty() && !isDate(*p.lastBYfinishDate))
        return formatText("lastBYfinishDate is not a date");
    return std::nullopt;
}

/// Slot levels are those that the slot lottery draws, and a slot holds a skill more than its level.
Fault slotFault(const SkillSlots& slots) {
    const int levels = MainCfg::instance ? static_cast<int>(MainCfg::instance->skillItem.qz.size()) : 0;
    for (const auto& slot : slots) {
        if (!slot || levels == 0) continue;
        if (slot->lv < 1 || slot->lv > levels) return formatText("a slot has level {0}", slot->lv);
        if (std::ssize(slot->skillIds) > slot->lv + 1)
            return formatText("a slot of level {0} holds {1} skills", slot->lv, slot->skillIds.size());
    }
    return std::nullopt;
}

Fault tableFault(const PlayerData& p) {
    for (const auto& [part, refit] : p.GzType) {
        if (!isMember(refit)) return formatText("a refit is {0}", static_cast<int>(refit));
    }
    if (Fault fault = slotFault(p.skillAddtionItems)) return fault;
    for (const auto& [ship, slots] : p.skillAddtionItem4Ship) {
        if (Fault fault = slotFault(slots)) return fault;
    }
    for (const auto& [id, order] : p.payOrder) {
        if (!isMember(order.state))
            return formatText("an order has state {0}", static_cast<int>(order.state));
        for (const PayRewardVo& reward : order.rewardVos.value_or(std::vector<PayRewardVo>())) {
            if (reward.count < 0) return formatText("an order pays {0}", reward.count);
        }
    }
    return std::nullopt;
}

Fault unfinishedWarFault(const PlayerData& p) {
    const int fleets = MainCfg::instance ? static_cast<int>(MainCfg::instance->ship.size()) : 6;
    const int fleet = static_cast<int>(p.wartemp_FleetType);
    if (fleet < 0 || fleet >= fleets) return formatText("its fleet is {0}", fleet);
    if (!isMember(p.wartemp_FleetFormationType) ||
        p.wartemp_FleetFormationType == FleetFormationType::RectangleBattle)
        return formatText("its formation is {0}", static_cast<int>(p.wartemp_FleetFormationType));
    if (p.wartemp_Hp <= 0) return formatText("its flagship has {0} hit points", p.wartemp_Hp);
    if (Fault fault = firstNegative({{"wartemp_exp", p.wartemp_exp},
                                     {"wartemp_MShipCount", p.wartemp_MShipCount},
                                     {"wartemp_BShipCount", p.wartemp_BShipCount}})) {
        return fault;
    }
    if (p.wartemp_currWaveIdx < -1) return formatText("its wave is {0}", p.wartemp_currWaveIdx);
    if (p.wartemp_SpoilsByWar) {
        for (const auto& [item, count] : *p.wartemp_SpoilsByWar) {
            if (!isMember(item) || count < 0)
                return formatText("its spoils hold {0} of {1}", count, static_cast<int>(item));
        }
    }
    return std::nullopt;
}

const SaveCheck counts(SaveCheck::Scope::Record, countFault);
const SaveCheck dates(SaveCheck::Scope::Record, dateFault);
const SaveCheck tables(SaveCheck::Scope::Record, tableFault);
const SaveCheck unfinishedWar(SaveCheck::Scope::UnfinishedWar, unfinishedWarFault);

}  // namespace

SaveCheck::SaveCheck(Scope scope, Rule rule) {
    rules(scope).push_back(std::move(rule));
}

std::optional<std::string> SaveCheck::recordFault(const PlayerData& player) {
    return firstFault(Scope::Record, player);
}

std::optional<std::string> SaveCheck::unfinishedWarFault(const PlayerData& player) {
    return firstFault(Scope::UnfinishedWar, player);
}

}  // namespace starwake

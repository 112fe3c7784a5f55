/*
 * Compares two states of a player and reports what the earlier one has that the later one lacks.
 * `losses` runs one check for each part of the save, and a check stops at its first finding, so a
 * part appears at most once in the result. `firstLoss` and `describe` turn such findings into
 * text. The order of the arguments matters, since gains in the later state are no loss, and
 * neither state is changed.
 */
#include "data/player/LastingProgress.h"

#include <algorithm>

#include "data/player/PlayerData.h"
#include "engine/system/Strings.h"

namespace starwake::LastingProgress {
namespace {

/// The items that play spends: currencies, and the ships that a battle takes. Every other count only grows.
bool isSpent(int item) {
    // A number that is not listed counts as lasting. A new item that play can use up has to be
    // added here, or spending it would be reported as a loss.
    switch (static_cast<ItemID>(item)) {
        case ItemID::Gold:
        case ItemID::Diamond:
        case ItemID::TimeD:
        case ItemID::Item_BattleShip_M:
        case ItemID::Item_BattleShip_B_3:
        case ItemID::Item_BattleShip_B_4:
        case ItemID::Item_BattleShip_B_5:
        case ItemID::Item_BattleShip_B_6:
        case ItemID::Item_BattleShip_B_7: return true;
        default: return false;
    }
}

// A value that is not listed counts as a bought refit, whose absence `lostSkill` reports.
bool isStandardForm(GzType refit) {
    switch (refit) {
        case GzType::Daodan_YZ:
        case GzType::JJGJ_YZ:
        case GzType::ZP_YZ:
        case GzType::CCY_YZ:
        case GzType::Ship_YZ: return true;
        default: return false;
    }
}

template <class List, class Value>
bool holds(const List& list, const Value& value) {
    return std::ranges::find(list, value) != list.end();
}

std::optional<std::string> lostItem(const PlayerData& earlier, const PlayerData& later) {
    for (const auto& [item, count] : earlier.items) {
        // A count once present stays in the map, also at 0.
        if (!later.items.contains(item)) return formatText("lacks item {0}", item);
        // With 5 earlier and 3 later, an item that only grows gives "holds 3 of item ..., not 5".
        // Gold that falls from 900 to 100 passes, but its entry still has to exist.
        if (!isSpent(item) && later.items.at(item) < count)
            return formatText("holds {0} of item {1}, not {2}", later.items.at(item), item, count);
    }
    return std::nullopt;
}

std::optional<std::string> lostMission(const PlayerData& earlier, const PlayerData& later) {
    for (const std::string& mission : earlier.finishedMission) {
        if (!holds(later.finishedMission, mission)) return formatText("lacks finished mission {0}", mission);
    }
    if (later.currStageNo < earlier.currStageNo)
        return formatText("is at mission {0}, not {1}", later.currStageNo, earlier.currStageNo);
    for (const auto& [stageNo, stars] : earlier.stageStars) {
        // A mission without an entry counts as 0 stars, so an earlier entry of 0 may vanish
        // without a finding.
        if (later.stageStars.valueOr(stageNo, 0) < stars)
            return formatText("holds fewer stars of mission {0}", stageNo);
    }
    return std::nullopt;
}

bool slotsLost(const SkillSlots& earlier, const SkillSlots& later) {
    for (std::size_t slot = 0; slot < earlier.size(); ++slot) {
        // Compares place by place and looks only at whether a slot is filled. Another item in the
        // same slot is no loss, but an item moved to a different slot is one, because its old
        // place is now empty.
        if (earlier[slot] && !later[slot]) return true;
    }
    return false;
}

std::optional<std::string> lostSkill(const PlayerData& earlier, const PlayerData& later) {
    for (const std::string& skill : earlier.skillHadByPlayer) {
        if (!holds(later.skillHadByPlayer, skill)) return formatText("lacks skill {0}", skill);
    }
    // A bought refit can be exchanged for the standard form again, but a copy without the part at all
    // opens with the standard forms alone.
    for (const auto& [skill, refit] : earlier.GzType) {
        // Only a missing entry counts. If the skill still has one, any value in it passes,
        // including a standard form.
        if (!isStandardForm(refit) && !later.GzType.contains(skill))
            return formatText("lacks the refit of {0}", skill);
    }
    if (slotsLost(earlier.skillAddtionItems, later.skillAddtionItems)) return "lacks a skill slot item";
    // The login gives each ship empty slots where a copy has none.
    const SkillSlots empty;
    for (const auto& [ship, slots] : earlier.skillAddtionItem4Ship) {
        const SkillSlots& held =
            later.skillAddtionItem4Ship.contains(ship) ? later.skillAddtionItem4Ship.at(ship) : empty;
        // A ship that is absent from the later state is reported only if at least one of its
        // earlier slots was filled.
        if (slotsLost(slots, held)) return formatText("lacks a skill slot item of {0}", ship);
    }
    return std::nullopt;
}

std::optional<std::string> lostGift(const PlayerData& earlier, const PlayerData& later) {
    for (const auto& [code, value] : earlier.douyinGift) {
        if (!later.douyinGift.contains(code)) return "lacks a redeemed gift code";
    }
    for (const int day : earlier.GetedDayGift) {
        // Days are stored from 0 and reported from 1, so a stored 0 reads as day 1.
        if (!holds(later.GetedDayGift, day)) return formatText("lacks the claimed gift of day {0}", day + 1);
    }
    for (const auto& [day, types] : earlier.GetedDayGifts) {
        for (const auto& [type, claimed] : types) {
            // The test for the day comes first, so `at` is reached only for a day that exists. A
            // missing day or type counts as not claimed.
            const bool held =
                later.GetedDayGifts.contains(day) && later.GetedDayGifts.at(day).valueOr(type, false);
            if (claimed && !held) return formatText("lacks the claimed gift of day {0}", day + 1);
        }
    }
    // Entries that are present but false are skipped, since nothing was claimed there.
    for (const auto& [rank, claimed] : earlier.RankGift) {
        if (claimed && !later.RankGift.valueOr(rank, false))
            return formatText("lacks the claimed gift of rank {0}", rank);
    }
    if (later.killLv < earlier.killLv) return "lacks claimed kill gifts";
    if (later.currStageNo4Gift < earlier.currStageNo4Gift) return "lacks claimed mission gifts";
    return std::nullopt;
}

std::optional<std::string> lostOrder(const PlayerData& earlier, const PlayerData& later) {
    for (const auto& [id, order] : earlier.payOrder) {
        // Without the record, or with a paid one open again, the order could be granted twice.
        if (!later.payOrder.contains(id)) return formatText("lacks order {0}", id);
        // Only the step back from `Success` is a loss. An order that was not yet paid may have any
        // state later, as long as its record exists.
        if (order.state == PayOrderState::Success && later.payOrder.at(id).state != PayOrderState::Success)
            return formatText("holds order {0} as not paid", id);
    }
    return std::nullopt;
}

std::optional<std::string> lostRank(const PlayerData& earlier, const PlayerData& later) {
    // Works in one direction: battles unlocked since the earlier state are progress and give no
    // finding.
    if (earlier.BattleUnlocked && !later.BattleUnlocked) return "holds battles as locked";
    if (later.battleRankLv < earlier.battleRankLv)
        return formatText("is at rank {0}, not {1}", later.battleRankLv, earlier.battleRankLv);
    return std::nullopt;
}

}  // namespace

// Findings come in the order of the table below, and `firstLoss` depends on it: with both a lost
// item and a lost order, it answers the item.
std::vector<Loss> losses(const PlayerData& earlier, const PlayerData& later) {
    using Check = std::optional<std::string> (*)(const PlayerData&, const PlayerData&);
    // The same parts as those that a repair of the save names.
    static const std::pair<const char*, Check> parts[] = {
        {"SavePart_Items", lostItem}, {"SavePart_Missions", lostMission}, {"SavePart_Skills", lostSkill},
        {"SavePart_Gifts", lostGift}, {"SavePart_Orders", lostOrder},     {"SavePart_Battle", lostRank},
    };
    std::vector<Loss> found;
    for (const auto& [part, check] : parts) {
        // The words are moved out of the optional, which lives only for this round of the loop.
        if (std::optional<std::string> words = check(earlier, later))
            found.push_back({.part = part, .words = std::move(*words)});
    }
    return found;
}

std::optional<std::string> firstLoss(const PlayerData& earlier, const PlayerData& later) {
    const std::vector<Loss> found = losses(earlier, later);
    // Has to precede `front()`, which is undefined for an empty vector.
    if (found.empty()) return std::nullopt;
    return found.front().words;
}

std::string describe(const std::vector<Loss>& found) {
    std::string text;
    // The separator goes in only once there is text before it, giving "lacks skill a; is at rank
    // 2, not 3". No findings give an empty text.
    for (const Loss& loss : found) text += (text.empty() ? "" : "; ") + loss.words;
    return text;
}

}  // namespace starwake::LastingProgress

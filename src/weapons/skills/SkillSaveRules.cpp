// What a save may name of the skill tables: every skill id it holds is a row of the player's tables.

#include "data/config/GameConfig.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveCheck.h"
#include "weapons/skills/InStageSkillDomain.h"

namespace starwake {
namespace {

using Fault = std::optional<std::string>;

/// The player's tables of the three kinds of war; none before the configuration is loaded.
std::vector<InStageSkillDomain> playerTables() {
    std::vector<InStageSkillDomain> tables;
    if (!GameConfig::curr) return tables;
    const GameConfig& texts = *GameConfig::curr;
    for (const std::string* table :
         {&texts.SkillProperties_Mssion_Player, &texts.SkillProperties_Survive_Player,
          &texts.SkillProperties_Battle_Player}) {
        if (!table->empty()) tables.emplace_back(*table, texts.SkillClass, nullptr, Force::ForcePlayer);
    }
    return tables;
}

Fault firstUnknown(const std::vector<InStageSkillDomain>& tables, const std::vector<std::string>& ids,
                   std::string_view where) {
    for (const std::string& id : ids) {
        const bool known = std::ranges::any_of(tables, [&id](const auto& table) { return table.IsMy(id); });
        if (!known) return formatText("{0} names a skill that no table has", where);
    }
    return std::nullopt;
}

Fault slotFault(const std::vector<InStageSkillDomain>& tables, const SkillSlots& slots) {
    for (const auto& slot : slots) {
        if (!slot) continue;
        if (Fault fault = firstUnknown(tables, slot->skillIds, "a skill slot")) return fault;
    }
    return std::nullopt;
}

const SaveCheck ownedSkills(SaveCheck::Scope::Record, [](const PlayerData& player) -> Fault {
    const std::vector<InStageSkillDomain> tables = playerTables();
    if (tables.empty()) return std::nullopt;
    if (Fault fault = firstUnknown(tables, player.skillHadByPlayer, "skillHadByPlayer")) return fault;
    if (Fault fault = slotFault(tables, player.skillAddtionItems)) return fault;
    for (const auto& [ship, slots] : player.skillAddtionItem4Ship) {
        if (Fault fault = slotFault(tables, slots)) return fault;
    }
    return std::nullopt;
});

const SaveCheck warSkills(SaveCheck::Scope::UnfinishedWar, [](const PlayerData& player) -> Fault {
    if (!GameConfig::curr || !player.wartemp_hadSkillId) return std::nullopt;
    const GameConfig& texts = *GameConfig::curr;
    if (texts.SkillProperties_Mssion_Player.empty()) return std::nullopt;
    std::vector<InStageSkillDomain> mission;
    mission.emplace_back(texts.SkillProperties_Mssion_Player, texts.SkillClass, nullptr, Force::ForcePlayer);
    return firstUnknown(mission, *player.wartemp_hadSkillId, "the unfinished war");
});

}  // namespace
}  // namespace starwake

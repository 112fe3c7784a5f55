// What a save may name of the skill tables: every skill id it holds is a row of the player's tables.

#include "data/config/GameConfig.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveCheck.h"
#include "weapons/skills/InStageSkillDomain.h"

namespace starwake {
namespace {

/// The player's tables of the three kinds of war; none before the configuration is loaded.
std::vector<InStageSkillDomain> playerTables() {
    std::vector<InStageSkillDomain> tables;
    if (!GameConfig::curr) return tables;
    const GameConfig& texts = *GameConfig::curr;
    for (const std::string* table :
         {&texts.SkillProperties_Mssion_Player, &texts.SkillProperties_Survive_Player,
          &texts.SkillProperties_Battle_Player}) {
        // A mode whose text is empty adds no table, so the result may hold fewer than three.
        if (!table->empty()) tables.emplace_back(*table, texts.SkillClass, nullptr, Force::ForcePlayer);
    }
    return tables;
}

// One table is enough: the fleet's record is shared by the modes, and a skill may exist in just
// one of them.
bool isKnown(const std::vector<InStageSkillDomain>& tables, const std::string& id) {
    return std::ranges::any_of(tables, [&id](const auto& table) { return table.IsMy(id); });
}

/// Drops the ids that no table has.
void dropUnknown(const std::vector<InStageSkillDomain>& tables, std::vector<std::string>& ids,
                 const char* member, SaveFindings& findings) {
    // However many ids are erased from a list, it yields one finding. The ids that stay keep their
    // order.
    if (std::erase_if(ids, [&tables](const std::string& id) { return !isKnown(tables, id); }) > 0)
        findings.add(member, formatText("{0} names a skill that no table has", member));
}

void dropUnknownInSlots(const std::vector<InStageSkillDomain>& tables, SkillSlots& slots, const char* member,
                        SaveFindings& findings) {
    // An unset slot is skipped. A slot that loses all its ids stays set, with an empty list.
    for (const auto& slot : slots) {
        if (slot) dropUnknown(tables, slot->skillIds, member, findings);
    }
}

const SaveCheck ownedSkills(SaveCheck::Scope::Record, [](PlayerData& player, SaveFindings& findings) {
    const std::vector<InStageSkillDomain> tables = playerTables();
    // With no tables each id would count as unknown, and the check would wipe the skills from the
    // record.
    if (tables.empty()) return;
    dropUnknown(tables, player.skillHadByPlayer, "skillHadByPlayer", findings);
    dropUnknownInSlots(tables, player.skillAddtionItems, "skillAddtionItems", findings);
    for (auto& [ship, slots] : player.skillAddtionItem4Ship) {
        dropUnknownInSlots(tables, slots, "skillAddtionItem4Ship", findings);
    }
});

// Unlike the record's skills, those of an unfinished war are held against the mission table alone,
// so an id that only the survival or battle table has is dropped here.
const SaveCheck warSkills(SaveCheck::Scope::UnfinishedWar, [](PlayerData& player, SaveFindings& findings) {
    if (!GameConfig::curr || !player.wartemp_hadSkillId) return;
    const GameConfig& texts = *GameConfig::curr;
    // As above, an empty table must end the check, or it would erase the whole list.
    if (texts.SkillProperties_Mssion_Player.empty()) return;
    std::vector<InStageSkillDomain> mission;
    mission.emplace_back(texts.SkillProperties_Mssion_Player, texts.SkillClass, nullptr, Force::ForcePlayer);
    dropUnknown(mission, *player.wartemp_hadSkillId, "wartemp_hadSkillId", findings);
});

}  // namespace
}  // namespace starwake

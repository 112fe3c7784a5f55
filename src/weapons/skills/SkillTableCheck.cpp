// The content check of the skill tables: what the trigger, the pickers and the slot lottery rely on.

#include "engine/Core.h"
#include "engine/render/Picture.h"
#include "weapons/skills/InStageSkillDomain.h"

namespace starwake {
namespace {

std::string configuration(const std::string& name) {
    const std::optional<std::string> text = Assets::text("Cfg/" + name);
    if (!text) fail("Cfg/{0} is missing", name);
    return *text;
}

// A broken rule is logged and the checks go on, so one run lists all that is wrong with a row.
void checkRow(const SkillInfo& row, const InStageSkillDomain& table, const std::string& tableName) {
    const auto require = [&](bool holds, std::string_view what) {
        if (!holds) logError("{0}: the row {1} {2}", tableName, row.Id, what);
    };
    require(Assets::find("T/ItemIcon/" + row.IconResName, Picture::extensions).has_value(), "has no icon");
    // An upgrade such as "G2.daodan.3" needs "G2.daodan.0", because the trigger keeps the cooldown
    // and the action under the base id.
    require(table.IsMy(SkillIDTemplate::ToIDTemplate(row.Id)), "has no base row");
    // The value must be present, and it must be 0 on a row whose id ends in ".0" and on no other.
    // The trigger relies on both ways of telling a base row agreeing.
    require(row.needSkillRiseCount && row.IsBase() == row.needsNoOtherRow(),
            "has a wrong needSkillRiseCount");
    require(row.IsBase() || !row.handTiggerPos, "is an upgrade with a button");
    // The trigger reads the cooldown and the ship count with `value()`, which throws on an empty
    // optional.
    require(row.Property.bulletAtk && row.Property.skillshootShipCount && row.Property.skillCD,
            "lacks a number");
}

// Adds up the base row and all its upgrades, as for a player who owns the lot. A base of 8000 ms
// with eight upgrades of -1000 ms comes to 0 and is reported. The first row's `canUse` speaks for
// the whole skill.
void checkCooldowns(const InStageSkillDomain& table, const std::string& tableName) {
    for (const auto& [baseId, rows] : table.mSkillInfoByBaseId) {
        SkillProperty sum;
        for (const SkillInfoPtr& row : rows) sum = sum + row->Property;
        if (rows.front()->canUse == CanUseType::SkillActive && sum.skillCD <= 0) {
            logError("{0}: the upgrades of {1} leave it no cooldown", tableName, baseId);
        }
    }
}

constexpr int lotterySlots = 6;  // of each ship

void checkLotteryPool(const InStageSkillDomain& table, const std::string& tableName) {
    const Json lottery = Json::parse(configuration("Game"))["skillItem"];
    // A ship keeps as many skills in a slot as its level, and a draw at the highest level offers one more,
    // none of them the ship's own. A fleet may own the base row of each skill of the pool.
    const int highestLevel = static_cast<int>(lottery["qz"].items().size());
    // With five entries in "qz" this is 6 * 5 + 5 + 1 = 36.
    const int idsForTheLastDraw = lotterySlots * highestLevel + highestLevel + 1;
    int drawable = 0;
    for (const Json& skill : lottery["pool"].items()) {
        for (int level = 0; level < lottery["skillMaxLv"].asInt(); ++level) {
            const std::string id = formatText("{0}.{1}", skill.asString(), level);
            if (!table.IsMy(id)) logError("{0} lacks {1}, which the slot lottery draws", tableName, id);
            // Level 0 must exist but is not counted, as the fleet may own it already. Ten skills
            // with a "skillMaxLv" of 5 give at most 10 * 4 = 40 upgrades to draw.
            drawable += table.IsMy(id) && level > 0 ? 1 : 0;
        }
    }
    if (drawable < idsForTheLastDraw) {
        logError("{0}: the slot lottery has {1} upgrades to draw beyond a ship's own skills, not {2}",
                 tableName, drawable, idsForTheLastDraw);
    }
}

// Goes through six tables, three modes for two sides. The lottery draws from the player's tables,
// so the computer's skip that check.
const ContentCheck skillTables("the skill tables", [] {
    for (const std::string_view mode : {"Mssion", "Survive", "Battle"}) {
        for (const Force side : {Force::ForcePlayer, Force::ForceComputer}) {
            const bool isPlayer = side == Force::ForcePlayer;
            const std::string name =
                formatText("SkillProperties_{0}_{1}", mode, isPlayer ? "Player" : "Emeny");
            // Building the table inside a lambda lets it be const and still have its errors
            // caught. They are thrown again under the table's name, which ends the whole check,
            // while faults in single rows are just logged.
            const InStageSkillDomain table = [&] {
                try {
                    return InStageSkillDomain(configuration(name), configuration("SkillClass"), nullptr,
                                              side);
                } catch (const std::exception& error) {
                    fail("Cfg/{0}.csv {1}", name, error.what());
                }
            }();
            for (const SkillInfoPtr& row : table.mSkillInfo) checkRow(*row, table, name);
            checkCooldowns(table, name);
            if (isPlayer) checkLotteryPool(table, name);
        }
    }
});

}  // namespace
}  // namespace starwake

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace starwake {

class PlayerData;

/// What the save rules found in a record: for each member that broke one, its name and the fault in words.
struct SaveFindings {
    struct Finding {
        std::string member;
        std::string fault;
    };
    std::vector<Finding> found;

    void add(std::string member, std::string fault) {
        found.push_back({std::move(member), std::move(fault)});
    }
    bool empty() const { return found.empty(); }
    /// The faults, one after another, for the log.
    std::string summary() const;
};

/// Whether the members of a save are ones the game can use, beyond being of the right kinds. A rule puts
/// right what it finds, resetting a member to a new player's value or clamping it into its range, and
/// says so: a local save opens repaired, while a cloud copy with any finding is damaged and gives way. An
/// unfinished war with a finding is dropped. The rules that need a table are declared in the folder that
/// owns the table, and pass while it is not loaded.
class SaveCheck {
public:
    using Rule = std::function<void(PlayerData&, SaveFindings&)>;
    enum class Scope { Record, UnfinishedWar };

    /// Declared at namespace scope: `const SaveCheck stages(SaveCheck::Scope::Record, [](auto&, auto&)
    /// {...});`
    SaveCheck(Scope scope, Rule rule);

    static SaveFindings repairRecord(PlayerData& player);
    /// Whether the snapshot of the unfinished war can be resumed; the record is assumed to pass. What the
    /// rules change here does not matter, as a snapshot with any finding is dropped.
    static SaveFindings unfinishedWarFindings(PlayerData& player);
};

/// Keeps a saved count within [low, high]: below, it becomes `reset` (a new player's value), above, `high`.
template <class T>
void keepWithin(T& value, T low, T high, T reset, const char* member, SaveFindings& findings) {
    if (value >= low && value <= high) return;
    findings.add(member, std::string(member) + " is " + std::to_string(value));
    value = value >= low ? high : reset;  // a number that is no number is reset too
}

/// The most times its life at rank 0 that a battle's flagship may have at a rank that play reaches. The
/// strongest fleets take about six times it in the longest battle; ten leaves room for far better play.
constexpr float mostFlagshipGrowth = 10;
/// The highest battle rank that play can reach when the flagship's life grows by `bossHpK` of it a rank:
/// each battle won raises the rank by one, and no battle is won where the flagship has grown past the most.
int mostBattleRank(float bossHpK);

/// Raises the count of wars fought to what the rest of the save shows, when it is below.
void raiseWarCount(PlayerData& player, int shown, SaveFindings& findings);

}  // namespace starwake

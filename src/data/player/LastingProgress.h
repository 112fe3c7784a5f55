#pragma once

#include <optional>
#include <string>

namespace starwake {

class PlayerData;

/// What a player keeps for good once won, bought or claimed: finished missions and stars, skills owned,
/// bought refits, upgrades, unlocks and skill slots, paid orders, claimed gifts and codes, and ranks. No play
/// takes any of it away, so a later copy of a save that holds less of it than an earlier one is damaged,
/// however long it was played.
namespace LastingProgress {

/// The first part of `earlier`'s lasting progress that `later` lacks, in words for the log; none when
/// `later` holds all of it.
std::optional<std::string> firstLoss(const PlayerData& earlier, const PlayerData& later);

}  // namespace LastingProgress
}  // namespace starwake

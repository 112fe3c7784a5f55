#pragma once

#include <optional>
#include <string>
#include <vector>

namespace starwake {

class PlayerData;

/// What a player keeps for good once won, bought or claimed: finished missions and stars, skills owned,
/// bought refits, upgrades, unlocks and skill slots, paid orders, claimed gifts and codes, and ranks. No play
/// takes any of it away, so a later copy of a save that holds less of it than an earlier one is damaged,
/// however long it was played.
namespace LastingProgress {

/// What a later copy lacks of one part of the game.
struct Loss {
    std::string part;   // the key of the text that names the part to the player
    std::string words;  // the first thing it lacks, for the log
};

/// The parts of `earlier`'s lasting progress that `later` lacks, each once, with the first thing it lacks of
/// each; empty when `later` holds all of it.
std::vector<Loss> losses(const PlayerData& earlier, const PlayerData& later);

/// The first part of `earlier`'s lasting progress that `later` lacks, in words for the log; none when
/// `later` holds all of it.
std::optional<std::string> firstLoss(const PlayerData& earlier, const PlayerData& later);

/// The things that `losses` names, joined for the log.
std::string describe(const std::vector<Loss>& found);

}  // namespace LastingProgress
}  // namespace starwake

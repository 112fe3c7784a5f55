/*
 * Turns the configured pool into random results: a level by running sums over the weights, and
 * skills by picking from a list of ids. DrawSkill takes the ids the ship has from PlayerData, has
 * GetPoolIds leave them out, and draws from the rest. Nothing is written back, so storing a result
 * is up to the caller.
 */
#include "ui_menu/fleet/LotterySystem.h"

#include <algorithm>
#include <numeric>

#include "data/player/PlayerData.h"
#include "engine/system/Random.h"
#include "engine/system/Strings.h"

namespace starwake {
namespace {

constexpr std::string_view skillIdTemplate = "{0}.{1}";  // an entry of the pool, and a level

}  // namespace

// The weights are read from poolInfo because the argument has been moved from; poolInfo must
// therefore stay declared before totalWeight.
LotterySystem::LotterySystem(SkillItemPool pool)
    : poolInfo(std::move(pool)), totalWeight(CalculateTotalWeight(poolInfo.qz)) {}

int LotterySystem::CalculateTotalWeight(std::span<const int> weights) {
    return std::accumulate(weights.begin(), weights.end(), 0);
}

int LotterySystem::DrawItemLv() const {
    const int drawn = Random::range(0, totalWeight);
    // Weights 5, 3 and 2 total 10. A draw of 6 passes the sum 5 and stops at 8, which is level 2.
    // A zero weight leaves the sum unchanged, so its level is not chosen.
    int sum = 0;
    for (int index = 0; index < std::ssize(poolInfo.qz); ++index) {
        sum += poolInfo.qz[index];
        if (sum > drawn) return index + 1;
    }
    return -1;
}

std::vector<std::string> LotterySystem::DrawSkill(const std::string& shipId, int count) const {
    std::vector<std::string> candidates = GetPoolIds(GetHasSkill(shipId));
    std::vector<std::string> drawn;
    while (std::ssize(drawn) < count && !candidates.empty()) {
        drawn.push_back(candidates[Random::range(0, static_cast<int>(candidates.size()))]);
        // Removes all copies of the id, so a skill listed twice in the pool is still drawn once at
        // most. Other levels of the same skill remain candidates.
        std::erase(candidates, drawn.back());
    }
    return drawn;
}

std::vector<std::string> LotterySystem::GetPoolIds(const std::vector<std::string>& owned) const {
    std::vector<std::string> ids;
    for (const std::string& skill : poolInfo.pool) {
        // The level in an id counts from 0 and stops short of skillMaxLv: a maximum of 3 gives the
        // endings .0, .1 and .2.
        for (int level = 0; level < poolInfo.skillMaxLv; ++level) {
            std::string id = formatText(skillIdTemplate, skill, level);
            if (std::ranges::count(owned, id) == 0) ids.push_back(std::move(id));
        }
    }
    return ids;
}

std::vector<std::string> LotterySystem::GetHasSkill(const std::string& shipId) {
    return PlayerData::curr->GetSkillHad(shipId);
}

}  // namespace starwake

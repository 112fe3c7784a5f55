#pragma once

#include <span>

#include "data/config/MenuCfg.h"

namespace starwake {

/// Draws what goes into a skill slot: a level by weight, and skills that the ship does not have yet.
class LotterySystem {
public:
    explicit LotterySystem(SkillItemPool pool);

    /// From 1 up; -1 when no level has any weight.
    int DrawItemLv() const;
    /// Fewer than `count` when the pool runs out.
    std::vector<std::string> DrawSkill(const std::string& shipId, int count) const;
    /// Every level of every skill of the pool, apart from those owned.
    std::vector<std::string> GetPoolIds(const std::vector<std::string>& owned) const;

    static std::vector<std::string> GetHasSkill(const std::string& shipId);
    static int CalculateTotalWeight(std::span<const int> weights);

private:
    SkillItemPool poolInfo;
    int totalWeight;
};

}  // namespace starwake

/*
 * Feeds frame times to the rule that switches smooth edges, and checks that it drops them under
 * load, restores them late and does not flicker.
 */
#include <gtest/gtest.h>

#include "engine/render/SmoothEdgesRule.h"

namespace starwake {
namespace {

constexpr double budget = 1.0 / 60;

/// Feeds `frames` shown frames that each took `share` of the budget, and answers the last decision.
bool feed(SmoothEdgesRule& rule, double share, int frames) {
    bool smooth = rule.smooth();
    for (int frame = 0; frame < frames; ++frame) smooth = rule.afterFrame(share * budget, budget);
    return smooth;
}

// One rule goes through all four loads, as its answer depends on its state: 0.9 keeps the edges
// on, while the lower 0.75 does not bring them back.
TEST(SmoothEdgesRuleTest, EdgesGiveWayWhenFramesMissTheirBudgetAndReturnOnlyWithRoomToSpare) {
    SmoothEdgesRule rule;
    EXPECT_TRUE(feed(rule, 0.9, 600)) << "within the budget";
    EXPECT_FALSE(feed(rule, 1.6, 600)) << "37 frames a second, as the crowded mission with them";
    EXPECT_FALSE(feed(rule, 0.75, 600)) << "plain edges fit, but smooth ones would not";
    EXPECT_TRUE(feed(rule, 0.3, 600));
}

TEST(SmoothEdgesRuleTest, ABattleHasTwiceTheBudget) {
    SmoothEdgesRule mission, battle;
    bool inMission = true, inBattle = true;
    for (int frame = 0; frame < 600; ++frame) {
        // The same frame takes 1.5 times the first budget but only 0.75 of the second.
        inMission = mission.afterFrame(0.025, 1.0 / 60);
        inBattle = battle.afterFrame(0.025, 1.0 / 30);
    }
    EXPECT_FALSE(inMission);
    EXPECT_TRUE(inBattle);
}

TEST(SmoothEdgesRuleTest, NeitherLoneLongFramesNorALoadAtTheEdgeMakeItFlicker) {
    SmoothEdgesRule lone;
    for (int second = 0; second < 10; ++second) {
        feed(lone, 0.5, 59);
        EXPECT_TRUE(lone.afterFrame(10 * budget, budget))
            << "a frame that painted a sky, in second " << second;
    }

    SmoothEdgesRule edge;
    int changes = 0;
    bool smooth = edge.smooth();
    for (int frame = 0; frame < 1200; ++frame) {
        // The two shares average 1.05, just over the budget, so one switch is allowed.
        const double share = frame % 2 == 0 ? 0.4 : 1.7;  // swinging about the budget
        // Compares this frame's answer with the one before, which is why `smooth` is updated only
        // afterwards.
        changes += edge.afterFrame(share * budget, budget) != smooth;
        smooth = edge.smooth();
    }
    EXPECT_LE(changes, 1);
}

}  // namespace
}  // namespace starwake

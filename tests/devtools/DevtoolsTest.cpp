/*
 * Checks two component sets by spawning them from JSON and reading what they leave behind: a block
 * of copied ships found by tag, and a tile grid driven through its model. The expected order of
 * the ships matters as much as their places.
 */
#include "devtools/Experiments.h"
#include "devtools/MatchThree.h"
#include "support/FrameworkTest.h"

namespace starwake {
namespace {

using DevtoolsTest = FrameworkTest;

TEST_F(DevtoolsTest, TheBlockFormationRisesRowByRow) {
    writeAsset("Test/Ship.json", R"({"tag": "Copy"})");
    spawnJson(R"({"position": [100, 0, 0], "ClcLerp": {},
                  "DiamondFormation": {"shipPrefab": "@Test/Ship", "formationSize": 4, "spacing": 10}})");
    runFrame();
    std::vector<Vec3> places;
    for (const Handle<Node>& ship : Scene::findTagged("Copy")) places.push_back(ship->position());
    // Four ships at spacing 10 make two rows of two centred on x = 100, so x is 95 or 105. The row
    // at y = -5, z = -10 comes first.
    EXPECT_EQ(places, (std::vector<Vec3>{{95, -5, -10}, {105, -5, -10}, {95, 5, 0}, {105, 5, 0}}));
}

TEST_F(DevtoolsTest, TheMatchThreeGridKeepsItsTilesUntilTheyArePicked) {
    const auto panel = spawnJson(R"({"UICtrl_M3G": {"rowCound": 5}})")->get<UICtrl_M3G>();
    panel->Init();
    M3G_Model& model = panel->model;
    for (int x = 0; x < model.GetPool_xCount(); ++x) {
        for (int y = 0; y < model.GetPool_yCount(); ++y) model.SelectOne(x, y);
    }
    // Tiles picked column by column come out unsorted, which shows that the kinds were dealt
    // mixed.
    EXPECT_FALSE(std::ranges::is_sorted(model.tempList));
    for (const int kind : {1, 2, 3}) EXPECT_EQ(std::ranges::count(model.tempList, kind), 5);
    EXPECT_EQ(model.pool, M3G_Model::Grid(3, std::vector<int>(5)));

    std::vector<int> dismissed;
    model.TiggerDismissEvt.add([&](int a, int b, int c) { dismissed = {a, b, c}; });
    model.Try2Dismiss({2, 3});
    // Two entries are too few to raise the event.
    EXPECT_TRUE(dismissed.empty());
    model.Try2Dismiss(model.tempList);
    EXPECT_EQ(dismissed, std::vector(model.tempList.begin(), model.tempList.begin() + 3));
}

}  // namespace
}  // namespace starwake

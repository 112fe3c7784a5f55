/*
 * Checks how the stage catalogue files the rows of its table, and how it sets and withdraws the
 * day's challenge among the missions. The fixture puts a GameStageMgr on a fresh node; load feeds
 * it rows, and the tests then ask for stages by index, type or name. The challenge test also works
 * through MainCfg::instance, PlayerData::curr and the clock, and each of its steps starts from the
 * state that the one before left.
 */
#include "stage/GameStageMgr.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "stage/GameStageDAO.h"
#include "support/EngineTest.h"

namespace starwake {
namespace {

using testing::ElementsAre;

class GameStageMgrTest : public EngineTest {
protected:
    void load(const std::string& rows) {
        // The header counts as row 1, so the first of `rows` is row 2 in the error messages.
        catalogue->run(catalogue->LoadFromCVS("header\r\n" + rows));
        runFrames(20);
    }

    Handle<GameStageMgr> catalogue = Node::create("Stages")->add<GameStageMgr>();
};

TEST_F(GameStageMgrTest, FilesGoodLinesAndSkipsBadOnes) {
    std::vector<int> points;
    catalogue->SetObserver([&](int point) { points.push_back(point); });
    // The length 37 is spelled out because the last row holds a NUL, at which a string made from
    // the bare literal would end. The blank line gives no error but is counted, which makes the
    // last one row 7.
    load(
        "1,mission-1,\"One, two\",d,0,w,i,bg,2,,,x,yes\r\n"
        "2,short,n,d,0,w,i,bg,0,,,1\r\n"
        "\r\n"
        "3,mission-1,again,d,0,w,i,bg,0,,,0,0\r\n"
        "4,mission-1,other type,d,4,w,i,bg,1,20200,Mode,3,1,extra\r\n" +
        std::string("x\xFF\0,unnumbered,n,d,0,w,i,bg,0,,,0,0\r\n", 37));
    EXPECT_THAT(points, ElementsAre(1, 901, 904, 905, 2, 3, 4));
    // Each names the file and the row, and shows a damaged cell without its raw bytes.
    EXPECT_THAT(
        takeErrors(),
        ElementsAre(
            "Cfg/StageData.csv row 3 is left out: it has 12 cells, and a stage needs 13",
            "Cfg/StageData.csv row 7 is left out: its stageNo \"x\\xFF\\x00\" is not a whole number"));

    const StagePtr mission = catalogue->StartMissionByIdx(1);
    // Rows 2 and 5 are both type 0 and named mission-1: the first stays and the later one is
    // dropped without an error. The same name under type 4 is a stage of its own.
    EXPECT_THAT(catalogue->GetStageDAOs(StageType::Mission), ElementsAre(mission));
    EXPECT_EQ(mission->name, "One, two");
    EXPECT_EQ(mission->item, ItemID::UnKonw);
    EXPECT_FALSE(mission->noEgg || mission->canBY);
    const StagePtr survival = catalogue->GetStageDAO(StageType::Survival, "mission-1");
    EXPECT_TRUE(survival->noEgg && survival->canBY);
    EXPECT_EQ(survival->subModeSelectCount, 3);
    // Indexes start at 1 and there is one mission, so 2 throws; so does a type without stages,
    // instead of giving an empty list.
    EXPECT_ANY_THROW(catalogue->StartMissionByIdx(2));
    EXPECT_ANY_THROW(catalogue->GetStageDAOs(StageType::Battle));
}

TEST_F(GameStageMgrTest, ChallengeIsAFinishedMissionUntilItIsWonForTheDay) {
    std::string rows;
    // Only m2 and m8 get a 1 in the last cell, which lets a mission become the challenge.
    for (int no = 1; no <= 8; ++no)
        rows += formatText("{0},m{0},n,d,0,w,i,bg,0,,Own,0,{1}\n", no, int(no == 2 || no == 8));
    load(rows);
    MainCfg::instance = std::make_shared<MainCfg>();
    MainCfg::instance->mssionByCgs = {{.type = 1, .subModeName = "NotDaily"}, {.subModeName = "Daily"}};
    PlayerData::Load("ann", 0, 0, 0);
    PlayerData& player = *PlayerData::curr;
    const auto enterMenu = [&] {
        catalogue->ReflushMissionFinished(player.finishedMission, 7);
        catalogue->TryReflushMissionByData();
    };
    const StagePtr candidate = catalogue->GetStageDAO(StageType::Mission, "m2");

    player.finishedMission = {"m1", "m2", "m3", "m4", "m7"};
    enterMenu();
    // Five finished missions bring no challenge; m5, the sixth, does.
    EXPECT_FALSE(candidate->mBYData);
    EXPECT_EQ(catalogue->GetStageDAO(StageType::Mission, "m7")->stageStatus, StageStatus::Curr);

    player.finishedMission.push_back("m5");
    enterMenu();
    EXPECT_TRUE(candidate->mBYData);
    EXPECT_EQ(candidate->subMode, "Daily");

    EXPECT_FALSE(player.Try2BYFinnish("m1"));
    EXPECT_TRUE(player.Try2BYFinnish("m2"));
    enterMenu();
    EXPECT_FALSE(candidate->mBYData);
    EXPECT_EQ(candidate->subMode, "Own") << "a replay must not run the mutation again";

    DateTime::setNow(DateTime::now().plusDays(1));
    enterMenu();
    EXPECT_EQ(player.todayBYMissionId, "m2");

    // Won just before midnight: the next menu already draws the new day's challenge.
    player.Try2BYFinnish("m2");
    DateTime::setNow(DateTime::now().plusDays(1));
    player.todayBYMissionId = "m8";
    enterMenu();
    // The challenge follows todayBYMissionId to m8, and m2 must get its own mode back although
    // that field no longer names it.
    EXPECT_EQ(catalogue->GetStageDAO(StageType::Mission, "m8")->subMode, "Daily");
    EXPECT_FALSE(candidate->mBYData);
    EXPECT_EQ(candidate->subMode, "Own");
}

}  // namespace
}  // namespace starwake

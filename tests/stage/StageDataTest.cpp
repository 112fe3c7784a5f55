/*
 * Checks a stage's data from the text of its wave table to the running war: reading and refusing
 * tables, loading ships and sizing their pools, stepping through waves, and gaining experience.
 * Most table tests start from twoWaves and swap one piece of it, so that a complaint can be traced
 * to that piece. Tests that need waves in the stage put them into mWaves first, since loading
 * ships and looking up waves work on that list. The last test runs the real mission tables through
 * the same path in two languages.
 */
#include "combat/units/GunShipCtrl.h"
#include "engine/render/Camera.h"
#include "framework/pool/ObjPool.h"
#include "stage/GameStageDAO.h"
#include "support/FrameworkTest.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// One column for each wave, and three regions framed by .S and .E rows. The expected messages
// below quote its row numbers, so a row added or moved here shifts them. The literal opens with a
// line break, which puts "waves" in row 2 and TTL in row 12.
const std::string twoWaves = R"(
waves,1,2
ShipResName.S,,
G1-S-0,4,0
G1-B,0,3
G1-Boss-{0},0,1
ShipResName.E,,
Var.S,,
FleetFormationType,0,1
MusicResName,Mission,Boss
Loop,0,1
TTL,20,9999
SliderItem.border,,border
SliderItem.icon,many,many
SliderItem.desc,first,second
SkillGet,6,-
Var.E,,
Spoils.S,,
1,10,20
Spoils.E,,
)";

class StageData : public FrameworkTest {
protected:
    StagePtr stage = std::make_shared<GameStageDAO>();
};

TEST_F(StageData, ReadsOneWaveFromEachColumn) {
    const auto waves = GameStageDAO::LoadWaves(replaceAll(twoWaves, "\n", "\r\n"));
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0]->mEnemyShip.at("G1-S-0"), 4);
    EXPECT_EQ(waves[1]->mSpoils.at(ItemID::Gold), 20);
    // "Boss" ends its line, so a carriage return left on by the reader would show here.
    EXPECT_EQ(waves[1]->mMusicResName, "Boss");
    EXPECT_EQ(waves[1]->ttl, 9999);
    EXPECT_FALSE(waves[0]->isSwarm()) << "a banner needs its border too";
    EXPECT_TRUE(waves[1]->isSwarm());
    stage->mWaves = waves;
    // Wave 1's cell 6 gives the skill; the dash in wave 2 gives none.
    EXPECT_THAT(stage->GetInevitableSkill(), ElementsAre(SkillType::G2_daodan));
}

// Each case holds the piece to replace, its replacement and a part of the message. The limit of
// 300 ships is on the sum down a wave's column: G1-B with 300 still fits, and the boss in row 6
// would be number 301, so row 6 gets the blame.
TEST_F(StageData, RefusesFaultyWaveTablesNamingTheRow) {
    // The table's first line is the file's second: rows are counted as the file has them.
    const std::tuple<const char*, const char*, const char*> faults[] = {
        {"G1-S-0,4,0", "G1-S-0,4", "row 4 (\"G1-S-0\") has no cell for wave 2"},
        {"G1-S-0,4,0", "G1-S-0,4,", "row 4 (\"G1-S-0\"), wave 2: \"\" is not a whole number"},
        {"G1-B,", "G1-S-0,", "row 5: \"G1-S-0\" stands twice, first in row 4"},
        {"Loop,0,1\n", "", "the row \"Loop\" is missing"},
        {"TTL,20", "TTL,so\x01on", "row 12 (\"TTL\"), wave 1: \"so\\x01on\" is not a whole number"},
        {"1,10,20", "Gold,10,20", "row 19 (\"Gold\"), wave 1: \"Gold\" is not a whole number"},
        {"G1-S-0,4,0", "G1-S-0,1.5,0", "row 4 (\"G1-S-0\"), wave 1: \"1.5\" is not a whole number"},
        // Counts that no war could hold are refused before a slot is made for them.
        {"G1-S-0,4,0", "G1-S-0,2147483647,0", "row 4 (\"G1-S-0\"), wave 1: a count of 2147483647 is more"},
        {"G1-S-0,4,0", "G1-S-0,10000000,0", "wave 1: a count of 10000000 is more than the 300 ships"},
        {"G1-B,0,3", "G1-B,0,300", "row 6 (\"G1-Boss-{0}\"), wave 2: with 300 ships before it, a count of 1"},
        // A wave's time holds the next one back: one that no player would wait out stalls the war.
        {"TTL,20,", "TTL,3601,", "row 12 (\"TTL\"), wave 1: a wave holds the next one back for at most 3600"},
        {"TTL,20,", "TTL,2147483647,", "wave 1: a wave holds the next one back for at most 3600 s, not 2147"},
        {"TTL,20,", "TTL,-1,", "row 12 (\"TTL\"), wave 1: a wave's time cannot be below 0"},
        {"TTL,20,9999", "TTL,20,10000", "row 12 (\"TTL\"), wave 2: the last wave's time is at most 9999 s"}};
    for (const auto& [sound, faulty, complaint] : faults) {
        EXPECT_THAT([&] { GameStageDAO::LoadWaves(replaceAll(twoWaves, sound, faulty)); },
                    ThrowsMessage<std::exception>(HasSubstr(complaint)))
            << sound << " as " << faulty;
    }
}

// WaveTableFaults returns its complaints as a list where LoadWaves throws, so a table may have
// several and the case asks only that its own is among them.
TEST_F(StageData, FindsWhatTheReaderPassesOverInSilence) {
    // The unchanged table must give no complaint, or the cases below would prove little.
    EXPECT_THAT(GameStageDAO::WaveTableFaults(twoWaves), ElementsAre());
    const std::tuple<const char*, const char*, const char*> faults[] = {
        {"waves,1,2", "waves", "it has no waves"},
        {"ShipResName.E,,\n", "", "the region ShipResName needs a row ShipResName.S and, below it"},
        {"Spoils.E,,\n", "Spoils.E,,\nstray,1,1\n", "row 21 (\"stray\") stands outside the regions"},
        {"G1-S-0,4,0", "G1-S-0,-4,0", "row 4, wave 1: a count cannot be below 0"},
        {"G1-S-0,4,0", "G1-S-0,4,0,7", "row 4 has 4 cells, more than the 3 of the first row"},
        {"G1-S-0,4,0", "G1-S-0,2147483647,0", "row 4, wave 1: a count of 2147483647 is more than the 300"},
        {"G1-B,0,3", "G1-B,0,300", "row 6, wave 2: with 300 ships before it, a count of 1 is more"}};
    for (const auto& [sound, faulty, complaint] : faults) {
        EXPECT_THAT(GameStageDAO::WaveTableFaults(replaceAll(twoWaves, sound, faulty)),
                    testing::Contains(HasSubstr(complaint)))
            << sound << " as " << faulty;
    }
}

// In wave 2, 299 of G1-B and one boss make exactly 300.
TEST_F(StageData, AWaveMaySendAsManyShipsAsTheWarHolds) {
    const std::string full = replaceAll(twoWaves, "G1-B,0,3", "G1-B,0,299");
    EXPECT_THAT(GameStageDAO::WaveTableFaults(full), ElementsAre());
    EXPECT_EQ(GameStageDAO::LoadWaves(full)[1]->mEnemyShip.at("G1-B"), 299);
}

// Both ends of the range are allowed: 3600 for a wave that has a successor, and 0.
TEST_F(StageData, AWaveMayHoldTheNextBackForAnHour) {
    const auto waves = GameStageDAO::LoadWaves(replaceAll(twoWaves, "TTL,20,9999", "TTL,3600,0"));
    EXPECT_EQ(waves[0]->ttl, 3600);
    EXPECT_EQ(waves[1]->ttl, 0);
}

TEST_F(StageData, GenericNamesBecomeVariantsAndOnlyWantedShipsLoad) {
    stage->mWaves = GameStageDAO::LoadWaves(twoWaves);
    const ShipTemplates& loaded = stage->LoadResByWaves();
    // Loading renames the generic G1-B to G1-B-0 in the wave itself, while the boss keeps its
    // placeholder there.
    EXPECT_EQ(stage->mWaves[1]->mEnemyShip.at("G1-B-0"), 3);
    EXPECT_TRUE(stage->mWaves[0]->mEnemyShip.contains("G1-Boss-{0}"));
    // One boss variant of the three is loaded, and which one is left open.
    EXPECT_THAT(loaded.keys(), ElementsAre("G1-S-0", "G1-B-0", testing::MatchesRegex("G1-Boss-[012]")));

    // As written, G1-B-0 and G1-B are different rows, so the reader takes them. They collide only
    // when loading turns the second into the first.
    stage->mWaves = GameStageDAO::LoadWaves(replaceAll(twoWaves, "G1-S-0", "G1-B-0"));
    EXPECT_ANY_THROW(stage->LoadResByWaves());
    // The stage's type picks the folder, which is why the message names Survival.
    stage->type = StageType::Survival;
    EXPECT_THAT([&] { stage->LoadResByName("Nothing"); },
                ThrowsMessage<std::exception>(HasSubstr("读取不到资源：P/Survival/Ships/Nothing")));
}

TEST_F(StageData, PoolSizesGoByTheKindOfShip) {
    stage->LoadResByList({"G2-FS-A", "G2-B-A", "G1-M-0", "G1-S-0", "G1-Boss-0"});
    std::vector<int> counts;
    for (const PoolCfg& entry : GameStageDAO::ToPoolCfgs(stage->tempData.mAllStageSrcObjs))
        counts.push_back(entry.count);
    // The pools keep the order of the list above: 600 belongs to G1-S-0, and 1 to both G2-FS-A and
    // G1-Boss-0.
    EXPECT_THAT(counts, ElementsAre(1, 10, 200, 600, 1));
}

TEST_F(StageData, TheLookAheadSkipsAWaveAndNeverGivesTheLastByNumber) {
    for (int made = 0; made < 10; ++made) stage->mWaves.push_back(std::make_shared<WaveDAO>());
    stage->tempData.SetCurrWaveIdx(8);
    // Wave numbers start at 1 and the list at 0. After wave 8 comes wave 9, mWaves[8]; the
    // look-ahead passes over it to mWaves[9]. From wave 9 it would run off the end, so it gives
    // null.
    EXPECT_EQ(stage->GetNextWave(), stage->mWaves[9]);
    stage->tempData.SetCurrWaveIdx(9);
    EXPECT_EQ(stage->GetNextWave(), nullptr);
    EXPECT_EQ(stage->TryGetWaveDAO(0), nullptr);
    EXPECT_EQ(stage->TryGetWaveDAO(9), stage->mWaves[8]);
    // Wave 10 exists as mWaves[9], yet asking for it by number gives null.
    EXPECT_EQ(stage->TryGetWaveDAO(10), nullptr);
    EXPECT_EQ(stage->StartWave({}, 11, 0, {}, {}), nullptr);
    // The number is stored even though there was no wave 11 to start.
    EXPECT_EQ(stage->tempData.CurrWaveIdx, 11);
    EXPECT_THAT([&] { stage->GetBossWaveIdx(); }, ThrowsMessage<std::exception>(HasSubstr("找不到Boss")));
}

TEST_F(StageData, AGainRaisesOneLevelAtMost) {
    // Carriage returns, a blank line and a space before a number must not disturb the table.
    stage->InitCfg(nullptr, "level,exp\r\n1,100\r\n2, 200\r\n\r\n3,300\r\n");
    std::vector<std::string> events;
    stage->OnLevelup.add([&](GameStageDAO&) { events.push_back("up"); });
    stage->OnExpGet.add([&](GameStageDAO&, int gain, int level, int needed, int held) {
        events.push_back(formatText("+{0} L{1} {2}/{3}", gain, level, held, needed));
    });
    for (const int gain : {90, 250, 1, 5}) stage->AddExp(gain);
    // 90 + 250 = 340 pays the 100 for level 2 and leaves 240, which is cut to the 200 that level 3
    // needs. The raise itself waits for the next gain: 201 - 200 leaves 1. At level 3, the last,
    // the gain of 5 sends no event and the experience stands at the full 300.
    EXPECT_THAT(events, ElementsAre("+90 L1 90/100", "up", "+250 L2 200/200", "up", "+1 L3 1/300"));
    EXPECT_EQ(stage->tempDataPlayer.CurrExp, 300);
    // A level that stands twice is refused.
    EXPECT_ANY_THROW(stage->InitCfg(nullptr, "level,exp\n1,100\n1,200"));
}

TEST_F(StageData, ExperienceResumedNearTheLimitDoesNotWrap) {
    stage->InitCfg(nullptr, "level,exp\n1,100\n2,200\n3,300\n");
    stage->tempDataPlayer.CurrExp = std::numeric_limits<int>::max() - 10;  // as a resumed war may hold it
    stage->AddExp(50);
    // The plain sum would pass the largest int by 40. The gain must still raise one level and
    // leave the rest cut to 200, as with any large gain.
    EXPECT_EQ(stage->tempDataPlayer.CurrLv, 2);
    EXPECT_EQ(stage->tempDataPlayer.CurrExp, 200);
}

TEST_F(StageData, ClearingComponentsDropsTheirReferencesButSparesCameras) {
    // The child is inactive and its boomObj points to its parent, so clearing has to reach hidden
    // nodes too.
    const Handle<Node> root = spawnJson(R"({"Camera": {"order": 7}, "children": {
        "Hidden": {"active": false, "Killable": {"life": 90, "boomObj": ".."}}}})");
    GameStageDAO::ClearComponents(root);
    // Without Inactive::Include the hidden child would not be found. The component itself survives
    // the clearing; only its fields are reset.
    const Handle<Killable> hull = root->getInChildren<Killable>(Inactive::Include);
    EXPECT_FALSE(hull->boomObj);
    EXPECT_NE(hull->life, 90);
    EXPECT_EQ(root->get<Camera>()->order, 7);
}

TEST_F(StageData, EveryMissionsTableKeepsTheRulesThatTheWarReliesOn) {
    for (const DeviceLanguage language : {DeviceLanguage::English, DeviceLanguage::ChineseSimplified}) {
        // The language is set before the tables are loaded, because the banner texts checked below
        // depend on it.
        loadLanguage(language);
        for (int number = 1; number <= 12; ++number) {
            SCOPED_TRACE(number);
            // The doubled braces come out as {0} and {1} and stay in the address as placeholders;
            // only the mission's number is filled in here.
            stage->waveCfgUrl = formatText("any/{{0}}/{{1}}/mission-{0}.csv", number);
            stage->LoadData("1", "test");
            stage->LoadResByWaves();
            ASSERT_GE(stage->mWaves.size(), 7u) << "the egg may come with wave 6";
            // Not in the last wave, which comes at the world's origin.
            const WavePtr bossWave = stage->mWaves.end()[-3];
            // Every wave needs a ship of type S and none of FS or SS, and the boss comes in the
            // third wave from the end alone: with seven waves, that is wave 5.
            for (const WavePtr& wave : stage->mWaves) {
                EXPECT_FALSE(wave->IsNoHadType({ShipType::S}));
                EXPECT_TRUE(wave->IsNoHadType({ShipType::FS, ShipType::SS}));
                EXPECT_EQ(wave->IsNoHadType({ShipType::Boss}), wave != bossWave);
                // The tables are split at every comma, so their texts hold none in either language.
                EXPECT_THAT(wave->tipes.value_or(TipesIcons()).desc,
                            testing::AllOf(testing::Not(HasSubstr("KEY_")), testing::Not(HasSubstr(","))));
            }
        }
    }
}

}  // namespace
}  // namespace starwake

/*
 * Tests skills from the text of their ids up to the shots and effects that they set off. The first
 * tests read a small handwritten table and then the real ones, and check which rows are offered,
 * got and announced. The later tests run in a battle, where goesOff sends a request, lets two
 * frames pass and reads from the heard messages whether the trigger accepted it. Those messages
 * are shared by the whole test and goesOff clears them first, so whatever one request caused has
 * to be read before the next is made.
 */
#include <set>

#include "combat/movement/SpecialMovers.h"
#include "support/ArmedWarTest.h"
#include "weapons/skills/KizunaSys.h"
#include "weapons/weapons/Strategy.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
namespace Ids = SkillIDTemplate;

// Keeps the order of the rows, so a test can check the order of an offer as well as its content.
std::vector<std::string> idsOf(const SkillList& rows) {
    std::vector<std::string> ids;
    for (const SkillInfoPtr& row : rows) ids.push_back(row->Id);
    return ids;
}

// The level may be left out where an id is turned into its base row, which puts a 0 there, but
// asking for the level of such an id throws.
TEST(SkillIds, ConvertAndRefuseWhatIsMalformed) {
    EXPECT_EQ(Ids::ToIDTemplate("G2.daodan.3"), "G2.daodan.0");
    EXPECT_EQ(Ids::ToIDTemplate("G2.daodan"), "G2.daodan.0");
    EXPECT_EQ(Ids::ToSkillIdx("G1.daodan.12"), 12);
    EXPECT_EQ(Ids::ToSkillType("G2.lyjs.4"), SkillType::G2_lyjs);
    // The constant and the enumerator are spelled differently here, so the pair is checked by
    // value.
    EXPECT_EQ(Ids::FromSkillType(SkillType::G2_yushi), Ids::YunShi);
    // A refused id may lack its second part, be well formed but have no skill type, as G2.qggr.0,
    // or differ in the case of its letters.
    for (const char* id : {"G2", "G2.qggr.0", "G1.gl.0", "g2.Daodan.0"})
        EXPECT_ANY_THROW(Ids::ToSkillType(id)) << id;
    EXPECT_ANY_THROW(Ids::ToSkillIdx("G2.daodan"));
}

// Works on a table of four rows: three levels of daodan, where level n needs n earlier ones, and a
// gold row that needs player level 5.
class SkillTableTest : public FrameworkTest {
protected:
    // Puts the header before the given regions and adds a class list that knows just G2_daodan and
    // G2_gold. A region of another type therefore has no class, which the test of faulty tables
    // relies on.
    static InStageSkillDomain tableOf(const std::string& regions) {
        const std::string header =
            ",,,,,,,,,,,,,,\r\nid,needSkillRiseCount,playerLvNeed,bulletAtk,inEggBox,canUse,inSkillPool,"
            "skillshootShipCount,skillCD,ResName,name,desc,iconResName,handTiggerPos,lv\r\n";
        return {header + regions, R"({"a": {"id": "a", "name": "A", "skillType": ["G2_daodan", "G2_gold"]}})",
                nullptr, Force::ForcePlayer};
    }

    // The cells follow the header above. Row G2.daodan.0, for example, has 50% as bulletAtk, 2 in
    // inEggBox, 1 in both canUse and inSkillPool, a quoted name with a comma in it, and 3 in
    // handTiggerPos.
    InStageSkillDomain table = tableOf(
        "G2.daodan.S\n"
        "G2.daodan.0,0,,50%,2,1,1,,,,\"Missile, guided\",,,3,\n"
        "G2.daodan.1,1,,,1,1,1,,,,,,,,2\n"
        "G2.daodan.2,2,,,,1,1,,,,,,,,\n"
        "G2.daodan.E\n"
        "G2.gold.S\n"
        "G2.gold.0,0,5,,,0,1,,,,,,,,\n"
        "G2.gold.E\n");

    // The default of three is more than this table can offer at one time, so the result shows the
    // full set of eligible rows and does not depend on the random draw.
    std::vector<std::string> offer(int level, const std::string& needed = "", int n = 3) {
        return idsOf(table.GetRanSkillNotHasFromPool(n, needed, level));
    }
};

TEST_F(SkillTableTest, ReadsItsCells) {
    const SkillInfo& row = *table.GetInfo("G2.daodan.0");
    // Comparing the whole property also proves that the empty cells of the row left their values
    // unset. The 50% is read as 0.5.
    EXPECT_EQ(row.Property, (SkillProperty{.bulletAtk = 0.5f}));
    EXPECT_EQ(row.Name, "Missile, guided");
    EXPECT_EQ(row.className, "A");
    // An empty level cell counts as 0, so the row has no level limit.
    EXPECT_EQ(row.playerLvNeed, 0);
    // The egg list takes the row with a 1 in inEggBox and passes over the one with a 2.
    EXPECT_THAT(idsOf(table.mEggSkillList), ElementsAre("G2.daodan.1"));
    // The answer is 3 for the three daodan rows, although the lv cell of the row asked about says
    // 2.
    EXPECT_EQ(table.GetMaxLv("G2.daodan.1"), 3);
    EXPECT_ANY_THROW(table.GetInfo("G2.daodan.9"));
}

// Each text holds one fault, named at its side. The first three use gold, which has a class, so
// the class list cannot be what makes them throw.
TEST_F(SkillTableTest, RefusesAFaultyTable) {
    for (const char* regions : {
             "G2.gold.S\nG2.gold.0,0,,,,,1,,,,,,,,\nG2.gold.E",                               // no canUse
             "G2.gold.S\nG2.gold.0,0,,x,,0,1,,,,,,,,\nG2.gold.E",                             // no number
             "G2.gold.S\nG2.gold.0,0,,,,0,1,,,,,,,,\nG2.gold.0,0,,,,0,1,,,,,,,,\nG2.gold.E",  // twice
             "G2.xyj.S\nG2.xyj.0,0,,,,0,1,,,,,,,,\nG2.xyj.E",                                 // no class
         }) {
        EXPECT_ANY_THROW(tableOf(regions)) << regions;
    }
}

// Gold is held back at level 4 and offered at 5. Getting a daodan row raises the count that the
// next level needs, so the offer moves on one row at a time until the last is owned.
TEST_F(SkillTableTest, OffersUnlockByLevelAndOwnedRowsDownToTheVeryLastRow) {
    EXPECT_THAT(offer(4), ElementsAre("G2.daodan.0"));
    // The draw is random, so the order of two eligible rows is left open.
    EXPECT_THAT(offer(5), UnorderedElementsAre("G2.daodan.0", "G2.gold.0"));
    EXPECT_EQ(offer(5, "", 1).size(), 1u);
    table.GetNewSkill("G2.daodan.0");
    EXPECT_THAT(offer(1), ElementsAre("G2.daodan.1"));
    table.GetNewSkill("G2.daodan.1");
    EXPECT_THAT(offer(1), ElementsAre("G2.daodan.2"));
    // Row 2 has already counted the two earlier daodan rows, which is just what its
    // needSkillRiseCount asks for.
    EXPECT_EQ(table.GetInfo("G2.daodan.2")->hasCount, 2);
    table.GetNewSkill("G2.daodan.2");
    // A needed row replaces the first row of an offer and is not added to it. With the daodan rows
    // used up and gold locked at level 1 there is no place to take, so the offer stays empty.
    EXPECT_THAT(offer(1, "G2.gold.0"), IsEmpty());
    EXPECT_ANY_THROW(offer(1, "", 0));
}

TEST_F(SkillTableTest, ANeededRowTakesTheFirstPlaceAndRemovedRowsAreNotOffered) {
    // At level 1 the offer would be daodan.0 alone. The needed gold row takes its place, even
    // though its own level need of 5 is not met.
    EXPECT_THAT(offer(1, "G2.gold.0"), ElementsAre("G2.gold.0"));
    table.GetNewSkill("G2.gold.0");
    // Once the needed row is owned the wish has no effect and the normal offer returns.
    EXPECT_THAT(offer(1, "G2.gold.0"), ElementsAre("G2.daodan.0"));
    // Takes the base row out of the pool. The upgrades stay in it, as getting daodan.0 directly
    // afterwards brings daodan.1 into the offer. The table has no hedan row, and naming one does
    // no harm.
    table.RemoveBaseIdFromPool({SkillType::G2_daodan, SkillType::G2_hedan});
    EXPECT_THAT(offer(9), IsEmpty());
    table.GetNewSkill("G2.daodan.0");
    EXPECT_THAT(offer(9), ElementsAre("G2.daodan.1"));
    // In contrast to the call above, this removes the upgrades too.
    table.RemoveAllSkillFromPoolByType(SkillType::G2_daodan);
    EXPECT_THAT(offer(9), IsEmpty());
}

TEST_F(SkillTableTest, ARowIsGotAndAnnouncedOnce) {
    // Four calls give two announcements: the repeated id and the empty one are passed over without
    // an error.
    for (const char* id : {"G2.gold.0", "G2.daodan.0", "G2.daodan.0", ""}) table.GetNewSkill(id);
    // With false as second argument the row is got without being announced, yet it still appears
    // in the list of owned ids.
    table.GetNewSkill("G2.daodan.1", false);
    runFrames(1);
    EXPECT_EQ(heard.count(Evts::MSgStr_HaveNewSkill2Select), 2);
    // Gold was announced as well but is not listed here; its canUse cell is 0, while that of the
    // daodan rows is 1.
    EXPECT_THAT(table.GetHadIdsList(), ElementsAre("G2.daodan.0", "G2.daodan.1"));
    // Of the two listed rows, daodan.0 has a value in handTiggerPos and daodan.1 has none.
    EXPECT_THAT(idsOf(table.GetHadHandSkills()), ElementsAre("G2.daodan.0"));
}

TEST_F(SkillTableTest, TheRealTablesHoldWhatTheGameGrantsAndLastThroughALongWar) {
    // The ids are split at single spaces, so each piece of the text that is followed by another
    // has to end in one, or two ids would run together.
    const std::string stageGrants =
        "G2.qishe.0 G2.jiguangjuji.0 G2.daodan.0 G2.wurenji.0 G2.gl.0 G2.gl.1 G2.xyj.0 G2.huwei.0 G2.yushi.0 "
        "G2.reborn.0 G2.speed.0 G2.speed.1 G2.speed.2 G2.qijianzhupao.0 G2.qijianzhupao.6 G2.qijianzhupao.7 "
        "G2.qijianzhupao.8";
    const std::pair<std::string, std::string> grants[] = {
        {"Mssion_Player", stageGrants},
        {"Survive_Player", stageGrants + " G2.qijianzhupao.9 G2.shuidi.0 G2.timestop.0 G2.kysj.0 G2.boom.0 "
                                         "G2.nizhuan.0 G2.wdlc.0 G2.swlh.0"},
        {"Battle_Player", "G2.qishe.0 G2.daodan.0 G2.qijianzhupao.0 G2.jiguangjuji.0"},
        {"Mssion_Emeny", "G1.qishe.0 G1.wurenji.0 G1.qijianzhupao.0"},
        {"Survive_Emeny", "G1.qishe.0 G1.wurenji.0 G1.qijianzhupao.0"},
        {"Battle_Emeny", "G1.qishe.0 G1.qijianzhupao.0"}};
    for (const auto& [name, ids] : grants) {
        InStageSkillDomain real = loadSkillTable(name);
        // An id that a table does not know would throw here. The grants come before the draws, so
        // the draws start from a pool that has already been used.
        for (const std::string& id : split(ids, ' ')) EXPECT_NO_THROW(real.GetNewSkill(id, false)) << name;
        // Takes 25 rises of level, one row each, and demands three full choices at every one. The
        // tables of the enemy skip the loop through the condition on force.
        for (int pick = 0; pick < 25 && real.force == Force::ForcePlayer; ++pick) {
            const SkillList rows = real.GetRanSkillNotHasFromPool(3, "", 1 + pick);
            ASSERT_EQ(rows.size(), 3u) << name;
            real.GetNewSkill(rows[0]->Id, false);
        }
    }
    // A battle fires every owned skill, with no leader and no stage to apply an item.
    for (const SkillInfoPtr& row : loadSkillTable("Battle_Player").mSkillInfo) {
        EXPECT_EQ(row->canUse, CanUseType::SkillActive) << row->Id;
        EXPECT_NE(row->classTypeId, "power") << row->Id;
    }
}

// Follows the count of different base skills in class ly: 1 after two levels of lygr, 3 after lyjs
// and lysl, 4 after lyld. The first bond fires at 3 and the second at 4.
TEST_F(SkillTableTest, BondsCountDifferentBaseSkillsAndFireOnceEach) {
    InStageSkillDomain skills = loadSkillTable("Survive_Player");
    const Handle<KizunaSys> bonds = spawn("P/Survival/WarCtrl/KizunaMgr")->get<KizunaSys>();
    std::vector<std::string> fired;
    // The bonds get their class data and their callback before Init. The callback holds the local
    // list by reference.
    bonds->mSkillClassTypeData = skills.mSkillClassTypeData;
    bonds->mEvtActionKizuna = [&](const std::string& action) { fired.push_back(action); };
    bonds->Init();

    for (const char* id : {"G2.lygr.0", "G2.lygr.1", "G2.gold.0"}) skills.GetNewSkill(id);
    // An enemy skill is announced to the same listeners and must leave the counts of the player as
    // they are.
    loadSkillTable("Survive_Emeny").GetNewSkill("G1.qishe.0");
    runFrames(2);
    EXPECT_THAT(fired, IsEmpty());
    const auto counts = heard.named(Evts::MsgStr_SkillClassCountChanged);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts.back().dataObj.as<SkillClassCounts>(), (SkillClassCounts{{"ly", 1}}));

    for (const char* id : {"G2.lyjs.0", "G2.lysl.0"}) skills.GetNewSkill(id);
    runFrames(1);
    EXPECT_THAT(fired, ElementsAre("ly.jb.0"));
    // Sends one row that is already counted, one null and one new row. Just the new one raises the
    // count, and the bond that fired before does not fire again.
    broadcast({.name = Evts::MSgStr_HaveNewSkill2Select,
               .dataObjs = {skills.GetInfo("G2.lysl.0"), nullptr, skills.GetInfo("G2.lyld.0")}});
    runFrames(1);
    EXPECT_THAT(fired, ElementsAre("ly.jb.0", "ly.jb.1"));
}

// What the trigger, the offers and the battle take for granted of the real tables.
TEST_F(ArmedWarTest, EverySkillOfTheCodeIsInATableAndEveryOfferCanFire) {
    const char* const players[] = {"Mssion_Player", "Survive_Player", "Battle_Player"};
    const char* const enemies[] = {"Mssion_Emeny", "Survive_Emeny", "Battle_Emeny"};
    std::map<std::string, InStageSkillDomain> tables;
    // Both lists need the same length, because the loop here and the choice of a side below work
    // with one array type.
    for (const auto* names : {&players, &enemies}) {
        for (const char* name : *names) tables.emplace(name, loadSkillTable(name));
    }
    for (const auto& [id, action] : playerTrigger->mSkillExecor) {
        if (id == Ids::G2_No || id == Ids::G1_No || id == Ids::G2_QGGR) continue;  // they do nothing
        const auto& side = id.starts_with("G2") ? players : enemies;
        // One table of the proper side is enough; a skill need not be in all three.
        EXPECT_TRUE(std::ranges::any_of(side, [&](const char* name) { return tables.at(name).IsMy(id); }))
            << id;
    }

    for (const char* name : {"Mssion_Player", "Survive_Player"}) {
        const InStageSkillDomain& table = tables.at(name);
        for (const std::string& id : {Ids::Speed, Ids::Gold, Ids::Reborn, Ids::Xyj, Ids::Huwei}) {
            EXPECT_EQ(table.GetInfo(id)->canUse, CanUseType::Item) << name << " " << id;
        }
    }
    for (const std::string& id : {Ids::Timestop, Ids::Boom, Ids::Speed, Ids::Gold, Ids::Reborn}) {
        EXPECT_FALSE(tables.at("Battle_Player").IsMy(id)) << id << " needs a leader or a stage";
    }

    // Each fleet has a ship that can fire whatever it may be offered.
    for (const char fleet : std::string("ABCDEF")) {
        std::vector<Handle<GunShipCtrl>> ships;
        for (const char* kind : {"FS", "B", "M"}) {
            ships.push_back(addShip(formatText("G2-{0}-{1}", kind, std::string(1, fleet)), offScreen));
        }
        for (const char* name : {"Mssion_Player", "Survive_Player"}) {
            for (const SkillInfoPtr& row : tables.at(name).mSkillInfo) {
                // Upgrades are left out, since it is the base row that a fleet must be able to
                // fire.
                if (!row->inSkillPool || !row->IsBase()) continue;
                SCOPED_TRACE(formatText("{0} {1} in fleet {2}", name, row->Id, std::string(1, fleet)));
                EXPECT_FALSE(row->classTypeId.empty());
                if (row->canUse == CanUseType::Item) continue;  // the stage applies it
                // The action is looked up under the full id of the row, so an offered base row
                // without an action ends the test here.
                const auto* action = playerTrigger->mSkillExecor.find(row->Id);
                ASSERT_TRUE(action);
                // These actions choose their own mounts.
                const std::map<std::string, std::string> ownMounts = {
                    {Ids::G2_QijianZhuPao, StrategyID::Strategy23},
                    {Ids::G2_WuRenJi, StrategyID::Strategy25},
                    {Ids::HuDun, StrategyID::Strategy13}};
                std::string key;
                try {
                    key = ownMounts.contains(row->Id) ? ownMounts.at(row->Id) : (*action)->GetStrategyID();
                } catch (const std::exception&) {
                    continue;  // an effect, which needs no weapon
                }
                if (key.empty()) continue;  // a field, which the area manager carries out
                // One of the three ships is enough. A ship may have no strategy, which is why that
                // is tested first.
                EXPECT_TRUE(std::ranges::any_of(ships, [&](const auto& ship) {
                    return ship->strategy && ship->strategy->HasStrategy(key);
                })) << key;
            }
        }
    }
}

class TriggerTest : public ArmedWarTest {
protected:
    /// Whether the skill went off.
    bool goesOff(const std::string& id, Handle<GunShipCtrl> target = {}, int fingerId = -1) {
        // Drops what was heard before, so the count below belongs to this request alone.
        // Afterwards a caller may go on reading the messages that the request caused.
        heard.messages.clear();
        request(id, target, leader, fingerId);
        runFrames(2);
        // Exactly one success message is wanted, so a skill announced twice counts as a failure
        // too.
        return heard.count(Evts::MsgStr_Shot_Suc) == 1;
    }
    // Sets the leader that later requests carry; before this call they carry an empty handle.
    void addLeader(const std::string& name = "G2-FS-A") {
        leader = addPlayer({}, name);
        runFrames(2);
    }
    /// The shots that the action queues.
    std::size_t queuedBy(const std::string& id, float count, Handle<Node> target = {}) {
        // The queue is local and is dropped unrun, so the shots are counted without being fired.
        // Going straight to the action also leaves the cooldown of the trigger out of it.
        ShotQueue queue;
        SkillExecor& actions = computerTrigger->mSkillExecor;
        actions.SetSkillProperty(id, Force::ForceComputer, {1, count, 0});
        // The action has to report success even when it queues nothing, as it does for a count of
        // 0.
        EXPECT_TRUE(actions.Try2Act(id, target, {}, queue, Force::ForceComputer, -1));
        return queue.size();
    }

    Handle<ShipMover_Leader> leader;
};

TEST_F(TriggerTest, WithoutAShipASkillStaysReadyAndOnlyATouchIsTold) {
    for (const std::string& id : {Ids::G2_Daodan, Ids::G2_QijianZhuPao, Ids::G2_WuRenJi, Ids::G2_lygr}) {
        for (const int fingerId : {-1, 0}) {
            EXPECT_FALSE(goesOff(id, {}, fingerId)) << id;
            // The finger id gives the expected count: -1, which is no touch, gives 0 messages and
            // finger 0 gives 1.
            EXPECT_EQ(heard.count(Evts::MsgStr_Skill_NoShip), fingerId + 1) << id;
        }
        EXPECT_FALSE(playerTrigger->IsCD(id));
    }
}

// There is no enemy here, so nothing flies, yet the skill is accepted and starts to cool down.
TEST_F(TriggerTest, ASkillCoolsDownOnTheBattleClockEvenWhenNothingFired) {
    addLeader();
    ASSERT_TRUE(goesOff(Ids::G2_Daodan));
    const float length = playerTrigger->GetMaxCD(Ids::G2_Daodan);
    EXPECT_EQ(heard.named(Evts::MsgStr_Shot_Suc)[0].floatP1, length);
    // Runs longer than the cooldown with time standing still. The refusal that follows shows that
    // the cooldown did not move on meanwhile.
    Time::setScale(0);
    runSeconds(length + 1);
    Time::setScale(1);
    EXPECT_FALSE(goesOff(Ids::G2_Daodan));
    runSeconds(length);
    EXPECT_THAT(bulletsInFlight(), IsEmpty());

    playerTrigger->SetCanShoutSkill(std::vector{Ids::G2_QijianZhuPao});
    // The cooldown is over by now, so this refusal comes from the list of permitted skills.
    // Lifting the list lets the same skill go off at once.
    EXPECT_FALSE(goesOff(Ids::G2_Daodan));
    playerTrigger->SetCanShoutSkill({});
    EXPECT_TRUE(goesOff(Ids::G2_Daodan));
    EXPECT_FALSE(goesOff(""));
    EXPECT_FALSE(goesOff("G2.unknown.0"));
    // The empty id and the unknown one are both refused, but together they leave a single error.
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(TriggerTest, AWronglyTypedShipIsAFaultWhicheverSideAsks) {
    addLeader();
    for (const Force side : {Force::ForcePlayer, Force::ForceComputer}) {
        // Starts from a well formed request and puts a text where the ship belongs. Both triggers
        // hear it and each reports one error, whichever side is named.
        RvmMsg wrong = SkillTiggerMgr::request(Ids::G2_Daodan, Force::ForcePlayer, {}, leader, -1);
        wrong.dataObj_2 = std::string("G1-M-0");
        wrong.dataObj_3 = side;
        broadcast(wrong);
        runFrames(2);
        EXPECT_EQ(takeErrors().size(), 2u) << "both triggers";
    }
    EXPECT_EQ(heard.count(Evts::MsgStr_Shot_Suc), 0);
}

TEST_F(TriggerTest, ASkillMadeReadyIsReadyAtAnyWarTime) {
    SkillCD cooldown("id", "name", 1300);
    // Resets at 600 different moments, since being ready must not depend on where the war clock
    // stands.
    for (int frame = 0; frame < 600; ++frame) {
        runFrame();
        cooldown.ResetCD();
        ASSERT_FALSE(cooldown.IsCD()) << WarTimer::now();
    }
}

TEST_F(TriggerTest, RunsTenQueuedShotsInAFrame) {
    int run = 0;
    // The shots hold the counter by reference, so the queue has to be empty before the test ends.
    // The third frame runs the last five.
    for (int i = 0; i < 25; ++i) playerTrigger->GetQueue().push_back([&] { ++run; });
    for (const int expected : {10, 20, 25}) {
        runFrame();
        EXPECT_EQ(run, expected);
    }
}

TEST_F(TriggerTest, ShotCountsAreCappedByCandidatesAndTheMainGunByTen) {
    addLeader();
    // Twelve possible shooters set the limit for the missiles: 2.9 is cut to 2 and 50 comes down
    // to 12.
    for (int i = 0; i < 12; ++i) addShip("G1-Boss-2", {0, 0, 5000});
    runFrames(2);
    EXPECT_EQ(queuedBy(Ids::G1_Daodan, 2.9f), 2u);
    EXPECT_EQ(queuedBy(Ids::G1_Daodan, 50), 12u);
    EXPECT_EQ(queuedBy(Ids::G1_Daodan, 0), 0u);
    // A target that is a bare node gives the missiles nothing to do, whereas the main gun below
    // accepts one.
    EXPECT_EQ(queuedBy(Ids::G1_Daodan, 5, Node::create("NoShip")), 0u);
    // Twelve ships are there, so the 10 is a limit of the main gun itself.
    EXPECT_EQ(queuedBy(Ids::G1_QijianZhuPao, 25, Node::create("AimPoint")), 10u);
}

TEST_F(TriggerTest, ABroadsideHasTheBigShipsAndTheFlagshipFireButNoLeaderlessEscort) {
    const ShipList big{addShip("G2-B-A", {300, 0, 0}), addShip("G2-B-A", {-300, 0, 0})};
    addShip("G2-M-A", {600, 0, 0});
    const Handle<GunShipCtrl> flagship = addShip("G2-FS-A");
    addShip("G1-M-0", offScreen);
    runFrames(2);
    ASSERT_TRUE(goesOff(Ids::G2_QiShe));
    runFrames(8);
    // One ship may have several bullets in flight, and the set counts it once.
    std::set<int> shooters;
    for (const Handle<ZdCtrl>& bullet : bulletsInFlight()) shooters.insert(bullet->srcUnit.id());
    EXPECT_THAT(shooters, UnorderedElementsAre(big[0].id(), big[1].id(), flagship.id()));
}

TEST_F(TriggerTest, UpgradesAddUpWithoutRestartingTheCooldown) {
    const SkillList rows = playerSkills.GetSkillInfos({"G2.daodan.0", "G2.daodan.1", "G2.daodan.2"});
    // The messages carry the running total and not the change, so the first equals row 0 and the
    // third the sum of the three rows.
    const SkillProperty sum = rows[0]->Property + rows[1]->Property + rows[2]->Property;
    playerTrigger->StartCD(Ids::G2_Daodan);
    runSeconds(1);
    for (const SkillInfoPtr& row : rows) playerSkills.GetNewSkill(row->Id);
    runFrames(2);
    const auto updates = heard.named(Evts::MsgStr_Skill_PropertyUpdate);
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_EQ(updates[0].dataObj_1.as<SkillProperty>(), rows[0]->Property);
    EXPECT_EQ(updates[2].dataObj_1.as<SkillProperty>(), sum);
    // The sum is in milliseconds. The second that had already passed is kept although the length
    // changed, and the tolerance covers the two frames run since.
    EXPECT_NEAR(playerTrigger->GetCD(Ids::G2_Daodan), *sum.skillCD / 1000 - 1, 0.05f);
}

TEST_F(TriggerTest, TheDroneCountFollowsUpgradesAndIsRepeatedAtEachWave) {
    playerSkills.GetNewSkill("G2.wurenji.1");
    runFrames(2);
    const RvmMsg upgraded = heard.named(Evts::MsgStr_Skill_MaxFingerCount).at(0);
    // The base row keeps its own value in the table, so the one drone of the upgrade has to be
    // added here.
    EXPECT_EQ(upgraded.dataObj_1.as<int>(),
              *playerSkills.GetInfo(Ids::G2_WuRenJi)->Property.skillshootShipCount + 1);
    broadcast({.name = Evts::Msg_WaveChange});
    runFrames(2);
    // Nothing clears the messages in this test, so the 3 includes what the upgrade caused before
    // the wave changed.
    EXPECT_EQ(heard.count(Evts::MsgStr_Skill_MaxFingerCount), 3);
}

TEST_F(TriggerTest, OverlappingCooldownChangesEndWithTheFirstAndKeepAnUpgradeGotMeanwhile) {
    const std::string& gun = Ids::G2_QijianZhuPao;
    const float length = playerTrigger->GetMaxCD(gun);
    playerTrigger->AllCD();
    playerTrigger->ChangeCD(gun, 0.5f, 2);
    // Changing the cooldown also makes the gun ready at once, although it was cooling down a
    // moment before.
    EXPECT_FALSE(playerTrigger->IsCD(gun));
    playerTrigger->ChangeCD(gun, 0.5f, 4);
    playerSkills.GetNewSkill("G2.qijianzhupao.2");
    runSeconds(1);
    // Two halvings give a quarter. The upgrade got in the meantime does not show while the changes
    // last.
    EXPECT_FLOAT_EQ(playerTrigger->GetMaxCD(gun), length / 4);

    const float upgraded = length + *playerSkills.GetInfo("G2.qijianzhupao.2")->Property.skillCD / 1000;
    // Looks at 3 and at 5 seconds. At 3 the first change has run out and the second, meant for 4,
    // ends with it; at 5 the end of the second must not have altered the length again.
    for (int check = 0; check < 2; ++check) {
        runSeconds(2);
        EXPECT_FLOAT_EQ(playerTrigger->GetMaxCD(gun), upgraded);
    }
}

TEST_F(TriggerTest, TheRingHitsASmallShipInEveryFrameAndKillsDrones) {
    addLeader();
    const Handle<GunShipCtrl> small = addDummy("G1-S-0", {990, 0, 0});
    const Handle<GunShipCtrl> middle = addDummy("G1-M-0", {0, 0, 600});
    const Handle<GunShipCtrl> tiny = addShip("G1-M-0", {-900, 0, 0});
    // Set before the first frame runs, to make a drone out of an ordinary ship.
    tiny->shipType = ShipType::SS;
    runFrames(2);
    ASSERT_TRUE(goesOff(Ids::Timestop));
    EXPECT_TRUE(tiny->IsDead());
    runSeconds(5.2f);
    // The exact total pins the number of hits as well as their size, so one hit too few or too
    // many would show. The middle ship stands nearer to the centre and takes nothing.
    EXPECT_EQ(damageTo(small), 60 * 500);
    EXPECT_EQ(damageTo(middle), 0);
    EXPECT_FALSE(Scene::findNode("NBoomY"));
    std::vector<bool> draws;
    for (const RvmMsg& msg : heard.named(Evts::MsgStr_DropObjsCome)) draws.push_back(msg.dataObj.as<bool>());
    // The message is sent with true at the start and with false at the end.
    EXPECT_THAT(draws, ElementsAre(true, false));
}

TEST_F(TriggerTest, EffectSkillsSendTheirMessagesAndPowersEmptyTheGauge) {
    addLeader();
    // The last value tells how many messages to clear the power gauge the skill sends. G2_GL
    // leaves the gauge alone.
    const std::tuple<std::string, Evts, int> skills[] = {{Ids::G2_GL, Evts::MsgStr_DropObjsComeRChange, 0},
                                                         {Ids::Nizhuan, Evts::MsgStr_Skill_AllShipReborn, 1},
                                                         {Ids::Boom, Evts::MsgStr_ShipJoinOption, 1},
                                                         {Ids::Kysj, Evts::MsgStr_SkillCDChange, 1}};
    for (const auto& [id, message, emptied] : skills) {
        ASSERT_TRUE(goesOff(id)) << id;
        EXPECT_EQ(heard.count(message), 1) << id;
        EXPECT_EQ(heard.count(Evts::MsgStr_Sur_ClearPower), emptied) << id;
    }
    // Kysj has to stay last in the list, since goesOff drops the messages of the skills before it.
    const RvmMsg change = heard.named(Evts::MsgStr_SkillCDChange).at(0);
    const SkillProperty frenzy = playerSkills.GetInfo(Ids::Kysj)->Property;
    // The count is read as a percentage to take off: 40 would send a factor of 0.6. The duration
    // travels in bulletAtk.
    EXPECT_FLOAT_EQ(change.dataObj_1.as<float>(), 1 - *frenzy.skillshootShipCount / 100);
    EXPECT_EQ(change.dataObj_2.as<float>(), frenzy.bulletAtk);
    EXPECT_TRUE(registry->isLive(Scene::find<ShipMoverOption>()->node().get<GunShipCtrl>()));
}

TEST_F(TriggerTest, TheFieldAbsorbsShotsAndTheLotusCutsForAsLongAsTheyLast) {
    // Builds the ship from its own folder, gives it enough life to last through the test and
    // switches its leader control off so that it does not fly away.
    const auto addPowered = [&](const std::string& name, Vec3 position) {
        const auto ship = launch(
            Assets::loadTemplate("P/Survival/Ships/" + name)->clone(position, Quat())->get<GunShipCtrl>());
        ship->Killable_->ResetHP(dummyLife);
        ship->leaderCtrl->setEnabled(false);
        return ship;
    };
    const Handle<GunShipCtrl> shielded = addPowered("G2-FS-E", {-800, 0, 0});
    addPowered("G2-FS-F", {800, 0, 0});
    const Handle<GunShipCtrl> gunner = addDummy("G1-M-0", {-800, 0, 900}, 180);
    const Handle<GunShipCtrl> bystander = addDummy("G1-M-0", {800, 0, 600}, 90);
    runFrames(2);
    for (const std::string& id : {Ids::Wdlc, Ids::Swlh}) playerSkills.GetNewSkill(id);
    runFrames(2);
    for (const std::string& id : {Ids::Wdlc, Ids::Swlh}) request(id);
    // Fires through the strategy of the ship and not through a trigger, so no cooldown stands in
    // the way of the second salvo.
    const auto fire = [&] {
        gunner->strategy->Execute(
            StrategyID::Strategy10, "", {}, {}, Force::ForceComputer, [](BaseWeapon&, ZdCtrl&) {}, -1);
    };
    fire();
    // Long enough for the salvo to arrive and for both effects to end, so the second salvo meets
    // an unprotected ship.
    runSeconds(11);
    EXPECT_EQ(damageTo(shielded), 0);
    const int cut = damageTo(bystander);
    EXPECT_GT(cut, 0);

    fire();
    runSeconds(2);
    EXPECT_GT(damageTo(shielded), 0);
    // The total has not grown since the first reading, which shows that the cutting has stopped.
    EXPECT_EQ(damageTo(bystander), cut);
    EXPECT_EQ(damageTo(gunner), 0);
}

}  // namespace
}  // namespace starwake

/*
 * Checks how configuration texts become usable data and how the services built on them pay out,
 * save and reload. Texts are loaded first, because the tributes, the player data and the bag work
 * from the loaded configuration. A second service object is used to read back what the first one
 * stored, so that stored state is told apart from state in memory. Faulty texts and unknown keys
 * are expected to throw.
 */
#include "data/config/GameConfig.h"
#include "data/config/MainCfg.h"
#include "data/legacy/CfgTo.h"
#include "data/player/PlayerData.h"
#include "data/services/IapService.h"
#include "data/services/TributeSerivce.h"
#include "support/FrameworkTest.h"

namespace starwake {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;

// Each entry has a purpose: "lone" names a captain who does not exist and so keeps its own
// feetSize of 4, while "led" takes 7 from the first of two captains called "x". A ship without a
// fleetType counts as A.
constexpr std::string_view smallGame = R"({
    "gift_kill": {"count": [10, 20], "reward_g": [1, 2, 3], "reward_d": [4, 5]},
    "gift_mission": {"reward_g": [1], "reward_d": [2], "reward_timeD": [3]},
    "ship": [{"id": "lone", "face": "nobody", "feetSize": 4}, {"id": "led", "face": "x", "fleetType": "B"}],
    "captain": [{"captainId": "x", "feetSize": 7, "itemHP": 112}, {"captainId": "x", "feetSize": 9}]})";

class ConfigurationTest : public FrameworkTest {
protected:
    // Installs a fresh GameConfig before loading, since the boss list is taken from there and not
    // from an argument. Both skill entries claim the same skill, once by number and once by name;
    // "z" stands first in the text and wins, although "a" sorts before it.
    static MainCfg& load(std::string_view game = smallGame, std::string_view mission = "{}") {
        GameConfig::curr = std::make_shared<GameConfig>();
        GameConfig::curr->SurviveBossInfo = R"([{"id": "boss"}])";
        return MainCfg::Load(
            game, mission, "[]", "{}", "{}",
            R"({"z": {"name": "first", "skillType": [6]}, "a": {"skillType": ["G2_daodan"]}})");
    }
};

TEST_F(ConfigurationTest, LoadingExtendsGiftsAndJoinsCaptains) {
    const MainCfg& cfg =
        load(smallGame, R"({"postionParams": {"rebornOffset": {"x": 1, "z": 5, "more": 9}}, "WINK": 8})");
    // A hundred entries are appended to the two given; likewise the single reward_timeD grows to
    // 101.
    EXPECT_EQ(cfg.gift_kill.count.size(), 102u);
    EXPECT_EQ(cfg.gift_kill.reward_g.back(), 2);
    EXPECT_EQ(cfg.gift_mission.reward_timeD, std::vector(101, 3));
    EXPECT_EQ(cfg.GetInitFeetSize(FleetType::A), 4);
    EXPECT_EQ(cfg.GetInitFeetSize(FleetType::B), 7);
    EXPECT_EQ(ShipInfo::GetShipId(FleetType::B), "led");
    // The missing y becomes 0 and the unknown key "more" is ignored.
    EXPECT_EQ(cfg.mssionCfg.postionParams.rebornOffset, Vec3(1, 0, 5));
    // A position absent from the text keeps its default.
    EXPECT_EQ(cfg.mssionCfg.postionParams.eggExitPos, Vec3(0, 0, -4000));
    // The text says "WINK", so keys are matched without regard to case.
    EXPECT_EQ(cfg.mssionCfg.winK, 8);
    EXPECT_EQ(cfg.surviveCfg.bossInfos.at(0).id, "boss");
    EXPECT_EQ(cfg.GetSkillClassDataBySkillId(SkillType::G2_daodan).name, "first");

    EXPECT_ANY_THROW(cfg.GetInitFeetSize(FleetType::Enemy));
    EXPECT_ANY_THROW(cfg.GetSkillClassDataBySkillId(SkillType::G2_gl));
    EXPECT_ANY_THROW(cfg.GetSkillJB("absent"));
    EXPECT_ANY_THROW(ShipInfo::GetShipId(FleetType::F));
}

TEST_F(ConfigurationTest, FaultyTextsAreRefused) {
    // In turn: broken JSON, missing sections, a reward list shorter than its partner, and an
    // unknown fleet type.
    for (const std::string& game :
         {std::string("{"), std::string("{}"), replaceAll(smallGame, "[4, 5]", "[4]"),
          replaceAll(smallGame, "\"B\"", "\"Z\"")}) {
        EXPECT_ANY_THROW(load(game)) << game;
    }
}

TEST_F(ConfigurationTest, CatalogueKeepsTheFirstOfARepeatedId) {
    // The null entry is skipped and the later 7 is dropped, while the order of the rest is kept.
    const IapService catalogue(R"([{"id": 7, "title": "first"}, null, {"id": 1}, {"id": 7}])", "[]");
    EXPECT_THAT(catalogue.GetData(), ElementsAre(Field(&IapVo::title, "first"), Field(&IapVo::id, 1)));
}

class TributeTest : public ConfigurationTest {
protected:
    // The configuration and the language are in place before the player is loaded and the tributes
    // read their ship list.
    TributeTest() {
        load();
        loadLanguage();
        runFrames(3);
        PlayerData::Load("ann", 0, 0, 0);
        tributes.LoadShipInfoCfg(R"([{"itemid": 20103, "lv": 3}])");
    }

    TributeSerivce tributes;
};

TEST_F(TributeTest, DrawsOnlyShipsThatAreUnlocked) {
    // Until a ship is unlocked, all fifty draws must fall back to Item_BattleShip_M, in counts
    // from 100 to 999.
    MainCfg::instance->battleCfg.mShipTributeLvRanK = 100;
    EXPECT_THAT(tributes.ReflushRanTribute(50),
                Each(AllOf(Field(&TributeVo::ItemID, ItemID::Item_BattleShip_M),
                           Field(&TributeVo::ItemCount, AllOf(testing::Ge(100), testing::Lt(1000))))));

    PlayerData::curr->AddItem(ItemID::Item_BattleShip_unlock_B_6, 1);
    // A new draw replaces the former one: no Item_BattleShip_M may be left in the result.
    EXPECT_THAT(tributes.ReflushRanTribute(50),
                Each(AllOf(Field(&TributeVo::ItemID, ItemID::Item_BattleShip_B_6),
                           Field(&TributeVo::Name, localText(CodeKeys::CodeKey_43)),
                           Field(&TributeVo::ItemCount, AnyOf(1, 2)))));
}

TEST_F(TributeTest, OpeningIsCappedAndTheRestWaitsUntilMidnight) {
    // With both limits equal, the random amount is fixed at 500.
    MainCfg::instance->battleCfg.minTributeMShipGet = MainCfg::instance->battleCfg.maxTributeMShipGet = 500;
    DateTime::setNow(DateTime::of(2026, 1, 31, 23, 59, 58));
    EXPECT_FALSE(tributes.IsReflushTributeToday());
    const std::vector<TributeVo> drawn = tributes.ReflushRanTribute(3);
    // 1800 and 500 would make 2300, but the grant stops at 2000. The message still names the full
    // 500.
    PlayerData::curr->AddItem(ItemID::Item_BattleShip_M, 1800);
    tributes.OpenTribute(drawn[0].Id);
    // An opened tribute is gone, and asking for it again throws.
    EXPECT_ANY_THROW(tributes.OpenTribute(drawn[0].Id));
    runFrames(1);
    EXPECT_EQ(tributes.GetMShipCount(), 2000);
    EXPECT_EQ(heard.named(Evts::MsgStr_ItemGeted).at(0).dataObj_1.as<int>(), 500);
    PlayerData::curr->AddItem(ItemID::Item_BattleShip_M, 500);
    tributes.OpenTribute(drawn[1].Id);
    EXPECT_EQ(tributes.GetMShipCount(), 2500) << "a cap stops a grant and takes nothing away";

    // A new service knows just what was stored: of three tributes two were opened, so the third
    // remains.
    TributeSerivce nextVisit;
    nextVisit.LoadTributes();
    EXPECT_THAT(nextVisit.GetTributes(), ElementsAre(Field(&TributeVo::Id, drawn[2].Id)));
    EXPECT_TRUE(nextVisit.IsReflushTributeToday());
    // The clock stood two seconds before midnight, so three seconds lead into the next day.
    runSeconds(3);
    EXPECT_FALSE(nextVisit.IsReflushTributeToday());
}

TEST_F(TributeTest, TheSaveThatPaysATributeAlsoRemovesIt) {
    const std::string id = tributes.ReflushRanTribute(1).at(0).Id;
    std::vector<std::size_t> heldAtEachSave;
    PlayerData::curr->onSavedEvt.add([&](PlayerData&) {
        // Reads the storage at the moment of saving. Were the payment saved ahead of the removal,
        // this would find 1, and a player leaving then could be paid twice. The single 0 expected
        // below also means that opening saves exactly once.
        TributeSerivce stored;
        stored.LoadTributes();
        heldAtEachSave.push_back(stored.GetTributes().size());
    });
    tributes.OpenTribute(id);
    EXPECT_THAT(heldAtEachSave, ElementsAre(0u));
}

TEST_F(ConfigurationTest, LegacySignInFillsTheBagDayByDay) {
    CfgTo::curr = std::make_shared<CfgTo>(
        CfgTo::Load(R"({"signInItems": ["skin_ember", "skin_ghost"], "signGetItemDays": [1, 2]})"));
    loadLanguage(Language::Chinese);
    const auto bag = Node::create("Bag")->add<PlayerBag>();
    bag->Init(*CfgTo::curr);

    // One minute before midnight; the next sign-in is two minutes later but falls on a new day, so
    // it earns the second item.
    DayGetItem::TrySign(DateTime::of(2026, 1, 1, 23, 59));
    EXPECT_EQ(DayGetItem::TryGetSignItem().value().name, "余烬");
    // A day's item is handed out once.
    EXPECT_FALSE(DayGetItem::TryGetSignItem());
    DayGetItem::TrySign(DateTime::of(2026, 1, 2, 0, 1));
    EXPECT_EQ(DayGetItem::TryGetSignItem().value().id, "skin_ghost");

    // Emptying the bag in memory shows that Load brings back both earned skins, which leaves
    // skin_standard as the one not owned.
    bag->bag.clear();
    bag->Load(*CfgTo::curr);
    EXPECT_EQ(bag->RanNotHasItem().value().id, "skin_standard");
}

}  // namespace
}  // namespace starwake

/*
 * Tests how a player's progress is stored, read back, repaired and weighed against a cloud copy,
 * and how the counts, cooldowns, daily gifts and orders kept in it behave. Many tests put an
 * encrypted text into the store with storeSave or OverrideSave, log in, and compare the player in
 * PlayerData::curr, the text written back and PlayerData::loadNotice. These and Settings are
 * static state that outlives a login, so loops over cases clear what they depend on first. Small
 * helpers build the saves as JSON text, from an empty record up to a veteran's, with members
 * replaced where a case needs it.
 */
#include "data/player/PlayerData.h"

#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <locale>

#include "BuildSettings.h"
#include "data/player/SaveBounds.h"
#include "data/player/SaveCheck.h"
#include "data/player/SaveLoadManager.h"
#include "data/services/TributeSerivce.h"
#include "engine/system/Settings.h"
#include "framework/config/GameProperty.h"
#include "support/EngineTest.h"

namespace starwake {
namespace {

using SaveEncryption::DecryptSave;
using SaveEncryption::EncryptSave;
using testing::ElementsAre;
using testing::HasSubstr;

// The helpers are static where they touch only PlayerData and Settings. The openssl() helper is a
// member since it works in the fixture's temporary folder.
class PlayerDataTest : public EngineTest {
protected:
    // The reference points into PlayerData::curr, so it is dead once a test calls curr.reset() or
    // logs in another user. For a new player the numbers passed to Load end up as items: 500 of
    // item 1 and 3 of item 3, while the 0 leaves no entry for item 2.
    static PlayerData& logIn(const std::string& user = "ann") {
        PlayerData::Load(user, 500, 0, 3);
        return *PlayerData::curr;
    }

    /// A whole record, as the game stores it.
    static std::string saveWithTime(int seconds, int wars = 0) {
        // Builds the record without a login, so neither the store nor PlayerData::curr changes. A
        // different `wars` makes two saves of equal play time differ in their text, which lets a
        // test tell which of them was kept.
        PlayerData player;
        player.playTimeLen = seconds;
        player.warCount = wars;
        return EncryptSave(toJson(player));
    }

    /// A player well into the game, with members changed or added by `members` (JSON members without the
    /// braces), each in its place.
    static std::string progressed(std::string_view members) {
        // Cases rely on these numbers: three finished missions are what a lost warCount falls back
        // to, killCount4Gift (50) lies below allKill (400), and a play time of 900 beats the 10
        // given to some local saves. stageStars stands last so that a case can match the closing
        // braces of the whole text.
        const Json base = Json::parse(
            R"({"playTimeLen":900,"userId":"ann","items":{"1":7777,"2":55,"101":3},"skillHadByPlayer":[],)"
            R"("finishedMission":["m1","m2","m3"],)"
            R"("currStageNo":4,"warCount":12,"allKill":400,"killCount4Gift":50,"stageStars":{"1":3,"2":2}})");
        const Json changes = Json::parse("{" + std::string(members) + "}");
        JsonWriter writer;
        writer.beginObject();
        // Members of the base come first, in their own order, and a changed one is written where
        // the old one stood. The second loop adds the names that the base lacks, so that no name
        // is written twice.
        for (const auto& [name, value] : base.members()) {
            writer.key(name);
            writer.raw((changes.has(name) ? changes[name] : value).dump());
        }
        for (const auto& [name, value] : changes.members()) {
            if (base.has(name)) continue;
            writer.key(name);
            writer.raw(value.dump());
        }
        writer.endObject();
        return writer.text();
    }

    static std::vector<std::string> backups() {
        std::vector<std::string> kept;
        // Reads the two keys in the order in which they are filled and skips one that is absent. A
        // comparison with a single element therefore also shows that the second key was not used.
        for (const char* key : {"PlayerData_Backup_ann", "PlayerData_Backup2_ann"}) {
            if (Settings::has(key)) kept.push_back(Settings::getText(key));
        }
        return kept;
    }

    /// Pipes a text through the `openssl` command, with the game's key and vector.
    std::string openssl(const std::string& direction, const std::string& input) const {
        // An environment variable takes precedence over the value built into the game, so the
        // tests also run against a build with another key.
        const auto setting = [](const char* name, const char* builtIn) {
            return std::getenv(name) ? std::getenv(name) : builtIn;
        };
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the command reads it.
        std::ofstream(temporaryFolder / "in") << input;
        // The options -a and -A stand for base64 on a single line, the form in which the save is
        // stored. -K and -iv take the key and the vector as hexadecimal digits, and no password is
        // involved.
        const std::string command =
            formatText("cd '{0}' && openssl enc {1} -aes-128-cbc -a -A -K {2} -iv {3} <in >out",
                       temporaryFolder.string(), direction, setting("STARWAKE_SAVE_KEY", build::saveKey),
                       setting("STARWAKE_SAVE_IV", build::saveIv));
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream output(temporaryFolder / "out");
        return {std::istreambuf_iterator<char>(output), {}};
    }
};

// The clock is set first because the date of the first login is part of the stored text. The user
// name is not ASCII, so the test also covers such a name in the settings key and in the JSON.
TEST_F(PlayerDataTest, NewPlayerIsStoredInTheAgreedFormat) {
    DateTime::setNow(DateTime::of(2026, 3, 4, 15, 6, 7));
    logIn("安");
    // Decrypting with the external command instead of DecryptSave keeps an error shared by the
    // game's two directions from going unseen. The whole text is compared, so the order of the
    // members, 0.0 for a float and null for an absent value are part of the format.
    EXPECT_EQ(
        openssl("-d", Settings::getText("PlayerData_Archive_安")),
        R"({"playTimeLen":0,"userId":"安","items":{"1":500,"3":3},"skillHadByPlayer":[],"finishedMission":[],)"
        R"("currStageNo":1,"MaxKillsOnShot":0,"allKill":0,"douyinGift":{},"warCount":0,"ShowedNew":{},)"
        R"("hdr":false,"ctrlMode":0,"ctrlModeSelected":false,"stageStars":{},"GzType":{"G2.daodan.0":101,)"
        R"("G2.jiguangjuji.0":102,"G2.qijianzhupao.0":103,"G2.chuanciyu.0":104,"Ship.HP":110},)"
        R"("firstLoginDate":"2026/03/04 15:06:07","GetedDayGift":[],"GetedDayGifts":{},"RankGift":{},)"
        R"("killLv":0,"killCount4Gift":0,"currStageNo4Gift":1,"cdStartTime":{},)"
        R"("skillAddtionItems":[null,null,null,null,null,null],"skillAddtionItem4Ship":{},"FsupCount":0,)"
        R"("adCount":0,"BattleUnlocked":false,"battleRankLv":1,"Sur_TimePassMax":0.0,"Sur_DpsMax":0.0,)"
        R"("Sur_clickedSkip":false,"Sur_Tmp_CurrTotleTime":0.0,"lastBYfinishDate":null,)"
        R"("todayBYMissionId":null,"payOrder":{},"paidPeriods":{},"claimedSpoils":[],"hadNofinishWar":false,)"
        R"("wartemp_stageNo":0,)"
        R"("wartemp_currWaveIdx":0,"wartemp_lv":0,"wartemp_exp":0,"wartemp_hadSkillId":null,)"
        R"("wartemp_SpoilsByWar":null,"wartemp_FleetType":0,"wartemp_FleetFormationType":1,"wartemp_Hp":0,)"
        R"("wartemp_DropCome":false,"wartemp_MShipCount":0,"wartemp_BShipCount":0})");
}

TEST_F(PlayerDataTest, ReadsASaveMadeElsewhere) {
    // The text begins with a UTF-8 byte order mark and spells allKill in capitals, and both must
    // be accepted. The number is 2^53 + 1, which a double cannot hold, so reading it by way of a
    // floating-point value would give ...992.
    PlayerData::storeSave("ann", openssl("-e",
                                         "\xEF\xBB\xBF"
                                         R"({"ALLKILL":9007199254740993,"items":null,"GzType":null,
        "finishedMission":null,"skillAddtionItems":null,"cdStartTime":null,"stranger":[1],"mFleetType":3,
        "wartemp_SpoilsByWar":{"Gold":5,"2":6,"77":7}})"));
    PlayerData& player = logIn();
    EXPECT_EQ(player.allKill, 9007199254740993);
    // Null items are read as an empty wallet. The result is 1 and not 501, because the starting
    // gold goes to a new player and not to a save that was read.
    EXPECT_EQ(player.AddItem(ItemID::Gold, 1), 1);
    EXPECT_TRUE(player.hasRefit(GzType::Ship_YZ));
    // The 3 given for mFleetType in the text has no effect on the player.
    EXPECT_EQ(player.mFleetType, FleetType::A);
    // The login stores the save again in the game's own form, which is what is read here. Spoils
    // given as "Gold" and "2" are both written by name, the unknown 77 keeps its number, and null
    // lists and maps come out empty.
    EXPECT_THAT(DecryptSave(PlayerData::storedSave("ann")),
                testing::AllOf(HasSubstr(R"({"Gold":5,"Diamond":6,"77":7})"), HasSubstr("9007199254740993"),
                               HasSubstr(R"("items":{},")"), HasSubstr(R"("finishedMission":[],)"),
                               HasSubstr(R"("cdStartTime":{},)")));
}

TEST_F(PlayerDataTest, CloudCopyWinsOnlyWithMorePlayTimeOrOverNothingReadable) {
    // Four base64 characters carry three bytes, so without them the cipher text is no longer a
    // whole number of 16-byte blocks. The play time of 999 is the longest in the table, so this
    // save would win if its time could still be read.
    const std::string damaged = saveWithTime(999).substr(4);
    const struct {
        // Only a strictly longer play time lets the cloud copy win: 11 against 10 does, 10 against
        // 10 does not. A local save that is absent or unreadable loses even to a copy with a time
        // of 0, provided that the copy itself is readable.
        const char* name;
        std::string local, cloud;
        // `complains` expects a logged error, which comes from an unreadable cloud copy and not
        // from an unreadable local save. `backsUp` expects the replaced local text under the first
        // backup key; with no local save there is nothing to keep.
        bool cloudWins, complains, backsUp;
    } cases[] = {
        {"equal time", saveWithTime(10), saveWithTime(10, 1), false, false, false},
        {"a second more", saveWithTime(10), saveWithTime(11), true, false, true},
        {"a second less", saveWithTime(10), saveWithTime(9), false, false, false},
        {"no local save", "", saveWithTime(0), true, false, false},
        {"no cloud copy", saveWithTime(0), "", false, false, false},
        {"damaged local", damaged, saveWithTime(0), true, false, true},
        {"damaged cloud", saveWithTime(0), damaged, false, true, false},
        {"cloud is no object", "", EncryptSave("null"), false, true, false},
        {"both damaged", damaged, "not base64", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A backup left by the case before would otherwise be found by the last check of this one.
        Settings::removeAll();
        PlayerData::storeSave("ann", c.local);
        PlayerData::OverrideSave("ann", c.cloud);
        EXPECT_EQ(PlayerData::storedSave("ann"), c.cloudWins ? c.cloud : c.local);
        EXPECT_EQ(!takeErrors().empty(), c.complains);
        EXPECT_EQ(Settings::getText("PlayerData_Backup_ann"), c.backsUp ? c.local : "");
    }
}

TEST_F(PlayerDataTest, ASecondDamagedSaveDoesNotPushOutTheFirstBackup) {
    // In the second round storeSave puts an unreadable text over the copy that had won, so
    // OverrideSave has to find room for another backup. It goes to the second key, and the older
    // one stays where it is.
    for (const char* damaged : {"first", "second"}) {
        PlayerData::storeSave("ann", damaged);
        PlayerData::OverrideSave("ann", saveWithTime(1));
    }
    EXPECT_EQ(Settings::getText("PlayerData_Backup_ann"), "first");
    EXPECT_EQ(Settings::getText("PlayerData_Backup2_ann"), "second");
}

TEST_F(PlayerDataTest, SecondLoginOverwritesNeitherAnotherUserNorTheCopyThatWon) {
    // The change is made in memory and not saved, and a login of the same user must not lose it by
    // reading the older stored text.
    logIn("ann").warCount = 1;
    EXPECT_EQ(logIn("ann").warCount, 1);

    // Ann is still the current player while Bob's save is put into the store. A login that wrote
    // its player out under the new name would replace the 2 wars by Ann's 1.
    PlayerData::storeSave("bob", saveWithTime(5, 2));
    EXPECT_EQ(logIn("bob").warCount, 2);

    PlayerData::OverrideSave("bob", saveWithTime(500, 3));
    // The player in memory was loaded before the copy won and still has 2 wars. Its Save must
    // leave the stored copy alone, and the login after it must read the 3 from the store although
    // Bob is already the current player.
    PlayerData::curr->Save();
    EXPECT_EQ(logIn("bob").warCount, 3);
}

TEST_F(PlayerDataTest, UnclaimedSpoilsAreGrantedOnceAtTheNextLoadAndOnlyToTheirOwner) {
    // The debt is kept under a key with the owner's name, apart from the save. It is paid when
    // that user is loaded from the store, hence the curr.reset() before the logins that should see
    // it: 500 + 390 = 890.
    logIn("ann");
    PlayerData::OweSpoils(ItemID::Gold, 390);
    PlayerData::OweSpoils(ItemID::Diamond, 0);  // nothing won: the record of the gold stays
    PlayerData::curr->Save();
    logIn("bob");
    EXPECT_EQ(PlayerData::curr->GetItemCount(ItemID::Gold), 500) << "the spoils are another player's";
    PlayerData::curr.reset();
    EXPECT_EQ(logIn("ann").GetItemCount(ItemID::Gold), 890);
    PlayerData::curr.reset();
    EXPECT_EQ(logIn("ann").GetItemCount(ItemID::Gold), 890) << "granted twice";

    // A claim pays them, and its save takes the debt away.
    PlayerData::OweSpoils(ItemID::Diamond, 40);
    PlayerData::curr->Save();
    // Saving alone does not settle a debt; that takes SettleSpoils() or a load that grants it.
    EXPECT_TRUE(PlayerData::SpoilsOwed());
    // The order matters: the items are added, the debt is settled, and one save then stores both.
    // A total of 80 after the next login would mean that the claim and the load had both paid.
    PlayerData::curr->AddItem(ItemID::Diamond, 40);
    PlayerData::SettleSpoils();
    PlayerData::curr->Save();
    PlayerData::curr.reset();
    EXPECT_EQ(logIn("ann").GetItemCount(ItemID::Diamond), 40);

    // A cloud copy older than the local save does not take its place, and the spoils go to the local save.
    PlayerData::curr->playTimeLen = 100;
    PlayerData::OweSpoils(ItemID::Gold, 390);
    PlayerData::curr->Save();
    PlayerData::OverrideSave("ann", saveWithTime(90));
    PlayerData::curr.reset();
    EXPECT_EQ(logIn("ann").GetItemCount(ItemID::Gold), 890 + 390);

    // A record that cannot be read, or one for what no result pays, grants nothing and is dropped.
    for (const std::string& record :
         {std::string("not a record"), EncryptSave(R"({"items":{"101":5,"1":-7}})")}) {
        // The second record decrypts and parses well, so it is the check of its contents that must
        // refuse it. It holds an upgrade (item 101) and a negative amount of gold.
        Settings::setText("PlayerData_Spoils_ann", record);
        PlayerData::curr.reset();
        PlayerData& player = logIn("ann");
        EXPECT_EQ(player.GetItemCount(ItemID::Gold), 890 + 390);
        EXPECT_EQ(player.GetItemCount(101), 0);
        EXPECT_FALSE(Settings::has("PlayerData_Spoils_ann"));
    }
    takeWarnings();
}

// Fills the player with the more complex kinds of member first, such as a slot with a skill item,
// spoils, a claimed gift and an order, so that random changes of the text also hit nested objects,
// lists and numbers at the end of their range.
TEST_F(PlayerDataTest, MutatedSavesOpenOrStartOverAndAreNeverLost) {
    PlayerData& player = logIn();
    player.skillAddtionItem4Ship["ShipA"][2] =
        std::make_shared<SkillAddtionItem>(SkillAddtionItem{1, 2, {"a"}});
    player.wartemp_SpoilsByWar = OrderedMap<ItemID, int>{{ItemID::Gold, INT_MAX}};
    player.playTimeLen = LLONG_MAX;
    player.DayGifts_Get(1, 0);
    PayOrderRecordVo order("pack", PayOrderState::Ing);
    order.AddItem(ItemID::Gold, 5);
    player.SavePayOrder(order);
    const std::string stored = PlayerData::storedSave("ann");
    const std::string plain = DecryptSave(stored);
    Settings::close();  // thousands of flushes would only exercise the disk

    const auto mutate = [](std::string text, int round) {
        // These are characters that matter to JSON, to numbers and to base64, and one byte that is
        // not valid UTF-8. A random letter would mostly land inside a string and change little.
        constexpr std::string_view likely = "{}[]\",:-.e0199nA=\\\xff";
        const int place = Random::range(0, static_cast<int>(text.size()));
        // Every fifth round cuts the text instead of changing it. The + 1 leaves at least one
        // character, so the save is never empty, which would count as no save at all.
        if (round % 5 == 0) return text.substr(0, place + 1);
        text[place] = likely[Random::range(0, static_cast<int>(likely.size()))];
        return text;
    };
    int repaired = 0;
    int startedOver = 0;
    for (int round = 0; round < 3000; ++round) {
        // Every third round damages the stored text itself, so decryption meets the damage. The
        // other rounds damage the JSON and encrypt it again, so it decrypts well and reaches the
        // parser and the rules. Round 15 cuts the cipher text, round 5 cuts the JSON, and round 1
        // swaps one character of the JSON.
        const std::string text = round % 3 == 0 ? mutate(stored, round) : EncryptSave(mutate(plain, round));
        Settings::removeAll();
        // Without this the login could keep the player of the round before, and the damaged text
        // would not be read.
        PlayerData::curr.reset();
        PlayerData::loadNotice.reset();
        PlayerData::storeSave("ann", text);
        ASSERT_NO_THROW(logIn());
        // Some changes do no harm, such as another digit in a count, and then there is no notice
        // and no backup to look for. The exchange empties the notice, so the check after the
        // second login sees only what that login reports.
        if (const auto notice = std::exchange(PlayerData::loadNotice, std::nullopt)) {
            ASSERT_EQ(Settings::getText("PlayerData_Backup_ann"), text) << "the damaged save was not kept";
            ++(notice->startedOver ? startedOver : repaired);
        }
        // The second login reads what the first one wrote back. A repair that left or caused
        // another broken rule would show up here as a new notice.
        PlayerData::curr.reset();
        ASSERT_NO_THROW(logIn());
        ASSERT_FALSE(PlayerData::loadNotice) << "what was saved back breaks a rule";
    }
    // Guards the test itself: if the changes stopped reaching one of the two outcomes, the rounds
    // would pass without having tested it.
    EXPECT_GT(repaired, 100);
    EXPECT_GT(startedOver, 100);
    EXPECT_THAT(takeErrors(), testing::IsEmpty()) << "a handled damage is no error";
}

TEST_F(PlayerDataTest, ASaveThatBreaksARuleOpensRepairedWithTheRestKept) {
    DateTime::setNow(DateTime::of(2026, 3, 4, 15, 6, 7));
    // A repair stays as small as it can be. In a map only the bad entries go, so "2":"lots" and
    // "3":-4 are dropped and "1":7777 stays. A count is brought to what the rest supports: with an
    // allKill of 40, a killCount4Gift of 50 comes down to 40. A date that cannot be read becomes
    // the set clock's time or null.
    const struct {
        const char* members;
        const char* pointer;  // into the save as it is stored after the login
        const char* value;
        // The name of the part that the player is told about. It belongs to the value that was
        // changed, which need not be the member that the case damaged: a low allKill is reported
        // as SavePart_Gifts.
        const char* part;
    } cases[] = {
        {R"("lastBYfinishDate":"garbage")", "/lastBYfinishDate", "null", "SavePart_Missions"},
        {R"("warCount":-5)", "/warCount", "3", "SavePart_Records"},  // the missions won
        {R"("warCount":"text")", "/warCount", "3", "SavePart_Records"},
        {R"("warCount":null)", "/warCount", "3", "SavePart_Records"},
        {R"("items":{"1":7777,"2":"lots","3":-4})", "/items", R"({"1":7777})", "SavePart_Items"},
        // A third of the levels that the most gold a save holds buys at the default prices, and a margin.
        {R"("items":{"1":7777,"101":2147483647})", "/items/101", "2334", "SavePart_Items"},
        {R"("cdStartTime":{"DaliyGold":"soon","DaliyTimeD":"2026/03/05 10:00:00"})", "/cdStartTime",
         R"({"DaliyTimeD":"2026/03/05 10:00:00"})", "SavePart_Gifts"},
        {R"("firstLoginDate":"2026/13/40 25:61:00")", "/firstLoginDate", R"("2026/03/04 15:06:07")",
         "SavePart_Gifts"},
        {R"("allKill":9223372036854775807)", "/allKill", "100000000000000000", "SavePart_Records"},
        {R"("allKill":40)", "/killCount4Gift", "40", "SavePart_Gifts"},
        // No battle is won where the flagship's life is ten times its first: (10 - 1) / 0.15 at the defaults.
        {R"("battleRankLv":10000)", "/battleRankLv", "60", "SavePart_Battle"},
        {R"("currStageNo":0,"finishedMission":[])", "/currStageNo", "1", "SavePart_Missions"},
        {R"("ctrlMode":7)", "/ctrlMode", "0", "SavePart_Settings"},
        {R"("GzType":{"Ship.HP":99,"G2.daodan.0":1})", "/GzType", R"({"G2.daodan.0":1})", "SavePart_Skills"},
        {R"("payOrder":{"x":{"rvmOrderId":"x","state":9}})", "/payOrder", "{}", "SavePart_Orders"},
        {R"("Sur_DpsMax":-1.5)", "/Sur_DpsMax", "0.0", "SavePart_Records"},
        {R"("skillAddtionItems":[null,{"id":1,"lv":"x"},null,null,null,null])", "/skillAddtionItems",
         "[null,null,null,null,null,null]", "SavePart_Skills"},
        {R"("hadNofinishWar":true,"wartemp_stageNo":1,"wartemp_Hp":50,"wartemp_currWaveIdx":-1)",
         "/hadNofinishWar", "false", "SavePart_War"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        Settings::removeAll();
        PlayerData::curr.reset();
        PlayerData::loadNotice.reset();
        const std::string damaged = EncryptSave(progressed(c.members));
        PlayerData::storeSave("ann", damaged);
        ASSERT_NO_THROW(logIn());

        // Reads the store and not the player, because the login has to write the repaired values
        // back.
        const Json stored = Json::parse(DecryptSave(PlayerData::storedSave("ann")));
        Json value = stored;
        // Follows the pointer one key at a time. The first slash is cut off so that the split does
        // not begin with an empty key: "/items/101" leads to "items" and then "101".
        for (const std::string& key : split(std::string_view(c.pointer).substr(1), '/')) value = value[key];
        EXPECT_EQ(value.dump(), c.value);
        // The base save stands at stage 4 and a new game at stage 1. A stage above 1 therefore
        // shows that the login repaired the save instead of starting over, except in the case that
        // damages the stage itself.
        EXPECT_EQ(stored["currStageNo"].asInt() > 1, std::string_view(c.pointer) != "/currStageNo");
        // The cases that change the items replace the whole member and check it through their own
        // pointer.
        if (!std::string_view(c.members).starts_with(R"("items")")) {
            EXPECT_EQ(stored["items"]["1"].asInt(), 7777) << "the gold is gone";
        }
        ASSERT_TRUE(PlayerData::loadNotice);
        EXPECT_FALSE(PlayerData::loadNotice->startedOver);
        EXPECT_THAT(PlayerData::loadNotice->parts, ElementsAre(c.part));
        // The backup is the text from before the repair, byte for byte, and there is just one of
        // them.
        EXPECT_THAT(backups(), ElementsAre(damaged));
        EXPECT_THAT(takeErrors(), testing::IsEmpty());

        // The second login reads the repaired text from the store, which must pass the rules
        // without another repair.
        PlayerData::curr.reset();
        PlayerData::loadNotice.reset();
        logIn();
        EXPECT_FALSE(PlayerData::loadNotice) << "the player is told once";
    }
}

TEST_F(PlayerDataTest, DamagedTextOrTwinKeysCostOnlyTheirMemberOrEntry) {
    DateTime::setNow(DateTime::of(2026, 3, 4, 15, 6, 7));
    // Each case changes the text of a progressed save: `from` becomes `to`.
    const struct {
        // The first match in the text is replaced, so `from` has to be specific enough: "2":2}
        // finds the stars and not the 55 of the items.
        const char* from;
        const char* to;
        const char* pointer;  // into the save as it is stored after the login
        // Among keys that mean the same number, the plain spelling wins wherever it stands: "1"
        // beats " 1", "+1" and "01". Two entries that are both spelled "2" give no way to choose,
        // so both go. For a member given twice, 12 is kept over 1 in either order, and also over a
        // name in other letter case.
        const char* value;
        const char* part;
    } cases[] = {
        {R"("m2")", "\"m\xFF\"", "/finishedMission", R"(["m1","m3"])", "SavePart_Missions"},
        {R"("m2")", R"("\ud800")", "/finishedMission", R"(["m1","m3"])", "SavePart_Missions"},
        {R"("killCount4Gift")", R"("douyinGift":{"a\udc00":"a","b":"b"},"killCount4Gift")", "/douyinGift",
         R"({"b":"b"})", "SavePart_Gifts"},
        {R"("killCount4Gift")", "\"douyinGift\":{\"a\xC0\":\"a\",\"b\":\"b\"},\"killCount4Gift\"",
         "/douyinGift", R"({"b":"b"})", "SavePart_Gifts"},
        {R"("killCount4Gift")", "\"firstLoginDate\":\"2026/01/01\xED\xA0\x80\",\"killCount4Gift\"",
         "/firstLoginDate", R"("2026/03/04 15:06:07")", "SavePart_Gifts"},
        {R"("1":7777)", R"("1":7777," 1":5)", "/items", R"({"1":7777,"2":55,"101":3})", "SavePart_Items"},
        {R"("1":7777)", R"("+1":5,"1":7777)", "/items", R"({"1":7777,"2":55,"101":3})", "SavePart_Items"},
        {R"("1":7777)", R"("1":7777,"01":5)", "/items", R"({"1":7777,"2":55,"101":3})", "SavePart_Items"},
        {R"("2":55)", R"("2":55,"2":1)", "/items", R"({"1":7777,"101":3})", "SavePart_Items"},
        {R"("1":3,)", R"("1":3,"01":1,)", "/stageStars", R"({"1":3,"2":2})", "SavePart_Missions"},
        {R"("2":2})", R"("2":2," 2":1})", "/stageStars", R"({"1":3,"2":2})", "SavePart_Missions"},
        {R"({"1":3,"2":2}})", R"({"1":3,"2":2},"warCount":1})", "/warCount", "12", "SavePart_Records"},
        {R"("playTimeLen")", R"("warCount":1,"playTimeLen")", "/warCount", "12", "SavePart_Records"},
        {R"("allKill")", R"("WarCount":1,"allKill")", "/warCount", "12", "SavePart_Records"},
        {R"("items")", "\"it\xE9ms\"", "/items/1", "7777", "SavePart_Items"},
    };
    // An empty object is a sound record and not a damaged one, so its members take the values of a
    // new player.
    PlayerData::storeSave("ann", EncryptSave("{}"));
    EXPECT_EQ(logIn().currStageNo, 1) << "a record with no members is a new player's";
    for (const auto& c : cases) {
        SCOPED_TRACE(printableText(c.to));
        Settings::removeAll();
        PlayerData::curr.reset();
        PlayerData::loadNotice.reset();
        std::string text = progressed("");
        // Without a match, the replace below would be given npos as its position and throw, which
        // says less about the mistake in the table.
        ASSERT_NE(text.find(c.from), std::string::npos);
        text.replace(text.find(c.from), std::string_view(c.from).size(), c.to);
        const std::string damaged = EncryptSave(text);
        PlayerData::storeSave("ann", damaged);
        ASSERT_NO_THROW(logIn());

        const Json stored = Json::parse(DecryptSave(PlayerData::storedSave("ann")));
        Json value = stored;
        for (const std::string& key : split(std::string_view(c.pointer).substr(1), '/')) value = value[key];
        EXPECT_EQ(value.dump(), c.value);
        // Checked in each case, also in those that damage something else, because damage in one
        // member must not reach its neighbours.
        EXPECT_EQ(stored["warCount"].asInt(), 12);
        EXPECT_EQ(stored["stageStars"].dump(), R"({"1":3,"2":2})");
        // The cases that point at the whole of the items have already compared the gold above.
        if (std::string_view(c.pointer) != "/items") {
            EXPECT_EQ(stored["items"]["1"].asInt(), 7777);
        }
        // When there is no notice, the stand-by value has an empty list of parts. The comparison
        // then fails with a message instead of reading an empty optional.
        EXPECT_THAT(PlayerData::loadNotice.value_or(PlayerData::LoadNotice{true, {}}).parts,
                    ElementsAre(c.part))
            << "the player is told of the damaged part only";
        EXPECT_THAT(backups(), ElementsAre(damaged));

        // The same text as a newer cloud copy is damaged, and the good local save stays.
        Settings::removeAll();
        // The damaged text has a play time of 900 against 10 here and would win on time. A login
        // repairs such a text when it is the local save, but as a cloud copy it is turned down,
        // since a sound save is at hand.
        const std::string local = EncryptSave(progressed(R"("playTimeLen":10)"));
        PlayerData::storeSave("ann", local);
        PlayerData::OverrideSave("ann", damaged);
        EXPECT_EQ(PlayerData::storedSave("ann"), local);
        EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("The save is damaged")));
    }
}

TEST_F(PlayerDataTest, ASaveThatCannotBeReadAtAllGivesWayToANewGameAndIsKept) {
    // Each text fails at a later step than the one before: it is no base64, it has lost part of
    // its cipher text, it decrypts to a list instead of an object, or it decrypts to JSON that
    // breaks off.
    for (const std::string& unreadable : {std::string("not base64!"), saveWithTime(5).substr(4),
                                          EncryptSave("[1,2]"), EncryptSave("{\"items\":")}) {
        Settings::removeAll();
        PlayerData::curr.reset();
        PlayerData::loadNotice.reset();
        PlayerData::storeSave("ann", unreadable);
        const PlayerData& player = logIn();
        // 500 is the gold that logIn() gives to a new player, so nothing of the unreadable save
        // was used.
        EXPECT_EQ(player.GetItemCount(ItemID::Gold), 500);
        ASSERT_TRUE(PlayerData::loadNotice);
        EXPECT_TRUE(PlayerData::loadNotice->startedOver);
        EXPECT_THAT(backups(), ElementsAre(unreadable));
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
    }
}

TEST_F(PlayerDataTest, ADamagedOrThinnerCloudCopyDoesNotTakeOver) {
    const std::string local = EncryptSave(progressed(""));
    // Every copy has a play time of 5000 against the 900 of the local save, so time alone would
    // let it win. An entry that begins with a brace is a whole record; the others are members to
    // be placed into the progressed save.
    const char* clouds[] = {
        R"({"playTimeLen":5000,"warCount":13})",               // lacks the items, the missions, ...
        R"("playTimeLen":5000,"items":null)",                  // holds the items as null
        R"("playTimeLen":5000,"finishedMission":null)",        //
        R"("playTimeLen":5000,"warCount":-5)",                 // breaks a rule that the local save keeps
        R"("playTimeLen":5000,"lastBYfinishDate":"garbage")",  //
        R"("playTimeLen":5000,"items":{"1":"lots"})",          //
        R"("playTimeLen":5000,"hadNofinishWar":true,"wartemp_Hp":50,"wartemp_currWaveIdx":-1)",
    };
    for (const char* cloud : clouds) {
        SCOPED_TRACE(cloud);
        Settings::removeAll();
        PlayerData::storeSave("ann", local);
        PlayerData::OverrideSave("ann",
                                 EncryptSave(cloud[0] == '{' ? std::string(cloud) : progressed(cloud)));
        EXPECT_EQ(PlayerData::storedSave("ann"), local);
        EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("The save is damaged")));
    }
    Settings::removeAll();
    PlayerData::storeSave("ann", local);
    // The counterpart to the cases above: with the same play time, and a null date that the rules
    // allow, the copy does take over. Without it the loop would also pass if no copy could ever
    // win.
    const std::string newer = EncryptSave(progressed(R"("playTimeLen":5000,"lastBYfinishDate":null)"));
    PlayerData::OverrideSave("ann", newer);
    EXPECT_EQ(PlayerData::storedSave("ann"), newer) << "a whole copy that passes the rules still wins";
}

/// The members of `base` with those of `changes` (JSON objects) in their place, and the rest of `changes`
/// after them; a member given as undefined is left out.
std::string overlay(std::string_view base, std::string_view changes) {
    const Json original = Json::parse(base);
    const Json changed = Json::parse(changes);
    JsonWriter writer;
    writer.beginObject();
    const auto write = [&writer](const std::string& name, const Json& value) {
        // The JSON string "undefined" serves as a mark here and not as a value: the name is
        // skipped together with it. A member can be taken out of the base in this way, which null
        // would not do, since null is a value to the loader.
        if (value.isString() && value.asString() == "undefined") return;
        writer.key(name);
        writer.raw(value.dump());
    };
    for (const auto& [name, value] : original.members())
        write(name, changed.has(name) ? changed[name] : value);
    // A name that is in both objects was written by the first loop, in its old place, and must not
    // come again, because a member given twice counts as damage.
    for (const auto& [name, value] : changed.members()) {
        if (!original.has(name)) write(name, value);
    }
    writer.endObject();
    return writer.text();
}

/// A veteran's save, with every kind of lasting progress, and members replaced or added by `changes` (a JSON
/// object); a member given as undefined is left out.
std::string veteran(std::string_view changes = "{}") {
    // Cases depend on several of these values. A warCount of 40 stands beside three missions, so a
    // count that was lost shows as 3. Item 101 stands at 3, so a copy with 2 has an upgrade
    // undone, and the order o1 is in state 1, so state 0 opens it again.
    return overlay(
        R"({"playTimeLen":1000,"items":{"1":7777,"2":55,"101":3,"20200":1},"skillHadByPlayer":["G2.daodan.0"],)"
        R"("finishedMission":["mission-1","mission-2","mission-3"],"currStageNo":4,"douyinGift":{"GIFT":"GIFT"},)"
        R"("warCount":40,"ctrlMode":0,"stageStars":{"1":3,"2":2,"3":1},"GzType":{"G2.daodan.0":1,"Ship.HP":110},)"
        R"("GetedDayGift":[0,1],"GetedDayGifts":{"0":{"1":true}},"RankGift":{"2":true},"killLv":2,)"
        R"("skillAddtionItem4Ship":{"ShipA":[{"id":1,"lv":1,"skillIds":[]},null,null,null,null,null]},)"
        R"("BattleUnlocked":true,"battleRankLv":3,"payOrder":{"o1":{"rvmOrderId":"o1","iap_item_id":"pack",)"
        R"("state":1,"rewardVos":[{"itemId":1,"count":5}],"updateTime":1}}})",
        changes);
}

/// The snapshot of a war left in its sixth wave, as the game stores it.
constexpr std::string_view unfinishedWar =
    R"("hadNofinishWar":true,"wartemp_stageNo":2,"wartemp_currWaveIdx":5,"wartemp_lv":9,"wartemp_exp":100,)"
    R"("wartemp_hadSkillId":["G2.jiguangjuji.0","G2.daodan.0"],"wartemp_SpoilsByWar":{"Gold":4321},)"
    R"("wartemp_FleetType":1,"wartemp_FleetFormationType":1,"wartemp_Hp":3000,"wartemp_DropCome":true,)"
    R"("wartemp_MShipCount":12,"wartemp_BShipCount":2)";

/// `changes` (a JSON object) with the snapshot before its members, which replace those of the snapshot.
std::string withWar(std::string_view changes) {
    // In the format text a doubled brace stands for one literal brace. "{{{0}}}" is thus an
    // opening brace, the snapshot and a closing brace, which makes the bare members a JSON object.
    return overlay(formatText("{{{0}}}", unfinishedWar), changes);
}

TEST_F(PlayerDataTest, OwedSpoilsGoOntoANewerCloudCopyOnceUnlessItWasUploadedWithTheirClaim) {
    logIn("ann").playTimeLen = 100;
    // Empties the wallet, so that the amounts below are made up of the copy's own gold and the
    // spoils alone.
    PlayerData::curr->AddItem(ItemID::Gold, -500);
    PlayerData::curr->Save();
    // The copy holds this save's lasting progress, and a wallet of its own.
    const auto newerCopy = [](int gold) {
        // A copy of the player as it is at the moment of the call, including its claimedSpoils.
        // This list is how a copy shows which debts it already holds, so a copy taken before a
        // claim and one taken after it are treated differently.
        PlayerData copy = *PlayerData::curr;
        copy.items[static_cast<int>(ItemID::Gold)] = gold;
        // With 50 seconds more than the local save, the copy passes the comparison of play time.
        copy.playTimeLen += 50;
        return EncryptSave(toJson(copy));
    };
    // Plays the start of the game: no player is in memory, the host offers its copy, and then the
    // login loads whichever save is in the store and grants what is owed. The argument is built
    // before the call, so newerCopy() still finds a player.
    const auto startWith = [](const std::string& copy) {
        PlayerData::curr.reset();
        PlayerData::OverrideSave("ann", copy);
        return logIn("ann").GetItemCount(ItemID::Gold);
    };

    // Played on another device while this one owed the spoils: they are granted onto it, once, also when the
    // game is killed after the copy is stored and before the load's write, and the host sends it again.
    PlayerData::OweSpoils(ItemID::Gold, 390);
    PlayerData::curr->Save();
    // The save and the debt are kept as text, so that the store can be put back below to the
    // moment before the spoils were granted.
    const std::string owedHere = PlayerData::storedSave("ann");
    const std::string owed = Settings::getText("PlayerData_Spoils_ann");
    const std::string elsewhere = newerCopy(1000);
    PlayerData::OverrideSave("ann", elsewhere);
    EXPECT_EQ(PlayerData::storedSave("ann"), elsewhere);
    EXPECT_TRUE(Settings::has("PlayerData_Spoils_ann")) << "the debt is stored with the copy";
    EXPECT_EQ(startWith(elsewhere), 1000 + 390);
    // The copy is now no newer than the local save, which has taken over its play time, so it does
    // not replace it. Taking it again with the debt gone would give 1000, and paying again would
    // give 1780.
    EXPECT_EQ(startWith(elsewhere), 1000 + 390) << "granted twice";
    EXPECT_FALSE(Settings::has("PlayerData_Spoils_ann"));
    // The grant uploaded by the menu, and its own write lost: the upload holds the spoils.
    const std::string grantUploaded = newerCopy(1000 + 390);
    // Puts back the save and the debt from before the grant, as if the write after it had been
    // lost. The upload names the grant in its claimedSpoils, so the login drops the debt and the
    // gold stays at 1390.
    PlayerData::storeSave("ann", owedHere);
    Settings::setText("PlayerData_Spoils_ann", owed);
    EXPECT_EQ(startWith(grantUploaded), 1000 + 390);
    EXPECT_FALSE(Settings::has("PlayerData_Spoils_ann"));

    // The copy uploaded by the claim, whose own save the store never took before a kill: it holds the spoils.
    PlayerData::OweSpoils(ItemID::Gold, 390);
    PlayerData::curr->Save();
    const std::string unclaimed = PlayerData::storedSave("ann");
    const std::string debt = Settings::getText("PlayerData_Spoils_ann");
    // The claim takes place in memory alone: gold is added, the debt is settled and the copy is
    // made, but Save() is not called. The copy then holds 1390 + 390 = 1780, and the debt put back
    // into the store must not raise it.
    PlayerData::curr->AddItem(ItemID::Gold, 390);
    PlayerData::SettleSpoils();
    const std::string uploaded = newerCopy(PlayerData::curr->GetItemCount(ItemID::Gold));
    PlayerData::storeSave("ann", unclaimed);  // nothing of the claim reached the store
    Settings::setText("PlayerData_Spoils_ann", debt);
    EXPECT_EQ(startWith(uploaded), 1000 + 390 + 390);
    EXPECT_FALSE(Settings::has("PlayerData_Spoils_ann"));

    // A copy played on elsewhere after that upload still holds the claim, beside claims of its own.
    PlayerData::OweSpoils(ItemID::Gold, 390);
    PlayerData::curr->Save();
    const std::string unclaimedAgain = PlayerData::storedSave("ann");
    const std::string debtAgain = Settings::getText("PlayerData_Spoils_ann");
    PlayerData::SettleSpoils();
    // Adds an entry behind that of the local claim, so that looking at the last entry alone would
    // not find it. The wallet of 7 shows at once whether the spoils were added: that would give
    // 397.
    PlayerData::curr->claimedSpoils.push_back("a claim made elsewhere");
    const std::string playedOn = newerCopy(7);
    PlayerData::storeSave("ann", unclaimedAgain);
    Settings::setText("PlayerData_Spoils_ann", debtAgain);
    EXPECT_EQ(startWith(playedOn), 7);
    EXPECT_EQ(PlayerData::curr->claimedSpoils.size(), 4)
        << "the grant, two claims, and the one made elsewhere";

    // A debt kept by an earlier version names no claim: a copy played on after the result holds it.
    Settings::setText("PlayerData_Spoils_ann",
                      EncryptSave(formatText(R"({{"items":{{"1":390}},"playTimeLen":{0}}})",
                                             PlayerData::curr->playTimeLen)));
    // Without a claim's name, play time decides. The debt was noted at the player's current time
    // and the copy is 50 seconds further on, so the copy is taken to hold the spoils and stays at
    // 5.
    EXPECT_EQ(startWith(newerCopy(5)), 5);
    // Now the debt is noted 100 seconds after the player's time and the copy lies only 50 after
    // it. It was made before the result, so the 390 are still owed to it.
    Settings::setText("PlayerData_Spoils_ann",
                      EncryptSave(formatText(R"({{"items":{{"1":390}},"playTimeLen":{0}}})",
                                             PlayerData::curr->playTimeLen + 100)));
    EXPECT_EQ(startWith(newerCopy(5)), 5 + 390);
}

TEST_F(PlayerDataTest, ACloudCopyTakesOverOnlyWhenAtLeastAsFarOnWithAllTheLastingProgress) {
    // The last two outcomes both leave the local save in place. A damaged copy is logged as an
    // error, while a copy that is sound but lacks progress is no error: the player is told which
    // parts are missing, and the copy is kept on the device.
    enum Outcome { localStays, copyWins, copyIsDamaged, copyLacks };
    // Play time decides between two sound saves only after the lasting progress has been compared.
    // Gold and diamonds may fall, since they are spent, so "1":5 and "2":0 still win; item 101
    // going from 3 to 2 does not. When the local save breaks a rule, a sound copy that is as far
    // on wins without a longer play time.
    const struct {
        const char* name;
        std::string local, cloud;
        Outcome outcome;
        std::vector<std::string> lacking = {};  // the parts that the player is told a copy lacks
    } cases[] = {
        {"a repaired save and an older sound copy", veteran(R"({"ctrlMode":7})"),
         veteran(R"({"playTimeLen":10,"warCount":1,"finishedMission":["mission-1"],"currStageNo":2})"),
         localStays},
        {"a repaired save and a sound copy as far on", veteran(R"({"ctrlMode":7})"), veteran(), copyWins},
        {"an unreadable play time and a copy as far on", veteran(R"({"playTimeLen":-5})"),
         veteran(R"({"playTimeLen":10})"), copyWins},
        {"an unreadable play time and a copy with fewer missions", veteran(R"({"playTimeLen":"long"})"),
         veteran(R"({"playTimeLen":10,"finishedMission":["mission-1"]})"), localStays},
        {"a newer sound copy", veteran(),
         veteran(R"({"playTimeLen":2000,"items":{"1":5,"2":0,"101":3,"20200":1}})"), copyWins},
        {"a newer copy without the items",
         veteran(),
         veteran(R"({"playTimeLen":2000,"items":{}})"),
         copyLacks,
         {"SavePart_Items"}},
        {"a newer copy with an upgrade undone",
         veteran(),
         veteran(R"({"playTimeLen":2000,"items":{"1":7777,"2":55,"101":2,"20200":1}})"),
         copyLacks,
         {"SavePart_Items"}},
        {"a newer copy without the missions",
         veteran(),
         veteran(R"({"playTimeLen":2000,"finishedMission":[]})"),
         copyLacks,
         {"SavePart_Missions"}},
        {"a newer copy with a null mission",
         veteran(),
         veteran(R"({"playTimeLen":2000,"finishedMission":[null]})"),
         copyLacks,
         {"SavePart_Missions"}},
        {"a newer copy without the stars",
         veteran(),
         veteran(R"({"playTimeLen":2000,"stageStars":{}})"),
         copyLacks,
         {"SavePart_Missions"}},
        {"a newer copy with null refits",
         veteran(),
         veteran(R"({"playTimeLen":2000,"GzType":null})"),
         copyLacks,
         {"SavePart_Skills"}},
        {"a newer copy without the refits",
         veteran(),
         veteran(R"({"playTimeLen":2000,"GzType":{}})"),
         copyLacks,
         {"SavePart_Skills"}},
        {"a newer copy without the slots",
         veteran(),
         veteran(R"({"playTimeLen":2000,"skillAddtionItem4Ship":{}})"),
         copyLacks,
         {"SavePart_Skills"}},
        {"a newer copy with short slots",
         veteran(),
         veteran(R"({"playTimeLen":2000,"skillAddtionItem4Ship":{"ShipA":[]}})"),
         copyLacks,
         {"SavePart_Skills"}},
        {"a newer copy without the orders",
         veteran(),
         veteran(R"({"playTimeLen":2000,"payOrder":{}})"),
         copyLacks,
         {"SavePart_Orders"}},
        {"a newer copy with a paid order open again",
         veteran(),
         veteran(
             R"({"playTimeLen":2000,"payOrder":{"o1":{"rvmOrderId":"o1","iap_item_id":"pack","state":0}}})"),
         copyLacks,
         {"SavePart_Orders"}},
        {"a newer copy without the rank gifts",
         veteran(),
         veteran(R"({"playTimeLen":2000,"RankGift":{}})"),
         copyLacks,
         {"SavePart_Gifts"}},
        {"a newer copy without the day gifts",
         veteran(),
         veteran(R"({"playTimeLen":2000,"GetedDayGifts":{}})"),
         copyLacks,
         {"SavePart_Gifts"}},
        {"a newer copy without the gift codes",
         veteran(),
         veteran(R"({"playTimeLen":2000,"douyinGift":{}})"),
         copyLacks,
         {"SavePart_Gifts"}},
        {"a newer copy at a lower rank",
         veteran(),
         veteran(R"({"playTimeLen":2000,"battleRankLv":1})"),
         copyLacks,
         {"SavePart_Battle"}},
        {"a newer copy whose war has a flag of another kind", veteran(withWar("{}")),
         veteran(withWar(R"({"playTimeLen":2000,"hadNofinishWar":1})")), copyIsDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The three kinds of state that a case leaves behind: the stored texts with their backups,
        // the player in memory, and the notice, which OverrideSave sets even before a login.
        Settings::removeAll();
        PlayerData::curr.reset();
        PlayerData::loadNotice.reset();
        const std::string local = EncryptSave(c.local);
        const std::string cloud = EncryptSave(c.cloud);
        PlayerData::storeSave("ann", local);
        PlayerData::OverrideSave("ann", cloud);
        EXPECT_EQ(PlayerData::storedSave("ann"), c.outcome == copyWins ? cloud : local);
        EXPECT_EQ(PlayerData::loadNotice && PlayerData::loadNotice->copyTookOver, c.outcome == copyWins)
            << "the player is told when a copy takes the place of the save";
        EXPECT_EQ(PlayerData::loadNotice ? PlayerData::loadNotice->copyLacks : std::vector<std::string>(),
                  c.lacking)
            << "and which parts of the progress kept a copy played longer out";
        EXPECT_EQ(!takeErrors().empty(), c.outcome == copyIsDamaged) << "a copy that lacks progress is sound";
        // The local save is backed up only when it is replaced. A copy that was turned down leaves
        // the backup keys untouched.
        EXPECT_EQ(backups(), c.outcome == copyWins ? std::vector{local} : std::vector<std::string>());
        EXPECT_EQ(Settings::getText("PlayerData_CloudBackup_ann"), c.outcome == copyLacks ? cloud : "")
            << "a copy kept out for what it lacks stays on the device";
    }
}

TEST_F(PlayerDataTest, CopiesKeptOutForWhatTheyLackAreKeptOnceEachAndNoMoreThanFour) {
    PlayerData::storeSave("ann", EncryptSave(veteran()));
    std::vector<std::string> copies;
    for (int copy = 0; copy < 6; ++copy) {
        // The play times run from 2000 to 2005, which makes six different texts that all lack the
        // missions and are all turned down for it.
        copies.push_back(
            EncryptSave(veteran(formatText(R"({{"playTimeLen":{0},"finishedMission":[]}})", 2000 + copy))));
        PlayerData::OverrideSave("ann", copies.back());
        PlayerData::OverrideSave("ann", copies.back());  // sent again: no second key
    }
    std::vector<std::string> kept;
    for (const char* key :
         {"PlayerData_CloudBackup_ann", "PlayerData_CloudBackup2_ann", "PlayerData_CloudBackup3_ann",
          "PlayerData_CloudBackup4_ann", "PlayerData_CloudBackup5_ann"})
        kept.push_back(Settings::getText(key));
    // The first three copies keep their places, and the fourth key takes the newest: copy 3 is
    // stored there and then replaced by 4 and by 5. The empty text at the end shows that a fifth
    // key is not used.
    EXPECT_EQ(kept, (std::vector{copies[0], copies[1], copies[2], copies[5], std::string()}));
    // Encrypting again gives the same text, because key and vector are fixed, so the two can be
    // compared without decrypting.
    EXPECT_EQ(PlayerData::storedSave("ann"), EncryptSave(veteran()));
    takeWarnings();
}

TEST_F(PlayerDataTest, AnUnfinishedWarIsReadFromItsSnapshotAndNeverCostsTheWarCount) {
    const struct {
        std::string save;
        // When the flag is missing or of another kind, the snapshot decides. A complete one can be
        // resumed and nothing is reported; one without skills, without life or with formation 0 or
        // 2 is dropped, and the player is told.
        bool resumable;
        std::vector<std::string> parts;  // what the player is told was reset
        // The default is the warCount of the veteran save, which has to survive in the cases that
        // do not touch it.
        int wars = 40;
    } cases[] = {
        {withWar(R"({"hadNofinishWar":1})"), true, {}},
        {withWar(R"({"hadNofinishWar":"true"})"), true, {}},
        {withWar(R"({"hadNofinishWar":null})"), true, {}},
        {withWar(R"({"hadNofinishWar":"undefined"})"), true, {}},
        {withWar(R"({"hadNofinishWar":1,"wartemp_hadSkillId":[]})"), false, {"SavePart_War"}},
        {withWar(R"({"hadNofinishWar":"yes","wartemp_Hp":0})"), false, {"SavePart_War"}},
        {withWar(R"({"wartemp_FleetFormationType":0})"), false, {"SavePart_War"}},
        {withWar(R"({"wartemp_FleetFormationType":2})"), false, {"SavePart_War"}},
        {withWar(R"({"warCount":null})"), true, {"SavePart_Records"}, 3},  // the missions won
    };
    for (const auto& c : cases) {
        // The snapshot is laid over the veteran's save and both pass through overlay(). A flag
        // given as undefined is removed from the snapshot first, and since the veteran's save has
        // none either, the member is absent from the final text.
        const std::string save = veteran(c.save);
        SCOPED_TRACE(save);
        Settings::removeAll();
        PlayerData::curr.reset();
        PlayerData::loadNotice.reset();
        PlayerData::storeSave("ann", EncryptSave(save));
        const PlayerData& player = logIn();
        EXPECT_EQ(player.hadNofinishWar, c.resumable);
        EXPECT_EQ(PlayerData::loadNotice ? PlayerData::loadNotice->parts : std::vector<std::string>(),
                  c.parts);
        EXPECT_EQ(player.warCount, c.wars);
        EXPECT_EQ(player.GetItemCount(ItemID::Gold), 7777);
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
    }
    Settings::removeAll();
    PlayerData::curr.reset();
    // This save has no finished missions, so a fallback to their number alone would give 0 wars,
    // which does not fit a war that is under way.
    PlayerData::storeSave("ann", EncryptSave(formatText("{{{0},\"warCount\":null}}", unfinishedWar)));
    const PlayerData& beginner = logIn();
    EXPECT_EQ(beginner.warCount, 1) << "a war left unfinished was a war fought";
    EXPECT_TRUE(beginner.hadNofinishWar);
}

TEST_F(PlayerDataTest, AnUnfinishedWarThatCannotBeResumedIsDroppedAndTheRestLoads) {
    const char* snapshots[] = {
        R"("wartemp_FleetType":99)",  R"("wartemp_FleetType":"abc")",
        R"("wartemp_Hp":0)",          R"("wartemp_SpoilsByWar":{"Gold":-5})",
        R"("wartemp_MShipCount":-1)", R"("WARTEMP_EXP":null)",
    };
    for (const char* snapshot : snapshots) {
        SCOPED_TRACE(snapshot);
        PlayerData::curr.reset();
        // Each snapshot adds one value that does not hold to an otherwise minimal war. WARTEMP_EXP
        // also shows that a member is recognised whatever the case of its letters. The warCount of
        // 6 must come through in each of them.
        PlayerData::storeSave(
            "ann", EncryptSave(formatText(R"({{"warCount":6,"hadNofinishWar":true,"wartemp_Hp":50,{0}}})",
                                          snapshot)));
        const PlayerData& player = logIn();
        EXPECT_FALSE(player.hadNofinishWar);
        EXPECT_EQ(player.warCount, 6);
        EXPECT_THAT(DecryptSave(PlayerData::storedSave("ann")), HasSubstr(R"("hadNofinishWar":false)"));
    }
    PlayerData::curr.reset();
    // The same minimal war with a valid fleet type. It shows that the wars above were dropped for
    // their one bad value and not for what they leave out.
    PlayerData::storeSave("ann",
                          EncryptSave(R"({"hadNofinishWar":true,"wartemp_Hp":50,"wartemp_FleetType":5})"));
    EXPECT_TRUE(logIn().hadNofinishWar) << "a sound snapshot stays";
}

TEST_F(PlayerDataTest, CountersStopAtTheirLimits) {
    // A plain sum would overflow here, which is undefined behaviour for signed integers and not a
    // wrap that could be relied on.
    EXPECT_EQ(addSaturating(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(addSaturating(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(addSaturating(std::int64_t{LLONG_MAX}, std::int64_t{5}), LLONG_MAX);
    EXPECT_EQ(addSaturating(-3, 5), 2);
}

TEST(SaveBoundsTest, AddsStopAtTheirBound) {
    constexpr int most = SaveBounds::mostTimes;
    struct Case {
        int count, amount, sum;
    };
    for (const Case& add : std::initializer_list<Case>{
             {most - 1, 1, most},
             {most, 1, most},
             {most - 1, 5, most},
             {0, INT_MAX, most},
             {INT_MAX, INT_MAX, INT_MAX},  // a count beyond the bound is never lowered by adding
             {most + 10, 1, most + 10},
             {5, 0, 5},
             {5, -3, 2},  // taking away is not bounded here
             {most, -most, 0},
         }) {
        SCOPED_TRACE(formatText("{0} + {1}", add.count, add.amount));
        // The bound limits what an addition may reach and not what is already there: from one
        // below it, adding 5 gives the bound, but a count that starts 10 above stays 10 above.
        // Subtraction passes through unchanged.
        EXPECT_EQ(addUpTo(add.count, add.amount, most), add.sum);
    }
    constexpr std::int64_t kills = SaveBounds::mostKills;
    EXPECT_EQ(addUpTo(kills - 1, std::int64_t{2}, kills), kills);
    EXPECT_EQ(addUpTo(kills, std::int64_t{LLONG_MAX}, kills), kills);
    EXPECT_EQ(addUpTo(std::int64_t{7}, std::int64_t{8}, kills), 15);

    constexpr float longest = SaveBounds::mostSurvival;
    // A record is the larger of the old and the new value, cut at the bound: 5 does not lower the
    // longest time, and 2e9 ends at it.
    EXPECT_EQ(recordUpTo(longest, 5, longest), longest);
    EXPECT_EQ(recordUpTo(10, 2e9f, longest), longest);
    EXPECT_EQ(recordUpTo(10, 20, longest), 20);
    // Comparisons with NaN are false, so a result that is not a number must not replace a record.
    EXPECT_EQ(recordUpTo(10, std::nanf(""), longest), 10);
}

/// Every source of a count goes through the adds that stop at the save's bounds, so that a save at them opens
/// untouched after any amount of play; a payment cut short is still paid once.
TEST_F(PlayerDataTest, PlayStopsCountsWhereTheSaveBoundsThem) {
    PlayerData& player = logIn();
    // Leaves room for 100 more. The 40 that follow fit and must not mark the item as filled.
    player.items[static_cast<int>(ItemID::Gold)] = SaveBounds::mostOfAnItem - 100;
    EXPECT_EQ(player.AddItem(ItemID::Diamond, 5), 5);
    EXPECT_TRUE(player.takeFilledItems().empty());
    EXPECT_EQ(player.AddItem(ItemID::Gold, 40), SaveBounds::mostOfAnItem - 60);
    EXPECT_TRUE(player.takeFilledItems().empty()) << "a grant that fits fills nothing";
    // Upgrades have a bound of their own, apart from that of the other items.
    EXPECT_EQ(player.AddItem(ItemID::Item_ShipA_Speed, INT_MAX), SaveBounds::mostUpgrades());

    PayOrderRecordVo order("gold", PayOrderState::Ing);
    order.AddItem(ItemID::Gold, 15000);
    // The order brings 15000 where there is room for 60. It still counts as paid in full: its
    // state becomes Success and a second grant returns nothing, so that the part cut off is not
    // paid later.
    const std::string id = player.SavePayOrder(order);
    EXPECT_EQ(player.grantOrder(id).size(), 1u);
    EXPECT_TRUE(player.grantOrder(id).empty());
    EXPECT_EQ(player.GetOrderByOrderId(id).state, PayOrderState::Success);
    EXPECT_EQ(player.GetItemCount(ItemID::Gold), SaveBounds::mostOfAnItem);
    EXPECT_EQ(player.AddItem(ItemID::Gold, 1), SaveBounds::mostOfAnItem);
    // Items are listed in the order in which they reached their bound, and gold appears once
    // although both the order and the single coin after it met the bound. Taking the list empties
    // it.
    EXPECT_THAT(player.takeFilledItems(), ElementsAre(ItemID::Item_ShipA_Speed, ItemID::Gold));
    EXPECT_TRUE(player.takeFilledItems().empty()) << "told once";
    EXPECT_EQ(player.AddItem(ItemID::Gold, -5), SaveBounds::mostOfAnItem - 5);

    player.SetMaxKillsOnShot(LLONG_MAX);
    EXPECT_EQ(player.MaxKillsOnShot, SaveBounds::mostKills);
    // Three seconds of play would go two beyond the bound. Save() is what adds the time played, so
    // the bound has to hold there.
    player.playTimeLen = SaveBounds::mostPlayTime - 1;
    runSeconds(3);
    player.Save();
    EXPECT_EQ(player.playTimeLen, SaveBounds::mostPlayTime);

    // Loads the counts at their bounds from the store. The bounds used while playing must agree
    // with those checked on loading, or ordinary play would produce a save that is repaired at the
    // next login.
    PlayerData::curr.reset();
    PlayerData& reloaded = logIn();
    EXPECT_FALSE(PlayerData::loadNotice.has_value());
    EXPECT_EQ(reloaded.GetItemCount(ItemID::Gold), SaveBounds::mostOfAnItem - 5);
    EXPECT_EQ(reloaded.playTimeLen, SaveBounds::mostPlayTime);
    EXPECT_TRUE(SaveCheck::repairRecord(reloaded).empty());
}

/// Numbers as some locales write them: a decimal comma and points between groups of three digits.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(PlayerDataTest, DatesAndNumbersKeepTheirFormsWhateverTheLocale) {
    // The locale owns the facet made with new and deletes it. The global locale belongs to the
    // whole process, so the old one is kept and put back for the tests that follow.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    DateTime::setNow(DateTime::of(2026, 3, 4, 15, 6, 7));
    PlayerData& player = logIn();
    // 4000 seconds are 1:06:40, so the cooldown that starts at 15:06:07 ends at 16:12:47.
    player.SetCD("DaliyGold", 4000);
    player.SetBYMissionIdToday("by1");
    EXPECT_TRUE(player.Try2BYFinnish("by1"));
    player.Sur_TimePassMax = 1234.5f;
    player.Save();
    const std::string plain = DecryptSave(PlayerData::storedSave("ann"));

    PlayerData::curr.reset();
    DateTime::setNow(DateTime::of(2026, 3, 4, 16, 0, 0));
    PlayerData& reloaded = logIn();
    // Put back only after the second login, so that reading as well as writing takes place under
    // the other locale, where 1234.5 would be written as 1.234,5.
    std::locale::global(before);
    for (const char* form :
         {R"("firstLoginDate":"2026/03/04 15:06:07")", R"("cdStartTime":{"DaliyGold":"2026/03/04 16:12:47"})",
          R"("Sur_TimePassMax":1234.5,)", R"("lastBYfinishDate":"2026-03-04")"}) {
        EXPECT_THAT(plain, HasSubstr(form));
    }
    // From 16:00:00 to 16:12:47 there are 12 * 60 + 47 = 767 seconds left.
    EXPECT_EQ(reloaded.GetCDTime("DaliyGold"), 767);
    EXPECT_TRUE(reloaded.IsBYfinishToday(DateTime::now()));
    EXPECT_EQ(reloaded.firstLoginDate, "2026/03/04 15:06:07");
}

TEST_F(PlayerDataTest, SaveCountsWholeSecondsAndSurvivesItsListeners) {
    PlayerData& player = logIn();
    runSeconds(2.5f);
    player.Save();
    runSeconds(0.6f);
    player.onSavedEvt.add([](PlayerData&) { fail("listener"); });
    player.Save();
    // Each save counts the whole seconds since the last one: 2.5 gives 2 and 0.6 gives 0. The half
    // second is not carried over, which would have made 3. The listener that throws is logged and
    // does not stop the save.
    EXPECT_EQ(player.playTimeLen, 2);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("listener")));
}

TEST_F(PlayerDataTest, ItemCountsStayWithinBounds) {
    PlayerData& player = logIn();
    EXPECT_EQ(player.AddItem(ItemID::Gold, INT_MAX), SaveBounds::mostOfAnItem);
    // Taking away more than there is stops at 0, even for INT_MIN, which cannot be negated in an
    // int.
    EXPECT_EQ(player.AddItem(ItemID::Gold, INT_MIN), 0);
    EXPECT_EQ(player.AddItem(ItemID::Diamond, -5), 0);
    // Gold stays in the list with a count of 0. Taking from diamonds, which the player never had,
    // adds no entry for item 2.
    EXPECT_THAT(player.items.keys(), ElementsAre(1, 3));

    player.AddItem(ItemID::NoAd, 1);
    // Both calls succeed with a single NoAd item, so skipping an advert does not use it up.
    EXPECT_TRUE(player.Try2SkipAd());
    EXPECT_TRUE(player.Try2SkipAd());
    player.AddItem(ItemID::Item_ShipC_Speed, 2);
    player.AddItem(ItemID::Item_ShipC_HP, 1);
    EXPECT_EQ(FleetUtils::GetFeetSize(FleetType::C), 3);
}

TEST_F(PlayerDataTest, SummaryHoldsBestStarsAndSlotSkills) {
    PlayerData& player = logIn();
    player.SetStageStars(3, 2);
    // A later and worse result does not lower the 2 stars, as the summary at the end shows.
    player.SetStageStars(3, 1);
    player.skillHadByPlayer = {"own"};
    player.skillOnStageStart = {"start"};
    player.skillAddtionItem4Ship["ShipA"];
    player.AddRanSkillItem("ShipA", 5,
                           std::make_shared<SkillAddtionItem>(SkillAddtionItem{1, 2, {"a", "own"}}));
    // The player's own skills come first, then those of the stage start and then those of the
    // slots. A skill that is held twice is listed twice.
    EXPECT_THAT(player.GetSkillHad("ShipA"), ElementsAre("own", "start", "a", "own"));
    // A ship has six slots, numbered 0 to 5, so 6 is the first index out of range.
    EXPECT_ANY_THROW(player.AddRanSkillItem("ShipA", 6, nullptr));
    EXPECT_EQ(PlayerDataMiniVo(player).ToString(),
              R"({"playerId":"ann","currStageNo":1,"adFree":false,"BattleUnlocked":false,"battleRankLv":1,)"
              R"("Sur_TimePassMax":0.0,"ctrlMode":0,"MaxKillsOnShot":0,"allKill":0,)"
              R"("SkillSkillAddtionItemCount":2,"stageStars":{"3":2}})");
}

TEST_F(PlayerDataTest, ACooldownAtTheEndOfTheCalendarEndsOnItsLastSecond) {
    DateTime::setNow(DateTime::of(9999, 12, 31, 23));
    PlayerData& player = logIn();
    // Two days from here would lie beyond the year 9999. The end is set to 23:59:59 instead, which
    // is 3599 seconds after 23:00.
    player.SetCD("DaliyGold", 2 * 86'400);
    EXPECT_EQ(player.GetCDTime("DaliyGold"), 3599);
    EXPECT_TRUE(player.IsCD("DaliyGold"));
    EXPECT_EQ(DateTime::now(), DateTime::of(9999, 12, 31, 23));
}

TEST_F(PlayerDataTest, CooldownsAndDayGiftsFollowTheClock) {
    const DateTime first = DateTime::of(2026, 2, 28, 20);
    DateTime::setNow(first);
    PlayerData& player = logIn();
    player.SetCD("DaliyGold", 60);
    EXPECT_EQ(player.GetCDTime("DaliyGold"), 60);
    EXPECT_TRUE(player.IsCD("DaliyGold"));

    // 30 hours after the first login is 2 March, 02:00. Days are counted in stretches of 24 hours
    // from that login and not by date, so this is day 2, although it is the third date on the
    // calendar.
    const DateTime now = first.plusSeconds(30 * 3600);
    DateTime::setNow(now);
    EXPECT_FALSE(player.IsCD("DaliyGold"));
    EXPECT_TRUE(player.DayGife_CanGet(now, 2));
    EXPECT_TRUE(player.DayGife_TimeOut(now, 1));
    EXPECT_FALSE(player.DayGife_TimeOut(now, 2));
    EXPECT_TRUE(player.DayGift_Get(2));
    EXPECT_FALSE(player.DayGift_Get(2));
    // Day 1 was missed and has run out, so with day 2 taken there is nothing left to claim.
    EXPECT_FALSE(player.DayGife_HasCanGet(now));

    EXPECT_TRUE(player.DayGifts_Get(2, 0));
    // A day has two gifts, numbered 0 and 1, and the flag says whether the second one counts. With
    // gift 0 taken, the answer is no without the second gift and yes with it.
    EXPECT_FALSE(player.DayGifes_HasCanGet(now, false));
    EXPECT_TRUE(player.DayGifes_HasCanGet(now, true));
    EXPECT_TRUE(player.DayGifts_Get(2, 1));
    EXPECT_FALSE(player.DayGifes_HasCanGet(now, true));
}

TEST_F(PlayerDataTest, AChallengeWonAheadOfTheClockCountsAsWonUntilTheRealNextDay) {
    const DateTime today = DateTime::of(2026, 3, 4, 12);
    DateTime::setNow(today.plusDays(365));
    PlayerData& player = logIn();
    player.SetBYMissionIdToday("by1");
    ASSERT_TRUE(player.Try2BYFinnish("by1"));

    // The win is dated a year after `today` and still counts for it, or putting the clock right
    // would open a second challenge on one day. The next day must be free again, although the
    // noted date is still far ahead of it.
    EXPECT_TRUE(player.IsBYfinishToday(today));
    EXPECT_FALSE(player.IsBYfinishToday(today.plusDays(1)));
}

// Each daily grant as the game takes it: answers whether it paid. The player logs in again at every visit,
// as after a restart with the clock moved, so that the first login follows a clock put back.
struct DailyGrant {
    const char* name;
    std::function<bool(PlayerData&)> take;
};

bool takeCooldown(PlayerData& player, const std::string& name, std::int64_t seconds) {
    // Comes before the question, so that IsCD judges a cooldown that is already limited. One that
    // was set while the clock stood a year ahead would otherwise have its end a year away, and the
    // third path expects a grant after 25 hours.
    player.LimitCD(name, seconds);
    if (player.IsCD(name)) return false;
    player.SetCD(name, seconds);
    return true;
}

const DailyGrant dailyGrants[] = {
    {"free gold", [](PlayerData& p) { return takeCooldown(p, "DaliyGold", 4 * 3600); }},
    {"free diamonds", [](PlayerData& p) { return takeCooldown(p, "DaliyDiamond", 86'400); }},
    {"advert draw", [](PlayerData& p) { return takeCooldown(p, "DaliyAdDiamond", 1800); }},
    {"calendar gift",
     [](PlayerData& p) {
         // Looks for the day whose gift can be taken now, as the day number follows from the first
         // login and the set clock. The limit of 1000 ends the search when there is none, as when
         // the clock stands before the first login.
         int today = 1;
         while (today < 1000 && !p.DayGife_CanGet(DateTime::now(), today)) ++today;
         return p.DayGifts_Get(today, 0);
     }},
    {"daily challenge",
     [](PlayerData& p) {
         if (p.IsBYfinishToday(DateTime::now())) return false;
         p.SetBYMissionIdToday("by1");
         return p.Try2BYFinnish("by1");
     }},
    {"tribute draw",
     [](PlayerData&) {
         // A new service for each visit, so that what it knows about today's draw does not come
         // from the object of an earlier visit.
         TributeSerivce tributes;
         if (tributes.IsReflushTributeToday()) return false;
         tributes.ReflushRanTribute(0);
         return true;
     }},
};

TEST_F(PlayerDataTest, NoDailyGrantPaysTwiceForOneDayWhicheverWayTheClockVisitsIt) {
    struct Visit {
        // The hours count from the first moment and not from the visit before: after -24, the 0.1
        // means six minutes past the first visit.
        double hours;  // from the first visit
        bool pays;
    };
    const struct {
        const char* path;
        std::vector<Visit> visits;
    } paths[] = {
        {"a day back, then forward again", {{0, true}, {-24, false}, {0.1, false}}},
        {"a day forward, then back again", {{0, true}, {24, true}, {0.1, false}}},
        // Taken a year ahead: once the clock is right, each waits no longer than it would have.
        {"a year ahead, then right", {{365 * 24, true}, {0, false}, {25, true}}},
    };
    const DateTime first = DateTime::of(2026, 3, 10, 12);
    for (const DailyGrant& grant : dailyGrants) {
        for (const auto& [path, visits] : paths) {
            // A path starts with an empty store and a new player, while its own visits share both.
            // What was paid on one visit is therefore known on the next.
            Settings::removeAll();
            PlayerData::curr.reset();
            for (std::size_t visit = 0; visit < visits.size(); ++visit) {
                DateTime::setNow(first.plusSeconds(visits[visit].hours * 3600));
                EXPECT_EQ(grant.take(logIn()), visits[visit].pays)
                    << grant.name << ", " << path << ", visit " << visit + 1;
            }
        }
    }
}

TEST_F(PlayerDataTest, ACloudCopyFromBeforePaidStretchesWereKeptStillTakesOver) {
    DateTime::setNow(DateTime::of(2026, 3, 10, 12));
    PlayerData& player = logIn();
    // Starts a cooldown so that the local save has something under paidPeriods, which the older
    // copy will lack.
    player.SetCD("DaliyGold", 60);
    player.Save();
    // The same progress as the local save, from before the stretches were kept, and played for longer.
    PlayerData older = player;
    older.paidPeriods = {};
    older.playTimeLen = 900;
    PlayerData::curr.reset();
    // Taking the empty member out of the text gives a copy that does not know it at all. The check
    // below notices when the text no longer matches, in which case the replace would change
    // nothing and the test would prove nothing.
    const std::string olderText = replaceAll(toJson(older), R"(,"paidPeriods":{})", "");
    ASSERT_EQ(olderText.find("paidPeriods"), std::string::npos);
    // A member that the copy does not know must not count as lost progress. The copy is otherwise
    // as far on and has played longer, so it has to win.
    PlayerData::OverrideSave("ann", EncryptSave(olderText));
    EXPECT_EQ(logIn().playTimeLen, 900);
}

TEST_F(PlayerDataTest, ADayGiftHeldAsFalseIsNotClaimed) {
    DateTime::setNow(DateTime::of(2026, 3, 2, 9));
    // The clock stands 25 hours after this first login, which makes it day 2. The stored days
    // count from 0, so the "1" here is what the methods below call day 2.
    PlayerData::storeSave(
        "ann", EncryptSave(
                   R"({"firstLoginDate":"2026/03/01 08:00:00","GetedDayGifts":{"1":{"0":false,"1":true}}})"));
    PlayerData& player = logIn();
    EXPECT_FALSE(player.DayGifes_Geted(2, 0));
    EXPECT_TRUE(player.DayGifes_Geted(2, 1));
    // The entry is there but says false, so gift 0 is still open. Asking only whether the key
    // exists would take it for claimed.
    EXPECT_TRUE(player.DayGifes_HasCanGet(DateTime::now(), true));
    EXPECT_TRUE(player.DayGifts_Get(2, 0));
    EXPECT_TRUE(player.DayGifes_Geted(2, 0));
    EXPECT_FALSE(player.DayGifts_Get(2, 0));
    EXPECT_FALSE(player.DayGifes_HasCanGet(DateTime::now(), true));
}

TEST_F(PlayerDataTest, OrderIsPaidOnceInOneSaveAndStaysPaid) {
    PlayerData& player = logIn();
    PayOrderRecordVo order("pack", PayOrderState::Ing);
    order.AddItem(ItemID::Diamond, 60);
    // An order line for ItemID::NO pays nothing, so the grant below returns one item and not two.
    order.AddItem(ItemID::NO, 1);
    const std::string id = player.SavePayOrder(order);
    EXPECT_ANY_THROW(player.SavePayOrder(order));
    EXPECT_ANY_THROW(player.CannelOrderByOrderId("unknown"));

    int saves = 0;
    // Added after the order was stored, so that only the saves made by the grant and by the calls
    // after it are counted.
    player.onSavedEvt.add([&](PlayerData&) { ++saves; });
    EXPECT_EQ(player.grantOrder(id).size(), 1u);
    // Cancelling an order that is already paid changes nothing and writes nothing. The items and
    // the new state go into one save, so a game that stops in between cannot come back with the
    // items paid and the order still open.
    player.CannelOrderByOrderId(id);
    EXPECT_TRUE(player.grantOrder(id).empty());
    EXPECT_EQ(saves, 1);

    PlayerData::curr.reset();
    EXPECT_EQ(logIn().GetItemCount(ItemID::Diamond), 60);
    EXPECT_EQ(PlayerData::curr->GetOrderByOrderId(id).state, PayOrderState::Success);
}

TEST_F(PlayerDataTest, OnlyTheNumberOneSwitchesAFlagOn) {
    // A flag is on only when the stored number is exactly 1. The 2 is read as off and written back
    // as 0; the fallback of -1 would show if Save() had not written the key.
    Settings::setInt("isMusicMute", 1);
    Settings::setInt("isHDR", 2);
    GameProperty::Load();
    EXPECT_TRUE(GameProperty::isMusicMute);
    GameProperty::Save();
    EXPECT_EQ(Settings::getInt("isHDR", -1), 0);
}

}  // namespace
}  // namespace starwake

/*
 * Boots the game under a local host and follows it from launch to the title, through the login and
 * into the menu. Stored saves and the device's language are prepared before the boot, because
 * start-up or login reads them, while message boxes and broadcasts are recorded for the checks.
 * The tests cover damaged saves and cloud copies, the hook that reports logged exceptions, and the
 * screens shown before the menu. Errors logged on purpose are taken from the log by the test that
 * caused them.
 */
#include "app/HostMessage.h"
#include "app/Launch.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveLoadManager.h"
#include "driver/GameCtrl.h"
#include "driver/T_FsmMgr.h"
#include "engine/audio/Audio.h"
#include "engine/render/Display.h"
#include "engine/system/Settings.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "framework/config/GameProperty.h"
#include "platform/local/LocalHost.h"
#include "support/EngineTest.h"
#include "ui_menu/start/UICtrl_DamagedSave.h"
#include "ui_menu/start/UICtrl_Loading.h"
#include "ui_menu/start/UICtrl_Login.h"
#include "ui_menu/start/UICtrl_Waiting.h"

namespace starwake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The real boot scene under the local host.
class StartUpTest : public EngineTest {
protected:
    // The host must be in place before startGame, and the broadcasts are counted from the first
    // one on. Both are therefore set here and not in boot.
    StartUpTest() {
        application().host = host;
        host->showMessage = [this](const std::string& text) { messageBoxes.push_back(text); };
        EventBus::onBroadcast.add(
            guarded(host.get(), [this](const RvmMsg& msg, std::string_view) { ++broadcasts[msg.name]; }));
    }

    static FsmEnumStatus state() { return T_FsmMgr::instance->GetCurrStatus(); }

    // The answers are a JSON object that replaces single replies of the host. They are set before
    // the game starts, as start-up already asks for some of them.
    void boot(std::string_view hostAnswers = "{}") {
        host->overrideAnswers(Json::parse(hostAnswers));
        startGame();
        runToTitle();
    }

    // Gives up after 300 frames, so a start-up that hangs fails instead of running forever. A
    // failed assertion here ends only this helper and not the test that called it. The two further
    // frames let the title screen settle.
    static void runToTitle() {
        for (int frame = 0; frame < 300 && state() != FsmEnumStatus::Login; ++frame) runFrames(1);
        ASSERT_EQ(state(), FsmEnumStatus::Login);
        runFrames(2);
    }

    // Needs the title screen to be there. The four frames are enough to reach the menu when the
    // save is good and the host answers at once.
    static void pressLogin() {
        Scene::find<UICtrl_Login>()->OnClickLogin(false);
        runFrames(4);
    }

    // Writes at the level of exceptions, the one the log hook listens for. A plain logError does
    // not count as a report.
    static void logException(const std::string& text) { Log::write(LogLevel::Exception, text, "test"); }

    std::shared_ptr<LocalHost> host = std::make_shared<LocalHost>(temporaryFolder);
    std::vector<std::string> messageBoxes;
    // Reading a name that was never sent yields zero, so the tests can compare counts without
    // looking the name up first.
    std::map<Evts, int> broadcasts;
};

TEST_F(StartUpTest, LoginMakesTheGrantsThatAreDue) {
    PlayerData::storeSave("local",
                          SaveEncryption::EncryptSave(R"({"currStageNo": 4, "warCount": 3, "hdr": true,
        "items": {"20200": 1}, "skillAddtionItems": [{"id": 1, "lv": 1, "skillIds": ["G2.daodan.0"]}]})"));
    boot();
    pressLogin();
    ASSERT_EQ(state(), FsmEnumStatus::MainMenu);
    const PlayerData& player = *PlayerData::curr;
    // The save holds item 20200 but not 20201. The login adds the one that is lacking and leaves
    // the other at 1 instead of granting it again.
    EXPECT_EQ(player.items, (OrderedMap<int, int>{{20200, 1}, {20201, 1}}));
    // One of the six comes from the save, and the login adds the others.
    EXPECT_EQ(player.GetSkillSkillAddtionItemCount(), 6);
    EXPECT_NE(player.skillAddtionItem4Ship.at("ShipA")[0], player.skillAddtionItem4Ship.at("ShipB")[0]);
    // Follows the hdr flag of the save, so the login also applies the stored display settings.
    EXPECT_TRUE(Display::bloom);
}

TEST_F(StartUpTest, ASaveThatCannotBeReadIsExplainedKeptAndGivesWayToANewGame) {
    // This text is no encrypted save, so decrypting it fails before any member is read.
    PlayerData::storeSave("local", "damaged");
    boot();
    pressLogin();
    EXPECT_EQ(state(), FsmEnumStatus::Login) << "the player reads the word first";
    const Handle<UICtrl_DamagedSave> word = Scene::find<UICtrl_DamagedSave>();
    ASSERT_TRUE(word);
    EXPECT_THAT(word->message->text, HasSubstr("a new game begins"));
    // The unreadable text is kept under a key of its own, so the new game can be stored without
    // destroying it.
    EXPECT_EQ(Settings::getText("PlayerData_Backup_local"), "damaged");
    word->node().send("OnBtn_Ok", {});
    // Waits for any state other than the title, at most 60 frames. Where a new game goes first is
    // not what is tested here.
    for (int frame = 0; frame < 60 && state() == FsmEnumStatus::Login; ++frame) runFrames(1);
    EXPECT_NE(state(), FsmEnumStatus::Login);
    EXPECT_EQ(PlayerData::curr->warCount, 0);
    EXPECT_THAT(messageBoxes, testing::IsEmpty());
    EXPECT_THAT(takeErrors(), testing::IsEmpty()) << "a handled damage is no error";
}

TEST_F(StartUpTest, ACloudCopyThatCannotBeReadLeavesTheLocalSaveAndIsKept) {
    PlayerData::storeSave("local", SaveEncryption::EncryptSave(R"({"warCount": 3, "items": {"1": 77}})"));
    const std::filesystem::path cloud = temporaryFolder / "cloud-save.txt";
    // A directory standing where the file belongs makes both reading and writing the cloud copy
    // fail.
    std::filesystem::create_directory(cloud);
    boot();
    pressLogin();
    ASSERT_EQ(state(), FsmEnumStatus::MainMenu);
    EXPECT_EQ(PlayerData::curr->items.at(1), 77);
    // The local save must survive on disk as well as in memory, since the failed download could
    // have overwritten either.
    EXPECT_EQ(fromJson<PlayerData>(SaveEncryption::DecryptSave(PlayerData::storedSave("local"))).items.at(1),
              77);
    EXPECT_THAT(messageBoxes, ElementsAre(HasSubstr("The cloud save cannot be read")));
    // The menu's upload leaves the copy alone while it cannot be read, and stores one once it can.
    EXPECT_TRUE(std::filesystem::is_directory(cloud));
    EXPECT_THAT(takeWarnings(), Contains(HasSubstr("the cloud copy stays as it was")));
    // Removing a directory this way works only while it is empty, so nothing can have been written
    // into it.
    std::filesystem::remove(cloud);
    GameCtrl::SaveGame2Cloud(0);
    runFrames(2);
    // With the obstacle gone the upload stores exactly the player's encrypted data.
    EXPECT_EQ(host->cloudCopy(), PlayerData::curr->GetEncryptJson());
    EXPECT_EQ(broadcasts[Evts::ErrReport], 0);
}

TEST_F(StartUpTest, LogHookReportsEachRunOfExceptionsOnceAndCanReboot) {
    PlayerData::storeSave("local", SaveEncryption::EncryptSave(R"({"warCount": 3})"));
    boot();
    pressLogin();
    // The first two are equal and follow each other, so they make one report. The plain error ends
    // that run, and the third makes a second report: two in all.
    logException("Reboot");
    logException("Reboot");
    logError("no exception");
    logException("Reboot");
    runFrames(2);
    EXPECT_EQ(broadcasts[Evts::ErrReport], 2);
    // The capital letter matters: "Reboot" is only reported, while a text with "reboot" in lower
    // case restarts the game.
    EXPECT_EQ(state(), FsmEnumStatus::MainMenu);
    EXPECT_TRUE(messageBoxes.empty());

    logException("please reboot");
    runFrames(2);
    runToTitle();
    pressLogin();
    takeErrors();
    broadcasts.clear();
    // Saving after the restart shows whether handlers were registered twice: a leftover set would
    // raise the counts below to two.
    PlayerData::curr->Save();
    logException("after the restart");
    EXPECT_EQ(broadcasts[Evts::MsgStr_PlayerDataSaved], 1);
    EXPECT_EQ(broadcasts[Evts::ErrReport], 1);
    takeErrors();
}

TEST_F(StartUpTest, AnErrorBeforeTheMenuIsToldInTheDevicesLanguageWithTheLogsDetailMarkedAsEnglish) {
    // Set before the boot, as the text of the message depends on the device's language and no
    // player's choice is loaded yet.
    application().language = DeviceLanguage::ChineseSimplified;
    boot();
    logException("Cfg/waves/mission-1.csv is cut short");
    runFrames(2);
    ASSERT_THAT(messageBoxes, ElementsAre(HasSubstr("游戏无法继续，你的文件未被改动。")));
    // The heading is translated, but the detail from the log stays in English and is announced as
    // such.
    EXPECT_THAT(messageBoxes[0], HasSubstr("问题所在（英文原文）：\nCfg/waves/mission-1.csv is cut short"));
    takeErrors();
}

TEST_F(StartUpTest, AFailedStepIsReportedByItsStateAndAgainByTheLogHook) {
    PlayerData::storeSave("local", SaveEncryption::EncryptSave(R"({"warCount": 3})"));
    boot();
    pressLogin();
    ASSERT_EQ(state(), FsmEnumStatus::MainMenu);
    // Drops the counts of the login, so the two reports below belong to the failed step alone.
    broadcasts.clear();
    // A battle that is started without its ships fails in its entry step.
    T_FsmMgr::instance->SendEvt({FsmEvt::BattleStart, std::make_shared<EvtParam>()});
    runFrames(2);
    // One report comes from the state whose entry failed, the other from the log hook, which sees
    // the same failure as a logged exception.
    EXPECT_EQ(broadcasts[Evts::ErrReport], 2);
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("selectedShips")));
}

TEST_F(StartUpTest, DebugHostGetsNoLogHook) {
    // A host that answers isDebug leaves the hook out from the start, so the exception stays in
    // the log and is not broadcast.
    boot(R"({"isDebug": true})");
    logException("unreported");
    EXPECT_EQ(broadcasts[Evts::ErrReport], 0);
    takeErrors();
}

TEST_F(StartUpTest, TitleScreenFollowsPlatformAndHost) {
    // Each row gives a platform, the host's answers and the parts of the title screen that must be
    // visible. The names are in the order in which the loop below asks for them.
    const struct {
        Platform platform;
        const char* answers;
        const char* shown;
    } cases[] = {
        {Platform::Android, R"({"hasMoreGames": true})", "Btn_Login moreGameBtn Age12"},
        {Platform::Android, R"({"channel": "x-TapTap", "GetAgeLimitNo": "abc"})", "Btn_taptap Age8"},
        {Platform::IPhone, "{}", "Btn_SignWithApple"},
        {Platform::WindowsEditor, "{}", "Btn_Login loadCloudSaveBtn"},
    };
    boot();
    for (const auto& c : cases) {
        application().platform = c.platform;
        host->overrideAnswers(Json::parse(c.answers));
        // Loads a fresh title for each row, because the one made by the boot was laid out for
        // another platform and other answers.
        const auto title = UIIniter::Load<UICtrl_Login>("UI/UI_Login", "Title");
        runFrames(1);
        std::vector<std::string> shown;
        for (const char* name : {"Btn_Login", "Btn_taptap", "Btn_SignWithApple", "loadCloudSaveBtn",
                                 "moreGameBtn", "btn_Del", "Age8", "Age12"}) {
            // Hidden parts still exist as nodes, so the test asks whether they are active and not
            // whether they can be found.
            if (title->node().findChild(name)->active()) shown.push_back(name);
        }
        EXPECT_EQ(join(shown, " "), c.shown);
    }
}

TEST_F(StartUpTest, WaitingOverlayClosesOnALateTapOrItsOwnTimeOut) {
    // This host does not answer the login by itself, so the overlay stays until a tap or the
    // time-out ends it.
    boot(R"({"manual": true})");
    broadcasts.clear();
    UICtrl_Waiting& overlay = *Scene::find<UICtrl_Waiting>();
    pressLogin();
    runSeconds(3);
    // A tap after three seconds is still ignored. Only the one after six closes the overlay and
    // lets the sound go on.
    overlay.OnClick();
    EXPECT_TRUE(overlay.IsShow() && AudioListener::paused());
    runSeconds(3);
    overlay.OnClick();
    EXPECT_FALSE(overlay.IsShow() || AudioListener::paused());

    GameProperty::isMusicMute = true;
    // With the scale at zero, scaled time stands still. The overlay can then end only if its
    // time-out runs in real time.
    Time::setScale(0);
    pressLogin();
    // The first overlay was closed by a tap after six seconds. If its time-out still ran, it would
    // end within these 22 seconds and close the second overlay too early.
    runSeconds(22);  // past the end of the first time-out
    pressLogin();    // does not extend the second
    EXPECT_TRUE(overlay.IsShow());
    // About 26 seconds after the second overlay opened it is gone. Had the press at 22 seconds
    // begun the wait again, it would still be showing.
    runSeconds(4);
    EXPECT_FALSE(overlay.IsShow());
    EXPECT_TRUE(AudioListener::paused()) << "the player's mute outlasts the overlay";
    // Three presses make two pauses, since the last one met an overlay that was already open. Each
    // pause needs its matching message to go on.
    EXPECT_EQ(broadcasts[Evts::MsgStr_Game_Pause], 2);
    EXPECT_EQ(broadcasts[Evts::MsgStr_Game_GoOn], 2);
}

TEST_F(StartUpTest, LoadingScreenShowsOneTipForTheWarCount) {
    boot();
    PlayerData::Load("ann", 0, 0, 0);
    const auto screen = UIIniter::Load<UICtrl_Loading>("UI/UI_Loading", "Loading");
    // The same screen is shown twice. A count far beyond the list must still find a tip, and the
    // second showing must hide the tip of the first.
    for (const int wars : {1000, 2}) {
        PlayerData::curr->warCount = wars;
        screen->Show(true);
        EXPECT_EQ(std::ranges::count_if(screen->texts, [](Handle<Node> tip) { return tip->active(); }), 1);
    }
    // The last round had two wars, which picks the tip at index 2.
    EXPECT_TRUE(screen->texts[2]->active());
}

TEST_F(StartUpTest, AStoredChallengeAndWarCountAreCheckedAgainstTheMissionList) {
    boot();
    // The stage number is 8 in every row, so seven missions have been won and the war count can be
    // no lower than 7. A lower or absent count is raised to that, while 8 stays.
    const struct {
        const char* members;
        std::optional<std::string> challenge;
        int wars;
    } cases[] = {
        {R"("warCount": 8, "todayBYMissionId": "text")", std::nullopt, 8},
        {R"("warCount": 8, "todayBYMissionId": 5)", std::nullopt, 8},
        {R"("warCount": 8, "todayBYMissionId": "mission-1")", std::nullopt,
         8},  // a mission, never a challenge
        {R"("warCount": 8, "todayBYMissionId": "mission-2")", "mission-2", 8},
        {R"("warCount": null)", std::nullopt, 7},  // the missions won before the eighth
        {R"("warCount": 2)", std::nullopt, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        // Clears the player and the notice of the row before, so that each check sees only what
        // this load has done.
        PlayerData::curr.reset();
        PlayerData::loadNotice.reset();
        PlayerData::storeSave(
            "ann", SaveEncryption::EncryptSave(formatText(R"({{"currStageNo": 8, {0}}})", c.members)));
        PlayerData::Load("ann", 0, 0, 0);
        EXPECT_EQ(PlayerData::curr->todayBYMissionId, c.challenge);
        EXPECT_EQ(PlayerData::curr->warCount, c.wars);
        // A notice is due whenever the load had to change something. Only the row with mission-2
        // and 8 wars passes unchanged.
        EXPECT_EQ(PlayerData::loadNotice.has_value(), c.wars != 8 || !c.challenge);
    }
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(StartUpTest, TheHostsMessageCoversTheTitleScreenUntilItIsClosed) {
    boot();
    HostMessage::show("The save is damaged");
    runFrames(2);
    const Handle<HostMessage> box = Scene::find<HostMessage>();
    EXPECT_EQ(box->message->text, "The save is damaged");
    // The point lies in the corner, far from the text. Being hit there means that the box catches
    // taps over the whole screen and none reaches the title below.
    EXPECT_TRUE(Pointer::topHitAt({1, 1})->isInside(box->node()));

    box->node().getInChildren<Button>()->clicked();
    runFrames(1);
    // The handle turns false once its object is destroyed, so the box is gone and not merely
    // hidden.
    EXPECT_FALSE(box);
}

}  // namespace
}  // namespace starwake

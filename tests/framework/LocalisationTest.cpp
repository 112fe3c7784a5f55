/*
 * Tests the localisation manager from choosing a language and loading its CSV files to replacing
 * text in configurations and widgets, along with the content check and the joining of lines. Most
 * tests write small language files, call load to run frames until the manager reports that it is
 * ready, and then look texts up. Changing the language needs no second load, but widgets and
 * listeners learn of it through a message that takes a frame.
 */
#include "engine/ui/Text.h"
#include "framework/ui/TextWidgets.h"
#include "support/FrameworkTest.h"
#include "support/LocalHttpServer.h"

namespace starwake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string header = "Key,Note,Chinese,English\r\n";

class LocalisationTest : public FrameworkTest {
protected:
    /// Makes two small files the only language files.
    void usePackagedFiles(const std::string& firstRows, const std::string& secondRows = "") {
        // The list of paths is read line by line, and the blank line in it must be ignored.
        writeAsset("Language/CsvPaths.txt", "/Language/A.csv\n\n/Language/B.csv\n");
        writeAsset("Language/A.csv", header + firstRows);
        writeAsset("Language/B.csv", header + secondRows);
        // From here on assets come from the temporary folder, so the packaged language files are
        // out of reach.
        Assets::setFolder(temporaryFolder / "assets");
    }

    void load() {
        bool loaded = false;
        // Init finishes in a later frame and its callback writes to a local variable, so this
        // method must not return before the callback has run.
        manager->Init([&] { loaded = true; });
        while (!loaded) runFrames(1);
    }

    Handle<LocalizationManager> manager = spawn("P/Localization")->get<LocalizationManager>();
};

TEST_F(LocalisationTest, ChoosesASupportedLanguageAndTheRegionWins) {
    const std::tuple<Language, const char*, Language> cases[] = {
        {Language::English, "IO", Language::English},
        {Language::ChineseSimplified, "IO", Language::Chinese},
        {Language::ChineseTraditional, "IO", Language::English},
        {Language::ChineseTraditional, "CN", Language::Chinese},
        {Language::English, "CN", Language::Chinese},
    };
    // In the region CN the result is Chinese whatever was asked for. Elsewhere simplified Chinese
    // maps to Chinese, and traditional Chinese falls back to English, the one case that logs a
    // warning.
    for (const auto& [asked, region, chosen] : cases) {
        host->answers["getRegion"] = region;
        manager->SetLanguage(asked);
        runFrames(1);
        EXPECT_EQ(heard.messages.back().dataObj.as<Language>(), chosen)
            << enumName(asked) << " in " << region;
    }
    EXPECT_THAT(takeWarnings(), ElementsAre("不支持语言：ChineseTraditional并设置为：English"));
}

// The game prints a line of its log only in the language that the player reads; the log keeps them all.
TEST_F(LocalisationTest, TheTerminalGetsOnlyLinesInThePlayersLanguage) {
    const std::string chinese = "由于已经进入游戏退出倒数，因此不显示技能框";
    const std::string english = "missing resource \"T/Ships/G1-X\" (Sprite)";
    Log::setPrintLevel(LogLevel::Warning);
    Log::setPrintFilter([](const LogEntry& entry) { return isInPlayersLanguage(entry.text); });
    // Marks the manager as ready without loading any files, since the filter needs only the
    // current language.
    manager->inited = true;
    for (const Language language : {Language::English, Language::Chinese}) {
        manager->CurrLanguage = language;
        testing::internal::CaptureStderr();
        logWarning("{0}", chinese);
        logWarning("{0}", english);
        const std::string printed = testing::internal::GetCapturedStderr();
        const std::string& shown = language == Language::English ? english : chinese;
        const std::string& hidden = language == Language::English ? chinese : english;
        EXPECT_EQ(printed, "warning: " + shown + "\n") << enumName(language);
        EXPECT_THAT(takeWarnings(), ElementsAre(chinese, english)) << hidden << " is still in the log";
    }
    // The filter and the print level belong to the log as a whole, so they are put back for the
    // tests that follow.
    Log::setPrintFilter({});
    Log::setPrintLevel(LogLevel::Off);
}

TEST_F(LocalisationTest, ReadsFilesInOrderAndLooksTextsUp) {
    // The English cell is quoted because of its comma, is trimmed after the closing quote, and has
    // its written \n turned into a line break. The short row must not stop the load, and Hello in
    // the second file does not replace the one read first.
    usePackagedFiles("Hello,,你好, \"Hi, there\\nfriend\" \r\nshort,row\r\n",
                     "Hello,,再见,Bye\r\nHalf,,一半");
    EXPECT_ANY_THROW(manager->TryGetValue("Hello"));
    load();
    EXPECT_EQ(manager->TryGetValue("Hello"), "Hi, there\nfriend");
    // GetValue trims the key before the lookup, but TryGetValue takes it as it is and throws.
    EXPECT_EQ(manager->GetValue(" Hello ", ""), "Hi, there\nfriend");
    EXPECT_ANY_THROW(manager->TryGetValue(" Hello "));
    // Half has a Chinese text but no English one, which counts as missing and gives the fallback
    // with a warning.
    EXPECT_EQ(manager->GetValue("Half", "fallback"), "fallback");
    EXPECT_THAT(takeWarnings(), ElementsAre("GetValue(noKey): key=Half v=fallback(English)"));
    manager->SetLanguage(Language::Chinese);
    EXPECT_EQ(localText("Hello") + localText("Half"), "你好一半");
}

TEST_F(LocalisationTest, FilesThatTheHostsServerLacksComeFromThePackage) {
    usePackagedFiles("One,,一,packaged\r\n", "Two,,二,packaged\r\n");
    LocalHttpServer server;
    server.serve("/texts/Language/A.csv", header + "One,,一,served\r\n");
    host->answers["getLanguageUriRoot"] = server.url("/texts");
    load();
    EXPECT_EQ(localText("One") + " " + localText("Two"), "served packaged");
    // The server is asked for each file in turn, and the one it lacks is replaced alone: One is
    // served while Two comes from the package.
    EXPECT_THAT(server.requests(), ElementsAre("/texts/Language/A.csv", "/texts/Language/B.csv"));
}

TEST_F(LocalisationTest, ARootThatIsDownOrNotHttpFallsBackToThePackage) {
    usePackagedFiles("One,,一,packaged\r\n");
    writeAsset("Elsewhere/Language/A.csv", header + "One,,一,from a file address\r\n");
    // The temporary server is gone by the end of this statement, which leaves an address where
    // nothing answers.
    const std::string down = LocalHttpServer().url("");
    for (const std::string& root : {down, "file://" + (temporaryFolder / "assets/Elsewhere").string()}) {
        host->answers["getLanguageUriRoot"] = root;
        // Emptying the dictionary keeps the second round from passing on texts loaded in the
        // first.
        manager->dic = {};
        load();
        EXPECT_EQ(localText("One"), "packaged") << root;
    }
}

TEST_F(LocalisationTest, ATextCannotChangeTheStructureOfAConfiguration) {
    usePackagedFiles(
        "KEY_Name,,甲,\"a, b\\nc\"\r\nkey_odd,,乙,\"\\u0022,\ttab\\\"\r\nPlain,,丙,replaced\r\n");
    load();
    const auto texts = fromJson<std::vector<std::string>>(
        manager->LoadAndSetString(false, R"(["KEY_Name", "key_odd", "KEY_ODD", "Plain"])"));
    EXPECT_THAT(texts, ElementsAre("a, b\nc", "\\u0022,\ttab\\", "KEY_ODD", "Plain"));
    // In a CSV the inserted text is wrapped in quotes because of its comma, so the row keeps three
    // cells, and the line break stays written as \n.
    EXPECT_EQ(manager->LoadAndSetString(true, "1,KEY_Name,2"), "1,\"a, b\\nc\",2");
}

TEST_F(LocalisationTest, WidgetsFollowTheLanguageButLeaveNumbersAlone) {
    load();
    const auto label = [&](std::string_view shown) {
        const Handle<Node> node =
            spawnJson(R"({"active": false, "Text": {}, "LocalizationText": {"key": "CodeKey_38"}})");
        // The text is set while the node is inactive, because enabling it is what makes the widget
        // decide whether to translate the text or leave it.
        node->get<Text>()->text = shown;
        node->setActive(true);
        return node->get<Text>();
    };
    const Handle<Text> word = label("Word");
    const Handle<Node> pattern = spawnJson(
        R"({"Text": {}, "TextTemplate": {"templateTxt": "x"}, "LocalizationText": {"key": "CodeKey_37"}})");
    pattern->get<TextTemplate>()->SetText("12:30");
    runFrames(1);
    EXPECT_EQ(word->text, "Claim");
    EXPECT_FALSE(word->font) << "a single word keeps its font";

    manager->SetLanguage(Language::Chinese);
    runFrames(1);
    EXPECT_EQ(word->text, "领取");
    EXPECT_EQ(word->font, manager->GetFont4Lang());
    // The template is replaced by the Chinese pattern and filled again with the 12:30 set earlier,
    // so the value survives a change of language.
    EXPECT_EQ(pattern->get<Text>()->text, "今天 12:30");
    for (const char* kept : {"12:30", "+5", "1.5", "$gold"}) EXPECT_EQ(label(kept)->text, kept);
}

TEST_F(LocalisationTest, TheContentCheckFindsLostAndClashingTexts) {
    // Each row plants one fault: a key that contains another key, a missing translation, an
    // unquoted comma that makes a fifth cell, and placeholders that differ between languages. The
    // second file repeats a key, and the two assets below use keys that no file defines.
    usePackagedFiles("KEY_A,,甲,a\r\nKEY_A1,,乙,b\r\nLonely,,,c\r\nComma,,丙,d, e\r\nCount,,{0},{1}\r\n",
                     "KEY_A,,丁,f\r\n");
    writeAsset("Cfg/Game.json", R"(["KEY_Unknown"])");
    writeAsset("UI/Panel.json", R"({"Text": {}, "LocalizationText": {"key": "Typo"}})");
    ContentCheck::runAll();
    const std::vector<std::string> errors = takeErrors();
    for (const char* fault : {"KEY_A1 contains the key KEY_A", "Lonely needs", "Comma has 5 cells",
                              "Count take different", "KEY_A is already", "key KEY_Unknown", "key Typo"}) {
        EXPECT_THAT(errors, Contains(HasSubstr(fault)));
    }
}

TEST_F(LocalisationTest, LinesAndLabelsJoinAsEachLanguageWrites) {
    // The sign @ marks a join. English gets a single space there, even for doubled marks or spaces
    // around them; Chinese gets none between two Chinese characters but keeps one after a number,
    // as in +18. Marks at either end vanish.
    const std::tuple<const char*, Language, const char*> marks[] = {
        {"Damage +200@ Cooldown -0.5 s", Language::English, "Damage +200 Cooldown -0.5 s"},
        {"最多 15 艘损失的@护卫舰归队", Language::Chinese, "最多 15 艘损失的护卫舰归队"},
        {"伤害 +18@ 开火舰船 +16", Language::Chinese, "伤害 +18 开火舰船 +16"},
        {"召唤燃烧的陨石 @ 碾过敌群。@", Language::Chinese, "召唤燃烧的陨石碾过敌群。"},
        {"@One@@two @", Language::English, "One two"},
    };
    for (const auto& [text, language, joined] : marks)
        EXPECT_EQ(joinLineMarks(text, language), joined) << text;

    // The Chinese label has no space after its colon, while the English one does.
    EXPECT_EQ(labelled("生存绝技", "释放环形冲击波", Language::Chinese), "[生存绝技]:释放环形冲击波");
    EXPECT_EQ(labelled("Survival power", "A ring blast", Language::English),
              "[Survival power]: A ring blast");
}

}  // namespace
}  // namespace starwake

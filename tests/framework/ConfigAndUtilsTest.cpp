/*
 * Exercises the CSV helpers, the configuration loader, picture downloads and the utilities for
 * hashing, weighted choice, arcs, times and screen visibility. The loading tests share a fixture
 * whose manager fills the strings of one config object, at once from assets or over several frames
 * from a local server. Downloads advance only while frames run, so results are read after
 * finishDownloads.
 */
#include "engine/render/Camera.h"
#include "framework/config/Csv.h"
#include "framework/config/GameConfigMgr.h"
#include "framework/config/HttpUtil.h"
#include "framework/util/IWeight.h"
#include "framework/util/InScreenChk.h"
#include "framework/util/PhysicsUtil.h"
#include "framework/util/Utils.h"
#include "support/FrameworkTest.h"
#include "support/LocalHttpServer.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(CsvTest, SplitsOutsideQuotesAndKeepsCellsAsTheyAre) {
    // A comma splits only where an even number of quotes follows it. In the last case the comma
    // after a has one quote behind it and stays in the cell, while the comma before c has none and
    // splits. Quotes and the trailing carriage return are left in the cells.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a,\"b,c\",,d\r", {"a", "\"b,c\"", "", "d\r"}},
        {"", {""}},
        {"a,b\",c", {"a,b\"", "c"}},  // quotes are counted from the end
    };
    for (const auto& [line, cells] : cases) EXPECT_EQ(CsvHelper::SplitCsvLine(line), cells) << line;
    EXPECT_EQ(CsvHelper::Fengzhuang("{0},b"), "\"{0},b\"");
    EXPECT_EQ(CsvHelper::Fengzhuang("a"), "a");
    EXPECT_EQ(CsvHelper::UnFengzhuang("\""), "\"");
}

TEST(CsvTest, FindsRegionsByPrefixAndTheLastMarkerWins) {
    // Rows count from 0 and a region lies strictly between its markers. Ships.S in row 5 also
    // starts with Ship and comes after Ship.S, so the region begins at row 6; Ship.E in row 8 ends
    // it at 7, and the row with the trailing space does not move that end.
    const CsvTable table =
        CsvHelper::splitTable("head\nVar.S\n1\nVar.E\nShip.S\nShips.S\n2\n3\nShip.E\nShip.E ", "\n");
    const auto region = [&](std::string_view name) {
        const Region found = TableCfgUtil::GetCfgRegionIdx(table, name);
        return std::pair(found.startIdx, found.endIdx);
    };
    EXPECT_EQ(region("Var"), std::pair(2, 2));
    EXPECT_EQ(region("Ship"), std::pair(6, 7));
    // Names are case-sensitive. A region that is not found gives 1 and -1, an end before the
    // start, so a loop from start to end does nothing.
    EXPECT_EQ(region("var"), std::pair(1, -1));
}

TEST(CsvTest, ReadsTypedCellsByHeading) {
    using TableCfgUtil::GetValueByColName;
    // The heading "id " is found as "id", so headings are trimmed. Row 2 has empty cells, which
    // may take a default, whereas row 3 has one cell that is no number and lacks the others, which
    // throws.
    const CsvTable table = CsvHelper::splitTable("id ,share,name\r\n7,25%,\"a,b\"\r\n,1.5,\r\nx");
    EXPECT_EQ(GetValueByColName<int>(table, "id", 0, 1), 7);
    EXPECT_EQ(GetValueByColName(table, "id", 0, 2, -1), -1);
    // A percentage is divided by 100, so 25% reads as 0.25, while a plain 1.5 is kept.
    EXPECT_EQ(GetValueByColName<std::optional<float>>(table, "share", 0, 1), 0.25f);
    EXPECT_EQ(GetValueByColName<std::optional<float>>(table, "share", 0, 2), 1.5f);
    EXPECT_EQ(GetValueByColName<std::string>(table, "name", 0, 1), "a,b");
    EXPECT_ANY_THROW(GetValueByColName<int>(table, "id", 0, 3));
    EXPECT_ANY_THROW(GetValueByColName<std::string>(table, "name", 0, 3));
    EXPECT_ANY_THROW(GetValueByColName<int>(table, "Id", 0, 1));
}

// The file list holds pointers into this object, and the loader writes each file's text through
// them, so the object must outlive a load.
struct TwoFiles : GameConfigBase {
    std::string Ships, Waves;

    std::vector<CfgFileInfo> getCfgFileInfo() override {
        return {{"Ships", CfgFileType::json, &Ships}, {"Waves", CfgFileType::csv, &Waves}};
    }
};

class ConfigLoadingTest : public FrameworkTest {
protected:
    // The root node carries an HttpUtil for as long as a request is pending, so its absence is the
    // sign that everything has finished.
    void finishDownloads() {
        while (root->get<HttpUtil>()) runFrames(1);
    }

    Handle<Node> root = Node::create("Root");
    std::shared_ptr<TwoFiles> config = std::make_shared<TwoFiles>();
    // Members are initialised in the order of declaration, so root and config must stay above the
    // manager that takes them.
    GameConfigMgr manager{root, "store", "12", config};
    int loads = 0;
    GameConfigMgr::OnLoaded count = [this](GameConfigBase&) { ++loads; };
};

TEST_F(ConfigLoadingTest, FromAssetsNeedsEveryFile) {
    writeAsset("Test/Ships.json", "{}");
    EXPECT_ANY_THROW(manager.LoadByRes("Test/{0}", count));
    writeAsset("Test/Waves.csv", "a,b");
    manager.LoadByRes("Test/{0}", count);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(config->Ships + config->Waves, "{}a,b");
}

TEST_F(ConfigLoadingTest, FromAServerNeedsEveryFile) {
    LocalHttpServer server;
    server.serve("/12/store/Ships.json", "{}");
    // The placeholders become version, store, file name and extension, here /12/store/Ships.json.
    manager.LoadByHttp(server.url("/{0}/{1}/{2}.{3}"), count);
    finishDownloads();
    EXPECT_EQ(loads, 0);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Waves.csv - ")));

    server.serve("/12/store/Waves.csv", "a,b");
    manager.LoadByHttp(server.url("/{0}/{1}/{2}.{3}"), count);
    finishDownloads();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(config->Ships + config->Waves, "{}a,b");
}

TEST_F(ConfigLoadingTest, OnlyAPictureCountsAsADownloadedPicture) {
    const AssetFile file{.location = temporaryFolder / "picture.png"};
    // Two pixels of four channels need the 8 bytes given here.
    Pixels{2, 1, std::vector<std::uint8_t>(8, 255)}.savePng(file.location);
    LocalHttpServer server;
    server.serve("/good", file.read());
    // This body arrives but cannot be decoded as a picture, so it must reach the failure callback
    // and add nothing to width.
    server.serve("/bad", "<html>");
    int width = 0, failures = 0;
    for (const char* path : {"/good", "/bad"}) {
        HttpTextureUtil::HttpGetTexture(
            root, server.url(path),
            [&](TexturePtr picture, const std::string&) { width += picture->width(); },
            [&](const HttpRequest&, const std::string&) { ++failures; });
    }
    finishDownloads();
    EXPECT_EQ(std::pair(width, failures), std::pair(2, 1));
}

using UtilsTest = EngineTest;

TEST_F(UtilsTest, DigestsDropLeadingZeros) {
    // Each byte is printed without padding: the second byte of this digest is 01 and appears as 1,
    // which leaves 31 digits instead of 32. Such digests do not match those of standard tools.
    EXPECT_EQ(Utils::ToMD5("abc"), "90150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Utils::ToMD5(""), "d41d8cd98f0b24e980998ecf8427e");
}

TEST_F(UtilsTest, PicksInProportionToWeight) {
    std::map<int, int> picks;
    const std::vector<IWeight> entries{{100}, {0}, {300}};
    // A weight of 100 out of 400 should win about 1000 of 4000 draws, and the tolerance of 100 is
    // over three standard deviations.
    for (int draw = 0; draw < 4000; ++draw) ++picks[IWeight::GetRandomWeightedItem(entries).weight];
    EXPECT_EQ(picks[0], 0);
    EXPECT_NEAR(picks[100], 1000, 100);
    EXPECT_ANY_THROW(IWeight::GetRandomWeightedItem(std::vector<IWeight>{{0}}));
}

TEST_F(UtilsTest, ArcsPlacesAndTimes) {
    // The arc peaks at height 5: rising against 10 takes a speed of 10 and one second, and the
    // whole flight takes two, so 10 units sideways need a speed of 5.
    const Vec3 launch = PhysicsUtil::GetParabolaInitVelocity({}, {10, 0, 0}, -10, 5, 0);
    EXPECT_EQ(launch, Vec3(5, 10, 0));
    // Gravity changes the speed before the step is taken: 10 - 10 * 0.1 = 9, times 0.1 gives 0.9,
    // not the 0.95 of the exact curve.
    EXPECT_LT(distance(PhysicsUtil::GetParabolaNextPosition({}, launch, -10, 0.1f), Vec3(0.5f, 0.9f, 0)),
              1e-6f);

    const Vec3 onCircle = Utils::SetCircleRanPos({1, 2, 3}, 50);
    EXPECT_NEAR(distance(onCircle, Vec3(1, 2, 3)), 50, 1e-3f);
    EXPECT_EQ(onCircle.y, 2);

    const DateTime lunch = Utils::GetTodayTime(" 12:30 ");
    EXPECT_EQ(lunch.secondsSince(DateTime::today()), 12.5 * 3600);
    // Both ends of the period belong to it, so a period of no length still contains its own
    // moment.
    EXPECT_TRUE(Utils::isInTimeLen(lunch, lunch, lunch));
}

TEST_F(UtilsTest, TheScreenWatcherReportsEnablingAndChanges) {
    Node::create("Camera")->add<Camera>();
    // The node starts inactive so that both callbacks are in place before enabling it triggers the
    // first report.
    const Handle<Node> ship = spawnJson(R"({"active": false, "position": [0, 0, 100], "InScreenChk": {}})");
    std::string reports;
    ship->get<InScreenChk>()->OnBecameVisibleEvt = [&] { reports += "in "; };
    ship->get<InScreenChk>()->OnBecameInvisibleEvt = [&] { reports += "out "; };
    ship->setActive(true);
    runFrames(5);
    ship->setPosition({500, 0, 100});
    runFrames(5);
    EXPECT_EQ(reports, "in out ");
}

}  // namespace
}  // namespace starwake

/*
 * Checks where the interface puts, breaks, paints and hits things, with numbers worked out by hand
 * on the 1920 by 1080 screen of InterfaceTest. Tests build a small canvas from JSON, change a
 * rect, text or image, and read the result back. Some read it with no frame in between, which
 * requires layout on demand; others run a frame first so that groups, fitters and cameras take
 * effect. In these coordinates y grows upwards, so "top" means large values.
 */
#include "InterfaceTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/FloatingNumbers.h"
#include "engine/ui/Waypoint.h"

namespace starwake {
namespace {

using testing::ElementsAre;
using LayoutTest = InterfaceTest;
using TextTest = InterfaceTest;
using PaintTest = InterfaceTest;

TEST_F(LayoutTest, AnchorsHoldBeforeTheFirstFrameEvenInHiddenBranches) {
    // In the first case the centre is (960 + 10, 540 + 20), and half the size to either side gives
    // 870 to 1070 and 510 to 610. Four margins run left, top, right, bottom: 20 comes off the top,
    // 1080 - 20 = 1060. Two margins stand for the horizontal and vertical pair. Four bare anchor
    // numbers are fractions of the parent: 0.25 of 1920 is 480.
    const struct {
        std::string rect;
        Area expected;
    } cases[] = {
        {R"({"size": [200, 100], "at": [10, 20]})", {{870, 510}, {1070, 610}}},
        {R"({"anchor": "top-left", "size": [200, 100], "at": [30, -20]})", {{30, 960}, {230, 1060}}},
        {R"({"anchor": "bottom-right", "pivot": "center", "size": 100})", {{1870, -50}, {1970, 50}}},
        {R"({"anchor": "stretch", "margin": [10, 20, 30, 40]})", {{10, 40}, {1890, 1060}}},
        {R"({"anchor": "stretch-top", "size": [0, 80], "margin": [100, 0]})", {{100, 1000}, {1820, 1080}}},
        {R"({"anchor": [0.25, 0, 0.5, 0.5]})", {{480, 0}, {960, 540}}},
    };
    for (const auto& [json, expected] : cases) {
        SCOPED_TRACE(json);
        const Handle<Node> root =
            canvas(R"("Hidden": {"active": false, "children": {"A": {"Rect": )" + json + "}}}");
        // The search starts at this case's own root, because the canvases of earlier cases are
        // still in the scene and have an "A" too.
        const Area found = root->findChild("A")->get<Rect>()->worldArea();
        EXPECT_THAT(found.min, IsAt(expected.min.x, expected.min.y));
        EXPECT_THAT(found.max, IsAt(expected.max.x, expected.max.y));
    }
}

TEST_F(LayoutTest, CanvasScalesByHeightAndKeepsEverythingInANarrowWindow) {
    canvas(R"("Corner": {"Rect": {"anchor": "top-right", "size": 100, "at": [-20, -20]}})");
    // The scale is the smaller of height / 1080 and width / 1920. For 1200 by 540 that is 0.5
    // rather than 0.625; for 960 by 1080 the width decides, again 0.5. The 120 is the size of 100
    // plus the offset of 20.
    for (const auto& [screen, scale] :
         {std::pair(Vec2(1200, 540), 0.5f), {Vec2(2400, 1080), 1}, {Vec2(960, 1080), 0.5f}}) {
        Display::resize(screen.x, screen.y);
        runFrames(1);
        EXPECT_THAT(widget("Corner").worldArea().min, IsAt(screen.x - 120 * scale, screen.y - 120 * scale));
    }
}

TEST_F(LayoutTest, MovingResizingCloningAndReparentingAgree) {
    canvas(
        R"("Box": {"Rect": {"size": 400}, "children": {"Pin": {"Rect": {"anchor": "right", "at": [-10, 0]}}}},
              "Wide": {"Rect": {"anchor": "stretch"}})");
    Rect& pin = widget("Pin");
    pin.node().setLocalPosition({150, 5, 0});
    // The right edge of Box is 200 from its centre, so 150 is 50 short of it. That distance is
    // what is kept: at width 600 the pin goes to 300 - 50 = 250, and the clone in Wide to 1920 -
    // 50 = 1870.
    EXPECT_THAT(pin.anchoredPosition(), IsAt(-50, 5));

    widget("Box").setWidth(600);
    EXPECT_THAT(pin.node().localPosition(), IsAt(250, 5));
    EXPECT_THAT(pin.node().clone(widget("Wide").node())->position(), IsAt(1870, 545));

    pin.node().setParent(widget("Wide").node(), Keep::World);
    runFrames(1);
    // Keep::World holds the place, 960 + 250 = 1210, so this time the distance to the anchor
    // changes: 1210 - 1920 = -710.
    EXPECT_THAT(pin.node().position(), IsAt(1210, 545));
    EXPECT_THAT(pin.anchoredPosition(), IsAt(-710, 5));

    widget("Wide").setSize({1000, 500});
    EXPECT_THAT(widget("Wide").worldArea().min, IsAt(460, 290));
}

TEST_F(LayoutTest, AScreenPutInsideAnotherFillsIt) {
    Display::resize(960, 540);
    canvas(R"("Slot": {"Rect": {"size": 400, "at": [100, 0]}})");
    const Handle<Node> inner = canvas("");
    inner->setParent(widget("Slot").node(), Keep::Local);
    // The screen is at half scale, so Slot is 200 pixels wide around (480 + 50, 270). The inner
    // canvas must take that area and not apply the scale a second time.
    EXPECT_THAT(inner->get<Rect>()->worldArea().min, IsAt(430, 170));
    EXPECT_THAT(inner->get<Rect>()->worldArea().max, IsAt(630, 370));
}

TEST_F(LayoutTest, GroupsPlaceActiveChildrenAndFittersNest) {
    canvas(
        R"("Column": {"Rect": {"anchor": "top-left"}, "ColumnLayout": {"spacing": 10, "padding": 5, "align": "top-left"},
                "SizeFitter": {"width": true, "height": true}, "children": {
        "Row": {"Rect": {}, "RowLayout": {"spacing": 20}, "SizeFitter": {"width": true, "height": true}, "children": {
            "A": {"Rect": {"size": [50, 40]}}, "Off": {"active": false, "Rect": {}},
            "Free": {"Rect": {"ignoresLayout": true}}, "B": {"Rect": {"size": [30, 20]}}}},
        "Grid": {"Rect": {"size": [130, 0]}, "GridLayout": {"cell": 60, "spacing": 10, "align": "top-left"},
                 "SizeFitter": {"height": true}, "children": {"C": {"Rect": {}}, "D": {"Rect": {}}, "E": {"Rect": {}}}}}})");
    runFrames(1);
    // Row is 50 + 20 + 30 = 100 wide and 40 high; the hidden and the free child take no space.
    // Grid fits two cells across, so three children need two rows, 130 high. Column adds its
    // padding and spacing: 130 + 10 wide, 5 + 40 + 10 + 130 + 5 = 190 high.
    EXPECT_THAT(widget("Column").size(), IsAt(140, 190));
    EXPECT_THAT(widget("B").worldArea().min, IsAt(75, 1045));
    EXPECT_THAT(widget("D").worldArea().min, IsAt(75, 965));
    EXPECT_THAT(widget("E").worldArea().min, IsAt(5, 895));

    widget("A").node().destroy();
    // Lays the branch out at once, without a frame. The destroyed child must no longer count: Row
    // shrinks to the 20 of B, whose lower edge is then 1080 - 5 - 20 = 1055.
    LayoutRule::applyBelow(widget("Column").node());
    EXPECT_THAT(widget("B").worldArea().min, IsAt(5, 1055));
}

std::vector<std::string> linesOf(std::string_view text, float ems) {
    const TextBlock block(text, {.font = Font::standard(), .size = 10, .width = ems * 10});
    // A line's bounds count characters, not bytes, so the text is cut as UTF-32. Trimming drops
    // the space at which a line was broken.
    const std::u32string plain = decodeUtf8(block.plainText());
    std::vector<std::string> lines;
    for (const TextBlock::Line& line : block.lines()) {
        lines.emplace_back(trimmed(encodeUtf8(plain.substr(line.first, line.end - line.first))));
    }
    return lines;
}

TEST_F(TextTest, LinesBreakAtWordsAndBetweenIdeographsButNotBeforePunctuation) {
    EXPECT_THAT(linesOf("main gun ready\n\nfire", 5), ElementsAre("main gun", "ready", "", "fire"));
    // Four characters would fit in the first line, but the comma would then open the second. The
    // break moves one character back, and the second line is full with four.
    EXPECT_THAT(linesOf("舰队出击，全速前进", 4), ElementsAre("舰队出", "击，全速", "前进"));
    // Even with no width a line takes one letter, or breaking would never come to an end.
    EXPECT_THAT(linesOf("WWW", 0), ElementsAre("W", "W", "W"));
}

TEST_F(TextTest, TagsStyleLettersAndAnythingElseIsShown) {
    // The surplus closing tag vanishes, while "<2" and a tag with an unknown colour are shown as
    // text. The two bad bytes at the end give one replacement character each.
    const TextBlock block("a<color=#ff0000>b<size=64>c</size></color></color>1<2<color=nonsense>\xE4\xFF",
                          {.font = Font::standard()});
    EXPECT_EQ(block.plainText(), "abc1<2<color=nonsense>\uFFFD\uFFFD");
    EXPECT_EQ(block.letters()[2].color, colors::red);
    EXPECT_EQ(block.letters()[2].size, 64);
    EXPECT_FALSE(block.letters()[3].color);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
    canvas(
        R"("T": {"Rect": {"size": [200, 200]}, "Text": {"text": "Dreadnought", "size": 80, "bestFit": true}})");
    Text& text = widget<Text>("T");
    // Width grows in step with size, so this is the size at which the word just fills 200. If it
    // were 500 wide at 80, exact would be 32, and sizes from 30.9 to 32.1 would pass.
    const float exact = 80 * 200 / text.preferredWidth();
    EXPECT_NEAR(text.shownSize(), exact - 0.5f, 0.6f);
    EXPECT_EQ(text.block().lines().size(), 1u);
    text.text = "Go";
    EXPECT_EQ(text.shownSize(), 80);
    text.text = std::string(2000, 'x');
    EXPECT_EQ(text.shownSize(), text.minSize);
}

TEST_F(TextTest, AFitterWithALimitLetsABestFitTextShrink) {
    canvas(R"("T": {"Rect": {"size": [10, 50]}, "Text": {"text": "Go", "size": 40, "bestFit": true},
                 "SizeFitter": {"width": true, "maxSize": [120, 0]}})");
    Text& text = widget<Text>("T");
    runFrames(1);
    // The rect starts 10 wide, so the fitter must ask for the width at full size 40. Measured at
    // the shrunken size, the text would never grow back.
    EXPECT_LT(widget("T").size().x, 120);
    EXPECT_EQ(text.shownSize(), 40);

    text.text = "50037700 50037700";
    runFrames(1);
    EXPECT_EQ(widget("T").size().x, 120);
    EXPECT_LT(text.shownSize(), 40);
}

TEST_F(PaintTest, FillsCoverTheirShareAndMasksCut) {
    canvas(
        R"("Window": {"Rect": {"size": 400}, "Mask": {}, "children": {"I": {"Rect": {"size": 200}, "Image": {}}}})");
    Image& image = widget<Image>("I");
    const struct {
        FillDirection fill;
        float amount;
        Area box;
    } cases[] = {
        {FillDirection::Right, 0.25f, {{-100, -100}, {-50, 100}}},
        {FillDirection::Down, 0.25f, {{-100, 50}, {100, 100}}},
        {FillDirection::Clockwise, 0.25f, {{0, 0}, {100, 100}}},
        {FillDirection::Anticlockwise, 0.5f, {{-100, -100}, {0, 100}}},
        {FillDirection::Clockwise, 0.875f, {{-100, -100}, {100, 100}}},
    };
    for (const auto& [fill, amount, box] : cases) {
        SCOPED_TRACE(enumName(fill));
        image.fill = fill;
        image.fillAmount = amount;
        EXPECT_NEAR(paint().area, amount * 200 * 200, 1);
        EXPECT_THAT(paint().box.min - middle, IsAt(box.min.x, box.min.y));
        EXPECT_THAT(paint().box.max - middle, IsAt(box.max.x, box.max.y));
    }
    image.fillAmount = 1;
    // The image now spans 150 to 350 from the middle and the mask ends at 200, which leaves a
    // strip 50 wide.
    widget("I").setAnchoredPosition({250, 0});
    EXPECT_NEAR(paint().area, 50 * 200, 1);
}

TEST_F(PaintTest, AMissingPictureShowsNothingAndADamagedOneIsNamed) {
    canvas(R"("I": {"Image": {}})");
    widget<Image>("I").loadSprite("T/NoSuchPicture");
    EXPECT_EQ(paint().area, 0);
    EXPECT_THAT(takeWarnings(), ElementsAre(testing::HasSubstr("T/NoSuchPicture")));
    writeAsset("T/Broken.png", "not a picture");
    widget<Image>("I").loadSprite("T/Broken");
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("T/Broken")));
}

TEST_F(PaintTest, AWorldCanvasIsDrawnAndHitThroughItsCamera) {
    const Handle<Camera> camera =
        spawnJson(R"({"Camera": {}, "position": [0, 800, -600], "rotation": [55, 0, 0]})")->get<Camera>();
    spawnJson(
        R"({"Rect": {"size": 100}, "Canvas": {"mode": "World", "facesCamera": true}, "position": [200, 0, 50],
                  "name": "Sign", "Image": {"takesHits": true}})");
    runFrames(1);
    const Vec2 seen = camera->worldToScreen({200, 0, 50});
    EXPECT_LT(distance(paint().box.center(), seen), 0.5f);
    EXPECT_EQ(nameAt(seen), "Sign");
    EXPECT_EQ(nameAt(paint().box.max + 2.0f), "");
    camera->node().rotate({0, 180, 0});
    // The sign is now behind the camera. Dividing by its negative depth would mirror it back onto
    // the screen, so it has to be left out before that.
    EXPECT_EQ(paint().area, 0);
}

TEST_F(PaintTest, NumbersLiveInScaledTimeAndTheOldestGivesWay) {
    canvas(R"("N": {"FloatingNumbers": {"capacity": 2, "prefix": "+", "seconds": 1}})");
    FloatingNumbers& numbers = widget<FloatingNumbers>("N");
    for (const int number : {1, 2}) numbers.spawnNumber({}, number);
    runSeconds(0.5f);
    // The list is full, so "+1" gives way half a second before its time. The 2 s at scale 0 age
    // nothing; after 0.7 s more "+2" is 1.2 s old and gone, while "Miss" is at 0.7 s.
    numbers.spawnText({}, "Miss");
    Time::setScale(0);
    runSeconds(2);
    EXPECT_THAT(numbers.shownTexts(), ElementsAre("+2", "Miss"));
    Time::setScale(1);
    runSeconds(0.7f);
    EXPECT_THAT(numbers.shownTexts(), ElementsAre("Miss"));
}

TEST_F(PaintTest, WaypointArrowsStandAtTheEdgeTowardsWhatIsOutOfView) {
    spawnJson(R"({"Camera": {}})");
    canvas(R"("Arrows": {"Rect": {"anchor": "stretch", "margin": 60}, "WaypointArrows": {}})");
    const WaypointArrows& arrows = widget<WaypointArrows>("Arrows");
    EXPECT_FALSE(arrows.arrowFor({0, 0, 500}));
    EXPECT_THAT(arrows.arrowFor({5000, 0, 500})->position, IsAt(1860, 540));
    // This point is behind the camera and below it. A plain projection would flip it to the top,
    // but the arrow has to stand at the lower edge, 60 from the border.
    EXPECT_THAT(arrows.arrowFor({0, -100, -500})->position, IsAt(960, 60));
}

}  // namespace
}  // namespace starwake

/*
 * Feeds touches, mouse, keys and text to small canvases and checks what buttons, scroll views,
 * sliders, text boxes and debug lines make of them. A test builds its canvas from JSON text, finds
 * widgets by node name, feeds input mostly around the screen's middle and lets frames run before
 * it checks. The fixture adds a click counter shared by the buttons a test registers, and a
 * ready-made scroll view. Some tests set the time scale to zero, which shows that taps and guards
 * go by real time.
 */
#include "InterfaceTest.h"
#include "engine/system/Application.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/ui/DebugPanel.h"

namespace starwake {
namespace {

using testing::ElementsAre;

// Asks for its two lines again on each update, because the panel drops the lines of a component
// that no longer updates. The label comes first so that the button is not on the top line and a
// press on the wrong line can be told apart.
class DebugSwitch : public Component {
public:
    int presses = 0;

    void update() override {
        DebugPanel::label("A line above");
        presses += DebugPanel::button("Press");
    }
};

class PointerTest : public InterfaceTest {
protected:
    void countClicks(std::string_view button) {
        widget<Button>(button).clicked.add([this] { ++clicks; });
    }

    /// A view 400 wide over content 1400 wide, which is one large button.
    ScrollView& scrollView(const std::string& limit) {
        // The content starts flush with the view's left edge, so its x runs from 0 down to 400 -
        // 1400 = -1000. The scrolling tests reckon with these two ends.
        canvas(R"("View": {"Rect": {"size": 400}, "Mask": {}, "ScrollView": {"vertical": false, "limit": ")" +
               limit + R"("},
                  "children": {"content": {"Rect": {"anchor": "left", "size": [1400, 400]}, "Button": {}}}})");
        countClicks("content");
        return widget<ScrollView>("View");
    }

    int clicks = 0;
};

// Canvas order decides first: Lifted has its own canvas at 9 and beats High at 5, although it sits
// deep in the lower canvas. Within one canvas the later sibling comes before the earlier and a
// child before its parent, which gives Later, Child, Back.
TEST_F(PointerTest, HitsGoByCanvasOrderThenTreeOrderAndDecorationTakesNone) {
    canvas(R"("High": {"Rect": {"size": 50}, "Button": {}})", 5);
    canvas(R"("Back": {"Image": {"takesHits": true}, "children": {
                  "Lifted": {"Rect": {"size": 20}, "Canvas": {"sortOrder": 9}, "Button": {}},
                  "Child": {"Rect": {"size": 300}, "Button": {}}}},
              "Later": {"Rect": {"size": 200}, "rotation": [0, 0, 45], "Button": {}},
              "Decoration": {"Image": {}}, "Bar": {"Slider": {}})");
    std::vector<std::string> names;
    for (const Handle<Node>& hit : Pointer::hitsAt(middle)) names.push_back(hit->name());
    EXPECT_THAT(names, ElementsAre("Lifted", "High", "Later", "Child", "Back"));
    // Later is a 200 square turned by 45 degrees, so it reaches about 141 along the axes and 130
    // is inside. At (95, 95) the unturned square would be hit, but 95 + 95 = 190 is beyond 141, so
    // Child answers.
    EXPECT_EQ(nameAt(middle + Vec2(130, 0)), "Later");
    EXPECT_EQ(nameAt(middle + Vec2(95, 95)), "Child");
}

TEST_F(PointerTest, TheThreeLevelsOfHiding) {
    const Handle<Node> root = canvas(R"("Outer": {"Rect": {"size": 200}, "Image": {}, "Button": {},
        "ClipPlayer": {"seconds": 100, "playOnEnable": true},
        "children": {"Inner": {"Rect": {"size": 20, "at": [50, 0]}, "Image": {}}}})");
    const auto runs = [&] {
        const ClipPlayer& clip = widget<ClipPlayer>("Outer");
        const float before = clip.time();
        runFrames(1);
        return clip.time() > before;
    };
    const auto state = [&] { return std::tuple(paint().area, nameAt(middle), runs()); };
    EXPECT_EQ(state(), std::tuple(200 * 200 + 20 * 20, "Outer", true));

    // Each level is undone before the next is tried. A disabled image takes away Outer's own paint
    // and hits, while Inner is still painted and the clip runs on. A disabled canvas hides Inner
    // too. Of the three, only the inactive node stops the clip.
    widget<Image>("Outer").setEnabled(false);
    EXPECT_EQ(state(), std::tuple(20 * 20, "", true));
    widget<Image>("Outer").setEnabled(true);

    root->get<Canvas>()->setEnabled(false);
    EXPECT_EQ(state(), std::tuple(0, "", true));
    root->get<Canvas>()->setEnabled(true);

    widget("Outer").node().setActive(false);
    EXPECT_EQ(state(), std::tuple(0, "", false));
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnALiveButton) {
    canvas(R"("Under": {"Button": {}}, "B": {"Rect": {"size": 200}, "Button": {}})");
    countClicks("B");
    countClicks("Under");
    Time::setScale(0);
    tap(middle);
    EXPECT_EQ(clicks, 1);

    // The entry that destroys B must stay last, because each round begins by looking B up. The
    // finger is then reported lifted at the middle, where Under lies beneath B and is counted too,
    // so a click falling through would show.
    const std::function<void()> interruptions[] = {
        [] {
            touch(TouchPhase::Ended, {10, 10});
        },
        [] { touch(TouchPhase::Canceled, middle); },
        [] { Input::feedFocusLost(); },
        [] { widget<Button>("B").interactable = false; },
        [] { widget("B").node().destroy(); },
    };
    for (const auto& interrupt : interruptions) {
        widget<Button>("B").interactable = true;
        touch(TouchPhase::Began, middle);
        interrupt();
        runFrames(1);
        touch(TouchPhase::Ended, middle);
        EXPECT_EQ(clicks, 1) << "interruption " << &interrupt - interruptions;
    }
}

TEST_F(PointerTest, AGreyButtonHearsOnlyAFullTapThatNoDragTookAway) {
    ScrollView& view = scrollView("Clamped");
    Button& button = widget<Button>("content");
    button.interactable = false;
    int refusals = 0;
    button.refused.add([&] { ++refusals; });
    tap(middle);
    EXPECT_EQ(std::pair(clicks, refusals), std::pair(0, 1));

    touch(TouchPhase::Began, middle);
    touch(TouchPhase::Ended, {10, 10});  // lifted off the button
    pull(middle + Vec2(150, 0), middle - Vec2(50, 0));
    touch(TouchPhase::Ended, middle - Vec2(50, 0));
    // The scrolling proves that the pull was taken as a drag although the button under it is grey.
    EXPECT_GT(view.normalizedPosition().x, 0);
    touch(TouchPhase::Began, middle);
    button.interactable = true;  // it may act now, but the press began while it was grey
    touch(TouchPhase::Ended, middle);
    EXPECT_EQ(std::pair(clicks, refusals), std::pair(0, 1));
}

TEST_F(PointerTest, FingersWorkApartAndTwoOnOneButtonClickOnce) {
    canvas(R"("B": {"Rect": {"size": 200}, "Button": {}})");
    countClicks("B");
    // The numbers 70 to 72 become finger ids 0 to 2 in order of arrival. Finger 0 lands on empty
    // screen, so its later lift over B is no click. A new finger then takes the lowest free id, 0,
    // while 72 is still down.
    touch(TouchPhase::Began, {10, 10}, 70);
    touch(TouchPhase::Began, middle, 71);
    touch(TouchPhase::Began, middle, 72);
    EXPECT_FALSE(Pointer::isFingerOverInterface(0));
    EXPECT_TRUE(Pointer::isFingerOverInterface(1));
    for (const long finger : {70, 71}) touch(TouchPhase::Ended, middle, finger);
    touch(TouchPhase::Began, {10, 10}, 73);
    EXPECT_EQ(Input::touches().back().fingerId, 0);
    touch(TouchPhase::Ended, middle, 72);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AMouseClickWithinOneFrameIsAFingerOnEveryPlatform) {
    canvas(R"("B": {"Button": {}})");
    countClicks("B");
    for (const Platform platform : {Platform::Android, Platform::LinuxPlayer}) {
        application().platform = platform;
        // Down and up both arrive before the frame runs, so code that looked only at the button's
        // final state would miss the press.
        Input::feedMouseMove(middle);
        Input::feedMouseButton(MouseButton::Left, true);
        Input::feedMouseButton(MouseButton::Left, false);
        runFrames(1);
        EXPECT_TRUE(Input::mousePressed());
        EXPECT_EQ(Input::touches().size(), platform == Platform::Android ? 1u : 0u);
        runFrames(2);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, ADragScrollsInsteadOfClickingAndTheMaskBoundsHits) {
    ScrollView& view = scrollView("Clamped");
    // The view ends 200 from the middle and the content goes on beyond it, so at 250 it is the
    // mask that keeps the button from being hit.
    EXPECT_EQ(nameAt(middle + Vec2(250, 0)), "");
    pull(middle, middle - Vec2(8, 0));
    touch(TouchPhase::Ended, middle - Vec2(8, 0));
    EXPECT_EQ(clicks, 1);

    // The pull is 200 long in steps of 20, hence 180 below. The 30 downwards has no effect, since
    // vertical scrolling is off.
    pull(middle + Vec2(150, 0), middle - Vec2(50, 30));
    // The drag counts from where it was recognised, one step after the press.
    EXPECT_THAT(widget("content").anchoredPosition(), IsAt(-180, 0));
    touch(TouchPhase::Ended, middle - Vec2(50, 30));
    runSeconds(3);
    EXPECT_EQ(clicks, 1);
    // At the lift the position was 180 / 1000 = 0.18, so getting past 0.4 takes the glide that
    // follows.
    EXPECT_GT(view.normalizedPosition().x, 0.4f);

    view.setNormalizedPosition({2, 0});
    EXPECT_THAT(widget("content").anchoredPosition(), IsAt(-1000, 0));
    Input::feedMouseMove(middle);
    Input::feedWheel(100);
    runFrames(1);
    EXPECT_EQ(view.normalizedPosition().x, 0);
}

TEST_F(PointerTest, BringingIntoViewMovesTheContentNoFurtherThanItTakes) {
    canvas(
        R"("View": {"Rect": {"size": 400}, "Mask": {}, "ScrollView": {"vertical": false, "content": "content"},
                  "children": {"content": {"Rect": {"anchor": "left", "size": [1400, 400]}, "children": {
                      "A": {"Rect": {"anchor": "left", "size": [200, 400]}},
                      "B": {"Rect": {"anchor": "left", "at": [600, 0], "size": [200, 400]}},
                      "C": {"Rect": {"anchor": "left", "at": [1200, 0], "size": [200, 400]}}}}}})");
    runFrames(1);
    ScrollView& view = widget<ScrollView>("View");
    // Each result depends on where the last call left the content. C ends at 1400 and needs 1400 -
    // 400 = 1000. The view then shows 1000 to 1400, so B, at 600 to 800, comes in from the left at
    // -600, and asking for B again moves nothing.
    const auto placeAfterShowing = [&](std::string_view item) {
        view.bringIntoView(widget(item));
        return widget("content").anchoredPosition().x;
    };
    EXPECT_FLOAT_EQ(placeAfterShowing("C"), -1000);  // its right edge meets the view's
    EXPECT_FLOAT_EQ(placeAfterShowing("B"), -600);   // its left edge meets the view's
    EXPECT_FLOAT_EQ(placeAfterShowing("B"), -600);
    EXPECT_FLOAT_EQ(placeAfterShowing("A"), 0);
}

TEST_F(PointerTest, AGuardKeepsTheFirstMomentsTapsFromWhatHasJustOpened) {
    const Handle<Node> root = canvas(R"("Card": {"Rect": {"size": 200}, "Button": {}},
        "Guard": {"Rect": {"anchor": "stretch"}, "TapGuard": {"seconds": 0.4}})");
    countClicks("Card");
    Time::setScale(0);  // an offer pauses the war; the guard counts real time
    // A frame runs with the canvas off, so that switching it on again counts as a new opening.
    const auto open = [&] {
        root->get<Canvas>()->setEnabled(false);
        runFrames(1);
        root->get<Canvas>()->setEnabled(true);
        runFrames(1);
    };
    open();
    tap(middle);
    EXPECT_EQ(clicks, 0);
    runSeconds(0.4f);
    tap(middle);
    EXPECT_EQ(clicks, 1);

    open();  // each opening is guarded afresh
    tap(middle);
    EXPECT_EQ(clicks, 1);
}

// A double tap on a button that opens a dialog, or a tap on its way when a panel opens by itself: the finger
// was meant for what lay there before. Until the panel has been shown in full for a moment, its controls take
// no press, and neither does what it covers.
TEST_F(PointerTest, WhatIsStillComingIntoViewTakesNoPress) {
    canvas(R"("Under": {"Rect": {"size": 300}, "Button": {}},
        "Panel": {"active": false, "Rect": {"size": 300}, "Image": {"takesHits": true},
                  "Appear": {"seconds": 0.2},
                  "children": {"Confirm": {"Rect": {"size": 100}, "Button": {}}}})");
    int under = 0;
    int confirmed = 0;
    widget<Button>("Under").clicked.add([&] {
        widget("Panel").node().setActive(true);
        ++under;
    });
    widget<Button>("Confirm").clicked.add([&] { ++confirmed; });
    Time::setScale(0);  // a dialog often pauses the war; the moment counts real time

    tap(middle);
    EXPECT_EQ(under, 1);
    EXPECT_TRUE(Pointer::isSettlingAt(middle));
    tap(middle);  // the second tap of a double tap
    // Appear takes 0.2 of these 0.35 seconds, so the panel has been whole for only about 0.15. The
    // 0.2 seconds further down bring that to about 0.35, which is enough.
    runSeconds(0.35f);
    tap(middle);  // coming in, then shown in full for less than the moment
    EXPECT_EQ(std::pair(under, confirmed), std::pair(1, 0));

    runSeconds(0.2f);
    EXPECT_FALSE(Pointer::isSettlingAt(middle));
    tap(middle);
    EXPECT_EQ(std::pair(under, confirmed), std::pair(1, 1));

    // Shown again, it is held back afresh.
    widget("Panel").node().setActive(false);
    runFrames(1);
    widget("Panel").node().setActive(true);
    runFrames(1);
    tap(middle);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(PointerTest, PullingPastTheEndFollowsTheLimit) {
    // least and most bound the content's place while the finger holds it; rest is its place a
    // second after the lift. The pull of 300 loses its first step of 30, so a limit that does not
    // resist gives 270. Inertia is off, or Free would glide on from there.
    const struct {
        std::string limit;
        float least, most, rest;
    } cases[] = {
        {"Clamped", 0, 0, 0}, {"Elastic", 50, 200, 0}, {"Tethered", 270, 270, 0}, {"Free", 270, 270, 270}};
    for (const auto& [limit, least, most, rest] : cases) {
        SCOPED_TRACE(limit);
        ScrollView& view = scrollView(limit);
        view.inertia = false;
        pull(middle, middle + Vec2(300, 0));
        EXPECT_THAT(view.content->anchoredPosition().x,
                    testing::AllOf(testing::Ge(least - 0.1f), testing::Le(most + 0.1f)));
        touch(TouchPhase::Ended, middle + Vec2(300, 0));
        runSeconds(1);
        EXPECT_THAT(view.content->anchoredPosition(), IsAt(rest, 0));
        view.node().parent()->destroy();
        runFrames(1);
    }
}

TEST_F(PointerTest, TogglesAndSlidersShowAndReportTheirValues) {
    canvas(R"("T": {"Rect": {"anchor": "bottom-left"}, "Toggle": {}, "children": {"mark": {"Rect": {}}}},
              "S": {"Rect": {"size": [400, 50]}, "Slider": {"maxValue": 10, "wholeNumbers": true},
                    "children": {"fill": {"Image": {}}, "knob": {"Rect": {}}}})");
    EXPECT_FALSE(widget("mark").node().active());
    tap({50, 50});
    EXPECT_TRUE(widget("mark").node().active());

    Slider& slider = widget<Slider>("S");
    std::vector<float> reported;
    slider.changed.add([&](float value) { reported.push_back(value); });
    // One step, so two values are reported. The slider spans 760 to 1160: the press at 960 gives
    // 5, and 1070 gives 7.75, rounded to 8, which puts the knob at 760 + 0.8 * 400 = 1080. The
    // lower maximum then turns 8 into 4, and a value that is no number becomes 0.
    pull(middle, middle + Vec2(110, 0), 1);
    EXPECT_FLOAT_EQ(widget<Image>("fill").fillAmount, 0.8f);
    EXPECT_THAT(widget("knob").node().position(), IsAt(1080, 540));
    slider.setMaxValue(4);
    slider.setValue(std::nanf(""));
    EXPECT_THAT(reported, ElementsAre(5, 8, 4, 0));
}

TEST_F(PointerTest, TypingGoesToTheBoxThatWasTapped) {
    canvas(R"("Box": {"Rect": {}, "TextInput": {"maxLength": 4}, "children": {"label": {"Text": {}}}})");
    TextInput& box = widget<TextInput>("Box");
    std::string finished;
    box.editEnded.add([&](const std::string& text) { finished = text; });
    Input::feedText("no");
    runFrames(1);
    tap(middle);
    // Text and keys are fed before a frame runs, so they must be applied in the order they came.
    // Left puts the caret before b and Backspace removes the whole 星. The line break is dropped,
    // and 1 and 2 fill the box to its 4 characters: a12b.
    Input::feedText("a星b");
    for (const Key key : {Key::Left, Key::Backspace}) {
        for (const bool down : {true, false}) Input::feedKey(key, down);
    }
    Input::feedText("\n1234");
    runFrames(6);
    tap({5, 5});
    EXPECT_EQ(finished, "a12b");
    EXPECT_EQ(widget<Text>("label").text, "a12b");
    EXPECT_FALSE(box.hasFocus());
}

TEST_F(PointerTest, ADebugButtonAnswersOnceForAPressOnItsOwnLineAndGoesWithItsOwner) {
    const Handle<DebugSwitch> owner = Node::create("Switch")->add<DebugSwitch>();
    tap({100, 1065});
    EXPECT_EQ(owner->presses, 0);
    // The finger presses the button's line and slides 10 sideways without lifting, so one press
    // held over several frames must give one answer.
    pull({100, 1037}, {110, 1037});
    EXPECT_EQ(owner->presses, 1);
    EXPECT_GT(paint().area, 0);

    owner->setEnabled(false);
    runFrames(1);
    EXPECT_EQ(paint().area, 0);
}

}  // namespace
}  // namespace starwake

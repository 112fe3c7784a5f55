/*
 * Checks panels, lists and small widgets by spawning them from JSON, running frames and reading
 * the resulting texts, positions and active flags. Three registered probes stand in for game code:
 * a panel that counts its calls, and a list whose rows show plain numbers. Much depends on frame
 * timing, since destroyed nodes, queued actions and easing values settle only while frames run.
 * Tests therefore run frames between a change and its check.
 */
#include "data/player/PlayerData.h"
#include "data/widgets/WalletWidgets.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Ui.h"
#include "framework/audio/SoundSrc.h"
#include "framework/config/GameProperty.h"
#include "framework/ui/Sliders.h"
#include "framework/ui/SmallPanels.h"
#include "framework/ui/UIList.h"
#include "support/FrameworkTest.h"

namespace starwake {
namespace {

using testing::ElementsAre;

class ProbePanel : public UIIniter {
public:
    Handle<Text> caption;
    int inits = 0;
    int messages = 0;

    static void describe(Schema<ProbePanel>& s) {
        s.base<UIIniter>();
        // The field name also selects a child node: the localisation test gives no value for
        // caption in the JSON, yet finds the Text of the child called "caption" here.
        s.field("caption", &ProbePanel::caption);
    }
    void Init() override {
        // The base Init goes on to the panels below this one, so an override that left it out
        // would cut them off.
        UIIniter::Init();
        ++inits;
    }
    void OnEvt(RvmMsg&) override { ++messages; }
};

class NumberRow : public ListItem<int> {
public:
    int shown = 0;

    void SetData(const int& number) override {
        shown = number;
        // Negative numbers mark a row as a point of interest, which lets a test choose the arrow's
        // target through its data alone.
        IsPOI = number < 0;
    }
    using ListItem::reportClick;
};

class NumberList : public UIList<int, NumberRow> {};

REGISTER_COMPONENT(ProbePanel);
REGISTER_COMPONENT(NumberRow);
REGISTER_COMPONENT(NumberList);

using PanelTest = FrameworkTest;

TEST_F(PanelTest, LoadInitialisesNestedPanelsAndGivesButtonsASound) {
    writeAsset("Test/Panel.json", R"({"ProbePanel": {}, "ProbePanel#2": {}, "children": {
        "Middle": {"ProbePanel": {}, "active": false, "children": {"Inner": {"ProbePanel": {}, "Button": {}}}},
        "Own": {"Button": {}, "SoundSrcBtn": {"Clip": "Sound/UI/Back"}}}})");
    const Node& root = UIIniter::Load<ProbePanel>("Test/Panel", "Named")->node();
    std::vector<int> inits;
    for (const auto& panel : root.getAllInChildren<ProbePanel>(Inactive::Include))
        inits.push_back(panel->inits);
    // Tree order is the root's two panels, Middle, Inner. Load initialises only the first panel on
    // the root. Inner counts 2 because both the root's Init and Middle's Init reach it, and Middle
    // is reached although inactive.
    EXPECT_THAT(inits, ElementsAre(1, 0, 1, 2));
    EXPECT_EQ(root.name(), "Named");
    // Inner has a Button without a sound and is given the default click; Own keeps the clip it was
    // configured with.
    EXPECT_EQ(root.findChild("Inner")->get<SoundSrcBtn>()->Clip->name, "Click");
    EXPECT_EQ(root.findChild("Own")->get<SoundSrcBtn>()->Clip->name, "Back");
    // An asset whose root lacks the requested component gives an empty handle, while a missing
    // asset throws.
    EXPECT_FALSE(UIIniter::Load<NumberList>("Test/Panel", "Other"));
    EXPECT_ANY_THROW(UIIniter::Load<ProbePanel>("Test/Nothing", "Nothing"));
}

TEST_F(PanelTest, AHiddenPanelGetsMessagesButItsActionsWait) {
    const Handle<ProbePanel> panel = Node::create("Panel")->add<ProbePanel>();
    panel->Init();
    panel->Show(false);
    int actions = 0;
    panel->Acts.push_back([&] { ++actions; });
    panel->BackToLastUI();
    runFrames(2);
    // The message arrives while the panel is hidden, but the queued action stays in Acts until the
    // panel is shown again.
    EXPECT_EQ(std::pair(panel->messages, actions), std::pair(1, 0));

    // Set before the panel is shown, because the listener is expected to be paused afterwards.
    GameProperty::isMusicMute = true;
    panel->Show(true);
    runFrames(2);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(AudioListener::paused());
}

TEST_F(PanelTest, LocalisationLeavesTheTextsThatAPanelWrites) {
    loadLanguage();
    const Handle<Node> panel = spawnJson(R"({"ProbePanel": {}, "children": {
        "caption": {"Text": {}, "LocalizationText": {"key": "CodeKey_38"}},
        "fixed": {"Text": {}, "LocalizationText": {"key": "CodeKey_38"}}}})");
    // Written before the first frame and before the language change, so both chances to overwrite
    // the caption are covered. Only the text bound to a panel field is spared; "fixed" has the
    // same key and is translated.
    panel->get<ProbePanel>()->caption->setText("From code");
    runFrames(1);
    LocalizationManager::Instance->SetLanguage(Language::Chinese);
    runFrames(1);
    EXPECT_EQ(panel->findChild("caption")->get<Text>()->text, "From code");
    EXPECT_EQ(panel->findChild("fixed")->get<Text>()->text, "领取");
}

TEST_F(PanelTest, VisibilityFollowsTheHostAndThePlatform) {
    const auto shows = [&](const char* json) {
        const Handle<Node> node = spawnJson(json);
        // Not all nodes spawned here carry a UIIniter; the others need only the frame to settle
        // their visibility.
        if (const Handle<UIIniter> panel = node->get<UIIniter>()) panel->Init();
        runFrames(1);
        return node->active();
    };
    EXPECT_FALSE(shows(R"({"UICtrl_HasIAP": {}})"));
    EXPECT_TRUE(shows(R"({"UICtrl_HasIAP": {"Reverse": true}})"));
    EXPECT_FALSE(shows(R"({"UICtrl_IsCN": {}})"));
    EXPECT_FALSE(shows(R"({"UI_ShowByPlatform": {"android": false}})"));
    EXPECT_FALSE(shows(R"({"Jump2MenuBtn": {}})"));
    // One host answer turns both results round: the reversed control now hides, and Jump2MenuBtn,
    // hidden a moment ago, shows.
    host->answers["hasIAP"] = true;
    EXPECT_FALSE(shows(R"({"UICtrl_HasIAP": {"Reverse": true}})"));
    EXPECT_TRUE(shows(R"({"Jump2MenuBtn": {}})"));
}

TEST_F(PanelTest, TheCentredRow) {
    const Handle<UICtrl_Mid> row = spawnJson(R"({"Rect": {}, "UICtrl_Mid": {}})")->get<UICtrl_Mid>();
    const Handle<Node> narrow = spawnJson(R"({"Rect": {"size": 100}})");
    const Handle<Node> wide = spawnJson(R"({"Rect": {"size": 200}})");
    row->AddObj(narrow);
    row->AddObj(wide);
    row->SortAndMiddle(10);
    // The row is 100 + 10 + 200 = 310 wide and starts at -155. The narrow centre is -155 + 50 =
    // -105; the wide one starts at -45, so its centre is 55.
    EXPECT_EQ(narrow->get<Rect>()->anchoredPosition(), Vec2(-105, 0));
    EXPECT_EQ(wide->get<Rect>()->anchoredPosition(), Vec2(55, 0));
    // ClearObjs destroys active members only, so the node switched off here outlives the call.
    wide->setActive(false);
    row->ClearObjs();
    runFrames(1);
    EXPECT_TRUE(!narrow && wide);
}

class ListTest : public FrameworkTest {
protected:
    // The list member is spawned by its initialiser, which runs before this body, so Init finds
    // the whole tree in place.
    ListTest() { list->Init(); }

    std::vector<float> rowPlaces() const {
        std::vector<float> places;
        for (const auto& row : list->listData) places.push_back(row->node().localPosition().x);
        return places;
    }

    Handle<NumberList> list = spawnJson(R"({
        "Canvas": {}, "Rect": {}, "NumberList": {"Offset": 10, "startOffsetLen": 20},
        "children": {
            "POIJumper": {"active": false},
            "View": {"Rect": {"size": [300, 100]}, "Mask": {}, "ScrollView": {"vertical": false}, "children": {
                "content": {"Rect": {"anchor": "left"}, "children": {
                    "ItemObjTemplate": {"Rect": {"anchor": "left"}, "NumberRow": {}}}}}}}})")
                                  ->get<NumberList>();
};

TEST_F(ListTest, LinesRowsUpInEitherDirection) {
    list->SetData({1, 2, 3});
    // Rows are 100 wide with an Offset of 10, which gives steps of 110.
    EXPECT_THAT(rowPlaces(), ElementsAre(0, 110, 220));
    list->DirectCfg = UIListDirCfg::Right2Left;
    list->SetData({1, 2, 3});
    // Right to left, the width is subtracted but the Offset is still added: -100 + 10 = -90 a
    // step.
    EXPECT_THAT(rowPlaces(), ElementsAre(0, -90, -180));
    // 3 × (100 + 10) plus the startOffsetLen of 20.
    EXPECT_EQ(list->rectContent->width(), 350);

    list->RefreshDataBySort({7});
    // A refresh passes the new value to the existing row's SetData but leaves its model at 1, and
    // the rows beyond the shorter data stay.
    EXPECT_EQ(std::pair(list->listData[0]->shown, list->listData[0]->model), std::pair(7, 1));
    runFrames(1);
    // Two SetData calls made six rows. After a frame the first three are gone, and the template is
    // not counted.
    EXPECT_EQ(Scene::findAll<NumberRow>().size(), 3u);
}

TEST_F(ListTest, AClickMayRefillTheList) {
    int clicked = 0;
    list->SetData({4, 5}, [&](Handle<Node>, const std::string&, const int& number) {
        // Emptying the list removes the row being reported, yet number is a reference read
        // afterwards, so it must stay valid until the callback returns.
        list->SetData({});
        clicked = number;
    });
    list->listData[1]->reportClick();
    EXPECT_EQ(clicked, 5);
    EXPECT_EQ(list->rectContent->width(), 20);
}

TEST_F(ListTest, TheArrowLeadsToAPointOfInterestOutOfView) {
    list->SetData({1, 2, 3, 4, 5, -6, 7, 8});
    runSeconds(0.1f);
    EXPECT_TRUE(list->POIJumper->active());
    list->OnClickPOIJumper(true);
    runSeconds(0.7f);
    // The row for -6 has index 5 and lies at 5 × 110 = 550; the content is 8 × 110 + 20 = 900
    // wide.
    EXPECT_NEAR(list->scrollRect->normalizedPosition().x, 550.0f / 900, 1e-3f);
    EXPECT_FALSE(list->POIJumper->active());
}

using WidgetTest = FrameworkTest;

TEST_F(WidgetTest, ACounterEasesAndThenSnaps) {
    const Handle<Node> counter = spawnJson(R"({"Text": {"text": "0"}, "AniNumber": {"speed": 0.5}})");
    counter->get<AniNumber>()->SetTargetValue(10);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 5; ++frame) {
        runFrames(1);
        shown.push_back(counter->get<Text>()->text);
    }
    // Each frame covers half the remaining way: 5, 7.5, 8.75, 9.375, shown without their
    // fractions. The next step would leave 0.3125, and there the counter snaps to 10.
    EXPECT_THAT(shown, ElementsAre("5", "7", "8", "9", "10"));
    counter->get<AniNumber>()->SetTargetValue(7.9, true);
    runSeconds(2);
    EXPECT_EQ(counter->get<Text>()->text, "7");
}

TEST_F(WidgetTest, ACounterThatTimesOutShowsEveryDigit) {
    const Handle<Node> counter = spawnJson(R"({"Text": {"text": "0"}, "AniNumber": {"speed": 0.001}})");
    counter->get<AniNumber>()->SetTargetValue(123456789);
    runSeconds(0.9f);
    EXPECT_FALSE(counter->get<AniNumber>()->done);
    runSeconds(0.2f);
    // A float would turn this target into 123456792, so the exact digits also show that the value
    // is kept in a wider type.
    EXPECT_EQ(counter->get<Text>()->text, "123456789");
}

TEST_F(WidgetTest, ABarEasesUpAndMayDropAtOnce) {
    const Handle<AniSlider> bar =
        spawnJson(R"({"Slider": {}, "AniSlider": {"speed": 30, "aniAtReduce": false}})")->get<AniSlider>();
    bar->SetMax(100);
    bar->targetValue = 80;
    runFrames(2);
    // The speed is a step per frame here: 2 × 30 = 60, still short of 80.
    EXPECT_NEAR(bar->CurrSlider().value(), 60, 1e-3f);
    bar->targetValue = 10;
    runFrames(1);
    EXPECT_EQ(bar->CurrSlider().value(), 10);
}

TEST_F(WidgetTest, ABlinkingTextHoldsAndFades) {
    const Handle<Text> text = spawnJson(R"({"Text": {}, "UIFlash": {}})")->get<Text>();
    // Samples fall at 0.25, 0.75, 1.25, 1.75 and 2.25 seconds.
    runSeconds(0.25f);
    for (const float alpha : {1.0f, 0.5f, 1.0f, 0.5f, 0.0f}) {
        EXPECT_NEAR(text->color.a, alpha, 0.15f);
        runSeconds(0.5f);
    }
}

TEST_F(WidgetTest, ARankBadgeShowsOneStarOrItsWings) {
    const Handle<UICtrl_RankIcons> badge =
        spawnJson(R"({"UICtrl_RankIcons": {"stars": ["A", "B", "C"]}, "children": {
        "face": {"Image": {}}, "wind": {"Image": {}}, "A": {"Image": {}}, "B": {"Image": {}}, "C": {"Image": {}}}})")
            ->get<UICtrl_RankIcons>();
    const auto shown = [&](int subLevel) {
        badge->SetLevel(3, subLevel);
        std::string names;
        // Inactive images are left out, so the joined names list what is visible, in tree order.
        for (const auto& image : badge->node().getAllInChildren<Image>()) names += image->node().name() + " ";
        return names;
    };
    EXPECT_EQ(shown(1), "face ");
    EXPECT_EQ(shown(3), "face B ");
    EXPECT_EQ(shown(5), "face wind B ");
}

TEST_F(WidgetTest, PricesAndGaugesFollowTheWallet) {
    PlayerData::curr = std::make_shared<PlayerData>();
    PlayerData::curr->items[static_cast<int>(ItemID::Gold)] = 500;
    const Handle<Node> gauge = spawnJson(R"({"Text": {}, "ResourceGauges": {"ResType": "Gold"}})");
    const Handle<UICtrl_ResBuyBtn> price =
        spawnJson(R"({"Button": {}, "UICtrl_ResBuyBtn": {"hideOnCantPay": true},
        "UICtrl_ResIcon": {}, "children": {"img_icon": {"Image": {}}, "txt_count": {"Text": {}}}})")
            ->get<UICtrl_ResBuyBtn>();
    // hideOnCantPay hides the button when one gold is missing; an exact 500 is enough to pay.
    EXPECT_FALSE(price->SetData(ItemID::Gold, 501) || price->node().active());
    EXPECT_TRUE(price->SetData(ItemID::Gold, 500) && price->node().active());
    int presses = 0;
    price->SetLinstener([&] { presses += 10; });
    price->SetLinstener([&] { ++presses; });
    price->btn->clicked();
    // A new listener replaces the old one: 11 would mean that both ran, 10 that the first one
    // stayed.
    EXPECT_EQ(presses, 1);
    runFrames(5);
    EXPECT_EQ(gauge->get<Text>()->text, "500");
}

}  // namespace
}  // namespace starwake

/*
 * Checks what is drawn over a running war: the head-up display, damage numbers, health bars,
 * markers, the force grid and the tips. Ships are placed in the scene, events are broadcast as the
 * war would send them, and after some frames or seconds the widgets' texts, colours and positions
 * are compared. `Overlays` supplies waves and arrivals, and `HeadUpDisplay` adds a three-wave
 * stage and a flagship that the display already knows. Many checks sit on both sides of a
 * threshold or a time limit, so the waits and numbers belong together.
 */
#include "combat/registry/UnitRegiterMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Settings.h"
#include "engine/ui/FloatingNumbers.h"
#include "stage/GameStageDAO.h"
#include "stage/objects/Egg.h"
#include "ui_battle/PanelSupport.h"
#include "ui_battle/PanelTest.h"
#include "ui_battle/hud/UICtrl_LogTxt.h"
#include "ui_battle/hud/UICtrl_SkillIconList.h"
#include "ui_battle/hud/UICtrl_Stage.h"
#include "ui_battle/overlays/FloatingLabels.h"
#include "ui_battle/overlays/HUD_DN.h"
#include "ui_battle/overlays/SceneOverlays.h"
#include "ui_battle/overlays/ScreenMarkers.h"
#include "ui_battle/overlays/TipesMgr.h"

namespace starwake {
namespace {

using testing::ElementsAre;

class Overlays : public PanelTest {
protected:
    // Does more than describe a wave: the ships are really added to the scene and stay there after
    // the call. They are keyed by id, so a name given twice yields two ships.
    WavePtr waveOf(const std::vector<std::string>& names) {
        const auto wave = std::make_shared<WaveDAO>();
        for (const std::string& name : names) {
            const auto ship = addShip(name, {0, 0, 600});
            wave->waveShipCfgs.emplace_back().src = shipTemplate(name);
            wave->shipsInWave[ship->GetId()] = ship;
        }
        return wave;
    }

    void arrive(const std::vector<std::string>& names) {
        send({.name = Evts::MsgStr_WaveShipsComeing,
              .dataObj_1 = Vec3(0),
              .dataObj_2 = waveOf(names)->shipsInWave});
    }
};

class HeadUpDisplay : public Overlays {
protected:
    HeadUpDisplay() {
        const auto stage = std::make_shared<GameStageDAO>();
        // Building the stage also puts two small ships and a boss into the scene. The log test
        // further down relies on finding that boss alive.
        stage->mWaves = {waveOf({"G1-S-0"}), waveOf({"G1-S-0"}), waveOf({"G1-Boss-0"})};
        stage->mWaves[1]->tipes = TipesIcons{"border", "many", ""};
        stage->mWaves[2]->tipes = TipesIcons{"borderBoss", "boss", ""};
        hud = open<UICtrl_Stage>("UI/UI_Mission");
        hud->SetStage(stage);
        hud->SetService(skills);
        leader = addPlayer();
        // Sent after the stage and skills are set. The 1000 is the flagship's full hit points,
        // against which the colour zones are measured.
        send({.name = Evts::MsgStr_PlayerShipsComeing, .dataObj = leader, .intP1 = 1000});
    }

    Handle<UICtrl_Stage> hud;
    Handle<ShipMover_Leader> leader;
};

TEST_F(HeadUpDisplay, ColoursTheFlagshipsHitPointsByZoneAndIgnoresOtherShips) {
    // Both edges of each zone out of 1000: exactly half is still healthy and 499 is a warning,
    // exactly a fifth is still a warning and 199 is danger.
    const std::pair<int, Color> zones[] = {
        {500, hud->ColorHealth}, {499, hud->ColorWarning}, {200, hud->ColorWarning}, {199, hud->ColorDanger}};
    for (const auto& [life, colour] : zones) {
        hit(leader->node().get<GunShipCtrl>(), 1, life);
        EXPECT_EQ(hud->mSliderPlayerF->fill->color, colour) << life;
    }
    // Another ship's 5 remaining hit points must leave the flagship's bar at 199.
    hit(addShip("G2-B-A"), 1, 5);
    EXPECT_EQ(hud->mSliderPlayerF->value(), 199);
    // The second slider trails the first: it is still above 500 right after the hits and needs the
    // seconds below to come down to 199.
    EXPECT_GT(hud->mSliderPlayer->value(), 500);
    runSeconds(4);
    EXPECT_NEAR(hud->mSliderPlayer->value(), 199, 1);
}

TEST_F(HeadUpDisplay, TheGoldOfAResumedWarStopsAtTheLimitRatherThanWrap) {
    // The second grant would pass the largest int by 900, so the sum has to be held there. The
    // further 5 shows that it stays held.
    for (const int gold : {std::numeric_limits<int>::max() - 100, 1000, 5}) {
        send({.name = Evts::MsgStr_ItemGetInStageTemp, .dataObj_0 = ItemID::Gold, .dataObj_1 = gold});
    }
    EXPECT_EQ(hud->goldCountText->text, toText(std::numeric_limits<int>::max()));
}

TEST_F(HeadUpDisplay, CountsWavesUpToTheBossWhoseWarningComesFirst) {
    // Wave 7 of 5 is shown as 5/5. The wave holds a big ship as well as a boss, and the boss's
    // warning must be the one sent.
    send({.name = Evts::Msg_WaveChange, .dataObj = waveOf({"G1-B-0", "G1-Boss-0"}), .intP1 = 7, .intP3 = 5});
    EXPECT_EQ(hud->waveIdx->text, "5/5");
    EXPECT_EQ(heard.count(Evts::MsgStr_Warnning_Boss), 1);
    EXPECT_EQ(heard.count(Evts::MsgStr_Warnning_B), 0);
    EXPECT_TRUE(isShown(hud->warnning->texts[0]));

    const UICtrl_IconSlider& bar = *hud->iconSlider;
    const float width = Rect::of(bar.node()).width();
    ASSERT_EQ(bar.items.size(), 2u);
    // Icons stand at their wave's place along the bar. With three waves there are two gaps, so the
    // second wave sits at half the width, shifted by the bar's offset, and the third at the full
    // width without it.
    EXPECT_EQ(bar.items[0]->node().localPosition(), bar.offset + Vec3(width / 2, 0, 0));
    EXPECT_EQ(bar.items[1]->node().localPosition(), Vec3(width, 0, 0));
}

TEST_F(HeadUpDisplay, TheBannerGoesFiveSecondsAfterTheFirstWarningAndLeavesLaterOnesAlone) {
    const auto warnAndWait = [&](float seconds) {
        send({.name = Evts::MsgStr_Warnning_Other, .dataStr = "Swarm"});
        runSeconds(seconds);
        return isShown(hud->warnning);
    };
    // The second warning comes 3 seconds in and must not extend the first: 3 + 2.1 is past the
    // five-second limit. The third starts about 4 seconds after the banner went and is still up
    // 4.8 seconds later, so no earlier timer has cut it short.
    EXPECT_TRUE(warnAndWait(3));
    EXPECT_EQ(hud->warnning->commText->text, "SWARM");  // shouted as the written banners are
    EXPECT_FALSE(warnAndWait(2.1f));
    runSeconds(4);
    EXPECT_TRUE(warnAndWait(4.8f));
}

TEST_F(HeadUpDisplay, ShowsTheDistanceToTheAnnouncedEggUntilItIsFinished) {
    const auto egg = Node::create("Egg")->add<EggCtrl>();
    // The display shows a tenth of the scene's units, so 90000 reads about 9000.
    egg->node().setPosition({0, 0, 90000});
    send({.name = Evts::MsgStr_EggTigger, .dataObj = egg});
    runFrames(2);
    EXPECT_TRUE(isShown(hud->EggDistanceText));
    EXPECT_NEAR(parseInt(hud->EggDistanceText->text), 9000, 10);
    send({Evts::MsgStr_EggFinish});
    EXPECT_FALSE(isShown(hud->EggDistanceText));
}

TEST_F(HeadUpDisplay, SkillIconsCountLevelsAndKeepTheirCooldownWhenRebuilt) {
    const auto& icons = hud->mUICtrl_SkillIconList->listData;
    skills->GetNewSkill("G2.daodan.0");
    runFrames(3);
    send({.name = Evts::MsgStr_Shot_Suc, .dataStr = "G2.daodan.0", .intP1 = 2, .floatP1 = 4});
    runSeconds(1);
    // The first of these raises the icon that is already there to level 2. Of the other two, one
    // gets an icon, which makes two in all.
    for (const char* id : {"G2.daodan.1", "G2.gold.0", "G2.yushi.1"}) skills->GetNewSkill(id);
    runFrames(3);

    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->skillLvTxt->text, "Lv.2");
    EXPECT_EQ(icons[0]->skillIcon->color.a, 1);
    EXPECT_EQ(icons[1]->skillIcon->color.a, 0.05f);
    const auto veil = icons[0]->node().get<SkillCDCtrl>()->CD_img;
    EXPECT_TRUE(isShown(veil));
    // A little over 1 of the 4 seconds has passed, leaving about 2.92 / 4 = 0.73. An icon rebuilt
    // without its cooldown would lose the veil or start it again at full.
    EXPECT_NEAR(veil->fillAmount, 0.73f, 0.02f);
}

TEST_F(HeadUpDisplay, TheLogDropsRepeatsAndVoicesThatComeTooSoon) {
    const auto log = hud->node().getInChildren<UICtrl_LogTxt>();
    for (const char* line : {"a", "b", "b", "c"}) log->AddLog(line);
    skills->GetNewSkill("G2.daodan.0");  // too early in the war to be announced
    runSeconds(6);
    EXPECT_EQ(log->text->text, "a\nb\nc\n");

    // The two warnings come two frames apart, to try the gap required between voices. The ten
    // seconds that follow are long enough for the new skill's voice to be taken.
    send({Evts::MsgStr_Warnning_B});
    send({Evts::MsgStr_Warnning_Boss});
    EXPECT_EQ(log->lastPlayerSoundIdx, 4);
    runSeconds(10);
    skills->GetNewSkill("G2.yushi.0");
    runFrames(2);
    EXPECT_EQ(log->lastPlayerSoundIdx, 15);
    EXPECT_THAT(log->strList.back(), testing::StartsWith("New skill"));

    // A wave's tag runs on in the log's sentence; a name keeps its capitals.
    for (const char* banner : {"Horde inbound", "Sower", "Void Queen"})
        send({.name = Evts::MsgStr_Warnning_Other, .dataStr = banner});
    EXPECT_THAT(log->strList,
                testing::IsSupersetOf({"Warning: horde inbound", "Warning: Sower", "Warning: Void Queen"}));
}

TEST_F(HeadUpDisplay, TheLogGivesWayToTheBossUnderIt) {
    const auto log = hud->node().getInChildren<UICtrl_LogTxt>();
    log->AddLog("a");
    runFrames(1);
    const float shown = log->text->color.a;
    const Handle<GunShipCtrl> boss =
        UnitRegiterMgr::instance->GetFirstLiveShip(Force::ForceComputer, {ShipType::Boss});
    ASSERT_TRUE(boss);
    // Guards the comparison: if the log were already faded here, the fall measured below would
    // prove nothing.
    ASSERT_EQ(log->text->color.a, shown) << "the boss is not under the log yet";

    const Vec3 point = screenPointOver(*Camera::main(), boss->node());
    const Area lines = Rect::of(log->text->node()).worldArea();
    // Shifts the log by the gap between the boss's point on screen and the middle of the text's
    // lower edge, so that the boss ends up right under the lines.
    log->node().setPosition(log->node().position() + Vec3(Vec2(point) - lines.pointAt({0.5f, 0}), 0));
    runFrames(1);
    EXPECT_LT(log->text->color.a, shown / 2);
    boss->node().setPosition({100000, 0, 600});
    runFrames(1);
    EXPECT_EQ(log->text->color.a, shown);
}

TEST_F(Overlays, EachKindOfPlayPicksTheStyleOfAHitOrKeepsItQuiet) {
    struct Case {
        const char* panel;
        const char* ship;
        int damage;
        int buffId;
        std::string shown;  // the style and its text
    };
    // The rows pair values around each panel's limit: in survival 500 is quiet and 501 shown, or
    // 100 and 101 for a boss, and in battle 99 is quiet and 100 shown. A buff id lets a smaller
    // hit through, as with 3 and buff 6. Zero damage shows a miss with buff 3 and nothing without
    // a buff.
    const Case cases[] = {
        {"UI/HUD", "G1-M-0", 7, 0, "damageDN_M 7"},
        {"UI/HUD", "G1-M-0", 7, 1, "damageDN_BJ 7!"},
        {"UI/HUD", "G1-B-0", 0, 3, "damageDN_Miss Miss"},
        {"UI/HUD", "G1-B-0", 0, 0, ""},
        {"UI/HUD", "G2-FS-A", 7, 0, "damagePlayerDN -7"},
        {"UI/HUD_Survive", "G1-M-0", 500, 0, ""},
        {"UI/HUD_Survive", "G1-M-0", 501, 0, "damageDN 501"},
        {"UI/HUD_Survive", "G1-M-0", 3, 6, "damageDN 3"},
        {"UI/HUD_Survive", "G1-Boss-0", 100, 0, ""},
        {"UI/HUD_Survive", "G1-Boss-0", 101, 0, "damageDN_Boss 101"},
        {"UI/HUD_Survive", "G2-FS-A", 50, 0, ""},
        {"UI/HUD_Battle", "G1-S-0", 99, 0, ""},
        {"UI/HUD_Battle", "G1-S-0", 100, 0, "damageDN 100"},
        {"UI/HUD_Battle", "G1-B-0", 99, 1, "damageDN 99"},
    };
    for (const Case& c : cases) {
        const auto numbers = open<DamageNumbers>(c.panel);
        const auto ship = addShip(c.ship, offScreen);
        // Adds the ship's type to the panel's list, so that a quiet result comes from the damage
        // rules and not from an unlisted type.
        numbers->damageHud_ship_type.push_back(ship->shipType);
        hit(ship, c.damage, 1, c.buffId);
        std::string shown;
        // Texts from all styles are joined, so a hit drawn in two styles at once fails the
        // comparison too.
        for (const auto& style : numbers->node().getAllInChildren<FloatingNumbers>()) {
            for (const std::string& text : style->shownTexts()) shown += style->node().name() + " " + text;
        }
        EXPECT_EQ(shown, c.shown) << c.panel << " " << c.ship << " " << c.damage;
        // Panel and ship are put away before the next row, or the old panel would still be there
        // to hear the next hit.
        numbers->node().destroy();
        ship->node().setActive(false);
    }
}

TEST_F(Overlays, ABarFollowsABigEnemyThroughItsZonesUntilItDies) {
    const auto bars = open<HUD_HP>("UI/HUD");
    const auto ship = addShip("G1-B-0", {500, 0, 300});
    addShip("G1-S-0");
    addShip("G2-B-A", {-900, 0, 0});
    runFrames(2);
    // Three ships are present, but the small enemy and the ally get no bar.
    ASSERT_EQ(bars->hp_maps.size(), 1u);
    const Handle<UI_HP> bar = bars->hp_maps.at(ship.id()).bar;
    EXPECT_EQ(Vec2(bar->node().position()), Vec2(Camera::main()->worldToScreen(ship->node().position())));

    // With a full value of 100 the lives below read as percentages: 30 and 10 both still count as
    // yellow.
    bar->setFull(100);
    for (const auto& [life, colour] :
         {std::pair{31, bar->green}, {30, bar->yellow}, {10, bar->yellow}, {9, bar->red}}) {
        hit(ship, 1, life);
        EXPECT_EQ(bar->fill->color, colour) << life;
    }
    ship->Killable_->forceDead();
    runFrames(2);
    EXPECT_FALSE(bar);
}

TEST_F(Overlays, TheReticleKeepsToOneEnemyUntilItIsUnlocked) {
    const auto reticle = open<LockShip>("UI/Locker");
    const auto enemy = addShip("G1-B-0", {500, 0, 300});
    const auto ally = addShip("G2-B-A");
    send({.name = Evts::MsgStr_LockUnit, .data = enemy->node()});
    // Neither locking nor unlocking the ally may take the reticle off the enemy it already holds.
    send({.name = Evts::MsgStr_LockUnit, .data = ally->node()});
    send({.name = Evts::MsgStr_UnLockUnit, .data = ally->node()});
    runSeconds(1);
    EXPECT_EQ(reticle->lockedShip, enemy);
    const Vec2 onScreen = Camera::main()->worldToScreen(enemy->node().position());
    EXPECT_LT(distance(Vec2(reticle->imageObj->position()), onScreen), 1);

    enemy->Killable_->forceDead();
    runFrames(2);
    EXPECT_FALSE(reticle->imageObj->active());
}

TEST_F(Overlays, TheGridColoursEachCellByItsMajority) {
    const auto grid = spawnJson(R"({"CubeMatrix": {"rows": 2, "columns": 4}, "children": {"cubePrefab": {
        "active": false, "scale": 1000, "MeshRenderer": {"mesh": "Look/Meshes/Cube"}, "ForceBlock": {"r": "."}}}})")
                          ->get<CubeMatrix>();
    grid->Init();
    // A cell's position is its lower corner, not its centre. Column 0 of 4 starts at (0 - 2) *
    // 1000 = -2000, and row 0 of 2 at (0 - 1) * 1000 = -1000.
    EXPECT_THAT(grid->mForceBlock[0][0]->node().position(), IsNear(Vec3(-2000, 0, -1000), 0.1f));
    // This ship and the next share cell [0][0], one from each side, and a tie leaves the cell
    // hidden. The third falls in column (1500 + 2000) / 1000 = 3 and row 1, where it is alone and
    // sets the colour.
    addShip("G2-M-A", {-1900, 0, -900});
    addShip("G1-M-0", {-1100, 0, -100});
    addShip("G2-M-A", {1500, 0, 500});
    // Here x gives column 4, one past the last, so the ship must be left out and not counted in
    // column 3.
    addShip("G1-M-0", {2000, 0, -500});  // on the far edge
    runFrames(4);
    EXPECT_FALSE(grid->mForceBlock[0][0]->node().active());
    EXPECT_FALSE(grid->mForceBlock[0][3]->node().active());
    EXPECT_TRUE(grid->mForceBlock[1][3]->node().active());
    EXPECT_EQ(grid->mForceBlock[1][3]->r->material.color, colors::blue);
}

TEST_F(Overlays, ALabelRisesFromWhereItStandsAndThenHides) {
    const auto hit =
        spawnJson(R"({"active": false, "Text": {}, "UI_HUD_Text": {"text": "."}})")->get<UI_HUD_Text>();
    const auto catchLabel =
        spawnJson(R"({"active": false, "Text": {}, "UI_GetDrop": {"text": "."}})")->get<UI_GetDrop>();
    // Placed before Play, because the climb starts from where the label stands: 300 + 120 = 420.
    // Sideways it may drift by up to 150.
    hit->node().setPosition({500, 300, 0});
    hit->SetData(42);
    hit->Play();
    catchLabel->SetData(DropType::HpFull, "+5");
    catchLabel->Play();

    runSeconds(0.8f);
    EXPECT_FALSE(hit->node().active());
    EXPECT_EQ(hit->text->text, "42");
    EXPECT_NEAR(hit->node().position().y, 420, 0.01f);
    EXPECT_NEAR(hit->node().position().x, 500, 150);
    // The catch label lasts longer than the hit label: it is still up at 0.8 seconds and gone by
    // 1.1.
    EXPECT_TRUE(catchLabel->node().active());
    EXPECT_EQ(catchLabel->text->color, catchLabel->hpColor);
    runSeconds(0.3f);
    EXPECT_FALSE(catchLabel->node().active());
    EXPECT_NEAR(catchLabel->node().position().y, 115, 35);
}

TEST_F(Overlays, AButtonStaysLockedForItsSecondsOfWarTime) {
    // War time passes before the button exists, to show that the lock counts from the button's own
    // start.
    runSeconds(2);
    const auto button =
        spawnJson(R"({"Button": {}, "UICtrl_LockByWarTimePass": {"lockBtn": "."}})")->get<Button>();
    runSeconds(4.5f);
    Time::setScale(0);
    // These frames pass with time stopped and must not count. The button has 4.5 seconds behind it
    // here and stays locked, then opens by 4.5 + 0.7 = 5.2.
    runFrames(120);
    EXPECT_FALSE(button->interactable);
    Time::setScale(1);
    runSeconds(0.7f);
    EXPECT_TRUE(button->interactable);
}

TEST_F(Overlays, EachNewKindIsTippedOnceAndANewTipRemovesTheOneBefore) {
    // Broken JSON as the stored record: it must be read as nothing tipped yet and be replaced by a
    // valid one.
    Settings::setText("EmenyShowed", "{damaged");
    const auto tips = open<TipesMgr>("UI/UI_TipesMgr");
    arrive({"G1-S-0", "G1-B-0", "G1-B-1"});
    const Handle<Node> first = tips->enemyInfo;
    EXPECT_EQ(tips->Tipes2targetShip->objName, "G1-B-0");
    EXPECT_EQ(heard.count(Evts::MsgStr_UI_SetNewEnemy), 2);

    // One of these kinds has had its tip, so the new tip is for G1-B-1, and it destroys the first.
    arrive({"G1-B-0", "G1-B-1"});
    EXPECT_FALSE(first);
    EXPECT_EQ(Settings::getText("EmenyShowed"), R"({"G1-B-0":true,"G1-B-1":true})");
    tap("newEnemySrc");
    EXPECT_EQ(heard.named(Evts::MsgStr_UI_ShowEmenyInfo).at(0).dataObj_2.text(), "G1-B-1");
    EXPECT_FALSE(tips->enemyInfo);

    // A second manager starts from the stored record, so a kind tipped in the earlier war gets no
    // new tip.
    const auto nextWar = open<TipesMgr>("UI/UI_TipesMgr");
    arrive({"G1-B-1"});
    EXPECT_FALSE(nextWar->enemyInfo);
}

TEST_F(HeadUpDisplay, ATipThatTheEdgeWouldCutIsPushedBackInWholeAndClearOfTheCountersAndTheLog) {
    const auto tips = open<TipesMgr>("UI/UI_TipesMgr");
    arrive({"G1-B-0"});
    ASSERT_TRUE(tips->enemyInfo);
    const Area screen = Canvas::screenArea();
    const Camera& camera = *tips->canvas->camera();
    const auto shownOver = [&](Vec2 point) {
        const Ray ray = camera.screenRay(point);
        // Follows the ray through the screen point down to the plane y = 0, where origin.y + t *
        // direction.y = 0 gives t. The ship put there appears under that point, so the ray must
        // not run level.
        tips->Tipes2targetShip->node().setPosition(ray.at(-ray.origin.y / ray.direction.y));
        runFrames(40);  // past its zoom into view
        return Rect::of(*tips->enemyInfo).worldArea();
    };
    const auto areaOf = [&](const char* name) { return Rect::of(*hud->node().findChild(name)).worldArea(); };
    const Area waves = areaOf("Waves");
    const Area log = areaOf("Log");
    Node& killsNode = *hud->node().findChild("oneShotKillCountText");
    Area kills = Rect::of(killsNode).worldArea();
    // Stretches the area down to the bottom of the label beneath the number, so that the tip has
    // to clear both.
    kills.min.y = Rect::of(*killsNode.findChild("Label")).worldArea().min.y;
    // Just beyond the left edge, in the top right corner, over the wave bar, at the bottom, over the main
    // gun's kills.
    for (const Vec2& point : {Vec2(screen.min.x - 60, screen.center().y), screen.max - Vec2(4),
                              waves.center(), Vec2(screen.center().x, screen.min.y + 4), kills.center()}) {
        const Area shown = shownOver(point);
        EXPECT_GE(shown.min.x, screen.min.x - 0.5f);
        EXPECT_LE(shown.max.x, screen.max.x + 0.5f);
        EXPECT_LE(shown.max.y, screen.max.y + 0.5f);
        EXPECT_TRUE(shown.intersection(waves).isEmpty())
            << "over the wave bar, from " << point.x << "," << point.y;
        // The log may reach past the screen, and just its visible part has to stay free.
        EXPECT_TRUE(shown.intersection(log.intersection(screen)).isEmpty()) << "over the log";
        EXPECT_TRUE(shown.intersection(kills).isEmpty()) << "over the main gun's kills";
    }
    // Being pushed back is for ships near the edge: 60 beyond it the tip is brought in whole, 1000
    // beyond it the tip stays outside.
    EXPECT_LT(shownOver({screen.min.x - 1000, screen.center().y}).max.x, screen.min.x) << "far out of view";
}

TEST_F(Overlays, AFireWarningRestartsOnlyAfterItsCooldown) {
    const auto tips = open<TipesMgr>("UI/UI_TipesMgr");
    const auto leader = addPlayer();
    std::vector<bool> stillShown;
    // The second warning comes 3 seconds after the first. A cooldown of 2 has run out by then, so
    // the tip starts again and is still up at the check. A cooldown of 10 has not, so the tip has
    // ended by the check.
    for (const float cooldown : {2.0f, 10.0f}) {
        tips->CD_Tipes_Warnning = cooldown;
        for (int warning = 0; warning < 2; ++warning) {
            send({.name = Evts::MsgStr_SkillWarnning, .dataObj_0 = "G1.qijianzhupao.0", .dataObj_1 = leader});
            runSeconds(3);
        }
        stillShown.push_back(tips->warnningObj->node().active());
    }
    EXPECT_THAT(stillShown, ElementsAre(true, false));
}

}  // namespace
}  // namespace starwake

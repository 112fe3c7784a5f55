/*
 * Checks how a request for a fleet becomes a list of slots, each with a place, a parent, a side
 * and a ship template. The request names a formation and how many ships of each name are wanted;
 * the formation decides how many of them get a slot. Slots come out with the largest ships first,
 * whatever the order of the request, and the tests rely on this when they pick slots by index.
 */
#include "combat/formation/FleetFormaters.h"
#include "combat/formation/FormationPoints.h"
#include "engine/physics/Physics.h"
#include "support/WarTest.h"

namespace starwake {
namespace {

using Counts = OrderedMap<std::string, int>;
using enum FleetFormationType;

class FormationTest : public WarTest {
protected:
    /// With the parameters that the game uses.
    static CreateShipData request(FleetFormationType formation, const Counts& ships) {
        // The meaning of param depends on the formation: a box for scattering, a single length for
        // the others. Each ship name also needs its template in LoadedRes.
        CreateShipData data;
        data.FleetFormationType = formation;
        data.Force = formation == Debunching ? Force::ForceComputer : Force::ForcePlayer;
        data.Ships = ships;
        for (const auto& [name, count] : ships) data.LoadedRes[name] = shipTemplate(name);
        data.param = formation == Debunching ? Boxed(Vec3(1000, 120, 1000))
                                             : Boxed(formation == Cycle ? 170.0f : 50.0f);
        data.param1 = 150.0f;
        return data;
    }

    static void expectPlaces(const std::vector<ShipCfg>& slots, const std::vector<Vec3>& places) {
        // The loop reads both lists by the same index, so unequal sizes must end it here. The
        // assertion leaves only this helper; the calling test goes on.
        ASSERT_EQ(slots.size(), places.size());
        for (std::size_t i = 0; i < slots.size(); ++i)
            EXPECT_THAT(slots[i].localPos, IsNear(places[i], 0.01f)) << i;
    }
};

TEST_F(FormationTest, SlotCounts) {
    // Rings and blocks take middle ships in whole groups: 5 give one ring of 4, 17 give two groups
    // of 8, and 35 in the battle fleet give one block of 20. In a ring fleet each flagship gets
    // its own escorts, so 2 flagships with 2 big ships make 6. Scattered waves multiply: 2 big
    // ships with 4 middle ones each make 10, and 10 small ones for each of those add 100, 110 in
    // all.
    const struct {
        FleetFormationType formation;
        Counts ships;
        std::size_t slots;
    } cases[] = {
        {Cycle, {{"G2-FS-A", 1}, {"G2-M-A", 5}}, 5},
        {Cycle, {{"G2-M-A", 1}}, 0},
        {Cycle, {{"G2-FS-A", 1}, {"G2-FS-B", 1}, {"G2-B-A", 2}}, 6},
        {Rectangle, {{"G2-B-A", 5}}, 0},
        {Rectangle, {{"G2-FS-A", 1}, {"G2-M-A", 17}, {"G1-S-0", 8}}, 17},
        {Rectangle, {{"G2-M-A", -8}}, 0},
        {RectangleBattle, {{"G2-FS-A", 1}, {"G2-B-A", 3}, {"G2-M-A", 25}, {"G2-M-B", 10}}, 24},
        {Debunching, {{"G1-B-0", 2}, {"G1-S-0", 3}}, 8},
        {Debunching, {{"G1-B-0", 2}, {"G1-M-0", 4}, {"G1-S-0", 10}}, 110},
        {Debunching, {{"G1-S-0", 2}, {"G1-FS-Bank", 1}, {"G1-Boss-0", 1}}, 6},
    };
    for (const auto& [formation, ships, slots] : cases) {
        EXPECT_EQ(domain.CreateFleet(request(formation, ships)).size(), slots)
            << enumName(formation) << ' ' << slots;
    }
}

TEST_F(FormationTest, RingsStandUprightAroundTheFlagship) {
    // All distances follow from the length of 170 in the request: 221 is 1.3 times and 110.5 is
    // 0.65 times as much.
    const auto slots = domain.CreateFleet(request(Cycle, {{"G2-M-B", 4}, {"G2-B-B", 2}, {"G2-FS-B", 1}}));
    expectPlaces(slots,
                 {{}, {-221, 0, 0}, {221, 0, 0}, {-170, 0, 0}, {170, 0, 0}, {-110.5f, 0, 0}, {110.5f, 0, 0}});
    EXPECT_EQ(slots[0].src->name(), "G2-FS-B");
    EXPECT_EQ(slots[0].parent->name(), "force2");
    EXPECT_EQ(slots.back().force, Force::ForcePlayer);
    // The first point of a circle lies straight above its centre, so the circle stands in the
    // plane of x and y.
    EXPECT_THAT(CircleUtils::GetPos({}, 4, 10).front(), IsNear(Vec3(0, 10, 0), 0.001f));
}

TEST_F(FormationTest, TheBlockLiesBehindTheFlagship) {
    const auto slots = domain.CreateFleet(request(Rectangle, {{"G2-FS-A", 1}, {"G2-B-A", 2}, {"G2-M-A", 8}}));
    // Enemy shots fly level, so the rows of the wall must leave them no gap to pass between.
    const Handle<Node> escort = addShip("G2-M-A", offScreen)->node();
    const float height = escort->get<BoxCollider>()->size.y * escort->localScale().y;
    // The pairs include the step from the top of one layer to the bottom of the next, from 50 to
    // -100. The collider must therefore be at least 150 high, three times the distance between
    // rows.
    for (std::size_t i = 4; i < slots.size(); ++i) {
        EXPECT_LE(std::abs(slots[i].localPos.y - slots[i - 1].localPos.y), height) << i;
    }
    expectPlaces(slots, {{},
                         {-200, 0, 0},
                         {200, 0, 0},
                         {0, -100, -200},
                         {0, -50, -200},
                         {0, 0, -200},
                         {0, 50, -200},
                         {0, -100, -150},
                         {0, -50, -150},
                         {0, 0, -150},
                         {0, 50, -150}});
}

TEST_F(FormationTest, TheBattleFleetIsAnchoredOnItsFlagship) {
    CreateShipData data = request(RectangleBattle, {{"G2-FS-A", 1}, {"G2-M-A", 20}, {"G2-B-A", 1}});
    data.midPos = {0, 0, -4000};
    const auto slots = domain.CreateFleet(data);
    // The wall of 20 is 2 columns by 10 rows, 250 apart: from -1250 up to 1000 in height, and 150
    // behind the flagship as param1 says.
    expectPlaces({slots[0], slots[1], slots[2], slots.back()},
                 {{0, 0, -4000}, {0, 0, -4000}, {-250, -1250, -4150}, {0, 1000, -4150}});
}

TEST_F(FormationTest, AWaveIsScatteredAroundItsBoss) {
    CreateShipData data = request(Debunching, {{"G1-S-0", 40}, {"G1-Boss-0", 1}});
    data.midPos = {500, 0, 0};
    const auto slots = domain.CreateFleet(data);
    EXPECT_EQ(slots[0].localPos, data.midPos);
    EXPECT_EQ(slots[0].parent->name(), "force1");
    Vec3 widest(0);
    // The places are scattered, so the test looks at the widest offset on each axis over all the
    // ships instead of single places.
    for (const ShipCfg& slot : slots) widest = glm::max(widest, glm::abs(slot.localPos - data.midPos));
    EXPECT_THAT(widest, IsNear(Vec3(860, 100, 860), 60));
}

TEST_F(FormationTest, TheDiamondPutsMiddleShipsOnSpheresAroundTheBigOnes) {
    // The formater is called directly because CreateFleet refuses this formation, as the next test
    // shows.
    const auto slots = FleetFormater_Diamond::Init(
        request(Diamond, {{"G2-FS-A", 1}, {"G2-B-A", 2}, {"G2-M-A", 8}}), 100, *domain.shipIniter->force2);
    ASSERT_EQ(slots.size(), 11u);
    // Slots 0 to 2 hold the flagship and the two big ships, so 3 is the first middle ship. It sits
    // on the sphere around the left big ship, the last one on that around the right.
    EXPECT_NEAR(distance(slots[3].localPos, Vec3(-300, 0, 0)), 100, 0.01f);
    EXPECT_NEAR(distance(slots.back().localPos, Vec3(300, 0, 0)), 100, 0.01f);
}

TEST_F(FormationTest, FaultyRequestsThrow) {
    EXPECT_THAT([&] { domain.CreateFleet(request(Diamond, {})); },
                testing::ThrowsMessage<std::runtime_error>("未知的FleetFormationType=Diamond"));
    // This request has no flagship to anchor the fleet on.
    EXPECT_ANY_THROW(domain.CreateFleet(request(RectangleBattle, {{"G2-M-A", 10}})));
    CreateShipData withoutShift = request(Rectangle, {{"G2-M-A", 8}});
    withoutShift.param1 = {};
    EXPECT_ANY_THROW(domain.CreateFleet(withoutShift));
}

}  // namespace
}  // namespace starwake

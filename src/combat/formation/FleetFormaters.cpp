/*
 * Turns a fleet request into slots by stacking layers of ships. Each formation picks templates by
 * class or by name, and `layer` lays them out in a shape around every slot of an earlier layer, so
 * the places of one layer are the centres of the next. The shapes are small functions that get a
 * centre and a count and answer with points. Nothing is spawned; the caller gets a plain list.
 */
#include "combat/formation/FleetFormaters.h"

#include "combat/formation/FormationPoints.h"
#include "combat/units/GunShipCtrl.h"
#include "framework/util/Utils.h"

namespace starwake {

namespace {

using Slots = std::vector<ShipCfg>;
using Points = std::vector<Vec3>;
/// The places of that many ships around a centre.
using Shape = std::function<Points(Vec3 center, int count)>;

constexpr float half = 0.5f;
constexpr float gridPairOffset = 200;
constexpr float spherePairOffset = 300;

/// Lays each template out in the shape, around every one of `centers`, or once around `fallback` if there are
/// none. `countPercent` is the part of each wanted count that is placed; 1 is all.
Slots layer(const ShipCounts& ships, const Slots& centers, const Shape& shape, const SetForce& root,
            float countPercent = 1, Vec3 fallback = {}) {
    Slots slots;
    const auto layOutAround = [&](Vec3 center) {
        for (const auto& [name, wanted] : ships) {
            // The share is cut down to a whole number for each template and each centre: at 0.5,
            // five wanted ships give two around every centre, and a single one gives none.
            const int count = truncateToInt(static_cast<float>(wanted.count) * countPercent);
            for (const Vec3& point : shape(center, count)) slots.push_back({point, root.node(), wanted.obj});
        }
    };
    // A layer whose centres are missing is not dropped: it is laid out once around `fallback`.
    if (centers.empty()) layOutAround(fallback);
    for (const ShipCfg& center : centers) layOutAround(center.localPos);
    return slots;
}

/// The layers in one list, marked with the root's side.
Slots fleetOf(std::initializer_list<Slots> layers, const SetForce& root) {
    Slots fleet;
    for (const Slots& slots : layers) fleet.insert(fleet.end(), slots.begin(), slots.end());
    // `layer` leaves each slot at the default side, so the side is written here, into the joined
    // copy. The lists that were passed in stay as they were.
    root.RegForce(fleet);
    return fleet;
}

// A radius of 0 puts all the ships on the centre itself.
Shape ring(float radius) {
    return [radius](Vec3 center, int count) { return CircleUtils::GetPos(center, count, radius); };
}

Shape cloud(Vec3 spread) {
    return [spread](Vec3 center, int count) {
        Points points;
        for (int i = 0; i < count; ++i) points.push_back(Utils::GetRanPos(center, spread));
        return points;
    };
}

/// One ship on the centre, two on either side of it, and more in the given shape.
Shape pairOr(float sideways, Shape many) {
    return [sideways, many](Vec3 center, int count) -> Points {
        if (count <= 0) return {};
        if (count == 1) return {center};
        if (count == 2) return {center - axis::right * sideways, center + axis::right * sideways};
        return many(center, count);
    };
}

/// As many whole columns as the ships fill, shifted back by the request's `param1`.
Shape grid(const CreateShipData& request, int rows, int layers, float spacing) {
    // The request is captured by reference, so the shape must not outlive it. For one or two ships
    // `pairOr` answers by itself: they are not shifted back, and `param1` is not read.
    return pairOr(gridPairOffset, [=, &request](Vec3 center, int count) {
        const Vec3 behind = center - axis::forward * request.param1.as<float>();
        // Whole-number division, so only full columns count. With four rows and two layers, 20
        // ships make 20 / 4 / 2 = 2 columns, which is 16 places, and three to seven ships make
        // none.
        return MatrixUtils::GetPos(count / rows / layers, rows, layers, spacing, behind);
    });
}

Shape sphere(float radius) {
    return pairOr(spherePairOffset,
                  [radius](Vec3 center, int count) { return DiamondUtils::GetPos(center, count, radius); });
}

// The test looks at the name of the template's node, not at the key under which the request lists
// it.
ShipCounts named(const CreateShipData& request, std::string_view namePart) {
    return request.getCount(
        [namePart](const GunShipCtrl& unit) { return containsText(unit.node().name(), namePart); });
}

}  // namespace

Slots FleetFormater_D::Init(const CreateShipData& request, Vec3 maxOffset, const SetForce& root) {
    constexpr std::pair<ShipType, float> spreads[] = {{ShipType::Boss, 0},
                                                      {ShipType::FS, 1},
                                                      {ShipType::B, 1.5f},
                                                      {ShipType::M, 1.1f},
                                                      {ShipType::S, 0.9f}};
    Slots fleet;
    for (const auto& [type, spread] : spreads) {
        // The fleet so far serves as the centres. With one template of each class, one boss gives
        // 1 slot, two flagships around it make 3, and three big ships around each of those add 9,
        // for 12 in all. The request's `midPos` is used only while the fleet is still empty.
        const Slots added =
            layer(request.getCount(type), fleet, cloud(maxOffset * spread), root, 1, request.midPos);
        fleet = fleetOf({fleet, added}, root);
    }
    return fleet;
}

Slots FleetFormater_Cycle::Init(const CreateShipData& request, float radius, const SetForce& root) {
    const Slots flagships = layer(request.getCount(ShipType::FS), {}, ring(0), root);
    const auto ringOf = [&](ShipType type, float radiusFactor, float share) {
        return layer(request.getCount(type), flagships, ring(radius * radiusFactor), root, share);
    };
    // The middle ships are split over two rings, and each half is rounded down: of five, two go on
    // the outer ring and two on the inner one. For a radius of 1000 the rings lie at 1300, 1000,
    // 650 and 700.
    return fleetOf({flagships, ringOf(ShipType::B, 1.3f, 1), ringOf(ShipType::M, 1, half),
                    ringOf(ShipType::M, 0.65f, half), ringOf(ShipType::S, 0.7f, 1)},
                   root);
}

Slots FleetFormater_Diamond::Init(const CreateShipData& request, float radius, const SetForce& root) {
    // The zero radius matters from three flagships on, which then share the centre. Two of them
    // stand 300 to either side of it.
    const Slots flagships = layer(request.getCount(ShipType::FS), {}, sphere(0), root);
    const Slots big = layer(request.getCount(ShipType::B), flagships, sphere(radius), root);
    // The big slots are the centres here, so the halved count applies to each of them: four big
    // ships and six wanted middle ones give 4 * 3 = 12 middle slots.
    return fleetOf({flagships, big, layer(request.getCount(ShipType::M), big, sphere(radius), root, half)},
                   root);
}

Slots FleetFormater_Rectangle::Init(const CreateShipData& request, float spacing, const SetForce& root) {
    constexpr int rows = 4;
    constexpr int layers = 2;
    const Slots flagships = layer(request.getCount(ShipType::FS), {}, grid(request, rows, layers, 0), root);
    const Shape block = grid(request, rows, layers, spacing);
    return fleetOf({flagships, layer(request.getCount(ShipType::B), flagships, block, root),
                    layer(request.getCount(ShipType::M), flagships, block, root)},
                   root);
}

Slots FleetFormater_RectangleBattle::Init(const CreateShipData& request, const SetForce& root) {
    Slots fleet = layer(request.getCount(ShipType::FS), {}, grid(request, rowCount, 1, 0), root);
    root.RegForce(fleet);
    // This overrides whatever place the grid gave, and must come before the anchor is copied, so
    // that the other layers are laid out around `midPos`.
    for (ShipCfg& flagship : fleet) flagship.localPos = request.midPos;

    // One flagship is the only centre, so further ones do not multiply the rest of the fleet. `at`
    // throws when there is none.
    const Slots anchor{fleet.at(0)};
    for (const Slots& added :
         {layer(named(request, "-B-"), anchor, ring(0), root),
          layer(named(request, "M-A"), anchor, grid(request, rowCount, 1, spaceOnShip), root)}) {
        fleet.insert(fleet.end(), added.begin(), added.end());
    }
    return fleet;
}

int FleetFormater_RectangleBattle::GetTotalShipCount(const ShipCounts& pairs) {
    // Adds up the wanted counts, which can differ from the number of slots that a formation makes
    // of them.
    int total = 0;
    for (const auto& [name, wanted] : pairs) total += wanted.count;
    return total;
}

}  // namespace starwake

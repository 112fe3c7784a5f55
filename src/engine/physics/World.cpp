// The fixed step of the physics: rigid bodies move, then contacts are found and announced.

#include "engine/physics/World.h"

#include "engine/assets/Schema.h"
#include "engine/system/Frame.h"
#include "engine/system/Log.h"

namespace starwake::physics {

namespace {

constexpr int layerCount = 32;
/// A collider that moves farther than this in one step was put there, and touched nothing on the way.
constexpr float longestSweep = 500;

/// The room that a collider has passed through in this step.
struct Entry {
    Box swept;
    ColliderState* state;
};

struct Pair {
    std::uint64_t key;  // both serials, the older first
    Handle<Collider> first, second;
    Touch touch;
    bool isNew = false;
};

/// One layer's colliders, filed under the squares of the x-z plane that they cover. The squares repeat, so
/// the plane needs no edge.
class Grid {
public:
    void fill(std::span<const Entry> entries) {
        heads_.fill(none);
        links_.clear();
        for (const Entry& entry : entries) {
            forEachSquare(entry.swept, [&](int square) {
                links_.push_back({&entry, std::exchange(heads_[square], static_cast<int>(links_.size()))});
            });
        }
    }

    /// Calls `visit` once with each entry that overlaps the box.
    template <class Visit>
    void forEachOverlap(const Box& box, Visit visit) const {
        forEachSquare(box, [&](int square) {
            for (int link = heads_[square]; link != none; link = links_[link].next) {
                const Entry& entry = *links_[link].entry;
                if (!box.overlaps(entry.swept)) continue;
                // The two may share several squares: the one where their overlap begins counts.
                const Vec3 corner = glm::max(box.low, entry.swept.low);
                if (squareAt(stripOf(corner.x), stripOf(corner.z)) == square) visit(entry);
            }
        });
    }

private:
    static constexpr int squareBits = 7;     // a square is 128 units wide
    static constexpr int side = 64;          // squares before they repeat; a power of two
    static constexpr float farthest = 2e9f;  // what an int still holds
    static constexpr int none = -1;

    struct Link {
        const Entry* entry;
        int next;
    };

    static int stripOf(float coordinate) {
        return std::abs(coordinate) < farthest ? static_cast<int>(coordinate) >> squareBits : 0;
    }
    static int squareAt(int column, int row) { return (row & (side - 1)) * side + (column & (side - 1)); }

    template <class Visit>
    static void forEachSquare(const Box& box, Visit visit) {
        const int firstColumn = stripOf(box.low.x), firstRow = stripOf(box.low.z);
        const int lastColumn = std::min(stripOf(box.high.x), firstColumn + side - 1);
        const int lastRow = std::min(stripOf(box.high.z), firstRow + side - 1);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) visit(squareAt(column, row));
        }
    }

    std::array<int, side * side> heads_{};  // each square's first link
    std::vector<Link> links_;
};

struct World {
    std::vector<ColliderState*> live;
    std::vector<Handle<Node>> moved;
    std::vector<Entry> layers[layerCount];
    Grid grid;
    std::vector<Pair> pairs;  // those of the last step, by key
    std::uint32_t lastSerial = 0;
};

auto& world = *new World;  // never freed: the process may end with a scene in place

std::uint64_t keyOf(const ColliderState& first, const ColliderState& second) {
    return std::uint64_t(first.serial) << 32 | second.serial;
}

void testPair(const Entry& a, const Entry& b, std::vector<Pair>& found) {
    const bool inOrder = a.state->serial < b.state->serial;
    const ColliderState &first = *(inOrder ? a : b).state, &second = *(inOrder ? b : a).state;
    if (&first.collider->node() == &second.collider->node()) return;

    const std::uint64_t key = keyOf(first, second);
    const bool isNew = !std::ranges::binary_search(world.pairs, key, {}, &Pair::key);
    // A pair that touched in the last step did so where the sweep would start: only its end counts.
    const Vec3 move = isNew ? first.lastMove - second.lastMove : Vec3(0);
    Solid start = first.solid;
    start.center -= move;
    if (std::optional<Touch> touch = firstTouch(start, move, second.solid)) {
        // The sweep held the second one still at the end of its own move.
        if (isNew) touch->point -= second.lastMove * (1 - touch->fraction);
        found.push_back({key, first.collider, second.collider, *touch, isNew});
    }
}

void findPairs(std::span<const Entry> a, std::span<const Entry> b, std::vector<Pair>& found) {
    if (b.size() < a.size()) std::swap(a, b);
    if (a.empty()) return;
    const bool sameLayer = a.data() == b.data();
    world.grid.fill(a);
    for (const Entry& entry : b) {
        world.grid.forEachOverlap(entry.swept, [&](const Entry& other) {
            if (!sameLayer || &other < &entry) testPair(other, entry, found);
        });
    }
}

void sortIntoLayers() {
    for (std::vector<Entry>& layer : world.layers) layer.clear();
    world.moved.clear();
    for (ColliderState* state : world.live) {
        state->refresh();
        const Vec3 move = state->solid.center - state->centerAtLastStep.value_or(state->solid.center);
        const bool sweeps = state->collider->swept && lengthSquared(move) < longestSweep * longestSweep;
        state->lastMove = sweeps ? move : Vec3(0);
        state->centerAtLastStep = state->solid.center;
        world.layers[state->layer].push_back({state->bounds.along(-state->lastMove), state});
    }
}

enum class Stage { Begin, Stay, End };

void tell(const Contact& contact, bool overlap, Stage stage) {
    static constexpr void (Component::*contactHooks[])(const Contact&) = {
        &Component::onContactBegin, &Component::onContactStay, &Component::onContactEnd};
    static constexpr void (Component::*overlapHooks[])(Collider&) = {
        &Component::onOverlapBegin, &Component::onOverlapStay, &Component::onOverlapEnd};
    const Node& node = contact.collider->node();
    // By index: a hook may add a component.
    for (std::size_t i = 0; i < node.components().size() && node.activeInTree(); ++i) {
        Component& component = *node.components()[i];
        if (stage == Stage::Stay && !component.classInfo().overrides[ClassInfo::ContactStay]) continue;
        runLogged(component.className(), [&] {
            if (overlap) {
                (component.*overlapHooks[static_cast<int>(stage)])(*contact.other);
            } else {
                (component.*contactHooks[static_cast<int>(stage)])(contact);
            }
        });
    }
}

void announce(const Pair& pair, Stage stage) {
    // An earlier hook may have switched one of the two off, or even used it again.
    if (!pair.first || !pair.second || !pair.first->isLive() || !pair.second->isLive() ||
        keyOf(ColliderState::of(*pair.first), ColliderState::of(*pair.second)) != pair.key) {
        return;
    }
    const bool overlap = pair.first->isTrigger || pair.second->isTrigger;
    // The younger one first: it is the shot, which must hit before its target can react.
    tell({pair.second, pair.first, pair.touch.point, -pair.touch.normal}, overlap, stage);
    tell({pair.first, pair.second, pair.touch.point, pair.touch.normal}, overlap, stage);
}

void step() {
    for (Component* body : std::vector(classInfoOf<RigidBody>().instances)) {
        if (body->isLive()) runLogged("a rigid body", [&] { static_cast<RigidBody*>(body)->integrate(); });
    }

    sortIntoLayers();
    std::vector<Pair> found;
    for (int a = 0; a < layerCount; ++a) {
        if (world.layers[a].empty()) continue;
        const LayerMask meets = Layers::contactsOf(a);
        for (int b = a; b < layerCount; ++b) {
            if (meets.contains(b)) findPairs(world.layers[a], world.layers[b], found);
        }
    }
    std::ranges::sort(found, {}, &Pair::key);

    for (const Pair& old : std::exchange(world.pairs, found)) {
        if (!std::ranges::binary_search(found, old.key, {}, &Pair::key)) announce(old, Stage::End);
    }
    // In the order they happened, so that a shot meets the nearer of two ships first.
    std::ranges::stable_sort(found, {}, [](const Pair& pair) { return pair.touch.fraction; });
    for (const Pair& pair : found) announce(pair, pair.isNew ? Stage::Begin : Stage::Stay);
}

const FrameHook stepping(FramePhase::Physics, 10, step);
const FrameHook resetting(FramePhase::Reset, 40, [] { world = {}; });

}  // namespace

Solid solidOf(const Collider& collider) {
    const Node& node = collider.node();
    const Collider::Extent extent = collider.extent(glm::abs(node.worldScale()));
    return {node.toWorld(collider.center), node.rotation(), extent.halfSize, extent.radius};
}

void enter(Collider& collider) {
    ColliderState& state = ColliderState::of(collider);
    state = {
        .collider = &collider, .place = static_cast<int>(world.live.size()), .serial = ++world.lastSerial};
    world.live.push_back(&state);
    world.moved.emplace_back(collider.node());
}

void leave(Collider& collider) {
    const int place = std::exchange(ColliderState::of(collider).place, -1);
    if (place < 0) return;
    world.live[place] = world.live.back();
    world.live.pop_back();
    if (place < static_cast<int>(world.live.size())) world.live[place]->place = place;
}

const std::vector<ColliderState*>& currentColliders() {
    for (const Handle<Node>& node : world.moved) {
        if (!node) continue;
        for (Component* component : node->components()) {
            Collider* collider = componentCast<Collider>(component);
            if (collider && ColliderState::of(*collider).place >= 0) ColliderState::of(*collider).refresh();
        }
    }
    world.moved.clear();
    return world.live;
}

}  // namespace starwake::physics

void starwake::detail::ColliderState::refresh() {
    solid = physics::solidOf(*collider);
    bounds = solid.bounds();
    layer = collider->node().layer();
    collider->node().reportNextMove(physics::world.moved);
}

/*
 * Works out rectangles from the parent's by anchor, margins, size and pivot, and reads those
 * values from JSON. Areas are computed on request, but positions are stored in the nodes, so a
 * change has to be carried down the tree. For this each `Rect` remembers the point its position
 * counts from; when that point moves, the node moves with it and keeps its anchored position.
 * Setters change their fields first and then start that update.
 */
#include "engine/ui/Rect.h"

#include "engine/Core.h"

namespace starwake {
namespace {

constexpr Anchor stretched{{0, 0}, {1, 1}};

constexpr Anchor at(float x, float y) {
    return {{x, y}, {x, y}};
}

// Corners are shares of the parent, with y up. Where low and high agree on an axis the rectangle
// keeps its own size, and where they differ it stretches.
constexpr std::pair<std::string_view, Anchor> namedAnchors[] = {
    {"top-left", at(0, 1)},
    {"top", at(0.5f, 1)},
    {"top-right", at(1, 1)},
    {"left", at(0, 0.5f)},
    {"center", at(0.5f, 0.5f)},
    {"right", at(1, 0.5f)},
    {"bottom-left", at(0, 0)},
    {"bottom", at(0.5f, 0)},
    {"bottom-right", at(1, 0)},
    {"stretch", stretched},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

/// One, two or four numbers, repeated until there are four.
std::array<float, 4> readFour(const Json& json) {
    const std::vector<Json> items = json.isArray() ? json.items() : std::vector{json};
    std::array<float, 4> numbers;
    // The check for an empty list must come first, as the remainder by zero is undefined. Three
    // numbers fail because 4 % 3 is 1, and more than four leave 4.
    if (items.empty() || numbers.size() % items.size() != 0) fail("expected one, two or four numbers");
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = items[i % items.size()].asFloat();
    return numbers;
}

}  // namespace

void Insets::readJson(const Json& json) {
    // The numbers run left, top, right, bottom but are stored by corner, so 10 and 20 give 10 at
    // the sides and 20 above and below.
    const auto [left, top, right, bottom] = readFour(json);
    low = {left, bottom};
    high = {right, top};
}

void Anchor::readJson(const Json& json) {
    if (!json.isString()) {
        // Two numbers repeat into equal corners: [0.5, 1] is the point at the middle of the top
        // edge.
        const auto [minX, minY, maxX, maxY] = readFour(json);
        *this = {{minX, minY}, {maxX, maxY}};
        return;
    }
    for (const auto& [name, anchor] : namedAnchors) {
        if (name != json.asString()) continue;
        *this = anchor;
        return;
    }
    fail("unknown anchor {0}", json.asString());
}

void Rect::Origin::readJson(const Json& json) {
    starwake::readJson(point, json);
    // With the node at zero, `anchoredPosition` is zero minus this point and so gives back "at".
    // The first `followAnchor` then moves the node to its real place.
    point = -point;
}

void Rect::describe(Schema<Rect>& s) {
    s.field("anchor", &Rect::anchor_);
    s.field("pivot", &Rect::pivot_);
    s.field("at", &Rect::origin_);
    s.field("size", &Rect::size_);
    s.field("margin", &Rect::margin_);
    s.field("ignoresLayout", &Rect::ignoresLayout);
}
REGISTER_COMPONENT(Rect);

Area Rect::areaOf(const Node& node) {
    const Handle<Rect> nearest = node.getInParents<Rect>();
    return nearest ? nearest->area() : Area{};
}

Rect& Rect::of(Node& node) {
    if (const Handle<Rect> own = node.get<Rect>()) return *own;
    const Area filled = areaOf(node);
    Rect& added = *node.add<Rect>();
    added.anchor_ = stretched;
    // Puts the pivot where the filled area has its zero: an area from (-25, -10) to (75, 30) gives
    // (0.25, 0.25). An empty area is left out, as it would divide by zero.
    if (!filled.isEmpty()) added.pivot_ = Anchor{-filled.min / filled.size(), -filled.min / filled.size()};
    return added;
}

Area Rect::anchoredSpan() const {
    const Handle<Node> parent = node().parent();
    const Area outer = parent ? areaOf(*parent) : Area{};
    Area span{outer.pointAt(anchor_.min), outer.pointAt(anchor_.max)};
    for (const int i : {0, 1}) {
        // Margins count only where the anchor stretches: in a parent 200 wide, margins of 10 and
        // 30 leave 160.
        if (!anchor_.stretches(i)) continue;
        span.min[i] += margin_.low[i];
        span.max[i] -= margin_.high[i];
    }
    return span;
}

Vec2 Rect::size() const {
    // A size dictated by the canvas overrides both the own size and the anchors.
    if (imposedSize_) return *imposedSize_;
    if (anchor_.min == anchor_.max) return size_;
    const Vec2 span = anchoredSpan().size();
    return {anchor_.stretches(0) ? span.x : size_.x, anchor_.stretches(1) ? span.y : size_.y};
}

Area Rect::area() const {
    const Vec2 extent = size();
    // The pivot is the zero of the node's space: 100 x 40 with a top left pivot runs from (0, -40)
    // to (100, 0).
    const Vec2 corner = -pivot() * extent;
    return {corner, corner + extent};
}

void Rect::setSize(Vec2 newSize) {
    const Vec2 growth = newSize - size();
    if (growth == Vec2(0)) return;
    size_ = newSize;
    for (const int i : {0, 1}) {
        if (!anchor_.stretches(i)) continue;
        // A stretched size follows from the margins, so growth is taken from them in the pivot's
        // proportion. Growing by 20 with a pivot of 0.25 takes 5 off the low margin and 15 off the
        // high one, and the pivot stays put.
        margin_.low[i] -= growth[i] * pivot()[i];
        margin_.high[i] -= growth[i] * (1 - pivot()[i]);
    }
    placeChildren(node());
}

Vec2 Rect::anchoredPosition() const {
    return Vec2(node().localPosition()) - origin_.point;
}

void Rect::setAnchoredPosition(Vec2 position) {
    const Vec3 local(origin_.point + position, node().localPosition().z);
    if (local != node().localPosition()) node().setLocalPosition(local);
}

void Rect::setAnchor(const Anchor& anchor) {
    if (anchor == anchor_) return;
    // Without a pivot of its own the rectangle uses the anchor's point, so the old one is fixed
    // first; otherwise the new anchor would shift the rectangle about its node.
    if (!pivot_) pivot_ = anchor_;
    anchor_ = anchor;
    onAttached(false);
}

void Rect::setPivot(Vec2 pivot) {
    pivot_ = Anchor{pivot, pivot};
    onAttached(false);
}

std::array<Vec3, 4> Rect::worldCorners() const {
    std::array<Vec3, 4> corners;
    std::ranges::transform(area().corners(), corners.begin(),
                           [&](Vec2 corner) { return node().toWorld(Vec3(corner, 0)); });
    return corners;
}

Area Rect::worldArea() const {
    const std::array<Vec3, 4> corners = worldCorners();
    Area box{corners[0], corners[0]};
    for (const Vec3& corner : corners) box = box.including(corner);
    return box;
}

void Rect::onAttached(bool keptWorldPose) {
    if (keptWorldPose) {
        // The node stays where it is and its anchored position changes instead; in the other case
        // that position is kept and the node moves.
        origin_.point = anchoredSpan().pointAt(pivot());
    } else {
        followAnchor();
    }
    placeChildren(node());
}

void Rect::followAnchor() {
    if (imposedSize_) return;
    // Must be read before the origin changes, since it is measured from the old one.
    const Vec2 position = anchoredPosition();
    const Vec2 origin = anchoredSpan().pointAt(pivot());
    if (std::exchange(origin_.point, origin) != origin) setAnchoredPosition(position);
}

void Rect::placeChildren(const Node& parent) {
    for (const Node* child : parent.childList()) {
        if (const Handle<Rect> rect = child->get<Rect>()) rect->followAnchor();
        // Goes on below children without a `Rect` and below those that did not move, since a
        // rectangle further down may still depend on the changed size.
        placeChildren(*child);
    }
}

void Rect::imposeSize(std::optional<Vec2> size) {
    // While a size is imposed `followAnchor` leaves this node alone, so only the children adjust;
    // clearing it lets the anchors place the node again.
    if (std::exchange(imposedSize_, size) != size) onAttached(false);
}

}  // namespace starwake

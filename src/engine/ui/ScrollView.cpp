/*
 * Scrolls content by changing its anchored position within the area of the content's parent.
 * During a drag the position is worked out from where the drag began, and the late update measures
 * the speed of the movement. After the release the same update carries the content on, slows it
 * and springs it back into its resting range. The wheel and the calls that set a position jump to
 * their goal and clear the speed, so that no earlier glide goes on from there.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Core.h"
#include "engine/ui/Rect.h"

namespace starwake {
namespace {

constexpr float speedKeptPerSecond = 0.1f;
constexpr float restingSpeed = 4;      // units a second
constexpr float restingOffset = 0.2f;  // units
constexpr float springRate = 16;       // of the way back, a second
constexpr float overshootBraking = 28;
constexpr float speedTracking = 18;  // how quickly the measured speed follows the finger's
constexpr float elasticGive = 0.55f;
constexpr float unitsPerNotch = 130;
constexpr float smallestThumb = 0.08f;  // of its track

Vec2 clampInto(Vec2 point, const Area& range) {
    return glm::clamp(point, range.min, range.max);
}

/// How far a pull beyond the end moves the content: ever less, and never a whole view.
float resisted(float pull, float viewLength) {
    // A pull of 200 in a view of 110 becomes 110 and then 110 * 110 / (110 + 110) = 55. The check
    // on the length avoids zero divided by zero.
    const float given = pull * elasticGive;
    return viewLength > 0 ? given * viewLength / (std::abs(given) + viewLength) : 0;
}

}  // namespace

void ScrollView::describe(Schema<ScrollView>& s) {
    s.base<Control>();
    s.field("content", &ScrollView::content);
    s.field("thumb", &ScrollView::thumb);
    s.field("horizontal", &ScrollView::horizontal);
    s.field("vertical", &ScrollView::vertical);
    s.field("inertia", &ScrollView::inertia);
    s.field("limit", &ScrollView::limit);
}
REGISTER_COMPONENT(ScrollView);

Area ScrollView::viewArea() const {
    // Needs the content to be set; the public methods that lead here check it first.
    return Rect::areaOf(*content->node().parent());
}

Vec2 ScrollView::toView(Vec2 screenPoint) const {
    return content->node().parent()->toLocal(Vec3(screenPoint, 0));
}

Area ScrollView::restingRange() const {
    const Area view = viewArea();
    // What the local position holds besides the anchored one; taking it off below gives a range in
    // anchored positions.
    const Vec2 origin = Vec2(content->node().localPosition()) - content->anchoredPosition();
    const Vec2 excess = content->size() - view.size();
    // At the upper end the bottom left corners meet. Content that is smaller than the view rests by its
    // pivot.
    const Vec2 upper = view.min - content->area().min - origin - glm::min(excess, 0.0f) * content->pivot();
    // Content 300 wide in a view of 100, with its left edges meeting at 0, may rest from -200 to
    // 0. Content 60 wide with a pivot of 0.5 has an excess of -40, so both ends become 20 and it
    // sits centred.
    return {upper - glm::max(excess, 0.0f), upper};
}

Vec2 ScrollView::normalizedPosition() const {
    if (!content) return {};
    const Area range = restingRange();
    // Counted from the upper end, because the content moves left and down as the view goes right
    // and up: in a range from -200 to 0, -50 gives 0.25.
    const Vec2 travelled = range.max - content->anchoredPosition();
    const Vec2 span = range.size();
    return {span.x > 0 ? travelled.x / span.x : 0, span.y > 0 ? travelled.y / span.y : 0};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Vec2 wanted = restingRange().pointAt(1.0f - glm::clamp(position, 0.0f, 1.0f));
    content->setAnchoredPosition(glm::mix(content->anchoredPosition(), wanted, axes()));
    stopMoving();
}

void ScrollView::bringIntoView(const Rect& item) {
    if (!content) return;
    const Node& view = *content->node().parent();
    const Area world = item.worldArea();
    const Vec2 low(view.toLocal(Vec3(world.min, 0))), high(view.toLocal(Vec3(world.max, 0)));
    const Area shown = viewArea();
    Vec2 shift{};
    for (int axis = 0; axis < 2; ++axis) {
        // An item that sticks out at both ends gets its left or bottom edge lined up.
        if (low[axis] < shown.min[axis])
            shift[axis] = shown.min[axis] - low[axis];
        else if (high[axis] > shown.max[axis])
            shift[axis] = shown.max[axis] - high[axis];
    }
    const Area range = restingRange();
    content->setAnchoredPosition(
        glm::clamp(content->anchoredPosition() + shift * axes(), range.min, range.max));
    stopMoving();
}

bool ScrollView::takesDrag(Vec2 movement) const {
    if (!content || horizontal == vertical) return content && horizontal;
    // A drag across its own direction is left to a scroll view around it.
    const bool sideways = std::abs(movement.x) > std::abs(movement.y);
    const Handle<Node> parent = node().parent();
    return sideways == horizontal || !parent || !parent->getInParents<ScrollView>();
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    if (!content) return;
    dragging_ = true;
    fingerStart_ = toView(event.position);
    contentStart_ = lastPosition_ = content->anchoredPosition();
    stopMoving();
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!content || !dragging_) return;
    // Measured from the start and not from the last event, so a finger that returns from a pull
    // past the end finds the content where it was.
    Vec2 position = contentStart_ + (toView(event.position) - fingerStart_) * axes();
    const Vec2 beyond = (position - clampInto(position, restingRange())) * axes();
    // Tethered and Free keep the whole overshoot; for Tethered, coasting takes it back after the
    // release.
    if (limit == ScrollLimit::Clamped || limit == ScrollLimit::Elastic) position -= beyond;
    if (limit == ScrollLimit::Elastic) {
        const Vec2 view = viewArea().size();
        position += Vec2(resisted(beyond.x, view.x), resisted(beyond.y, view.y));
    }
    content->setAnchoredPosition(position);
}

void ScrollView::onEndDrag(const PointerEvent& event) {
    dragging_ = false;
    if (!inertia || limit == ScrollLimit::Tethered) stopMoving();
}

bool ScrollView::onWheel(float notches) {
    if (!content || limit == ScrollLimit::Tethered || dragging_) return false;
    const Area range = restingRange();
    const Vec2 direction = vertical ? Vec2(0, -1) : Vec2(1, 0);
    if (dot(range.size() * axes(), direction) == 0) return false;
    const Vec2 from = content->anchoredPosition();
    content->setAnchoredPosition(
        glm::mix(from, clampInto(from + direction * notches * unitsPerNotch, range), axes()));
    stopMoving();
    return true;
}

void ScrollView::onDisable() {
    dragging_ = false;
    stopMoving();
}

void ScrollView::lateUpdate() {
    if (!content) return;
    const float seconds = Time::realDelta();
    if (dragging_) {
        const Vec2 moved =
            content->anchoredPosition() - std::exchange(lastPosition_, content->anchoredPosition());
        // At 60 updates a second this goes 0.3 of the way to the newest speed. That smooths
        // jitter, and a finger that rests before it lets go throws the content less.
        velocity_ = lerpClamped(velocity_, moved / seconds, speedTracking * seconds);
    } else {
        coast(seconds);
    }
    placeThumb();
}

void ScrollView::coast(float seconds) {
    Vec2 position = content->anchoredPosition() + velocity_ * seconds;
    const Vec2 beyond =
        limit == ScrollLimit::Free ? Vec2(0) : (position - clampInto(position, restingRange())) * axes();
    for (const int i : {0, 1}) {
        // Raised to the frame time, so the slowing does not depend on the frame rate: within range
        // a tenth of the speed is left after a second.
        velocity_[i] *=
            beyond[i] == 0 ? std::pow(speedKeptPerSecond, seconds) : std::exp(-overshootBraking * seconds);
        if (std::abs(velocity_[i]) < restingSpeed) velocity_[i] = 0;
        const bool atOnce = limit == ScrollLimit::Clamped || std::abs(beyond[i]) < restingOffset;
        // In a sixtieth of a second the spring covers about 23% of the overshoot. It would only
        // ever come closer, so the last bit is closed at once.
        position[i] -= beyond[i] * (atOnce ? 1 : 1 - std::exp(-springRate * seconds));
    }
    content->setAnchoredPosition(position);
}

void ScrollView::placeThumb() {
    if (!thumb) return;
    const int along = vertical ? 1 : 0;
    const float viewLength = viewArea().size()[along];
    const bool scrolls = content->size()[along] > viewLength + 1;
    thumb->node().setActive(scrolls);
    if (!scrolls) return;
    const float share = std::max(smallestThumb, viewLength / content->size()[along]);
    Anchor span = thumb->anchor();
    // A view of 250 over content of 1000 gives a share of 0.25, and halfway along the thumb spans
    // 0.375 to 0.625. The clamp keeps it on its track during an overshoot.
    span.min[along] = clamp01(normalizedPosition()[along]) * (1 - share);
    span.max[along] = span.min[along] + share;
    thumb->setAnchor(span);
}

}  // namespace starwake

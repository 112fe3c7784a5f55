/*
 * Sizes and places rectangles by the rules on their nodes, once a frame in the Present phase or at
 * once through `applyBelow`. A pass fits the canvases, then handles each shown node that has
 * rules, its size fitter before its layout group. A fitter asks the group or graphic beside it how
 * much room the content needs, and a group fits its children before it measures them. Sizes
 * therefore come up from the content, while positions are handed down from the parent.
 */
#include "engine/ui/Layout.h"

#include "engine/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace starwake {
namespace {

/// Parents go first, since their children may stretch with them; a node is sized before it places its
/// children.
void applyRules(const Node& node) {
    if (const Handle<SizeFitter> fitter = node.get<SizeFitter>(); fitter && fitter->enabled())
        fitter->apply();
    if (const Handle<LayoutGroup> group = node.get<LayoutGroup>(); group && group->enabled()) group->apply();
}

void layOutScene() {
    // Canvases come first so that the rules below measure against rectangles that are already
    // fitted.
    for (const Handle<Canvas>& canvas : Scene::findAll<Canvas>()) {
        if (canvas->enabled()) canvas->fit();
    }
    const Node* last = nullptr;
    for (const Handle<LayoutRule>& rule : Scene::findAll<LayoutRule>()) {
        const Node& node = rule->node();
        // A node with both a fitter and a group turns up once for each, but `applyRules` serves
        // both. Comparing with the last node skips the repeat, provided that `findAll` lists the
        // rules of one node side by side.
        if (std::exchange(last, &node) != &node && Canvas::shows(node))
            runLogged("layout", [&] { applyRules(node); });
    }
}

const FrameHook layingOut(FramePhase::Present, 40, layOutScene);

}  // namespace

// Unlike the pass over the scene, this neither fits canvases nor asks whether the node is shown;
// it only leaves out inactive children.
void LayoutRule::applyBelow(const Node& node) {
    applyRules(node);
    for (const Node* child : node.childList()) {
        if (child->active()) applyBelow(*child);
    }
}

void LayoutGroup::describe(Schema<LayoutGroup>& s) {
    s.field("padding", &LayoutGroup::padding);
    s.field("align", &LayoutGroup::align);
}

std::vector<Rect*> LayoutGroup::members() const {
    std::vector<Rect*> found;
    for (const Node* child : node().childList()) {
        const Handle<Rect> rect = child->active() ? child->get<Rect>() : nullptr;
        if (!rect || rect->ignoresLayout || child->isDoomed()) continue;
        // The pass reaches children after their parent, so without this the group would place them
        // by an outdated size. A child's fitter may ask its own group, which fits the
        // grandchildren in turn. Even `contentSize` can thus resize the nodes below.
        if (const Handle<SizeFitter> fitter = child->get<SizeFitter>(); fitter && fitter->enabled())
            fitter->apply();
        found.push_back(rect.get());
    }
    return found;
}

Area LayoutGroup::innerArea() const {
    return padding.shrink(Rect::areaOf(node()));
}

void LayoutGroup::place(Rect& member, Vec2 bottomLeft) {
    // A node sits at its pivot, so the corner's offset is taken off: a 100 x 40 member with a
    // central pivot has its corner at (-50, -20), and placing that at (10, 10) moves the node to
    // (60, 30). Depth is kept.
    const Vec3 position(bottomLeft - member.area().min, member.node().localPosition().z);
    if (position != member.node().localPosition()) member.node().setLocalPosition(position);
}

void LineLayout::describe(Schema<LineLayout>& s) {
    s.base<LayoutGroup>();
    s.field("spacing", &LineLayout::spacing);
    s.field("fillsAcross", &LineLayout::fillsAcross);
    s.field("sharesLength", &LineLayout::sharesLength);
}
REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);

Vec2 LineLayout::measure(const std::vector<Rect*>& line) const {
    const int across = 1 - along_;
    Vec2 total;
    for (const Rect* member : line) {
        // Spacing goes before all but the first member: widths of 30 and 50 with a spacing of 10
        // make 90.
        total[along_] += member->size()[along_] + (member == line.front() ? 0 : spacing);
        total[across] = std::max(total[across], member->size()[across]);
    }
    return total;
}

void LineLayout::apply() {
    const int across = 1 - along_;
    const std::vector<Rect*> line = members();
    const Area inner = innerArea();
    for (Rect* member : line) {
        Vec2 size = member->size();
        if (fillsAcross) size[across] = inner.size()[across];
        // One spacing is added before dividing, since each share includes one: a length of 320 for
        // three children 10 apart gives 330 / 3 - 10 = 100.
        if (sharesLength) size[along_] = (inner.size()[along_] + spacing) / line.size() - spacing;
        member->setSize(size);
    }

    const bool downwards = along_ == 1;
    // Measured only now, because the loop above may have changed the sizes.
    const float length = measure(line)[along_];
    const float start = inner.min[along_] + (inner.size()[along_] - length) * align.point()[along_];
    float passed = 0;
    for (Rect* member : line) {
        const Vec2 size = member->size();
        Vec2 corner = inner.min + (inner.size() - size) * align.point();
        // As y runs up, a column counts from its top. With heights 30 and 60 and a spacing of 10
        // the length is 100, so the corners lie 70 and 0 above the start.
        corner[along_] = start + (downwards ? length - passed - size[along_] : passed);
        place(*member, corner);
        passed += size[along_] + spacing;
    }
}

void GridLayout::describe(Schema<GridLayout>& s) {
    s.base<LayoutGroup>();
    s.field("cell", &GridLayout::cell);
    s.field("spacing", &GridLayout::spacing);
    s.field("columns", &GridLayout::columns);
    s.field("rows", &GridLayout::rows);
}
REGISTER_COMPONENT(GridLayout);

int GridLayout::columnsFor(std::size_t count) const {
    constexpr float tolerance = 0.01f;
    if (columns > 0) return columns;
    // Rounds up: seven children in three rows need three columns.
    if (rows > 0) return std::max(1, (static_cast<int>(count) + rows - 1) / rows);
    // A width of 320 holds three cells of 100 that are 10 apart, as 330 / 110 = 3; the tolerance
    // stops a rounding error from making that two. The result depends on the width the rectangle
    // has at the time.
    return std::max(1, truncateToInt((innerArea().size().x + spacing.x + tolerance) / (cell.x + spacing.x)));
}

Vec2 GridLayout::measure(std::size_t count) const {
    if (count == 0) return {};
    const std::size_t perRow = columnsFor(count);
    return Vec2(std::min(count, perRow), (count + perRow - 1) / perRow) * (cell + spacing) - spacing;
}

void GridLayout::apply() {
    const std::vector<Rect*> cells = members();
    const std::size_t perRow = columnsFor(cells.size());
    const Area inner = innerArea();
    const Vec2 size = measure(cells.size());
    // The bottom left corner of the top left cell, from which rows go down.
    const Vec2 first = inner.min + (inner.size() - size) * align.point() + Vec2(0, size.y - cell.y);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->setSize(cell);
        place(*cells[i], first + Vec2(i % perRow, i / perRow) * Vec2(1, -1) * (cell + spacing));
    }
}

void SizeFitter::describe(Schema<SizeFitter>& s) {
    s.field("width", &SizeFitter::width);
    s.field("height", &SizeFitter::height);
    s.field("minSize", &SizeFitter::minSize);
    s.field("maxSize", &SizeFitter::maxSize);
}
REGISTER_COMPONENT(SizeFitter);

void SizeFitter::apply() {
    // Leaves before `Rect::of`, which would add a `Rect` to a node that has none.
    if (!width && !height) return;
    Rect& rect = Rect::of(node());
    Vec2 wanted;
    if (const Handle<LayoutGroup> group = node().get<LayoutGroup>()) {
        wanted = group->contentSize();
    } else if (const Handle<Graphic> graphic = node().get<Graphic>()) {
        // A width that is itself to be fitted sets no limit yet; otherwise the graphic must answer
        // for the present width.
        wanted = graphic->preferredSize(width ? std::numeric_limits<float>::infinity() : rect.width());
    }
    // The upper limits come after the lower one, so they win if the two conflict.
    wanted = glm::max(wanted, minSize);
    if (maxSize.x > 0) wanted.x = std::min(wanted.x, maxSize.x);
    if (maxSize.y > 0) wanted.y = std::min(wanted.y, maxSize.y);
    rect.setSize({width ? wanted.x : rect.width(), height ? wanted.y : rect.height()});
}

}  // namespace starwake

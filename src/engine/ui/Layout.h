#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Area.h"

namespace starwake {

class Rect;

/// A component that sizes or places rectangles. All do so at the end of each frame in which they are shown.
class LayoutRule : public Component {
public:
    /// Applies the rules at and below a node now, for code that needs the result within the frame.
    static void applyBelow(const Node& node);

    virtual void apply() = 0;
};

/// Places the active children that have a `Rect`, in order.
class LayoutGroup : public LayoutRule {
public:
    Insets padding;
    Anchor align;  // of the children within the room that is left over

    static void describe(Schema<LayoutGroup>& s);

    /// The size that holds all the children and the padding.
    virtual Vec2 contentSize() const = 0;

protected:
    /// The children to place, each already fitted to its own content.
    std::vector<Rect*> members() const;
    Area innerArea() const;
    static void place(Rect& member, Vec2 bottomLeft);
};

/// The common part of rows and columns.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool fillsAcross = false;   // children become as high as the row, or as wide as the column
    bool sharesLength = false;  // children share the length equally

    static void describe(Schema<LineLayout>& s);

    Vec2 contentSize() const override { return measure(members()) + padding.total(); }
    void apply() override;

protected:
    explicit LineLayout(int along) : along_(along) {}

private:
    Vec2 measure(const std::vector<Rect*>& line) const;

    int along_;  // 0 for x, 1 for y
};

/// Left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// Top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 cell{100};
    Vec2 spacing;
    int columns = 0;  // 0: as many as `rows` asks for or, without that, as fit
    int rows = 0;

    static void describe(Schema<GridLayout>& s);

    Vec2 contentSize() const override { return measure(members().size()) + padding.total(); }
    void apply() override;

private:
    int columnsFor(std::size_t count) const;
    Vec2 measure(std::size_t count) const;
};

/// Sizes its rectangle to the layout group or the graphic on its node.
class SizeFitter : public LayoutRule {
public:
    bool width = false;
    bool height = false;
    Vec2 minSize;
    Vec2 maxSize;  // no limit along an axis where it is 0; a best-fit text then shrinks instead

    static void describe(Schema<SizeFitter>& s);
    void apply() override;
};

}  // namespace starwake

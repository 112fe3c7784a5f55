/*
 * Gives interface tests a screen of known size and short ways to build a canvas from JSON, find a
 * widget, play finger input and measure what is painted. A test usually calls canvas first, then
 * widget, and then compares positions with IsAt. Input helpers run frames themselves, while paint
 * draws afresh at every call.
 */
#pragma once

#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace starwake {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // The conversion to Vec2 drops z, so node positions can be compared as well as screen points.
    return distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

/// An engine whose screen is the reference screen, so that pixels and canvas units agree.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() { Display::resize(1920, 1080); }
    // Display is shared by the whole process, so the size must go back for tests that come later.
    ~InterfaceTest() override { Display::resize(Display::defaultWidth, Display::defaultHeight); }

    /// A screen canvas with these children, given as the inside of a JSON object.
    Handle<Node> canvas(const std::string& children, int order = 0) {
        return spawnJson(R"({"Canvas": {"sortOrder": )" + std::to_string(order) + R"(}, "children": {)" +
                         children + "}}");
    }

    template <class T = Rect>
    static T& widget(std::string_view pathEnd) {
        // The first match in root order wins, so names should be unique across canvases. T must be
        // on the node found, as the result is dereferenced at once.
        for (const Node* root : Scene::roots()) {
            if (const Handle<Node> found = root->findChild(pathEnd)) return *found->get<T>();
        }
        fail("no widget {0}", pathEnd);
    }

    static void touch(TouchPhase phase, Vec2 point, long finger = 0) {
        // Each phase gets a frame of its own, so a tap is seen as down and then up.
        Input::feedTouch(finger, phase, point);
        runFrames(1);
    }

    static void tap(Vec2 point) {
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }

    /// Leaves the finger down.
    static void pull(Vec2 from, Vec2 to, int frames = 10) {
        touch(TouchPhase::Began, from);
        // Counting from 1 makes the last step land exactly on the target. The 1.0f keeps the
        // division from being done in integers, which would hold the finger still until the end.
        for (int i = 1; i <= frames; ++i) touch(TouchPhase::Moved, lerpClamped(from, to, 1.0f * i / frames));
    }

    static std::string nameAt(Vec2 point) {
        const Handle<Node> hit = Pointer::topHitAt(point);
        return hit ? hit->name() : "";
    }

    /// The box around everything that is painted, and the summed area of its triangles.
    struct Paint {
        Area box;
        float area = 0;
    };

    static Paint paint() {
        Painter painter;
        painter.paintOverlay();
        Paint result;
        const auto corner = [&](std::size_t index) {
            const PaintVertex& vertex = painter.vertices()[painter.indices()[index]];
            return Vec2(vertex.x, vertex.y);
        };
        for (std::size_t i = 0; i < painter.indices().size(); ++i) {
            // The box starts at the first corner, not at the origin, which would stretch it.
            // Overlapping triangles add up in the area, and with nothing painted it stays 0.
            result.box = i == 0 ? Area{corner(i), corner(i)} : result.box.including(corner(i));
            if (i % 3 == 0)
                result.area += std::abs(glm::determinant(
                                   glm::mat2(corner(i + 1) - corner(i), corner(i + 2) - corner(i)))) /
                               2;
        }
        return result;
    }

    static constexpr Vec2 middle{960, 540};
};

}  // namespace starwake

/*
 * Finds widgets on screen by the end of their path, works out where a finger would really meet
 * them, and feeds touches to the game's input there. Names go through nodesNamed to a list of
 * shown nodes, aimAt turns a node into a point, and a Finger sends the touch while frames are
 * stepped around it. findWidget answers nothing when no point works, whereas requireWidget waits
 * for a widget that is coming into view and then fails the step. Points are in screen coordinates
 * and hold only for the frame they were found in, as the layout may move.
 */
#include "playtest/Touches.h"

#include <fmt/format.h>

#include "engine/render/Display.h"
#include "engine/scene/ClassInfo.h"
#include "engine/ui/FloatingNumbers.h"
#include "engine/ui/ShownWidgets.h"
#include "engine/ui/Ui.h"
#include "playtest/Playtest.h"

namespace starwake::playtest {
namespace {

/// Where in a widget a finger tries, the middle first.
constexpr Vec2 aims[] = {{0.5f, 0.5f},   {0.5f, 0.15f},  {0.5f, 0.85f},  {0.15f, 0.5f}, {0.85f, 0.5f},
                         {0.05f, 0.05f}, {0.95f, 0.05f}, {0.05f, 0.95f}, {0.95f, 0.95f}};
/// Long enough for the bus to deliver what a tap sent, and for the answer to be laid out.
constexpr int framesAfterGesture = 3;
// Set by "mark" and used by "press mark". It is a bare point and does not follow the widget, and
// it stays empty until the first mark.
std::optional<Vec2> marked;
/// The longest a tap waits for its widget to finish coming into view, in real seconds.
constexpr float settlingSeconds = 1.5f;

struct Visible {
    Handle<Node> node;
    Area area;  // what masks and the screen leave of it
};

// A node whose area is wholly cut off by its clip is still listed, with an empty area, so callers
// that need something to touch must check for that.
std::vector<Visible> visibleNodes(const std::function<bool(const Node&)>& wanted) {
    std::vector<Visible> found;
    forEachShownWidget([&](const ShownWidget& widget) {
        if (wanted(widget.node)) found.push_back({widget.node, widget.bounds.intersection(widget.clip)});
    });
    return found;
}

// Answers the first of the aims that passes the test, so a widget whose middle is covered can
// still be pressed near an edge or a corner.
std::optional<Vec2> firstAim(const Area& area, const std::function<bool(Vec2)>& works) {
    for (const Vec2& aim : aims) {
        if (works(area.pointAt(aim))) return area.pointAt(aim);
    }
    return std::nullopt;
}

// Tries three cases in order: the node's own control, then a pressable control inside the node,
// then a control that the node lies in. A point counts only when the control found there is
// enabled and no longer settling.
std::optional<Vec2> aimAt(const Visible& target) {
    const Node& node = *target.node;
    const auto presses = [&](Vec2 point, auto related) {
        const Handle<Control> control = Pointer::controlAt(point);
        return control && control->interactable && !Pointer::isSettlingAt(point) && related(control->node());
    };
    // For a label or picture within a button: the control hit belongs to something that holds this
    // node.
    const auto own = [&](Vec2 point) {
        return presses(point, [&](const Node& other) { return node.isInside(other); });
    };
    // The reverse: the control hit belongs to something inside this node.
    const auto inner = [&](Vec2 point) {
        return presses(point, [&](const Node& other) { return other.isInside(node); });
    };

    // A disabled control ends the search here, so that a tap on it is not passed on to some other
    // control inside or around it. An enabled one must itself be what the finger meets, or
    // whatever covers it would take the tap.
    if (const Handle<Control> control = node.get<Control>(); control && control->takesHits()) {
        if (!control->interactable) return std::nullopt;
        const auto point = firstAim(target.area, [&](Vec2 aim) {
            return Pointer::controlAt(aim) == control && !Pointer::isSettlingAt(aim);
        });
        // A scroll view may be covered by its own rows, through which it is dragged.
        return point || !control.as<ScrollView>() ? point : firstAim(target.area, inner);
    }
    // A plain container is pressed through the first control inside it that can be reached.
    for (const Visible& below :
         visibleNodes([&](const Node& other) { return other.isInside(node) && other.get<Pressable>(); })) {
        if (const std::optional<Vec2> point = aimAt(below)) return point;
    }
    return firstAim(target.area, own);
}

std::vector<Visible> nodesNamed(std::string_view widget);

/// Whether one of the widgets of that name is on screen but still coming into view.
bool isSettling(std::string_view widget) {
    // Only the centre of each area is tested, and empty areas are left out because they have no
    // point to touch.
    return std::ranges::any_of(nodesNamed(widget), [](const Visible& visible) {
        return !visible.area.isEmpty() && Pointer::isSettlingAt(visible.area.center());
    });
}

// A name may end in a colon and a number counted from one: "Row:2" is split into "Row" and index
// 1, the second shown node of that name. "Row:0" wraps round to a huge index and so gives an empty
// list, as does a number past the end. Without a colon every match is returned.
std::vector<Visible> nodesNamed(std::string_view widget) {
    const std::size_t mark = widget.rfind(':');
    const std::vector<Visible> all =
        visibleNodes([&](const Node& node) { return node.pathEndsWith(widget.substr(0, mark)); });
    if (mark == widget.npos) return all;
    const std::size_t index = parseInt(widget.substr(mark + 1)) - 1;
    return index < all.size() ? std::vector{all[index]} : std::vector<Visible>();
}

Vec2 requireWidget(std::string_view widget) {
    // A widget that is ready is answered without stepping a frame, so callers may look up several
    // points in the same frame.
    if (const std::optional<Vec2> point = findWidget(widget)) return *point;
    // What has just come into view takes no press for a moment; a player waits for it to be shown.
    for (const float end = Time::real() + settlingSeconds; Time::real() < end && isSettling(widget);) {
        stepFrame();
        if (const std::optional<Vec2> point = findWidget(widget)) return *point;
    }
    // The nodes are looked up afresh, as frames may have passed, and the message tells a widget
    // that is absent from one that is there but cannot be pressed.
    const std::vector<Visible> named = nodesNamed(widget);
    if (named.empty()) fail("no widget {0} is on screen", widget);
    const Handle<Node> front = Pointer::topHitAt(named.front().area.center());
    fail("{0} is disabled or covered; a finger there meets {1}", widget, front ? front->path() : "nothing");
}

/// A point at which a finger meets the widget's control, which must be grey: a tap there is refused.
Vec2 requireGreyWidget(std::string_view widget) {
    // The wait comes first here because the aim below does not check for settling.
    for (const float end = Time::real() + settlingSeconds; Time::real() < end && isSettling(widget);)
        stepFrame();
    for (const Visible& candidate : nodesNamed(widget)) {
        Handle<Control> control;
        // Climbs from the named node to the nearest control that takes hits, so the label of a
        // grey button may be named as well as the button.
        for (Handle<Node> node = candidate.node; node && !control; node = node->parent()) {
            if (const Handle<Control> own = node->get<Control>(); own && own->takesHits()) control = own;
        }
        if (!control) continue;
        if (control->interactable) fail("{0} is not grey", widget);
        const auto point =
            firstAim(candidate.area, [&](Vec2 aim) { return Pointer::controlAt(aim) == control; });
        if (point) return *point;
    }
    fail("no grey widget {0} is on screen and uncovered", widget);
}

void settle() {
    for (int i = 0; i < framesAfterGesture; ++i) stepFrame();
}

std::string oneLine(std::string_view text) {
    return replaceAll(text, "\n", " ");
}

void printWidgets(const Words&) {
    for (const auto& [control, point] : reachableControls()) {
        std::vector<std::string> texts;
        if (control.as<Pressable>()) {
            for (const Handle<Text>& text : control->node().getAllInChildren<Text>()) {
                if (text->isLive() && !text->text.empty())
                    texts.push_back(oneLine(text->block().plainText()));
            }
        }
        fmt::print("{} {} at {:.0f},{:.0f} {}\n", control->className(), control->node().path(), point.x,
                   point.y, join(texts, " | "));
    }
}

// The canvases are disabled before the new one is spawned; the other way round, the new one would
// be switched off too.
void openOnly(const Words& words) {
    for (const Handle<Canvas>& canvas : Scene::findAll<Canvas>()) canvas->setEnabled(false);
    spawn(words.text(0));
    settle();
}

const Step steps[] = {
    {"tap", [](const Words& words) { tap(words.rest(0)); }},
    {"tap grey", [](const Words& words) { tapAt(requireGreyWidget(words.rest(0))); }},
    {"press",
     [](const Words& words) {
         pressAt(requireWidget(words.text(0)), words.number(1));
         settle();
     }},
    {"double-tap",
     [](const Words& words) {
         // The point is found once, so the second tap lands in the same place even when the first
         // has changed the screen.
         const Vec2 point = requireWidget(words.rest(0));
         tapAt(point);
         tapAt(point);
     }},
    {"tap together",
     [](const Words& words) {
         // Both points are found before any finger goes down, as the first press could move or
         // cover the second widget.
         tapWithinAFrame({requireWidget(words.text(0)), requireWidget(words.text(1))});
         settle();
     }},
    {"drag",
     [](const Words& words) {
         drag(words.text(0), {words.number(1), words.number(2)}, words.number(3));
     }},
    {"type",
     [](const Words& words) {
         if (std::ranges::none_of(Scene::findAll<TextInput>(),
                                  [](auto input) { return input->hasFocus(); })) {
             fail("no text box has the keyboard");
         }
         Input::feedText(words.rest(0));
         settle();
     }},
    {"print widgets", printWidgets},
    {"print texts", [](const Words&) { fmt::print("{}\n", oneLine(join(visibleTexts(), " | "))); }},
    {"expect text",
     [](const Words& words) {
         if (!isTextVisible(words.rest(0)))
             fail("the screen shows only: {0}", oneLine(join(visibleTexts(), " | ")));
     }},
    {"expect no-text",
     [](const Words& words) {
         if (isTextVisible(words.rest(0))) fail("the text is on screen");
     }},
    {"expect widget", [](const Words& words) { requireWidget(words.rest(0)); }},
    {"expect no-widget",
     [](const Words& words) {
         if (findWidget(words.rest(0))) fail("the widget can be pressed");
     }},
    {"until shown",
     [](const Words& words) {
         constexpr float usualLimit = 30;
         // Being shown is enough here: the widget may be grey, covered or still settling, which
         // "until widget" does not accept.
         const auto shown = [&] { return !nodesNamed(words.text(0)).empty(); };
         if (!runUntil(shown, words.numberOr(1, usualLimit))) fail("{0} was not shown", words.text(0));
     }},
    // Where a widget is now, for a finger that a player aims from what the screen showed a moment ago.
    {"mark", [](const Words& words) { marked = requireWidget(words.rest(0)); }},
    {"press mark",
     [](const Words& words) {
         if (!marked) fail("nothing is marked");
         pressAt(*marked, words.number(0));
         settle();
     }},
    {"until widget",
     [](const Words& words) {
         constexpr float usualLimit = 30;
         // When time runs out, requireWidget is called for its message, which says why the widget
         // cannot be pressed; should it have become ready by then, the step passes.
         if (!runUntil([&] { return findWidget(words.text(0)).has_value(); }, words.numberOr(1, usualLimit)))
             requireWidget(words.text(0));
     }},
    {"resize",
     [](const Words& words) {
         const int width = parseInt(words.text(0)), height = parseInt(words.text(1));
         // A window does not come smaller than this.
         if (width < Display::smallestWidth || height < Display::smallestHeight)
             fail("the smallest window is {0}x{1}", Display::smallestWidth, Display::smallestHeight);
         Display::resize(width, height);
         settle();
     }},
    {"open only", openOnly},
    {"open",
     [](const Words& words) {
         spawn(words.text(0));
         settle();
     }},
};

}  // namespace

// Empty for a control that is not a button, or for a button with no calls.
std::string Reachable::methodNames() const {
    std::vector<std::string> names;
    if (const auto button = control.as<Button>()) {
        for (const MethodCall& call : button->clicked.calls) names.push_back(call.method->name);
    }
    return join(names, "+");
}

// The joined names must match exactly, so this holds for a button whose one call is OnBtnDel.
bool Reachable::deletesAccount() const {
    return methodNames() == "OnBtnDel";
}

// Controls that are disabled, covered or settling are left out, as aimAt finds no point for them.
std::vector<Reachable> reachableControls() {
    std::vector<Reachable> found;
    for (const Visible& visible : visibleNodes(
             [](const Node& node) { return node.get<Control>() && node.get<Control>()->takesHits(); })) {
        if (const std::optional<Vec2> point = aimAt(visible))
            found.push_back({visible.node->get<Control>(), *point});
    }
    return found;
}

std::optional<Vec2> findWidget(std::string_view widget) {
    for (const Visible& candidate : nodesNamed(widget)) {
        if (const std::optional<Vec2> point = aimAt(candidate)) return point;
    }
    return std::nullopt;
}

// Compares addresses and not names, which picks out one node among several of the same name, such
// as one card in a row.
std::optional<Vec2> findWidget(const Node& node) {
    const std::vector<Visible> shown = visibleNodes([&](const Node& other) { return &other == &node; });
    return shown.empty() ? std::nullopt : aimAt(shown.front());
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    forEachShownWidget([&](const ShownWidget& widget) {
        const Handle<Graphic> graphic = widget.node.get<Graphic>();
        // The graphic's own alpha is multiplied by the tint it is drawn with, so a text of alpha 1
        // under a tint of alpha 0 counts as unseen.
        if (!graphic || !graphic->enabled() || graphic->color.a * widget.style.tint.a <= 0) return;
        if (const Handle<Text> text = graphic.as<Text>(); text && !text->text.empty())
            texts.push_back(text->block().plainText());
        if (const Handle<FloatingNumbers> numbers = graphic.as<FloatingNumbers>()) {
            std::ranges::copy(numbers->shownTexts(), std::back_inserter(texts));
        }
    });
    return texts;
}

bool isTextVisible(std::string_view part) {
    return std::ranges::any_of(visibleTexts(),
                               [&](const std::string& text) { return containsText(text, part); });
}

// A drag of no length: with 0 seconds dragAt still makes one move, to the same point, and then
// lifts the finger and settles.
void tapAt(Vec2 screenPoint) {
    dragAt(screenPoint, screenPoint, 0);
}

// The finger lifts when the function returns, and no frame is stepped after that, so a caller must
// settle before it looks at the answer.
void pressAt(Vec2 screenPoint, float seconds) {
    Finger finger(screenPoint);
    stepFrame();
    for (const float end = Time::real() + seconds; Time::real() < end;) stepFrame();
}

void tap(std::string_view widget) {
    tapAt(requireWidget(widget));
}

// All fingers go down before the one frame is stepped and all are lifted before the next, so the
// game meets the touches together.
void tapWithinAFrame(const std::vector<Vec2>& screenPoints) {
    std::deque<Finger> fingers(screenPoints.begin(), screenPoints.end());
    stepFrame();
    fingers.clear();
    stepFrame();
}

// The inner block ends the touch before settle, whose frames then deliver the release. At 60
// frames a second, 0.5 seconds gives 30 moves: the 15th is halfway and the last lands on the end
// point.
void dragAt(Vec2 from, Vec2 to, float seconds) {
    {
        Finger finger(from);
        stepFrame();
        const int frames = std::max(1, roundToInt(seconds * Time::targetFrameRate()));
        for (int frame = 1; frame <= frames; ++frame) {
            finger.moveTo(lerpClamped(from, to, static_cast<float>(frame) / frames));
            stepFrame();
        }
    }
    settle();
}

// The offset is in canvas units: at a screen scale of 2, an offset of 100 moves the finger 200 on
// the screen.
void drag(std::string_view widget, Vec2 offset, float seconds) {
    const Vec2 from = requireWidget(widget);
    dragAt(from, from + offset * Canvas::screenScale(), seconds);
}

// A touch lasts as long as its Finger: it begins here, and the destructor ends it at the last
// position, even when a step fails with an exception in between.
Finger::Finger(Vec2 screenPoint) : position_(screenPoint) {
    Input::feedTouch(source_, TouchPhase::Began, position_);
}

Finger::~Finger() {
    Input::feedTouch(source_, TouchPhase::Ended, position_);
}

void Finger::moveTo(Vec2 screenPoint) {
    position_ = screenPoint;
    Input::feedTouch(source_, TouchPhase::Moved, position_);
}

}  // namespace starwake::playtest

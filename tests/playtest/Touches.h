#pragma once

#include <optional>
#include <string_view>

#include "engine/Core.h"
#include "engine/ui/Pointer.h"

// Playing through the screen as a player does: everything here goes in as touches.
namespace starwake::playtest {

/// A control that a finger can press now, and where.
struct Reachable {
    Handle<Control> control;
    Vec2 point;

    /// The methods that its template has it call, joined by "+".
    std::string methodNames() const;
    bool deletesAccount() const;
};

/// In drawing order: every interactable control of which some part is neither hidden, masked nor covered.
std::vector<Reachable> reachableControls();

/// A screen point at which a press works the widget, which is the end of a node's path: the node of a
/// control, one inside a control, or one around a control. "Card:2" is the second such node in drawing order.
std::optional<Vec2> findWidget(std::string_view widget);
/// The same for a node.
std::optional<Vec2> findWidget(const Node& node);

/// The button that closes the word on a damaged save, which the login shows before the menu.
inline constexpr std::string_view damagedSaveOk = "UI_DamagedSave/Window/Body/Btn_Ok";

/// The texts on screen, without their tags, in drawing order.
std::vector<std::string> visibleTexts();
bool isTextVisible(std::string_view part);

/// These run the frames that the gesture takes. The ones that name a widget throw if it cannot be pressed.
void tapAt(Vec2 screenPoint);
/// A finger down there for so many seconds of real time, at least a frame; a quick tap is under a tenth.
void pressAt(Vec2 screenPoint, float seconds);
void tap(std::string_view widget);
/// One finger on each point, all down in one frame and up in the next.
void tapWithinAFrame(const std::vector<Vec2>& screenPoints);
void dragAt(Vec2 from, Vec2 to, float seconds);
/// `offset` is in canvas units, y up.
void drag(std::string_view widget, Vec2 offset, float seconds);

/// A finger that stays down over many frames, beside others; it lifts when it goes out of scope. Running the
/// frames is up to the caller.
class Finger {
public:
    explicit Finger(Vec2 screenPoint);
    ~Finger();
    Finger(const Finger&) = delete;

    void moveTo(Vec2 screenPoint);

private:
    static inline long lastSource_ = 0;

    long source_ = ++lastSource_;
    Vec2 position_;
};

}  // namespace starwake::playtest

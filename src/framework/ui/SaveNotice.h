#pragma once

#include <optional>

#include "engine/Core.h"

namespace starwake {

/// Where a screen wants the save notice: over this node's rectangle, on a screen where the usual place, below
/// the top edge, holds the page's own tabs and headings. `aside` makes room while the notice shows, so that
/// the notice hides nothing that stays on the screen.
class SaveNoticeSpot : public Component {
public:
    Handle<Node> aside;

    static void describe(Schema<SaveNoticeSpot>& s);
};

/// Tells the player, once, when progress cannot be written for now (the settings store is held by another
/// program, or the disk is full), and once more when it is written again. The store keeps what it owes and
/// retries by itself; this only shows how things stand. It lives in the boot scene. Times are real seconds.
class SaveNotice : public Component {
public:
    Handle<Node> unsaved;
    Handle<Node> saved;
    float unsavedSeconds = 6;
    float savedSeconds = 3;

    static void describe(Schema<SaveNotice>& s);

    void update() override;

private:
    /// Where a notice stands in its template: the anchored position and the size, in canvas units.
    struct Place {
        Vec2 at;
        Vec2 size;
    };

    void show(const Handle<Node>& notice, float seconds);
    void place(Node& notice);
    void follow(Node& notice) const;
    void hide();

    bool wasOwed_ = false;
    float hideAt_ = 0;
    std::optional<Place> unsavedHome_;
    std::optional<Place> savedHome_;
    Handle<SaveNoticeSpot> spot_;  // where the notice that shows stands, if not in its own place
    Handle<Node> asideNow_;        // what the spot put aside for it
};

}  // namespace starwake

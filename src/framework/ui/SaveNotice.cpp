/*
 * Polls the settings store in each frame and shows a notice when its owed state flips. `show`
 * hides the previous notice, then `place` puts the new one in its own place or over a screen's
 * spot. Later updates follow a moving spot until the time is up and `hide` restores what was put
 * aside.
 */
#include "framework/ui/SaveNotice.h"

#include "engine/system/Settings.h"
#include "engine/ui/Rect.h"

namespace starwake {

void SaveNoticeSpot::describe(Schema<SaveNoticeSpot>& s) {
    s.field("aside", &SaveNoticeSpot::aside);
}

REGISTER_COMPONENT(SaveNoticeSpot);

void SaveNotice::describe(Schema<SaveNotice>& s) {
    s.field("unsaved", &SaveNotice::unsaved);
    s.field("saved", &SaveNotice::saved);
    s.field("unsavedSeconds", &SaveNotice::unsavedSeconds);
    s.field("savedSeconds", &SaveNotice::savedSeconds);
}

REGISTER_COMPONENT(SaveNotice);

void SaveNotice::update() {
    const bool owed = Settings::owed();
    // The flag starts false, so a store that owes nothing at first brings up no "saved" notice.
    if (owed != std::exchange(wasOwed_, owed)) {
        show(owed ? unsaved : saved, owed ? unsavedSeconds : savedSeconds);
    } else if (Time::real() >= hideAt_) {
        hide();
    } else if (spot_) {
        // The spot's screen may still be sliding in.
        follow(unsaved->active() ? *unsaved : *saved);
    }
}

void SaveNotice::show(const Handle<Node>& notice, float seconds) {
    // This must come before `place`, which overwrites `asideNow_`; the node kept there would
    // otherwise stay hidden.
    hide();
    place(*notice);
    notice->setActive(true);
    hideAt_ = Time::real() + seconds;
}

void SaveNotice::place(Node& notice) {
    Rect& rect = Rect::of(notice);
    std::optional<Place>& kept = &notice == unsaved.get() ? unsavedHome_ : savedHome_;
    // Taken once, before the first resize; later the rectangle may have a spot's size.
    if (!kept) kept = Place{rect.anchoredPosition(), rect.size()};
    const Place& home = *kept;
    spot_ = Scene::find<SaveNoticeSpot>();
    if (!spot_) {
        rect.setAnchoredPosition(home.at);
        rect.setSize(home.size);
        return;
    }
    // Both are screen canvases, which scale alike: the spot's size in units becomes the notice's.
    rect.setSize(Rect::of(spot_->node()).size());
    follow(notice);
    if (spot_->aside) {
        asideNow_ = spot_->aside;
        asideNow_->setActive(false);
    }
}

void SaveNotice::follow(Node& notice) const {
    const Area area = Rect::of(spot_->node()).worldArea();
    // The pivot is what gets placed: with pivot (0.5, 1), centre (300, 400) and size 200 by 100 it
    // goes to (300, 450), the middle of the top edge.
    notice.setPosition(Vec3(area.center() + (Rect::of(notice).pivot() - Vec2(0.5f)) * area.size(), 0));
}

void SaveNotice::hide() {
    unsaved->setActive(false);
    saved->setActive(false);
    if (asideNow_) asideNow_->setActive(true);
    asideNow_ = {};
    spot_ = {};
}

}  // namespace starwake

/*
 * Holds the shared parts of drawn components and the effect that brings a subtree into view, timed
 * in real seconds while its canvas shows it.
 */
#include "engine/ui/Graphic.h"

#include "engine/Core.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace starwake {

void Graphic::describe(Schema<Graphic>& s) {
    s.field("color", &Graphic::color);
    s.field("takesHits", &Graphic::takesHits);
}

Rect& Graphic::rect() const {
    return Rect::of(node());
}

void Fade::describe(Schema<Fade>& s) {
    s.field("opacity", &Fade::opacity);
}
REGISTER_COMPONENT(Fade);

void Appear::describe(Schema<Appear>& s) {
    s.field("seconds", &Appear::seconds);
    s.field("fromZoom", &Appear::fromZoom);
}
REGISTER_COMPONENT(Appear);

void Appear::lateUpdate() {
    shownFor_ = Canvas::shows(node()) ? shownFor_ + Time::realDelta() : 0;
}

void Appear::adjust(PaintStyle& style) const {
    // Also keeps a duration of 0 from being divided by. After 0.08 of 0.16 seconds the eased
    // progress is 0.875, so a zoom from 0.92 has reached 0.99.
    if (shownFor_ >= seconds) return;
    const float progress = eased(Ease::OutCubic, shownFor_ / seconds);
    style.tint.a *= progress;
    style.zoom *= lerpClamped(fromZoom, 1, progress);
}

}  // namespace starwake

/*
 * Places and toggles the small marks that screens lay over their content: a sliding line, a
 * selection frame, a dot and touch marks. Their owners drive them by calls, and the touch marks
 * need one in each frame. `AutoCanverScale` needs no call and fits its rectangle once, at start.
 */
#include "framework/ui/Markers.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "framework/util/Utils.h"

namespace starwake {
namespace {

void markAt(Image& marker, Vec2 screenPoint) {
    marker.setEnabled(true);
    marker.node().setPosition(Vec3(screenPoint, 0));
}

}  // namespace

void SelectorLine::describe(Schema<SelectorLine>& s) {
    s.field("offsetY", &SelectorLine::offsetY);
    s.field("t", &SelectorLine::t);
}

void SelectorLine::SelectTo(Handle<Rect> rect) {
    if (!rect) return;
    Tween::moveTo(node(), rect->node().position() + axis::up * offsetY,
                  {.seconds = t, .ease = Ease::InOutQuad});
}

REGISTER_COMPONENT(SelectorLine);

void Selector::show(bool isShow) {
    if (block) block->node().setActive(isShow);
}

REGISTER_COMPONENT(Selector);
REGISTER_COMPONENT(SelectorBlock);

void RedDotCtrl::Try2Show() {
    if (isShowEvt) node().setActive(isShowEvt());
}

REGISTER_COMPONENT(RedDotCtrl);

void TouchPoint::describe(Schema<TouchPoint>& s) {
    s.field("image1", &TouchPoint::image1);
    s.field("image2", &TouchPoint::image2);
}

void TouchPoint::ShowImage(bool show) {
    image1->node().setActive(show);
    image2->node().setActive(show);
}

// Only the images are switched off here, while `ShowImage` switches their nodes, so a mark placed
// after `ShowImage(false)` stays hidden.
void TouchPoint::Clear() {
    image1->setEnabled(false);
    image2->setEnabled(false);
}

void TouchPoint::OnUpdate() {
    if (Utils::TouchOnUI()) return;
    if (Utils::IsPhone()) {
        const std::vector<Touch>& touches = Input::touches();
        // With three or more touches neither line below applies, so clearing first leaves no mark;
        // it also drops the mark of a lifted finger.
        Clear();
        if (touches.size() == 1 || touches.size() == 2) markAt(*image1, touches[0].position);
        if (touches.size() == 2) markAt(*image2, touches[1].position);
    } else if (Input::mouseHeld()) {
        markAt(*image1, Input::mousePosition());
        image2->setEnabled(false);
    } else if (Input::mouseReleased()) {
        Clear();
    }
}

REGISTER_COMPONENT(TouchPoint);

void AutoCanverScale::start() {
    Rect& rect = Rect::of(node());
    const float screenShape = static_cast<float>(Display::width()) / static_cast<float>(Display::height());
    // The smaller width wins, so the rectangle never grows: 1920 by 1080 on a 1024 by 768 screen
    // becomes 1440 wide, and on a relatively wider screen it stays 1920.
    rect.setWidth(std::min(rect.width(), rect.height() * screenShape));
}

REGISTER_COMPONENT(AutoCanverScale);

}  // namespace starwake

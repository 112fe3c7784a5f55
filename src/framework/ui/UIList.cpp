/*
 * Lines up a list's rows, scrolls to its point of interest and switches the arrow that jumps
 * there. After the rows are cloned, `layOutRows` measures the template, and `SetPos` places the
 * rows and widens the content. Rows marked `IsPOI` broadcast whether they are inside their mask;
 * `OnEvt` keeps the sender in `POIObj`, which `OnClickPOIJumper` later scrolls to. Cloning and
 * layout need a template, and `SetData` returns before both when there is none.
 */
#include "framework/ui/UIList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/localisation/LocalizedWidgets.h"

namespace starwake {

void ListItemBase::describe(Schema<ListItemBase>& s) {
    s.field("IsPOI", &ListItemBase::IsPOI);
}

void ListItemBase::start() {
    LocalizationText::exemptFieldsOf(*this);
    mask = node().getInParents<Mask>();
}

void ListItemBase::fixedUpdate() {
    // Only the node's position is tested, so a row that is partly cut off still counts as visible
    // while that point is inside the mask. A row without a mask above it reports nothing from
    // here.
    if (IsPOI && mask) onVisibilityChanged(Rect::of(mask->node()).worldArea().contains(node().position()));
}

void ListItemBase::onVisibilityChanged(bool visible) {
    if (!IsPOI) return;
    broadcast({.name = visible ? Evts::MsgStr_UI_POI_CanSee : Evts::MsgStr_UI_POI_InCanSee, .data = node()});
}

void UIListBase::describe(Schema<UIListBase>& s) {
    s.base<UIIniter>();
    s.field("Offset", &UIListBase::Offset);
    s.field("DirectCfg", &UIListBase::DirectCfg);
    s.field("rectContent", &UIListBase::rectContent);
    s.field("scrollRect", &UIListBase::scrollRect);
    s.field("startOffsetLen", &UIListBase::startOffsetLen);
    s.field("computContentSize", &UIListBase::computContentSize);
    s.field("UseContentSizeFitterOnNoComput", &UIListBase::UseContentSizeFitterOnNoComput);
    s.field("POIJumper", &UIListBase::POIJumper);
    s.field("POIObj", &UIListBase::POIObj);
    s.method("OnClickPOIJumper", &UIListBase::OnClickPOIJumper);
}

void UIListBase::Init() {
    UIIniter::Init();
    scrollRect = Utils::GetComponentInChildren(*this, scrollRect);
}

void UIListBase::Show(bool isShow) {
    hideTemplateRow();
    UIIniter::Show(isShow);
}

void UIListBase::start() {
    UIIniter::start();
    hideTemplateRow();
}

void UIListBase::hideTemplateRow() {
    if (const Handle<ListItemBase> row = templateRow()) row->node().setActive(false);
}

void UIListBase::findContent() {
    if (rectContent) return;
    if (const Handle<ScrollView> view = node().getInChildren<ScrollView>()) rectContent = view->content;
}

void UIListBase::destroyRows() {
    for (const Handle<ListItemBase>& row : rows()) {
        if (!row) continue;
        row->BeforeDestroy();
        row->node().setActive(false);  // or a layout would keep its place until the frame ends
        row->node().destroy();
    }
}

Handle<Node> UIListBase::cloneTemplateRow() const {
    const Node& source = templateRow()->node();
    const Handle<Node> copy = source.clone(source.parent());
    // The template is hidden by `start` and `Show`, so the copy is switched on explicitly.
    copy->setActive(true);
    return copy;
}

void UIListBase::layOutRows() {
    const float width = Rect::areaOf(templateRow()->node()).size().x;
    SetPos(width, DirectCfg == UIListDirCfg::Right2Left ? -width : width);
}

void UIListBase::SetPos(float w, float ItemW) {
    if (!rectContent) return;
    if (!computContentSize) {
        // A list that is filled again keeps the fitter it has.
        if (UseContentSizeFitterOnNoComput) rectContent->node().getOrAdd<SizeFitter>();
        return;
    }
    // Rows start at the template's own place. With `Offset` 10 and both widths 100, three rows
    // stand 0, 110 and 220 to its right, and a `startOffsetLen` of 20 makes the content 20 + 110 *
    // 3 = 350 wide. Without rows the width is `startOffsetLen` alone.
    const Vec3 first = templateRow()->node().localPosition();
    float count = 0;
    for (const Handle<ListItemBase>& row : rows()) {
        row->node().setLocalPosition(first + axis::right * (count++ * (Offset + ItemW)));
    }
    rectContent->setWidth(startOffsetLen + (Offset + w) * count);
}

void UIListBase::OnEvt(RvmMsg& msg) {
    const bool outOfView = msg.name == Evts::MsgStr_UI_POI_InCanSee;
    if (!POIJumper || (!outOfView && msg.name != Evts::MsgStr_UI_POI_CanSee)) return;
    if (!msg.data) return;  // the row was replaced after it had sent this
    POIObj = msg.data->get<Rect>();
    POIJumper->setActive(outOfView);
}

void UIListBase::OnClickPOIJumper(bool isAni) {
    constexpr float scrollSeconds = 0.5f;
    if (!POIObj) return;
    // A row at x 300 in content 1200 wide gives 0.25.
    const float target = POIObj->node().localPosition().x / rectContent->width();
    if (isAni) {
        run(SmoothScrollTo(target, scrollSeconds));
    } else {
        scrollRect->setNormalizedPosition({target, 0});
    }
}

Routine UIListBase::SmoothScrollTo(float targetNormalizedPosX, float duration) {
    const float from = scrollRect->normalizedPosition().x;
    for (float elapsed = 0; elapsed < duration;) {
        scrollRect->setNormalizedPosition({lerpClamped(from, targetNormalizedPosX, elapsed / duration), 0});
        elapsed += Time::delta();
        co_await nextFrame();
    }
    // The last step of the loop stops short of the target, so the end is set exactly here. A
    // duration of zero skips the loop and jumps.
    scrollRect->setNormalizedPosition({targetNormalizedPosX, 0});
}

}  // namespace starwake

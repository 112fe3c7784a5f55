/*
 * Decides which small panels show on a given host, centres rows of rectangles and dresses rank
 * badges. The purchase and region checks run in `Init`, which a parent panel also calls on its
 * inactive children, while the platform check waits for `start`. A row is filled with `AddObj` and
 * laid out by a separate `SortAndMiddle` call, needed again after its members change.
 */
#include "framework/ui/SmallPanels.h"

#include "engine/system/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "framework/host/PlatformFuncs.h"

namespace starwake {
namespace {

constexpr int firstStarLevel = 2;
constexpr int wingedLevel = 5;

}  // namespace

void UICtrl_HasIAP::describe(Schema<UICtrl_HasIAP>& s) {
    s.base<UIIniter>();
    s.field("Reverse", &UICtrl_HasIAP::Reverse);
}

void UICtrl_HasIAP::Init() {
    UIIniter::Init();
    // Unequal flags mean shown: purchases without `Reverse`, or `Reverse` without purchases.
    node().setActive(PlatformFuncs::HasIAPFromP() != Reverse || Utils::isEditor());
}

REGISTER_COMPONENT(UICtrl_HasIAP);

void UICtrl_IsCN::Init() {
    UIIniter::Init();
    node().setActive(PlatformFuncs::IsCNFromP());
}

REGISTER_COMPONENT(UICtrl_IsCN);

void UI_ShowByPlatform::describe(Schema<UI_ShowByPlatform>& s) {
    s.field("android", &UI_ShowByPlatform::android);
    s.field("ios", &UI_ShowByPlatform::ios);
    s.field("editor", &UI_ShowByPlatform::editor);
}

void UI_ShowByPlatform::start() {
    // A host that none of these tests recognises hides the node whatever is ticked.
    node().setActive((android && Utils::IsAndroidPhone()) || (ios && Utils::IsiPhone()) ||
                     (editor && application().platform == Platform::WindowsEditor));
}

REGISTER_COMPONENT(UI_ShowByPlatform);

void UICtrl_Mid::describe(Schema<UICtrl_Mid>& s) {
    s.base<UIIniter>();
    s.field("objects", &UICtrl_Mid::objects);
}

void UICtrl_Mid::AddObj(Handle<Node> obj) {
    objects.push_back(obj);
    obj->setActive(true);
    obj->setParent(node());
    // Scale is relative to the parent, so it is set after the move.
    obj->setLocalScale(1);
}

void UICtrl_Mid::SortAndMiddle(int spacing) {
    const auto gap = static_cast<float>(spacing);
    // There is one gap fewer than members, hence the negative start. Widths 100 and 50 with
    // spacing 10 span 160: the first centre lies at -80 + 50 = -30, the second at 30 + 25 = 55.
    float span = -gap;
    for (const Handle<Node>& member : objects) span += Rect::of(*member).width() + gap;
    float left = -span / 2;
    for (const Handle<Node>& member : objects) {
        Rect& rect = Rect::of(*member);
        rect.setAnchoredPosition({left + rect.width() / 2, 0});
        left += rect.width() + gap;
    }
}

void UICtrl_Mid::ClearObjs() {
    // The list is emptied before the loop, so it keeps no handle to a destroyed node.
    for (const Handle<Node>& member : std::exchange(objects, {})) {
        if (member && member->activeInTree()) member->destroy();
    }
}

REGISTER_COMPONENT(UICtrl_Mid);

void UICtrl_RankIcons::describe(Schema<UICtrl_RankIcons>& s) {
    s.base<UIIniter>();
    s.field("face", &UICtrl_RankIcons::face);
    s.field("stars", &UICtrl_RankIcons::stars);
    s.field("wind", &UICtrl_RankIcons::wind);
}

void UICtrl_RankIcons::SetLevel(int rankIdx, int subLv) {
    SetFace(rankIdx);
    SetWind(rankIdx, subLv);
    SetStart(subLv);
}

std::string UICtrl_RankIcons::facePath(int rankIdx) {
    return formatText("T/Ranks/element_{0}", rankIdx);
}

std::string UICtrl_RankIcons::wingsPath(int rankIdx) {
    return formatText("T/Ranks/base_{0}", rankIdx);
}

bool UICtrl_RankIcons::hasWings(int subLv) {
    return subLv == wingedLevel;
}

void UICtrl_RankIcons::SetFace(int rankIdx) {
    face->loadSprite(facePath(rankIdx));
}

void UICtrl_RankIcons::SetWind(int rankIdx, int subLv) {
    wind->node().setActive(hasWings(subLv));
    if (hasWings(subLv)) wind->loadSprite(wingsPath(rankIdx));
}

void UICtrl_RankIcons::SetStart(int subLv) {
    if (subLv < 1 || subLv >= wingedLevel) return;
    for (int level = firstStarLevel; level < wingedLevel; ++level) {
        // Index 0 belongs to sub-level 2, so `stars` needs three entries or `at` throws. Sub-level
        // 3 lights index 1 alone, and sub-level 1 matches none and turns all three off.
        stars.at(level - firstStarLevel)->node().setActive(level == subLv);
    }
}

REGISTER_COMPONENT(UICtrl_RankIcons);

}  // namespace starwake

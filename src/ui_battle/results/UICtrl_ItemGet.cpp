/*
 * Shows the player what was just given, as a row of cells with one per item. A message adds its
 * cells first, then Show lays out the whole row and plays the sound; the button empties the row,
 * hides the popup and runs the callback that came with an array message. That callback is how a
 * mission's result screen leaves after its advert reward. The text of a cell is steered by a
 * pattern, which holds either a slot for the count or a name.
 */
#include "ui_battle/results/UICtrl_ItemGet.h"

#include "framework/audio/SoundSrc.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/ColorConst.h"
#include "framework/ui/ResIcon.h"
#include "framework/ui/SmallPanels.h"
#include "ui_battle/PanelSupport.h"

namespace starwake {
namespace {

constexpr int cellSpacing = 10;
constexpr Color raisedCountColor = ColorConst::fromText("#7DD74E");

/// What cannot be counted shows its name.
std::string countPatternOf(ItemID item) {
    if (item != ItemID::NoAd && item != ItemID::AllShip) return "{0}";
    return std::string(UICtrl_ItemObj::itemSuff) +
           localText(item == ItemID::NoAd ? CodeKeys::CodeKey_39 : CodeKeys::CodeKey_40);
}

}  // namespace

void UICtrl_ItemObj::describe(Schema<UICtrl_ItemObj>& s) {
    s.field("id", &UICtrl_ItemObj::id);
    s.field("icon", &UICtrl_ItemObj::icon);
    s.field("countTxt", &UICtrl_ItemObj::countTxt);
}
REGISTER_COMPONENT(UICtrl_ItemObj);

void UICtrl_ItemObj::SetData(std::optional<ItemVo> line, ItemID item, int count, const std::string& pattern,
                             bool withColor) {
    id = item;
    model = std::move(line);
    if (icon) {
        if (const auto image = icon->get<Image>()) {
            image->sprite = ResUtils::GetItemSprite(item);
        } else {
            // A missing image costs only the picture; the count below is still written.
            logWarning("icon is not Image = T/ItemIcon/{0}", item);
        }
    }
    // A virtual call: in a fleet cell it reaches the override, which also moves the bar.
    SetData(count, pattern);
}

void UICtrl_ItemObj::SetData(int count, const std::string& pattern) {
    // "{0}" with a count of 5 gives "5". A pattern with "@{Translation}" has a brace but no slot
    // for the count, so it must not be formatted. In the other branch "itemName=X" gives "X", and
    // a pattern without that mark gives the bare count.
    if (containsText(pattern, "{") && !containsText(pattern, "@{Translation}")) {
        countTxt->setText(formatText(pattern, toText(count)));
    } else {
        countTxt->setText(containsText(pattern, itemSuff) ? replaceAll(pattern, itemSuff, "")
                                                          : toText(count));
    }
}

void UICtrl_ItemObj4Fleet::describe(Schema<UICtrl_ItemObj4Fleet>& s) {
    s.base<UICtrl_ItemObj>();
    s.field("slider", &UICtrl_ItemObj4Fleet::slider);
    s.field("maxLv", &UICtrl_ItemObj4Fleet::maxLv);
}
REGISTER_COMPONENT(UICtrl_ItemObj4Fleet);

void UICtrl_ItemObj4Fleet::SetData(std::optional<ItemVo> line, ItemID item, int count,
                                   const std::string& pattern, bool withColor) {
    // Set before the base call, because that call ends in the override below, which sets the bar's
    // value. currLv is only read there, so the caller sets it beforehand.
    if (slider) slider->setMaxValue(static_cast<float>(maxLv));
    UICtrl_ItemObj::SetData(std::move(line), item, count, pattern, false);
    // False leaves the colour as it is, so a cell once turned green stays green when it is filled
    // again.
    if (withColor) countTxt->color = raisedCountColor;
}

void UICtrl_ItemObj4Fleet::SetData(int count, const std::string& pattern) {
    UICtrl_ItemObj::SetData(count, pattern);
    if (slider) slider->setValue(static_cast<float>(currLv));
}

void UICtrl_ItemGet::describe(Schema<UICtrl_ItemGet>& s) {
    s.base<UIIniter>();
    s.field("mUICtrl_Mid", &UICtrl_ItemGet::mUICtrl_Mid);
    s.field("src", &UICtrl_ItemGet::src);
    s.field("showAudio", &UICtrl_ItemGet::showAudio);
    s.method("OnBtn_OK", &UICtrl_ItemGet::OnBtn_OK);
}
REGISTER_COMPONENT(UICtrl_ItemGet);

void UICtrl_ItemGet::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_ItemGeted) {
        addCell({}, msg.dataObj_0.as<ItemID>(), msg.dataObj_1.as<int>());
        Show(true);
    } else if (msg.name == Evts::MsgStr_ItemGetedArray) {
        for (const Boxed& payload : msg.dataObjs) {
            const auto line = payload.as<ItemVo>();
            addCell(line, line.id, line.count);
        }
        Show(true);
        // Each array message replaces the callback, even with an empty one; a message for a single
        // item leaves it alone.
        OnClose = msg.action;
    }
}

void UICtrl_ItemGet::addCell(std::optional<ItemVo> line, ItemID item, int count) {
    const Handle<Node> cell = src->node().clone(mUICtrl_Mid->node());
    cell->get<UICtrl_ItemObj>()->SetData(std::move(line), item, count, countPatternOf(item), false);
    mUICtrl_Mid->AddObj(cell);
}

void UICtrl_ItemGet::Show(bool isShow) {
    showCanvas(*this, isShow);
    if (!isShow) return;
    // Runs after the cells are added, so items that join an open popup are laid out together with
    // the earlier ones.
    mUICtrl_Mid->SortAndMiddle(cellSpacing);
    showAudio->PlaySound();
}

void UICtrl_ItemGet::OnBtn_OK() {
    mUICtrl_Mid->ClearObjs();
    Show(false);
    // Called last, with the row already empty and the popup hidden. It runs from a copy, so a
    // callback that sets OnClose anew does not destroy the function being run.
    if (const auto closed = OnClose) closed();
}

}  // namespace starwake

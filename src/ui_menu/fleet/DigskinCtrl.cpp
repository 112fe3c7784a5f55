/*
 * Shows a gallery of skins and the details of the chosen one. Init builds a sorted row of cells,
 * and a click on a cell goes back to the panel, which tells its listener and then runs SetSelect
 * to update the marks, the texts and the buttons. The canvas starts hidden, and closeAfter hides
 * it again once the given action has run. A small component with a rotation speed is registered
 * here as well.
 */
#include "ui_menu/fleet/DigskinCtrl.h"

#include "engine/ui/Ui.h"
#include "framework/ui/PanelHelpers.h"

namespace starwake {

void ItemSkin::describe(Schema<ItemSkin>& s) {
    s.field("skinName", &ItemSkin::skinName);
    s.field("skin", &ItemSkin::skin);
    s.field("state", &ItemSkin::state);
    s.field("nohasImg", &ItemSkin::nohasImg);
    s.method("Onclick", &ItemSkin::Onclick);
}
REGISTER_COMPONENT(ItemSkin);

void ItemSkin::Init(const std::string& id, const std::string& name, bool owned) {
    skinId = id;
    has = owned;
    skinName->setText(name);
    showSkillIcon(*skin, id);
    nohasImg->setActive(!owned);
}

void ItemSkin::Onclick() {
    if (onClickEvent) onClickEvent(*this);
}

void DigskinCtrl::describe(Schema<DigskinCtrl>& s) {
    s.base<UIIniter>();
    s.field("item", &DigskinCtrl::item);
    s.field("content", &DigskinCtrl::content);
    s.field("toFigtherBtn", &DigskinCtrl::toFigtherBtn);
    s.field("adBtn", &DigskinCtrl::adBtn);
    s.field("titleText", &DigskinCtrl::titleText);
    s.field("descText", &DigskinCtrl::descText);
    s.method("Close", &DigskinCtrl::Close);
    s.method("ToFigther", &DigskinCtrl::ToFigther);
    s.method("Ad", &DigskinCtrl::Ad);
}
REGISTER_COMPONENT(DigskinCtrl);

void DigskinCtrl::start() {
    UIIniter::start();
    showCanvas(*this, false);
}

void DigskinCtrl::Init(std::vector<ItemData> skins) {
    // The ids are compared as text, so "10" comes before "2". The list was passed by value, so the
    // caller's order stays as it was.
    std::ranges::sort(skins, {}, [](const ItemData& entry) { return entry.item.id; });
    // Cells of an earlier call go first, or the gallery would show both sets.
    for (const Handle<ItemSkin>& cell : std::exchange(cells_, {})) cell->node().destroy();
    content->setAnchoredPosition(Vec2(0));
    for (const ItemData& entry : skins) {
        const Handle<ItemSkin> cell =
            cells_.emplace_back(item->node().clone(content->node())->get<ItemSkin>());
        cell->Init(entry.item.id, entry.item.name, entry.has);
        // The callback holds a bare pointer to the panel, so a cell must not be clicked after the
        // panel is gone. The listener hears of the choice before the panel itself changes.
        cell->onClickEvent = [this](ItemSkin& chosen) {
            if (onSelectEvent) onSelectEvent(chosen);
            SetSelect(chosen.GetId(), chosen.Has());
        };
        cell->node().setActive(true);
    }
}

void DigskinCtrl::SetSelect(const std::string& id, bool has) {
    logInfo("SetSelect.id={0}", id);
    // Each cell gets the id, not just the chosen one, so that the previous choice can drop its
    // mark.
    for (const Handle<ItemSkin>& cell : cells_) cell->SetSelect(id);
    toFigtherBtn->setActive(has);
    adBtn->setActive(!has);
    // Name and text come from the handbook for skins not owned too, so any id passed in must be
    // listed there.
    const Item& entry = PlayerBag::instance->handbook.at(id);
    descText->setText(entry.desc);
    titleText->setText(entry.name);
}

void DigskinCtrl::SetDrapArea() {
    const float spacing = content->node().get<GridLayout>()->spacing.x;
    // Starting one spacing below zero cancels the extra one that the loop adds. Three cells of 100
    // with a spacing of 10 give -10 + 3 * 110 = 320.
    float width = -spacing;
    for (const Handle<ItemSkin>& cell : cells_) width += Rect::of(cell->node()).width() + spacing;
    // The area only grows: a short row, or none at all, leaves the width as it is.
    if (width > content->width()) content->setWidth(width);
}

void DigskinCtrl::closeAfter(std::function<void()> event) {
    // The action runs while the panel is still shown. An empty one just closes it.
    if (event) event();
    showCanvas(*this, false);
}

void ImageRotate::describe(Schema<ImageRotate>& s) {
    s.field("rotationSpeed", &ImageRotate::rotationSpeed);
}
REGISTER_COMPONENT(ImageRotate);

}  // namespace starwake

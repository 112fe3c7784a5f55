#include "ui_menu/shell/SideMenu.h"

#include "engine/ui/Ui.h"

namespace starwake {

void SideMenu::ClearListData() {
    for (const Handle<Node>& entry : std::exchange(listData, {})) {
        entry->setActive(false);  // or the layout would keep its place until the frame ends
        entry->destroy();
    }
}

Handle<Image> SideMenu::addEntry(Node& source, const std::string& id, const std::string& caption,
                                 EntryClick click) {
    source.setActive(false);
    const Handle<Node> entry = listData.emplace_back(source.clone(node()));
    entry->setName("Entry_" + id);
    entry->setLocalScale(1);
    entry->get<Button>()->clicked.add([entry, id, click = std::move(click)] { click(entry, id); });
    entry->getInChildren<Text>()->setText(caption);
    entry->setActive(true);
    LayoutRule::applyBelow(node());  // the page's marker may be sent here within this frame

    const Handle<Node> icon = entry->findChild("Icon");
    return icon ? icon->get<Image>() : nullptr;
}

}  // namespace starwake

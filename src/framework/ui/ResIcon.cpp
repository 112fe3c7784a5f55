/*
 * Turns an item id into a picture path, loads the sprite from it and shows it with an amount.
 */
#include "framework/ui/ResIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace starwake {

std::string ResUtils::ItemIconPath(ItemID itemId) {
    return formatText("T/ItemIcon/{0}", itemId);
}

Asset<Sprite> ResUtils::GetItemSprite(ItemID itemId) {
    return Assets::load<Sprite>(ItemIconPath(itemId));
}

void UICtrl_ResIcon::describe(Schema<UICtrl_ResIcon>& s) {
    s.field("itemId", &UICtrl_ResIcon::itemId);
    s.field("count", &UICtrl_ResIcon::count);
    s.field("img_icon", &UICtrl_ResIcon::img_icon);
    s.field("txt_count", &UICtrl_ResIcon::txt_count);
}

// The stored id and count do not drive the display: writing them directly changes no picture or
// text, so changes go through here.
void UICtrl_ResIcon::SetData(ItemID item, int amount) {
    itemId = item;
    count = amount;
    img_icon->sprite = ResUtils::GetItemSprite(item);
    txt_count->setText(std::to_string(amount));
}

REGISTER_COMPONENT(UICtrl_ResIcon);

}  // namespace starwake

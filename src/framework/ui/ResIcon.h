#pragma once

#include "engine/Core.h"
#include "framework/Enums.h"

namespace starwake {

class Image;
class Sprite;
class Text;

namespace ResUtils {

/// "T/ItemIcon/<the id's name, or else its number>"
std::string ItemIconPath(ItemID itemId);
/// The icon at `ItemIconPath`; none when there is no such picture.
Asset<Sprite> GetItemSprite(ItemID itemId);
inline Asset<Sprite> GetItemSprite(int itemId) {
    return GetItemSprite(static_cast<ItemID>(itemId));
}

}  // namespace ResUtils

/// An item's icon with an amount.
class UICtrl_ResIcon : public Component {
public:
    ItemID itemId = ItemID::TimeD;
    int count = 0;
    Handle<Image> img_icon;
    Handle<Text> txt_count;

    static void describe(Schema<UICtrl_ResIcon>& s);

    void SetData(ItemID item, int amount);
    void SetData(int item, int amount) { SetData(static_cast<ItemID>(item), amount); }
};

}  // namespace starwake

// The content check of the item icons, which the result screens, the stage cards and the daily gifts find by
// the item's name. A missing picture logs a warning, which fails the check.
#include "data/config/GameConfig.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/ResIcon.h"
#include "ui_menu/store/UICtrl_QianDao.h"

namespace starwake {
namespace {

void checkItemIcons() {
    // Every item the code knows, and any other that the daily gifts give by number.
    for (const ItemID item : enumValues<ItemID>()) Assets::load<Sprite>(ResUtils::ItemIconPath(item));
    for (const QianDaoVo& day :
         fromJson<std::vector<QianDaoVo>>(Assets::text("Cfg/Qiandao").value_or("[]"))) {
        for (const QianDaoItemVo& reward : day.items) {
            if (reward.res_icon.empty()) {
                Assets::load<Sprite>(ResUtils::ItemIconPath(reward.item_id));
            } else {
                Assets::load<Sprite>(reward.res_icon);
            }
            Assets::load<Sprite>(reward.box_icon);
        }
    }
}

const ContentCheck itemIcons("the item icons", [] { runLogged("Cfg/Qiandao", checkItemIcons); });

}  // namespace
}  // namespace starwake

/*
 * Collects the skins below the manager, hidden ones included, and shows them by id; Init has to
 * fill the list first.
 */
#include "framework/scenery/UISkinManager.h"

namespace starwake {

void SkinInfo::describe(Schema<SkinInfo>& s) {
    s.field("skinId", &SkinInfo::skinId);
}

void SkinInfo::start() {
    listenOn(EventBus::DefaultTopic, this);
}

REGISTER_COMPONENT(SkinInfo);

void UISkinManager::Init() {
    instantiate = this;
    std::ranges::copy(node().getAllInChildren<SkinInfo>(Inactive::Include), std::back_inserter(list));
}

void UISkinManager::ShowUISkin(std::string_view skinId) {
    // Skins sharing the id are all shown, and an unknown id hides every skin.
    for (const Handle<SkinInfo>& skin : list) skin->node().setActive(skin->skinId == skinId);
}

void UISkinManager::AllHide() {
    for (const Handle<SkinInfo>& skin : list) skin->node().setActive(false);
}

REGISTER_COMPONENT(UISkinManager);

}  // namespace starwake

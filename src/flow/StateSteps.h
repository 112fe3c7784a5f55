#pragma once

#include "data/player/PlayerData.h"
#include "data/player/SaveBounds.h"
#include "framework/ui/UIIniter.h"
#include "ui_menu/start/UICtrl_Waiting.h"

// Steps that several states have in common.
namespace starwake {

/// The waiting overlay outlives the states, but each of them takes it off the bus when it exits.
inline void restartWaitingOverlay() {
    Scene::find<UICtrl_Waiting>(Inactive::Include)->Init();
}

/// Takes the panels that pass the test, hidden ones too, off every topic.
inline void detachPanels(const std::function<bool(const UIIniter&)>& wanted) {
    for (const Handle<UIIniter>& panel : Scene::findAll<UIIniter>(Inactive::Include)) {
        if (wanted(*panel)) EventBus::instance->RemoveEvtListenerAtAllTopic(panel);
    }
}

/// The result that a mission carries back to the menu when the unfinished war it was to resume could not be
/// rebuilt, so that the menu says so.
inline constexpr const char* unfinishedWarDroppedKey = "unfinishedWarDropped";

/// Counts a rewarded advert that the host has confirmed.
inline void countAdvert() {
    PlayerData::curr->adCount = addUpTo(PlayerData::curr->adCount, 1, SaveBounds::mostTimes);
    PlayerData::curr->Save();
}

}  // namespace starwake

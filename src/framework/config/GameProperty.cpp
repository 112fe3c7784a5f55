/*
 * Keeps the six switches in step with the settings store, as the integers 0 and 1, with one table
 * of keys and pointers behind reset, load and save.
 */
#include "framework/config/GameProperty.h"

#include "engine/system/Frame.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"

namespace starwake {
namespace {

// A new switch needs a row here, or all three loops pass it over.
constexpr std::pair<std::string_view, bool*> flags[] = {
    {"isMusicMute", &GameProperty::isMusicMute},     {"isSoundMute", &GameProperty::isSoundMute},
    {"isVibrateMute", &GameProperty::isVibrateMute}, {"isVoiceMute", &GameProperty::isVoiceMute},
    {"isShowGuide", &GameProperty::isShowGuide},     {"isHDR", &GameProperty::isHDR},
};

const FrameHook resetting(FramePhase::Reset, 160, [] {
    for (const auto& [key, flag] : flags) *flag = false;
});

}  // namespace

void GameProperty::Load() {
    // A stored value other than 1 reads as false.
    for (const auto& [key, flag] : flags) *flag = Settings::getInt(key) == 1;
}

void GameProperty::Save() {
    for (const auto& [key, flag] : flags) Settings::setInt(key, *flag ? 1 : 0);
    Settings::flush();
    logInfo("GameProperty.Save.....");
}

}  // namespace starwake

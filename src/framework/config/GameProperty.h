#pragma once

namespace starwake {

/// The player's six switches, kept in the settings store apart from the save. Whoever changes one calls
/// `Save` right after.
struct GameProperty {
    static inline bool isMusicMute = false;
    static inline bool isSoundMute = false;
    static inline bool isVibrateMute = false;
    static inline bool isVoiceMute = false;
    static inline bool isShowGuide = false;
    static inline bool isHDR = false;

    static void Load();
    static void Save();
};

}  // namespace starwake

#pragma once

#include "engine/Core.h"
#include "framework/Initable.h"

namespace starwake {

/// A war's switches for the speed of time, for controls and clips to call, and the game's one way to ask
/// for a cloud save.
class GameCtrl : public Component, public Initable {
public:
    static inline Handle<GameCtrl> instance;

    float timeScale = 1;  // what `Resume` goes back to
    bool isSlow = false;

    static void describe(Schema<GameCtrl>& s);

    void Init() override { instance = this; }
    void Pause();
    void Resume();
    void Slow();

    /// Asks the platform to upload the save, if the player has at least that many stars.
    static void SaveGame2Cloud(float starNeed);
};

}  // namespace starwake

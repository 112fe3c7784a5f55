#pragma once

#include "engine/Core.h"

namespace starwake {

/// Tells the player, once, when progress cannot be written for now (the settings store is held by another
/// program, or the disk is full), and once more when it is written again. The store keeps what it owes and
/// retries by itself; this only shows how things stand. It lives in the boot scene. Times are real seconds.
class SaveNotice : public Component {
public:
    Handle<Node> unsaved;
    Handle<Node> saved;
    float unsavedSeconds = 6;
    float savedSeconds = 3;

    static void describe(Schema<SaveNotice>& s);

    void update() override;

private:
    void show(const Handle<Node>& notice, float seconds);

    bool wasOwed_ = false;
    float hideAt_ = 0;
};

}  // namespace starwake

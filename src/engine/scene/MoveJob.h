#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace starwake {

/// One node of a batched move.
struct MoveSlot {
    Handle<Node> node;
    Vec3 direction;
    float speed = 0;
};

/// Adds direction × speed × `deltaTime` to the world position of each slot's node, skipping those that are
/// gone. It runs inline: a thousand slots take less time than waking a thread.
inline void runMoveJob(std::span<const MoveSlot> slots, float deltaTime) {
    for (const MoveSlot& slot : slots) {
        Node* node = slot.node.get();
        if (node && slot.speed != 0)
            node->setPosition(node->position() + slot.direction * slot.speed * deltaTime);
    }
}

}  // namespace starwake

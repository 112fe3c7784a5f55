#pragma once

#include "engine/Core.h"

namespace starwake {

/// The base of what moves a bullet, a fighter or an arriving ship.
class Mover : public Component {
public:
    Handle<Node> model;

    static void describe(Schema<Mover>& s) { s.field("model", &Mover::model); }
};

}  // namespace starwake

#pragma once

#include "engine/Core.h"

namespace starwake {

class Text;

/// The desktop host's message box. It is drawn in the game's own window, because the system's box cannot be
/// opened on every desktop and seldom has a Chinese font.
class HostMessage : public Component {
public:
    Handle<Text> message;

    static void describe(Schema<HostMessage>& s);

    /// Throws when the interface cannot be loaded.
    static void show(const std::string& text);

private:
    void close() { node().destroy(); }
};

}  // namespace starwake

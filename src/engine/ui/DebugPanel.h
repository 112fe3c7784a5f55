#pragma once

#include <string>

namespace starwake {

class Brush;

/// Lines in the top left corner, over everything, for trying things out. They last one frame, so a component
/// asks for them in each `update`.
namespace DebugPanel {

void label(std::string text);
/// Answers true in the frame in which a finger comes down on it.
bool button(std::string text);

/// For the engine.
void paint(Brush& brush);

}  // namespace DebugPanel

}  // namespace starwake

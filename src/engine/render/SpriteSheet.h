#pragma once

#include "engine/render/Sprites.h"

/// The layout of the one picture that holds every sprite shape and line style.
namespace starwake::spriteSheet {

inline constexpr int cellSize = 128;
inline constexpr int columns = 8;
inline constexpr int rows = 4;

constexpr int cellOf(SpriteShape shape) {
    return static_cast<int>(shape);
}
constexpr int cellOf(LineStyle style) {
    return cellOf(SpriteShape::Shock) + 1 + static_cast<int>(style);
}

/// The texture coordinate of a point of a cell, given from -1 to 1. It stays between the texels' centres.
inline Vec2 uvOf(int cell, Vec2 point) {
    const Vec2 center = (Vec2(cell % columns, cell / columns) + 0.5f) * static_cast<float>(cellSize);
    return (center + point * ((cellSize - 1) / 2.0f)) / Vec2(columns * cellSize, rows * cellSize);
}

}  // namespace starwake::spriteSheet

#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"

namespace starwake::Templates {

/// The template's description with its extensions, nested templates and parameters worked in.
Json expand(const AssetFile& file);
/// Whether the file is a template that can stand by itself.
bool isConcrete(const AssetFile& file);

/// Frees every loaded template.
void forget();

}  // namespace starwake::Templates

#pragma once

#include "engine/system/Enum.h"

namespace starwake {

/// A member's name heads its column in the language files and names its folders among the assets.
NAMED_ENUM(Language, Chinese = 6, English = 10, ChineseSimplified = 40, ChineseTraditional = 41);

}  // namespace starwake

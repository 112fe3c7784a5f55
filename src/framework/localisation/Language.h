#pragma once

#include "engine/system/Application.h"

namespace starwake {

/// A member's name heads its column in the language files and names its folders among the assets.
using Language = DeviceLanguage;

}  // namespace starwake

#pragma once

#include "engine/system/Enum.h"

namespace starwake {

/// The refits of the missiles, the laser, the main gun, the piercing rain and the hull. Each part has its
/// standard form (`_YZ`) and one alternative.
NAMED_ENUM(GzType, Daodan_YuLei = 1, JJGJ_BJ = 2, ZP_BJ = 3, CCY_HR = 4, Ship_SB = 10, Daodan_YZ = 101,
           JJGJ_YZ = 102, ZP_YZ = 103, CCY_YZ = 104, Ship_YZ = 110);

}  // namespace starwake

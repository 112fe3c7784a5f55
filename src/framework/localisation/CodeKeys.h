#pragma once

#include "engine/system/Enum.h"

namespace starwake {

/// The texts that code shows. Each is looked up in the language tables under the member's name.
NAMED_ENUM(CodeKeys, CodeKey_1 = 0, CodeKey_2 = 1, CodeKey_3 = 2, CodeKey_4 = 3, CodeKey_5 = 4, CodeKey_6 = 5,
           CodeKey_7 = 6, CodeKey_8 = 7, CodeKey_9 = 8, CodeKey_10 = 9, CodeKey_11 = 10, CodeKey_12 = 11,
           CodeKey_13 = 12, CodeKey_14 = 13, CodeKey_15 = 14, CodeKey_16 = 15, CodeKey_17 = 16,
           CodeKey_18 = 17, CodeKey_19 = 18, CodeKey_20 = 19, CodeKey_21 = 20, CodeKey_22 = 21,
           CodeKey_23 = 22, CodeKey_24 = 23, CodeKey_25 = 24, CodeKey_26 = 25, CodeKey_27 = 26,
           CodeKey_28 = 27, CodeKey_29 = 28, CodeKey_30 = 29, CodeKey_31 = 30, CodeKey_32 = 31,
           CodeKey_33 = 32, CodeKey_34 = 33, CodeKey_35 = 34, CodeKey_36 = 35, CodeKey_37 = 36,
           CodeKey_38 = 37, CodeKey_39 = 38, CodeKey_40 = 39, CodeKey_41 = 40, CodeKey_42 = 41,
           CodeKey_43 = 42, CodeKey_44 = 43);

}  // namespace starwake

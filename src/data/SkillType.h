#pragma once

#include "engine/system/Enum.h"

namespace starwake {

/// One skill of one side: G1 is the computer, G2 the player. The name with "_" turned into "." is the
/// skill's id without its level.
NAMED_ENUM(SkillType, G2_qishe = 0, G1_qishe = 1, G2_wurenji = 2, G1_wurenji = 3, G2_jiguangjuji = 4,
           G1_jiguangjuji = 5, G2_daodan = 6, G1_daodan = 7, G2_qijianzhupao = 8, G1_qijianzhupao = 9,
           G2_chuanciyu = 10, G1_chuanciyu = 11, G2_hudun = 12, G2_hedan = 13, G1_hedan = 14, G2_yushi = 15,
           G2_heidong = 16, G2_shuidi = 17, G2_speed = 18, G2_gold = 19, G2_reborn = 20, G2_xyj = 21,
           G2_huwei = 22, G2_gl = 30, G2_lyjs = 41, G2_lygr = 42, G2_lysl = 43, G2_lyld = 44,
           G2_timestop = 90, G2_kysj = 91, G2_boom = 92, G2_nizhuan = 93, G2_wdlc = 94, G2_swlh = 95,
           None = 99999);

}  // namespace starwake

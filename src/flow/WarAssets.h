#pragma once

#include <array>
#include <string>
#include <string_view>

// The templates that the war states load by names built from the war's type. The states and the content check
// both read these lists, so that a template the states need cannot go missing unnoticed.
namespace starwake::WarAssets {

/// The folders under P/ of the three kinds of war.
inline constexpr std::string_view missionType = "Mission", survivalType = "Survival", battleType = "Battle";

/// The managers of every mission and survival war, in the order they are loaded; the egg's follows them.
inline constexpr std::array<std::string_view, 5> managers{"PlaneClick", "Mid", "WarCamera", "DropObjMgr",
                                                          "RanObjMgr"};
inline constexpr std::string_view eggManager = "EggCtrl";
inline constexpr std::string_view poolManager = "PoolMgr";
/// What a survival war adds: the skill areas and the bonds between skill classes.
inline constexpr std::string_view skillAreaManager = "SkillAreaMgr", bondManager = "KizunaMgr";
/// A battle's managers, besides its pool.
inline constexpr std::string_view battleMid = "Mid", battleCamera = "WarCamera", battleDrops = "DropObjMgr";
inline constexpr std::array<std::string_view, 3> battleManagers{battleMid, battleCamera, battleDrops};

/// The overlays over every mission and survival war, under UI/.
inline constexpr std::array<std::string_view, 4> overlays{"UI_TipesMgr", "Locker", "UI_Scroll",
                                                          "WayPointCanvas"};

/// The bullets that refits give the flagship's weapons.
inline constexpr std::string_view refitShellBullet = "G2_ZP_New_GZ", refitTorpedoBullet = "G2_Daodan_GZ",
                                  refitPiercerBullet = "G2_CCY_GZ", refitLanceBullet = "G2_JGJJ_FS_GZ";
inline constexpr std::array<std::string_view, 4> refitBullets{refitShellBullet, refitTorpedoBullet,
                                                              refitPiercerBullet, refitLanceBullet};

/// P/{type}/WarCtrl/{name}
std::string managerPath(std::string_view type, std::string_view name);
/// UI/{name}
std::string overlayPath(std::string_view name);
/// P/{type}/Zd_Stage/{bullet}
std::string refitBulletPath(std::string_view type, std::string_view bullet);

}  // namespace starwake::WarAssets

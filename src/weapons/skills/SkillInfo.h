#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/units/UnitInterfaces.h"
#include "data/SkillType.h"
#include "framework/Enums.h"

namespace starwake {

struct RvmMsg;
template <class T>
class Schema;

/// Skill ids are side, short name and level, as in "G2.daodan.3": G1 is the computer, G2 the player, and
/// level 0 is a skill's base row. The functions throw for an id with too few parts.
namespace SkillIDTemplate {

inline const std::string G2_No = "G2.no.0";
inline const std::string G1_No = "G1.no.0";
inline const std::string G2_QiShe = "G2.qishe.0";
inline const std::string G1_QiShe = "G1.qishe.0";
inline const std::string G2_WuRenJi = "G2.wurenji.0";
inline const std::string G1_WuRenJi = "G1.wurenji.0";
inline const std::string G2_JiGuangJuJi = "G2.jiguangjuji.0";
inline const std::string G1_JiGuangJuJi = "G1.jiguangjuji.0";
inline const std::string G2_Daodan = "G2.daodan.0";
inline const std::string G1_Daodan = "G1.daodan.0";
inline const std::string G2_QijianZhuPao = "G2.qijianzhupao.0";
inline const std::string G1_QijianZhuPao = "G1.qijianzhupao.0";
inline const std::string G2_Chuanciyu = "G2.chuanciyu.0";
inline const std::string G1_Chuanciyu = "G1.chuanciyu.0";
inline const std::string G2_HeDan = "G2.hedan.0";
inline const std::string G1_HeDan = "G1.hedan.0";
inline const std::string G2_GL = "G2.gl.0";
inline const std::string G2_QGGR = "G2.qggr.0";
inline const std::string G2_lyjs = "G2.lyjs.0";
inline const std::string G2_lygr = "G2.lygr.0";
inline const std::string G2_lysl = "G2.lysl.0";
inline const std::string G2_lyld = "G2.lyld.0";
inline const std::string HuDun = "G2.hudun.0";
inline const std::string YunShi = "G2.yushi.0";
inline const std::string HeiDong = "G2.heidong.0";
inline const std::string ShuiDi = "G2.shuidi.0";
inline const std::string Speed = "G2.speed.0";
inline const std::string Gold = "G2.gold.0";
inline const std::string Reborn = "G2.reborn.0";
inline const std::string Xyj = "G2.xyj.0";
inline const std::string Huwei = "G2.huwei.0";
inline const std::string Timestop = "G2.timestop.0";
inline const std::string Kysj = "G2.kysj.0";
inline const std::string Boom = "G2.boom.0";
inline const std::string Nizhuan = "G2.nizhuan.0";
inline const std::string Wdlc = "G2.wdlc.0";
inline const std::string Swlh = "G2.swlh.0";

/// The base id: the same skill at level 0.
std::string ToIDTemplate(std::string_view skillId);
std::string ToSkillName(std::string_view skillId);
/// The level.
int ToSkillIdx(std::string_view skillId);
/// Throws for a skill that has no type.
SkillType ToSkillType(std::string_view skillId);
/// The type's base id.
std::string FromSkillType(SkillType skillType);

}  // namespace SkillIDTemplate

/// An `Item` row acts once, when it is got, and has no action.
NAMED_ENUM(CanUseType, Item = 0, SkillActive = 1, SkillPassive = 2);

/// The numbers of one skill level. Messages carry it by value.
struct SkillProperty {
    std::optional<float> bulletAtk;            // damage; for some skills a strength or a duration
    std::optional<float> skillshootShipCount;  // ships that fire, or fighters that may be out
    std::optional<float> skillCD;              // milliseconds

    static void describe(Schema<SkillProperty>& s);

    /// A missing value counts as 0, and the sum always has a value.
    static std::optional<float> Add(std::optional<float> a, std::optional<float> b) {
        return a.value_or(0) + b.value_or(0);
    }
    SkillProperty operator+(const SkillProperty& other) const;
    bool operator==(const SkillProperty&) const = default;
};

/// One skill's cooldown on one side, on the battle clock.
struct SkillCD {
    std::string skillId;
    std::string skillName;
    float dLen = 0;  // the length, in seconds
    float st = 0;    // when it last started

    SkillCD() = default;
    SkillCD(std::string id, std::string name, float milliseconds);

    /// Without `resetCD` the start stays, so the new length may end or reopen a cooldown.
    void SetCD(float milliseconds, bool resetCD);
    /// The length in milliseconds.
    float GetCD() const;
    /// Makes the skill ready.
    void ResetCD();
    void CoolDownStart();
    bool IsCD() const;
    /// Seconds; 0 or less when ready.
    float GetRemainingTime(float now) const { return st + dLen - now; }
};

struct SkillInfo;
using SkillInfoPtr = std::shared_ptr<SkillInfo>;
using SkillList = std::vector<SkillInfoPtr>;

/// One row of a skill table: one level of one skill. An upgrade row's numbers add to those of its base row.
struct SkillInfo : IHasId {
    std::string Id;
    PzLv lv = PzLv::Unknown;
    std::string Name;
    std::string Desc;  // "@" breaks a line
    SkillType Type = SkillType::None;
    SkillProperty Property;
    std::string ResName;
    std::string IconResName;
    std::optional<float> needSkillRiseCount;  // rows of the skill to own first; 0 on a base row
    bool inEggBox = false;
    bool inSkillPool = false;  // it can be offered
    CanUseType canUse = CanUseType::Item;
    std::optional<float> handTiggerPos;  // its button's slot, if it is fired by hand
    std::optional<float> playerLvNeed;
    int sort = 0;
    std::string classTypeId;
    std::string className;
    bool isPlayer = false;
    int hasCount = 0;  // the owned rows of its skill, as of the last offer

    int GetId() const override { return static_cast<int>(std::hash<std::string>()(Id)); }
    bool IsBase() const { return Id.ends_with(".0"); }
    /// The trigger and the bonds tell a base row this way; in a sound table it agrees with `IsBase`.
    bool needsNoOtherRow() const { return needSkillRiseCount == 0.0f; }

    /// Calls back with each row that a `MSgStr_HaveNewSkill2Select` message carries: those of `dataObjs`, or
    /// else the one in `dataObj_0`. Rows travel as `SkillInfoPtr`.
    static void OnSkillGetedMsg(const RvmMsg& msg, const std::function<void(const SkillInfoPtr&)>& callback);
};

}  // namespace starwake

#pragma once

#include <string>
#include <vector>

#include "data/SkillType.h"
#include "engine/system/OrderedMap.h"

namespace starwake {

template <class T>
class Schema;

/// One step of a class's bond.
struct SkillClassTypeDataJbInfo {
    std::string desc;
    std::string actionId;

    static void describe(Schema<SkillClassTypeDataJbInfo>& s);
};

/// A family of skills. Owning enough different ones fires its bonds.
struct SkillClassTypeData {
    std::string id;
    std::string name;
    std::vector<SkillType> skillType;
    OrderedMap<std::string, SkillClassTypeDataJbInfo> jb;  // by the number of skills needed, as text

    static void describe(Schema<SkillClassTypeData>& s);
};

/// The classes by id, in the order of the `SkillClass` text.
using SkillClasses = OrderedMap<std::string, SkillClassTypeData>;

SkillClasses parseSkillClasses(std::string_view text);
/// The first class that holds the skill; throws when none does.
const SkillClassTypeData& skillClassOf(const SkillClasses& classes, SkillType type);

}  // namespace starwake

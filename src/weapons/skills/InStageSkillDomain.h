#pragma once

#include "data/config/SkillClassTypeData.h"
#include "weapons/skills/SkillInfo.h"

namespace starwake {

class PlayerData;

/// One side's skill table for one war: every row, the rows that the side owns, and the random offers among
/// those that it does not. The same `SkillInfo` object stands in every list.
class InStageSkillDomain {
public:
    using SkillPool = OrderedMap<SkillType, SkillList>;

    std::shared_ptr<PlayerData> data;
    Force force;
    SkillClasses mSkillClassTypeData;
    SkillList mSkillInfo;                // every row, in load order
    std::vector<SkillType> mSkillTypes;  // every type, with or without rows
    SkillPool mSkillInfoByType;
    OrderedMap<std::string, SkillInfoPtr> mSkillInfoById;
    OrderedMap<std::string, SkillList> mSkillInfoByBaseId;
    SkillPool mSkillNotHadPool;  // what can still be offered
    SkillPool mSkillHadPool;
    SkillList mSkillHadList;  // in the order got
    SkillList mEggSkillList;

    /// From a table's CSV text and the classes' JSON text. Throws for a faulty table, and for a player's
    /// skill that belongs to no class.
    InStageSkillDomain(std::string_view dataStr, std::string_view skillTypeData,
                       std::shared_ptr<PlayerData> currPlayerData, Force side);

    // The table

    /// Throws for an id that is not in the table.
    SkillInfoPtr GetInfo(const std::string& id) const;
    SkillList GetSkillInfos(const std::vector<std::string>& ids) const;
    bool IsMy(const std::string& skillId) const { return mSkillInfoById.contains(skillId); }
    /// The number of rows of the id's skill.
    int GetMaxLv(const std::string& skillId) const;
    const SkillList& GetAllSkillInfo() const { return mSkillInfo; }
    const SkillList& GetEggSkill() const { return mEggSkillList; }
    /// Both are empty for a computer's skill without a class.
    std::string GetClassTypeBySkillId(const std::string& skillId) const;
    std::string GetClassNameBySkillId(const std::string& skillId) const;

    // What the side owns

    /// Gives the side a row, unless it has it. The announcement is `MSgStr_HaveNewSkill2Select`: `dataStr`
    /// the id, `dataObj_0` the row, `dataObj_1` the side.
    void GetNewSkill(const std::string& id, bool broadcastMsg = true);
    bool hadSkill(SkillType type, const std::string& id) const;
    bool hadSkill(const std::string& id) const { return InList(mSkillHadList, id); }
    int GetHasCount(const SkillInfo& row) const {
        return static_cast<int>(mSkillHadPool.at(row.Type).size());
    }
    const SkillPool& GetHadList() const { return mSkillHadPool; }
    const SkillList& GetHadArrayList() const { return mSkillHadList; }
    /// The owned ids, apart from items.
    std::vector<std::string> GetHadIdsList() const;
    /// The owned rows that have a button.
    SkillList GetHadHandSkills() const;

    // Offers

    /// Up to `n` random rows that the side may take now. A `needSkillId` that it does not own replaces the
    /// first of them, unless it is among them.
    SkillList GetRanSkillNotHasFromPool(int n, const std::string& needSkillId, int playerCurrLv);
    /// Up to `n` random rows among the eligible ones of a list.
    SkillList GetRanSkill(SkillList rows, int n, int playerCurrLv) const;
    /// Keeps the skills' base rows, and with them their upgrades, out of the offers until they are granted.
    void RemoveBaseIdFromPool(const std::vector<SkillType>& types);
    void RemoveAllSkillFromPoolByType(SkillType type);

    static SkillList GetNotFullSkill(const SkillPool& pool);
    static SkillList GetRanSkillByTargetList(SkillList rows, int n);
    /// -1 when no row has that id.
    static int GetIdxAtList(const SkillList& rows, const std::string& id);
    static bool InList(const SkillList& rows, const std::string& id) { return GetIdxAtList(rows, id) >= 0; }
    static bool HasBaseSkill(const SkillList& rows);

private:
    void Load(std::string_view csv);
    void add(const SkillInfoPtr& row);
    const SkillClassTypeData* findClass(const std::string& skillId) const;
    bool isEligible(const SkillInfo& row, int playerCurrLv) const;
};

}  // namespace starwake

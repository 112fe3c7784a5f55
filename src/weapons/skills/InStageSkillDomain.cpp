/*
 * Reads one side's skill table from CSV and keeps its rows in several lists and indexes that share
 * the same row objects, so a change to a row shows in each of them. Loading files every row by id,
 * type and base id, and puts the rows marked for the pool among those that can be offered.
 * Granting a row moves it from that pool to the owned lists. An offer gathers what is left in the
 * pool, drops what the player's level or the owned rows rule out, and returns a random selection.
 * The classes must be parsed before the table is loaded, because each row looks up its class while
 * loading.
 */
#include "weapons/skills/InStageSkillDomain.h"

#include "framework/config/Csv.h"
#include "framework/events/EventBus.h"

namespace starwake {

namespace {

constexpr int headerRow = 1;

// Trimming the whole text first keeps a final line break from adding an empty row. Trimming each
// line also removes the carriage return that Windows line ends leave behind.
CsvTable toTable(std::string_view csv) {
    CsvTable table;
    for (const std::string& line : split(trimmed(csv), '\n'))
        table.push_back(CsvHelper::SplitCsvLine(trimmed(line)));
    return table;
}

SkillInfoPtr readRow(const CsvTable& table, int rowIndex) {
    const auto text = [&](std::string_view column) {
        return TableCfgUtil::GetValueByColName<std::string>(table, column, headerRow, rowIndex);
    };
    const auto number = [&](std::string_view column) {
        return TableCfgUtil::GetValueByColName<std::optional<float>>(table, column, headerRow, rowIndex);
    };
    const SkillInfoPtr row = std::make_shared<SkillInfo>();
    row->Id = text("id");
    row->Property = {number("bulletAtk"), number("skillshootShipCount"), number("skillCD")};
    row->ResName = text("ResName");
    row->needSkillRiseCount = number("needSkillRiseCount");
    row->Name = text("name");
    row->Desc = text("desc");
    row->IconResName = text("iconResName");
    // An optional without a value never equals 1, so a missing number leaves the flag false here
    // and in the next line.
    row->inEggBox = number("inEggBox") == 1.0f;
    row->inSkillPool = number("inSkillPool") == 1.0f;
    // This number has no default: a row without it stops the load, and the message names the row's
    // id.
    const std::optional<float> use = number("canUse");
    if (!use) fail("the skill row {0} has no canUse", row->Id);
    row->canUse = static_cast<CanUseType>(truncateToInt(*use));
    row->handTiggerPos = number("handTiggerPos");
    // A missing level becomes 0, which any player level from 0 up meets. `needSkillRiseCount`
    // above stays empty instead, and an upgrade without it is never eligible.
    row->playerLvNeed = number("playerLvNeed").value_or(0);
    row->lv = static_cast<PzLv>(TableCfgUtil::GetValueByColName<int>(table, "lv", headerRow, rowIndex));
    return row;
}

}  // namespace

InStageSkillDomain::InStageSkillDomain(std::string_view dataStr, std::string_view skillTypeData,
                                       std::shared_ptr<PlayerData> currPlayerData, Force side)
    : data(std::move(currPlayerData)), force(side), mSkillClassTypeData(parseSkillClasses(skillTypeData)) {
    Load(dataStr);
}

void InStageSkillDomain::Load(std::string_view csv) {
    const CsvTable table = toTable(csv);
    mSkillTypes = enumValues<SkillType>();
    for (const SkillType type : mSkillTypes) {
        // A type's rows form one region of the table, found under the enum name with dots for
        // underscores: a type `A_B` is looked up as `A.B`. Both ends of the region belong to it.
        const Region region = TableCfgUtil::GetCfgRegionIdx(table, replaceAll(enumName(type), "_", "."));
        for (int rowIndex = region.startIdx; rowIndex <= region.endIdx; ++rowIndex) {
            SkillInfoPtr row;
            // Only the reading of cells is wrapped, so those errors gain a row number. Errors from
            // the class lookup and from `add` name the skill id themselves.
            try {
                row = readRow(table, rowIndex);
            } catch (const std::exception& error) {
                fail("row {0}: {1}", rowIndex + 1, error.what());  // counted from 1, as an editor does
            }
            row->Type = type;
            row->classTypeId = GetClassTypeBySkillId(row->Id);
            row->className = GetClassNameBySkillId(row->Id);
            row->isPlayer = force == Force::ForcePlayer;
            add(row);
        }
    }
}

// Files a row in every index. The duplicate check comes before the first insertion, so a repeated
// id throws without leaving a second row in some of the lists.
void InStageSkillDomain::add(const SkillInfoPtr& row) {
    if (IsMy(row->Id)) fail("the skill row {0} is in the table twice", row->Id);
    mSkillInfo.push_back(row);
    mSkillInfoById.add(row->Id, row);
    mSkillInfoByType[row->Type].push_back(row);
    mSkillInfoByBaseId[SkillIDTemplate::ToIDTemplate(row->Id)].push_back(row);
    if (row->inEggBox) mEggSkillList.push_back(row);
    if (row->inSkillPool) {
        mSkillNotHadPool[row->Type].push_back(row);
        // An empty owned list is made for each type that has rows in the pool. `GetHasCount` reads
        // that list with `at` for every candidate, also before the side owns anything of the type.
        if (!mSkillHadPool.contains(row->Type)) mSkillHadPool.add(row->Type, {});
    }
}

// Takes the first class that lists the id's type, so the order of the classes decides if two list
// the same one. The pointer leads into `mSkillClassTypeData` and holds only while that map is
// unchanged.
const SkillClassTypeData* InStageSkillDomain::findClass(const std::string& skillId) const {
    const SkillType type = SkillIDTemplate::ToSkillType(skillId);
    for (const auto& [id, skillClass] : mSkillClassTypeData) {
        if (std::ranges::count(skillClass.skillType, type) > 0) return &skillClass;
    }
    return nullptr;
}

std::string InStageSkillDomain::GetClassTypeBySkillId(const std::string& skillId) const {
    if (const SkillClassTypeData* skillClass = findClass(skillId)) return skillClass->id;
    if (force == Force::ForcePlayer) fail("获得技能系列时，找不到技能id={0}的技能类型", skillId);
    return {};
}

std::string InStageSkillDomain::GetClassNameBySkillId(const std::string& skillId) const {
    if (const SkillClassTypeData* skillClass = findClass(skillId)) return skillClass->name;
    if (force == Force::ForcePlayer) fail("找不到技能id={0}的技能类型", skillId);
    return {};
}

SkillInfoPtr InStageSkillDomain::GetInfo(const std::string& id) const {
    if (const SkillInfoPtr* row = mSkillInfoById.find(id)) return *row;
    fail("{0}.GetInfo.{1},找不到id={2}", "InStageSkillDomain", force, id);
}

SkillList InStageSkillDomain::GetSkillInfos(const std::vector<std::string>& ids) const {
    SkillList rows;
    for (const std::string& id : ids) rows.push_back(GetInfo(id));
    return rows;
}

// Rows are grouped by the base id derived from `skillId`, so any row of a skill gives the same
// answer: a skill with three rows gives 3 for each of them.
int InStageSkillDomain::GetMaxLv(const std::string& skillId) const {
    return static_cast<int>(mSkillInfoByBaseId.at(SkillIDTemplate::ToIDTemplate(skillId)).size());
}

// An empty id and a row already owned are ignored without an announcement, while an unknown id
// throws in `GetInfo`. The row is looked up in the whole table, so one that was never in the pool
// or was taken out of it can still be granted.
void InStageSkillDomain::GetNewSkill(const std::string& id, bool broadcastMsg) {
    if (id.empty()) return;
    const SkillInfoPtr row = GetInfo(id);
    if (hadSkill(row->Type, id)) return;
    mSkillHadPool[row->Type].push_back(row);
    mSkillHadList.push_back(row);
    // Erasing compares pointers, which works because the pool holds the same object that `GetInfo`
    // returns.
    if (SkillList* pool = mSkillNotHadPool.find(row->Type)) std::erase(*pool, row);
    // The lists are already up to date here, so a listener that asks `hadSkill` gets true for the
    // new row.
    if (broadcastMsg) {
        broadcast({.name = Evts::MSgStr_HaveNewSkill2Select,
                   .dataObj_0 = row,
                   .dataObj_1 = force,
                   .dataStr = row->Id});
    }
}

bool InStageSkillDomain::hadSkill(SkillType type, const std::string& id) const {
    const SkillList* owned = mSkillHadPool.find(type);
    return owned && InList(*owned, id);
}

std::vector<std::string> InStageSkillDomain::GetHadIdsList() const {
    std::vector<std::string> ids;
    for (const SkillInfoPtr& row : mSkillHadList) {
        if (row->canUse != CanUseType::Item) ids.push_back(row->Id);
    }
    return ids;
}

SkillList InStageSkillDomain::GetHadHandSkills() const {
    SkillList rows = mSkillHadList;
    // A missing position counts as -1, so it is dropped like a negative one. Position 0 is a valid
    // button.
    std::erase_if(rows, [](const SkillInfoPtr& row) { return row->handTiggerPos.value_or(-1) < 0; });
    return rows;
}

SkillList InStageSkillDomain::GetRanSkillNotHasFromPool(int n, const std::string& needSkillId,
                                                        int playerCurrLv) {
    const SkillList candidates = GetNotFullSkill(mSkillNotHadPool);
    // The count is written into the shared row objects, so it is refreshed for all candidates and
    // not just for those that end up in the offer.
    for (const SkillInfoPtr& row : candidates) row->hasCount = GetHasCount(*row);
    SkillList offer = GetRanSkill(candidates, n, playerCurrLv);
    // The needed row skips the eligibility test, but it never turns an empty offer into a filled
    // one. With an offer of a, b, c and d needed, the result is d, b, c; as the order is random,
    // so is the row that gives way.
    if (!needSkillId.empty() && !hadSkill(needSkillId) && !offer.empty() && !InList(offer, needSkillId)) {
        offer.front() = GetInfo(needSkillId);
    }
    return offer;
}

SkillList InStageSkillDomain::GetRanSkill(SkillList rows, int n, int playerCurrLv) const {
    if (n < 1) fail("获得技能数不能<1：{0}", n);
    std::erase_if(rows, [&](const SkillInfoPtr& row) { return !isEligible(*row, playerCurrLv); });
    return GetRanSkillByTargetList(std::move(rows), n);
}

// A base row needs only the player level. An upgrade also needs an owned base row of its type and
// enough owned rows of that type, the base included: with `needSkillRiseCount` 2, the base alone
// fails, and the base with one upgrade passes.
bool InStageSkillDomain::isEligible(const SkillInfo& row, int playerCurrLv) const {
    if (!row.playerLvNeed || *row.playerLvNeed > static_cast<float>(playerCurrLv)) return false;
    if (row.IsBase()) return true;
    const SkillList* owned = mSkillHadPool.find(row.Type);
    return owned && HasBaseSkill(*owned) && row.needSkillRiseCount &&
           *row.needSkillRiseCount <= static_cast<float>(owned->size());
}

// Shuffles by drawing each position from the rows not yet placed, so no entry is used twice. Then
// it cuts the list to `n`, or to what there is: 5 asked from 3 rows gives 3. The list is a copy,
// so the pool keeps its order.
SkillList InStageSkillDomain::GetRanSkillByTargetList(SkillList rows, int n) {
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i) std::swap(rows[i], rows[Random::range(i, count)]);
    rows.resize(std::clamp(n, 0, count));
    return rows;
}

// Taking out the base row is enough to hold back the upgrades, since `isEligible` refuses them
// until a base row of their type is owned. Types without a pool are skipped.
void InStageSkillDomain::RemoveBaseIdFromPool(const std::vector<SkillType>& types) {
    for (const SkillType type : types) {
        SkillList* pool = mSkillNotHadPool.find(type);
        if (!pool) continue;
        const int index = GetIdxAtList(*pool, SkillIDTemplate::FromSkillType(type));
        if (index >= 0) pool->erase(pool->begin() + index);
    }
}

void InStageSkillDomain::RemoveAllSkillFromPoolByType(SkillType type) {
    if (SkillList* pool = mSkillNotHadPool.find(type)) pool->clear();
}

// Joins the lists of all types into a new one and filters nothing; eligibility is tested later, in
// `GetRanSkill`.
SkillList InStageSkillDomain::GetNotFullSkill(const SkillPool& pool) {
    SkillList all;
    for (const auto& [type, rows] : pool) all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

int InStageSkillDomain::GetIdxAtList(const SkillList& rows, const std::string& id) {
    const auto found = std::ranges::find(rows, id, &SkillInfo::Id);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

bool InStageSkillDomain::HasBaseSkill(const SkillList& rows) {
    return std::ranges::any_of(rows, &SkillInfo::IsBase);
}

}  // namespace starwake

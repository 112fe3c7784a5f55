/*
 * Turns the text of the stage list into shared stage objects, filed by type and then by id, and
 * answers lookups from that catalogue. Loading runs as a coroutine: each line becomes a plain row,
 * the rows become stages, and the stages are filed last, so lookups find nothing until it ends.
 * The lookups hand out shared pointers, so a status or mutation set on a stage is seen by every
 * holder. The daily challenge is drawn among missions already marked finished, so
 * `ReflushMissionFinished` has to run before `TryReflushMissionByData` draws a new one.
 */
#include "stage/GameStageMgr.h"

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "framework/util/Utils.h"
#include "stage/GameStageDAO.h"

namespace starwake {
namespace {

// Compared with the size of the player's finished list: with five finished missions there is no
// challenge yet, with six there is.
constexpr std::size_t missionsBeforeChallenges = 6;

// The enumerators index the cells of a line, so their order must match the columns of the list.
// `ColumnCount` stays last: it is 13 here, the fewest cells a line may have.
enum Column {
    StageNo,
    Id,
    Name,
    Desc,
    Type,
    WaveCfgUrl,
    Icon,
    Background,
    NoEgg,
    RewardItem,
    SubMode,
    SubModeSelectCount,
    CanBY,
    ColumnCount
};

// Used only to name the list in the log; the text itself comes from the caller.
constexpr std::string_view stageListFile = "Cfg/StageData.csv";

/// A required whole number of a row, or an error that says which.
int requiredNumber(const std::vector<std::string>& cells, Column column, std::string_view name) {
    const auto number = tryParseInt(cells[column]);
    if (!number) fail("its {0} \"{1}\" is not a whole number", name, printableText(cells[column]));
    return *number;
}

/// Throws for a line that is too short or lacks a required number, saying why.
StaegeDaoSimpleData ToObjs(std::string_view line) {
    const std::vector<std::string> cells = CsvHelper::SplitCsvLine(line);
    // This has to come before any cell is indexed. Cells beyond the last known column are ignored.
    if (cells.size() < ColumnCount)
        fail("it has {0} cells, and a stage needs {1}", cells.size(), +ColumnCount);
    const int stageNo = requiredNumber(cells, StageNo, "stageNo");
    const int type = requiredNumber(cells, Type, "type");
    const int noEgg = requiredNumber(cells, NoEgg, "noEgg");
    // An empty cell means no reward item, but a cell with text in it must be a number, or the row
    // is refused.
    const int item = cells[RewardItem].empty() ? static_cast<int>(ItemID::UnKonw)
                                               : requiredNumber(cells, RewardItem, "item");

    StaegeDaoSimpleData row;
    row.stageNo = stageNo;
    row.id = cells[Id];
    // A translation that holds a comma arrives in quotes, which are not for the player to see.
    row.name = CsvHelper::UnFengzhuang(cells[Name]);
    row.desc = CsvHelper::UnFengzhuang(cells[Desc]);
    row.type = static_cast<StageType>(type);
    row.waveCfgUrl = cells[WaveCfgUrl];
    row.mIcon = cells[Icon];
    row.mBGResName = cells[Background];
    row.noEgg = noEgg == 1;
    row.item = static_cast<ItemID>(item);
    row.subMode = cells[SubMode];
    // The last two numbers are lenient: unreadable text gives 0 here and false for `canBY`, since
    // an empty optional never equals 1. The row is kept either way.
    row.subModeSelectCount = tryParseInt(cells[SubModeSelectCount]).value_or(0);
    row.canBY = tryParseInt(cells[CanBY]) == 1;
    return row;
}

StagePtr ToDAO(const StaegeDaoSimpleData& row) {
    if (row.canBY && Utils::isEditor()) logInfo("变异关卡{0}", row.id);
    return std::make_shared<GameStageDAO>(row);
}

void ClearDaosByData(const std::vector<StagePtr>& stages) {
    for (const StagePtr& stage : stages) stage->endChallenge();
}

// `choices` must not be empty; both callers test that first. The reference points into the
// caller's vector and lives no longer than it.
template <class T>
const T& anyOf(const std::vector<T>& choices) {
    return choices[Random::range(0, static_cast<int>(choices.size()))];
}

/// The stored challenge, whatever its status; without one, any finished candidate.
StagePtr Try2GetByMission(std::vector<StagePtr> candidates, const std::string& storedId) {
    if (!storedId.empty()) {
        logInfo("Use old BY Mission:{0}", storedId);
        const auto stored = std::ranges::find(candidates, storedId, &GameStageDAO::id);
        // A stored id that no candidate has gives null, not a fresh draw. The caller then sets no
        // challenge and leaves the stored id alone.
        return stored == candidates.end() ? nullptr : *stored;
    }
    logInfo("Create new BY Mission");
    // The list was passed by value, so the caller's candidates keep their unfinished stages.
    std::erase_if(candidates,
                  [](const StagePtr& stage) { return stage->stageStatus != StageStatus::Finished; });
    return candidates.empty() ? nullptr : anyOf(candidates);
}

void Try2SetBy2GsData(const std::vector<StagePtr>& candidates, PlayerData& player) {
    // A copy, so that removing rules below leaves the shared configuration whole. `mutation`
    // refers into this copy.
    std::vector<MssionByCfg> mutations = MainCfg::instance->mssionByCgs;
    std::erase_if(mutations, [](const MssionByCfg& mutation) { return mutation.type != 0; });
    if (mutations.empty()) return;
    const MssionByCfg& mutation = anyOf(mutations);

    const StagePtr stage = Try2GetByMission(candidates, player.GetByMissionIdToday());
    if (!stage) return logInfo("No BY Mission");
    player.SetBYMissionIdToday(stage->id);
    stage->subMode = mutation.subModeName;
    stage->mBYData = ByDataVo{mutation.byName, mutation.byDesc, mutation.byFullDesc, mutation.byNewTargetMsg,
                              mutation.byIconResPath};
    player.Save();
}

}  // namespace

REGISTER_COMPONENT(GameStageMgr);

// The text is taken by value because a coroutine outlives the call that starts it, and a reference
// could dangle once it is suspended.
Routine GameStageMgr::LoadFromCVS(std::string stageList) {
    report(1);
    const std::vector<std::string> lines = split(trimmed(stageList), '\n');
    std::vector<StaegeDaoSimpleData> rows;
    // Index 0 is the header. The log counts rows from 1 with the header included, so the line at
    // index 4 is reported as row 5.
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::string_view line = trimmed(lines[index]);
        if (line.empty()) continue;
        // Waiting after the blank test means that empty lines cost no frame.
        co_await nextFrame();
        try {
            rows.push_back(ToObjs(line));
        } catch (const std::exception& error) {
            logError("{0} row {1} is left out: {2}", stageListFile, index + 1, error.what());
            continue;
        }
        // The line at index 4 reports 904. A line that was left out reports nothing, so an
        // observer may see gaps.
        report(firstLineCheckPoint + static_cast<int>(index));
    }
    report(2);
    std::vector<StagePtr> stages;
    std::ranges::transform(rows, std::back_inserter(stages), ToDAO);
    report(3);
    for (const StagePtr& stage : stages) {
        auto& ofType = stageDatas[stage->type];
        // The first row with an id wins within its type; later duplicates are dropped without a
        // message. The same id may appear again under another type.
        if (!ofType.contains(stage->id)) ofType.add(stage->id, stage);
    }
    report(4);
}

// The test is needed because calling an empty `std::function` throws, and loading may run without
// an observer.
void GameStageMgr::report(int point) const {
    if (chkPoint) chkPoint(point);
}

StagePtr GameStageMgr::GetStageDAO(StageType type, const std::string& id) const {
    const auto ofType = stageDatas.find(type);
    if (ofType == stageDatas.end() || !ofType->second.contains(id)) {
        fail("获取了无效关卡的信息，类型={0},关卡={1}", type, id);
    }
    return ofType->second.at(id);
}

// The list is the caller's own to filter, but its pointers lead to the catalogue's stages.
std::vector<StagePtr> GameStageMgr::GetStageDAOs(StageType type) const {
    if (!stageDatas.contains(type)) fail("The stage list has no stage of the type {0}", type);
    return stageDatas.at(type).values();
}

StagePtr GameStageMgr::StartStageById(StageType type, const std::string& id) {
    // If the lookup throws, the assignment never happens and the previous stage stays current.
    currStage = GetStageDAO(type, id);
    return currStage;
}

// The number becomes part of the id and is not compared with `stageNo`: 3 asks for "mission-3".
StagePtr GameStageMgr::StartMissionByIdx(int number) {
    return StartStageById(StageType::Mission, formatText("mission-{0}", number));
}

// The current stage is tested first, so it is marked `Curr` even if the finished list holds it.
// With `currStageNo` 4, stages 1 to 3 become finished, and stage 5 keeps its old status unless the
// list names it.
void GameStageMgr::ReflushMissionFinished(const std::vector<std::string>& finishedMission, int currStageNo) {
    for (const StagePtr& stage : GetStageDAOs(StageType::Mission)) {
        if (stage->stageNo == currStageNo) {
            stage->stageStatus = StageStatus::Curr;
        } else if (stage->stageNo < currStageNo || std::ranges::count(finishedMission, stage->id) > 0) {
            stage->stageStatus = StageStatus::Finished;
        }
    }
}

void GameStageMgr::TryReflushMissionByData() {
    PlayerData& player = *PlayerData::curr;
    if (player.finishedMission.size() < missionsBeforeChallenges && !Utils::isEditor()) {
        return logInfo("No enough Mission to By");
    }
    std::vector<StagePtr> candidates = GetStageDAOs(StageType::Mission);
    std::erase_if(candidates, [](const StagePtr& stage) { return !stage->canBY; });

    // Always, because a challenge won just before midnight is followed at once by the next one.
    ClearDaosByData(candidates);
    if (!player.IsBYfinishToday(DateTime::now())) return Try2SetBy2GsData(candidates, player);
    // With today's challenge won, the stored id is cleared, so the next draw starts fresh instead
    // of finding the old mission.
    player.SetBYMissionIdToday(std::nullopt);
    logInfo("今天已经胜利过变异了");
}

}  // namespace starwake

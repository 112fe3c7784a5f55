#pragma once

#include <map>

#include "engine/Core.h"
#include "framework/Enums.h"

namespace starwake {

class GameStageDAO;
using StagePtr = std::shared_ptr<GameStageDAO>;

/// The catalogue of every stage, read once from the stage list. It also marks the player's progress on the
/// missions and chooses the daily challenge: a finished mission that is replayed under a mutation.
class GameStageMgr : public Component {
public:
    /// A parsed line reports this check point plus its index.
    static constexpr int firstLineCheckPoint = 900;

    static inline Handle<GameStageMgr> curr;

    std::map<StageType, OrderedMap<std::string, StagePtr>> stageDatas;
    StagePtr currStage;
    std::function<void(int)> chkPoint;  // hears how far loading has come

    /// Parses one line in each frame. A faulty line is logged and left out.
    Routine LoadFromCVS(std::string stageList);
    void SetObserver(std::function<void(int)> observer) { chkPoint = std::move(observer); }

    // These throw for a stage, or a type, that the list does not have.
    StagePtr GetStageDAO(StageType type, const std::string& id) const;
    /// In the order of the list.
    std::vector<StagePtr> GetStageDAOs(StageType type) const;
    StagePtr StartStageById(StageType type, const std::string& id);
    StagePtr StartMissionByIdx(int number);

    void ReflushMissionFinished(const std::vector<std::string>& finishedMission, int currStageNo);
    /// Keeps the stored challenge, or draws a new one, and draws its mutation afresh.
    void TryReflushMissionByData();

    void onCreate() override { curr = this; }

private:
    void report(int point) const;
};

}  // namespace starwake

#pragma once

#include "data/player/SaveBounds.h"
#include "framework/config/Csv.h"
#include "stage/WaveDAO.h"

namespace starwake {

class ContainerZD;
class InStageItemDomain;
class InStageShipDomain;
class InStageSkillDomain;
class InStageSkyBoxDomain;
class Loader;
class ObjPool;
class PlayerData;
struct PoolCfg;
class SkillTiggerMgr;
class UIIniter;
class UnitRegiterMgr;

/// The player's progress on a mission.
NAMED_ENUM(StageStatus, Noyet = 0, Curr = 1, Finished = 2);

/// What a stage shows while it is the daily mutation challenge.
struct ByDataVo {
    std::string name;
    std::string desc;
    std::string fullDesc;
    std::string byNewTargetMsg;
    std::string byIconResPath;
};

/// The enemy's bonuses, as shares: 1 doubles the value.
struct StageProperty {
    std::optional<float> hostHp;
    std::optional<float> hostAtk;
};

/// What the player's upgrades add to the flagship, as shares.
struct PlusPropertyFromPlayer {
    float hp = 0;
    float speed = 0;
};

/// Loaded ship templates by name.
using ShipTemplates = OrderedMap<std::string, Handle<Node>>;

/// The stage's side of one play.
struct StageTempData {
    WavePtr mCurrWave;
    int CurrWaveIdx = 0;  // the number of the wave started last, from 1; 0 before the first
    ShipTemplates mAllStageSrcObjs;
    std::vector<Handle<Node>> mAllStageObjs;  // these two are destroyed by the stage's reset
    std::vector<Handle<UIIniter>> mAllUIObjs;

    void SetCurrWaveIdx(int number) { CurrWaveIdx = number; }
};

/// The player's side of one play.
struct StageTempDataPlayer {
    PlusPropertyFromPlayer plusProperty4Player;
    int CurrLv = 1;
    int CurrExp = 0;
    std::vector<Handle<GunShipCtrl>> mPlayerShips;
    std::vector<ShipCfg> PlayerShipCfgs;
    FleetType PlayerFleetType = FleetType::A;
    std::shared_ptr<PlayerData> mPlayerData;
    Handle<ShipMover_Leader> playerLeaderShip;
    OrderedMap<ItemID, int> mSpoilsByWar;
};

/// One row of the stage list.
struct StaegeDaoSimpleData {
    std::string name;
    std::string id;
    std::string desc;
    int stageNo = 0;
    StageType type = StageType::Mission;
    std::string waveCfgUrl;
    std::string mIcon;
    std::string mBGResName;
    bool noEgg = false;
    ItemID item = ItemID::UnKonw;  // the reward for the first win
    std::string subMode;
    bool canBY = false;  // can be the daily challenge
    int subModeSelectCount = 0;
};

/// One stage of the catalogue. It lives for the whole run, and each play of it goes: `Reset`, the loading
/// calls, `StartPlayer`, `StartStage`, the waves, `Success` or `Fail`, and `Reset` again.
class GameStageDAO : public StaegeDaoSimpleData, public std::enable_shared_from_this<GameStageDAO> {
public:
    using ShipStep = std::function<void(GameStageDAO&, Handle<GunShipCtrl>)>;
    using PlayerShipStep = std::function<void(GameStageDAO&, Handle<GunShipCtrl>, FleetType)>;
    using FleetStep = std::function<void(const std::vector<Handle<GunShipCtrl>>&)>;

    StageStatus stageStatus = StageStatus::Noyet;
    std::optional<ByDataVo> mBYData;
    Vec3 emenyFormatMax{1000, 120, 1000};  // how far each layer of a wave scatters
    StageProperty plusProperty4Enemy;

    // Of the present play
    std::vector<WavePtr> mWaves;
    OrderedMap<int, int> lvExp;  // the experience needed to leave each level
    StageTempData tempData;
    StageTempDataPlayer tempDataPlayer;
    float startTime = 0;  // war time
    Handle<ObjPool> pool;
    Handle<ContainerZD> containerZD;
    Handle<UnitRegiterMgr> targetCtrl;
    std::vector<Handle<SkillTiggerMgr>> shotER;
    Handle<SkillTiggerMgr> SkillTiggerMgrAI;
    Handle<SkillTiggerMgr> SkillTiggerMgrPlayer;
    std::shared_ptr<InStageSkillDomain> skillDomain_Computer;
    std::shared_ptr<InStageSkillDomain> skillDomain_Player;
    std::shared_ptr<InStageItemDomain> mInStageItemDomain;
    std::shared_ptr<InStageShipDomain> mInStageShipDomain;
    std::shared_ptr<InStageSkyBoxDomain> mInStageSkyBoxDomain;

    Signal<GameStageDAO&> OnStart;
    Signal<GameStageDAO&> OnSuccess;
    Signal<GameStageDAO&> OnFail;
    /// The gain, the level, the experience that the level needs and the experience held.
    Signal<GameStageDAO&, int, int, int, int> OnExpGet;
    Signal<GameStageDAO&> OnLevelup;
    Signal<> OnStageTimePassOneSeconds;
    /// The registry, the player's skill trigger and the computer's.
    Signal<Handle<UnitRegiterMgr>, Handle<SkillTiggerMgr>, Handle<SkillTiggerMgr>> OnStageInited;
    Signal<GameStageDAO&, WaveDAO&> OnWaveStart;
    std::function<void()> OnStartPanelHide;

    explicit GameStageDAO(const StaegeDaoSimpleData& row = {})
        : StaegeDaoSimpleData(row), listedSubMode_(row.subMode) {}

    /// The stage is no longer the daily challenge, and plays by its own rules again.
    void endChallenge() {
        mBYData.reset();
        subMode = listedSubMode_;
    }

    // Wave tables and ship templates. A faulty table or a missing template throws.

    /// The most ships that a wave sends, all its templates together: more than any screen can hold, and the
    /// most that the pool is asked for at once. A table that counts more is refused as it is read.
    static constexpr int mostShipsInWave = 300;
    /// The longest that a wave holds the next one back, in seconds. The spawner brings the next wave early
    /// once a wave is wiped out only while its time is at most this, so a longer one would leave the player
    /// alone with no enemy for hours. The last wave holds nothing back: the tables give it 9999, the sign of
    /// a wave that is never hurried, and a time up to that is read.
    static constexpr int longestWaveTime = 3600;
    static constexpr int longestLastWaveTime = 9999;

    void LoadData(const std::string& verCode, const std::string& channel);
    /// The resource path of the stage's wave table, "cfg/waves/mission-1".
    std::string WaveTablePath(const std::string& verCode, const std::string& channel) const;
    static std::vector<WavePtr> LoadWaves(std::string_view text);
    /// The file of the wave table at that resource path, with its extension, as a message names it.
    static std::string WaveTableFile(std::string_view path);
    /// What the reader of a wave table would pass over in silence: rows that nothing reads, missing region
    /// markers, counts below 0 or above what a wave can send. Each fault names its row where it has one.
    static std::vector<std::string> WaveTableFaults(std::string_view text);
    static OrderedMap<std::string, std::string> GetWaveCfgVar(const CsvTable& lines, int column,
                                                              Region region);
    /// Also turns the generic names of big ships into those of their variants.
    const ShipTemplates& LoadResByWaves();
    const ShipTemplates& LoadResByFleetCfg(const OrderedMap<std::string, int>& fleet);
    /// The player's fleet.
    const ShipTemplates& LoadResByFleetCfg();
    const ShipTemplates& LoadResByList(const std::vector<std::string>& names);
    const ShipTemplates& LoadResByName(const std::string& templateName);
    static void RepaceResToOther(WaveDAO& wave, const std::string& from, const std::string& to);
    static void RepaceResToRandom(WaveDAO& wave, const std::string& pattern);
    /// The skills that the waves hand out.
    std::vector<SkillType> GetInevitableSkill() const;

    // Building the scene

    void InitService(std::shared_ptr<InStageSkillDomain> computerSkills,
                     std::shared_ptr<InStageSkillDomain> playerSkills,
                     std::shared_ptr<InStageItemDomain> items, std::shared_ptr<InStageShipDomain> ships,
                     std::shared_ptr<InStageSkyBoxDomain> sky, const std::vector<Handle<Node>>& managers);
    /// `levelFile` names the level table in a refusal of it: "Cfg/LvInStage.csv".
    void InitCfg(std::shared_ptr<PlayerData> player, std::string_view levelTable,
                 std::string_view levelFile = {});
    /// Reads `lvExp` from the level table alone.
    void InitLvExpData(std::string_view levelTable);
    /// Queues the tasks that build the war; the last of them raises `OnStageInited`.
    void CreateObjs(Handle<ObjPool> warPool, Handle<Loader> loader);
    void RegStageObject(Handle<Node> object);
    void RegStageObject(const std::vector<Handle<Node>>& objects);
    void RegStageObject(const std::vector<Handle<GunShipCtrl>>& ships);
    void RegStageUI(Handle<UIIniter> panel);
    void RegStageUI(const std::vector<Handle<Node>>& objects) { RegStageObject(objects); }
    static std::vector<PoolCfg> ToPoolCfgs(const ShipTemplates& templates);
    static void toSrcArray(ShipTemplates& templates, const std::vector<ShipCfg>& slots);

    // Spawning

    /// The ships are placed and inactive. A slot that cannot be filled is skipped with a warning.
    static std::vector<Handle<GunShipCtrl>> CreatShipFromPool(const std::vector<ShipCfg>& slots,
                                                              Handle<ObjPool> from);
    Handle<ShipMover_Leader> StartPlayer(const std::vector<ShipCfg>& slots,
                                         const PlayerShipStep& setProperties, const FleetStep& afterStart);
    /// Starts the wave of that number, counted from 1; null when there is no such wave.
    ///
    /// `MsgStr_WaveShipsComeing` carries the wave's `shipsInWave` in `dataObj_2`, and `Msg_WaveChange` the
    /// `WavePtr` in `dataObj`.
    WavePtr StartWave(const WaveDAO::DELE_OnWaveShipStart& createSlave, int number, int fleetType,
                      Vec3 position, const ShipStep& setProperties, const ShipStep& setPosition = {});
    /// Readies a ship from the pool for this war, with its fighters. It still has to be reset.
    void prepareShip(Handle<GunShipCtrl> ship, const ShipStep& setProperties = {});

    WavePtr GetCurrWave() const { return tempData.mCurrWave; }
    /// The wave after the one that starts next.
    WavePtr GetNextWave() const;
    /// Never the last wave.
    WavePtr TryGetWaveDAO(int number) const;
    /// Counted from 0. Throws when no wave has a boss.
    int GetBossWaveIdx() const;

    // The player's progress

    int GetTotalPlayerShipHp(ShipType shipType) const;
    int GetPlayerShipCount() const { return std::ssize(tempDataPlayer.mPlayerShips); }
    /// With false, the living.
    int GetDeadPlayerShipCount(bool dead) const;
    /// Answers the level afterwards; one gain raises it by one at most.
    int AddExp(int gain);
    int SetLv(int level);
    /// Answers the new total.
    int AddItem(ItemID itemId, int count) {
        int& held = tempDataPlayer.mSpoilsByWar[itemId];
        return held = addUpTo(held, count, SaveBounds::mostOfAnItem);
    }
    int CountTotalItem(ItemID itemId) { return tempDataPlayer.mSpoilsByWar[itemId]; }
    void ClearItem();

    // The course of a play

    void StartStage();
    void Success() {
        decided_ = true;
        OnSuccess(*this);
    }
    void Fail() {
        decided_ = true;
        OnFail(*this);
    }
    /// Whether the war is won or lost: from `Success` or `Fail` until a rebirth takes it up again (`GoOn`)
    /// or the stage is played anew. What speaks of the fighting keeps quiet meanwhile.
    bool isDecided() const { return decided_; }
    void GoOn() { decided_ = false; }
    void OnTimePassOneSeconds() { OnStageTimePassOneSeconds(); }
    /// Drops the listeners, and destroys everything that the last play left in the scene.
    void Reset();
    void ClearPool();
    /// Puts the declared fields of the components at and below the node back to those of a blank one.
    static void ClearComponents(Handle<Node> object);
    static void DestroySrcObjs(const ShipTemplates& objects);

private:
    Routine CreateScene();
    Routine CreateWavesFleet();
    Routine CreatePool();
    Routine FinishInitPool();
    Routine AfterInit_S1();
    Routine AfterInit_S2();
    Routine AfterInit_PlayerShips();

    void destroyOwnedObjects();

    std::string listedSubMode_;
    bool decided_ = false;
};

using StagePtr = std::shared_ptr<GameStageDAO>;

}  // namespace starwake

// A stage while its war runs: the fleets, the waves, and the player's levels and spoils.

#include "combat/fighters/FigtherAutoCtrl.h"
#include "combat/fighters/FigtherAutoMover.h"
#include "combat/movement/ShipMover_Leader.h"
#include "combat/units/GunShipCtrl.h"
#include "framework/fsm/WarTimer.h"
#include "framework/pool/ObjPool.h"
#include "stage/GameStageDAO.h"

namespace starwake {

namespace {

// Runs a stage's war: it takes ships from the pool, makes fleets of them, and keeps the player's
// levels and experience. `InitCfg` comes first, then `StartPlayer`, and only then `StartWave`,
// which turns each new fleet towards the player's leader. Both fleets go through
// `CreatShipFromPool` and `prepareShip`, and their ships are registered with the stage so that its
// reset destroys them. `tempData` holds the current wave and `tempDataPlayer` the player's side,
// and other parts learn of changes through broadcasts and the stage's own events.
constexpr auto mostShipsAtOnce = static_cast<std::size_t>(GameStageDAO::mostShipsInWave);
constexpr float playerEscortSpeed = 10;  // share of the way to its place, per second

// Every failure here throws, and `CreatShipFromPool` turns it into a skipped slot. `localPos` is
// relative to the slot's parent, so it is converted to a world position for the pool.
Handle<GunShipCtrl> takeShip(const ShipCfg& slot, ObjPool& pool) {
    if (!slot.src) fail("ShipCfg.src is null");
    if (!slot.parent) fail("ShipCfg.parent is null");
    const Handle<IPoolable> taken =
        pool.GetObj(slot.src->name(), slot.parent, slot.parent->toWorld(slot.localPos), true);
    if (!taken) fail("the pool has none left");
    const Handle<GunShipCtrl> ship = taken->node().get<GunShipCtrl>();
    if (!ship) fail("GunShipCtrl is null");
    // The ship stays switched off while it is being set up; `StartWave` switches it on after
    // `prepareShip`.
    ship->node().setActive(false);
    return ship;
}

}  // namespace

void GameStageDAO::InitCfg(std::shared_ptr<PlayerData> player, std::string_view levelTable,
                           std::string_view levelFile) {
    tempDataPlayer.mPlayerData = std::move(player);
    try {
        InitLvExpData(levelTable);
    } catch (const std::exception& error) {
        // Without a file name there is nothing to add, so the original error goes on unchanged.
        if (levelFile.empty()) throw;
        fail("{0} {1}", levelFile, error.what());
    }
}

void GameStageDAO::InitLvExpData(std::string_view levelTable) {
    lvExp.clear();
    const std::vector<std::string> lines = split(replaceAll(levelTable, "\r", ""), '\n');
    // Row 0 holds the headings and is skipped. Messages say `index + 1`, so the first row of data
    // is reported as row 2, as a text editor counts it.
    for (std::size_t index = 1; index < lines.size(); ++index) {
        if (lines[index].empty()) continue;
        const std::vector<std::string> cells = CsvHelper::SplitCsvLine(lines[index]);
        const auto level = cells.size() >= 2 ? tryParseInt(cells[0]) : std::nullopt;
        const auto experience = cells.size() >= 2 ? tryParseInt(cells[1]) : std::nullopt;
        if (!level || !experience)
            fail("row {0} needs a level and its experience, as whole numbers", index + 1);
        if (lvExp.contains(*level)) fail("row {0} gives the level {1} again", index + 1, *level);
        lvExp.add(*level, *experience);
    }
}

// Returns the ships that could be made, in the order of their slots. A slot that fails is logged
// and left out, so the result may be shorter than `slots` or even empty, and callers must check
// for what they need. Slots beyond `mostShipsAtOnce` are not tried.
std::vector<Handle<GunShipCtrl>> GameStageDAO::CreatShipFromPool(const std::vector<ShipCfg>& slots,
                                                                 Handle<ObjPool> from) {
    if (slots.empty()) fail("ShipCfg is null, try 2 reboot");
    if (slots.size() > mostShipsAtOnce) logWarning("要生成的飞船太多，count={0}", slots.size());

    std::vector<Handle<GunShipCtrl>> ships;
    for (const ShipCfg& slot : std::span(slots).first(std::min(slots.size(), mostShipsAtOnce))) {
        try {
            ships.push_back(takeShip(slot, *from));
        } catch (const std::exception& error) {
            logWarning("生成失败:{0} {1}", slot.src ? slot.src->name() : "", error.what());
        }
    }
    return ships;
}

// The order matters: the ship gets its managers before `Init`, and `setProperties` works on an
// initialised ship. The hangar's fighters are listed after `InitFigther` and registered, so that
// they go when the stage is reset.
void GameStageDAO::prepareShip(Handle<GunShipCtrl> ship, const ShipStep& setProperties) {
    ship->SetMgrs(containerZD, targetCtrl);
    ship->Init(true);
    if (setProperties) setProperties(*this, ship);
    if (const Handle<FigtherAutoCtrl> hangar = ship->figtherAuto) {
        hangar->Init(containerZD, targetCtrl);
        hangar->InitFigther();
        for (const Handle<FigtherAutoMover>& fighter : hangar->figtherAutos) RegStageObject(fighter->node());
    }
    ship->ResetID();
}

Handle<ShipMover_Leader> GameStageDAO::StartPlayer(const std::vector<ShipCfg>& slots,
                                                   const PlayerShipStep& setProperties,
                                                   const FleetStep& afterStart) {
    const std::vector<Handle<GunShipCtrl>> ships = CreatShipFromPool(slots, pool);
    Handle<ShipMover_Leader> leader;
    std::vector<Handle<GunShipCtrl>> escorts;
    for (const Handle<GunShipCtrl>& ship : ships) {
        // The first ship of type `FS` leads and gets no slave mover. Any later one joins the
        // escorts like the other ships, so a fleet of FS, M, FS has one leader and two escorts.
        if (!leader && ship->shipType == ShipType::FS) {
            leader = ship->node().get<ShipMover_Leader>();
        } else {
            ship->slaveCtrl = ship->node().getOrAdd<ShipMover_Slave>();
            ship->slaveCtrl->speed = playerEscortSpeed;
            escorts.push_back(ship);
        }
    }
    // Stops before the player's data or the list of stage objects has been changed.
    if (!leader) fail("The player's fleet has no flagship to lead it");
    tempDataPlayer.playerLeaderShip = leader;
    leader->Init(escorts);
    std::ranges::copy(ships, std::back_inserter(tempDataPlayer.mPlayerShips));
    RegStageObject(ships);

    // Adds the fleet type to the caller's step, so that `prepareShip` can serve both sides with
    // one signature. It captures by reference and must not outlive this call.
    const ShipStep setFleetProperties = [&](GameStageDAO& stage, Handle<GunShipCtrl> ship) {
        if (setProperties) setProperties(stage, ship, tempDataPlayer.PlayerFleetType);
    };
    for (const Handle<GunShipCtrl>& ship : ships) prepareShip(ship, setFleetProperties);
    // Unlike `setProperties`, this step is called without a test, so a caller must pass one.
    afterStart(tempDataPlayer.mPlayerShips);

    broadcast({.name = Evts::MsgStr_StartPlayer, .dataObj = leader});
    // Sent after every ship has been prepared, so the total includes what `setProperties` did to
    // the ships' life.
    broadcast({.name = Evts::MsgStr_PlayerShipsComeing,
               .dataObj = leader,
               .intP1 = GetTotalPlayerShipHp(ShipType::FS)});
    return leader;
}

// `number` counts from 1, so wave 1 is `mWaves[0]`. Past the last wave the result is null, though
// `CurrWaveIdx` has already moved to `number`. The player's leader must exist, because the new
// fleet is aimed at it.
WavePtr GameStageDAO::StartWave(const WaveDAO::DELE_OnWaveShipStart& createSlave, int number, int fleetType,
                                Vec3 position, const ShipStep& setProperties, const ShipStep& setPosition) {
    tempData.CurrWaveIdx = number;
    if (number > std::ssize(mWaves)) return nullptr;
    const WavePtr wave = tempData.mCurrWave = mWaves.at(number - 1);
    wave->id = toText(number);

    const std::vector<Handle<GunShipCtrl>> ships = CreatShipFromPool(wave->waveShipCfgs, pool);
    RegStageObject(ships);
    if (ships.empty()) fail("StartWave[stageId={0},waveId={1}] shipsInWave.count < 1", id, wave->id);

    const Handle<ShipMover_Leader> player = tempDataPlayer.playerLeaderShip;
    const Handle<ShipMover_Leader> leader = wave->StartWave(createSlave, ships);
    wave->PlayMusic(fleetType);
    leader->SetPos(position);
    leader->node().lookAt(player->node().position());
    RegStageObject(leader->node());
    wave->TargetTo(player, player->hitRang);

    // Each ship is fully prepared while switched off, then switched on, and only then has its
    // controls reset and its position set.
    for (const Handle<GunShipCtrl>& ship : ships) {
        prepareShip(ship, setProperties);
        ship->node().setActive(true);
        ship->ResetCtrl();
        if (setPosition) setPosition(*this, ship);
    }

    broadcast({.name = Evts::MsgStr_WaveShipsComeing,
               .dataObj_0 = number,
               .dataObj_1 = leader->node().position(),
               .dataObj_2 = wave->shipsInWave});
    broadcast({.name = Evts::Msg_WaveChange,
               .dataObj = wave,
               .dataObj_0 = player->node().position(),
               .intP1 = number,
               .intP2 = static_cast<int>(mWaves.size()),
               .intP3 = GetBossWaveIdx()});
    // Set before `OnWaveStart`, so that listeners can already read it.
    wave->mStartTime = WarTimer::now();
    OnWaveStart(*this, *wave);
    logInfo("开始一波:{0}.{1}", id, number);
    return wave;
}

WavePtr GameStageDAO::GetNextWave() const {
    const int position = tempData.CurrWaveIdx + 1;
    return position < std::ssize(mWaves) ? mWaves.at(position) : nullptr;
}

WavePtr GameStageDAO::TryGetWaveDAO(int number) const {
    return number >= 1 && number < std::ssize(mWaves) ? mWaves[number - 1] : nullptr;
}

// Returns an index counted from 0: a boss in the fifth wave gives 4. It recognises a boss by
// "Boss" in a template's name and throws if no wave has one. As `StartWave` calls it for every
// wave, the wave fleets must be built and one of them must hold a boss.
int GameStageDAO::GetBossWaveIdx() const {
    const auto isBoss = [](const ShipCfg& slot) { return containsText(slot.src->name(), "Boss"); };
    for (int index = 0; index < std::ssize(mWaves); ++index) {
        if (std::ranges::any_of(mWaves[index]->waveShipCfgs, isBoss)) return index;
    }
    fail("找不到Boss");
}

int GameStageDAO::GetTotalPlayerShipHp(ShipType shipType) const {
    int total = 0;
    for (const Handle<GunShipCtrl>& ship : tempDataPlayer.mPlayerShips) {
        if (ship->shipType == shipType) total += ship->Killable_->life;
    }
    return total;
}

// Counts the ships whose state equals `dead`, so passing false counts the living ones.
int GameStageDAO::GetDeadPlayerShipCount(bool dead) const {
    return std::ranges::count(tempDataPlayer.mPlayerShips, dead,
                              [](const Handle<GunShipCtrl>& ship) { return ship->IsDead(); });
}

// One gain raises the player by one level at most, and what is left is capped at the new level's
// need. With needs of 100 and 150 at levels 1 and 2, holding 80 and gaining 300 makes 380: level 2
// is reached, and of the 280 left over 150 are kept.
int GameStageDAO::AddExp(int gain) {
    StageTempDataPlayer& player = tempDataPlayer;
    const int needed = lvExp.at(player.CurrLv);
    // The number of rows serves as the highest level, so the table has to run from 1 without gaps.
    // At the top the bar is simply kept full, and `OnExpGet` is not raised.
    if (player.CurrLv == std::ssize(lvExp)) {
        player.CurrExp = needed;
        return player.CurrLv;
    }

    const int held = addSaturating(player.CurrExp, gain);  // a resumed war's experience may be near the limit
    if (held >= needed) {
        // Must come before the next line, which looks up the need of the new level. `OnLevelup` is
        // raised inside, while `CurrExp` still holds the old amount.
        SetLv(player.CurrLv + 1);
        player.CurrExp = std::min(held - needed, lvExp.at(player.CurrLv));
    } else {
        player.CurrExp = held;
    }
    OnExpGet(*this, gain, player.CurrLv, lvExp.at(player.CurrLv), player.CurrExp);
    return player.CurrLv;
}

int GameStageDAO::SetLv(int level) {
    tempDataPlayer.CurrLv = level;
    OnLevelup(*this);
    return level;
}

void GameStageDAO::ClearItem() {
    logInfo("ClearItem...");
    tempDataPlayer.mSpoilsByWar.clear();
}

void GameStageDAO::StartStage() {
    startTime = WarTimer::now();
    OnStart(*this);
}

}  // namespace starwake

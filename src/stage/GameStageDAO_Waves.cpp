// A stage's wave table, and the ship templates that its waves and the player's fleet need.

#include "data/player/PlayerData.h"
#include "framework/localisation/LocalizationManager.h"
#include "stage/GameStageDAO.h"

namespace starwake {

namespace {

constexpr int variantsOfBigShip = 3;

/// Wave tables know no quoting, and their lines may end either way.
CsvTable splitWaveTable(std::string_view text) {
    CsvTable lines;
    for (const std::string& line : split(trimmed(text), '\n')) lines.push_back(split(trimmed(line), ','));
    return lines;
}

/// One wave's cells in the rows of a region, by the rows' keys.
OrderedMap<std::string, std::string> cellsOf(const CsvTable& lines, int column, Region region) {
    OrderedMap<std::string, std::string> cells;
    for (int row = region.startIdx; row <= region.endIdx; ++row) {
        const std::vector<std::string>& line = lines.at(row);
        if (column >= std::ssize(line))
            fail("Wave table: row \"{0}\" has no cell for wave {1}", line[0], column);
        if (cells.contains(line[0])) fail("Wave table: row \"{0}\" stands twice", line[0]);
        cells.add(line[0], line[column]);
    }
    return cells;
}

void readVariables(WaveDAO& wave, const OrderedMap<std::string, std::string>& variables) {
    const auto cell = [&variables](const std::string& key) {
        if (!variables.contains(key)) fail("Wave table: row \"{0}\" is missing", key);
        return variables.at(key);
    };
    wave.mFleetFormationType = parseInt(cell("FleetFormationType"));
    wave.mMusicResName = cell("MusicResName");
    wave.loop = parseInt(cell("Loop"));
    wave.ttl = parseInt(cell("TTL"));
    const TipesIcons banner{cell("SliderItem.border"), cell("SliderItem.icon"), cell("SliderItem.desc")};
    if (!banner.icon.empty() && !banner.borderIcon.empty()) wave.tipes = banner;
    if (const auto skill = tryParseInt(cell("SkillGet"))) wave.skillGet = static_cast<SkillType>(*skill);
}

}  // namespace

void GameStageDAO::LoadData(const std::string& verCode, const std::string& channel) {
    const std::string tableName =
        replaceAll(split(formatText(waveCfgUrl, verCode, channel), '/').back(), ".csv", "");
    const std::string path = formatText("cfg/waves/{0}", tableName);
    const std::optional<std::string> text = Assets::text(path);
    if (!text) fail("There is no wave table \"{0}\"", path);
    mWaves = LoadWaves(LocalizationManager::Instance->LoadAndSetString(true, *text));
}

std::vector<WavePtr> GameStageDAO::LoadWaves(std::string_view text) {
    const CsvTable lines = splitWaveTable(text);
    const Region ships = TableCfgUtil::GetCfgRegionIdx(lines, "ShipResName");
    const Region variables = TableCfgUtil::GetCfgRegionIdx(lines, "Var");
    const Region spoils = TableCfgUtil::GetCfgRegionIdx(lines, "Spoils");

    std::vector<WavePtr> waves;
    for (int column = 1; column < std::ssize(lines.at(0)); ++column) {
        WaveDAO& wave = *waves.emplace_back(std::make_shared<WaveDAO>());
        for (const auto& [ship, count] : cellsOf(lines, column, ships))
            wave.mEnemyShip.add(ship, parseInt(count));
        for (const auto& [spoil, count] : cellsOf(lines, column, spoils)) {
            wave.mSpoils.add(static_cast<ItemID>(parseInt(spoil)), parseInt(count));
        }
        readVariables(wave, GetWaveCfgVar(lines, column, variables));
    }
    return waves;
}

OrderedMap<std::string, std::string> GameStageDAO::GetWaveCfgVar(const CsvTable& lines, int column,
                                                                 Region region) {
    return cellsOf(lines, column, region);
}

const ShipTemplates& GameStageDAO::LoadResByWaves() {
    for (const WavePtr& wave : mWaves) {
        for (const std::string generic : {"G1-Boss-Alien", "G1-B-Alien", "G1-Boss", "G1-B"}) {
            RepaceResToOther(*wave, generic, generic + "-0");
        }
        for (const char* pattern : {"G1-Boss-{0}", "G1-B-{0}", "G1-Boss-Alien-{0}", "G1-B-Alien-{0}"}) {
            RepaceResToRandom(*wave, pattern);
        }
        LoadResByFleetCfg(wave->mEnemyShip);
    }
    return tempData.mAllStageSrcObjs;
}

void GameStageDAO::RepaceResToOther(WaveDAO& wave, const std::string& from, const std::string& to) {
    if (!wave.mEnemyShip.contains(from)) return;
    if (wave.mEnemyShip.contains(to))
        fail("Wave table: \"{0}\" becomes \"{1}\", which it names too", from, to);
    wave.mEnemyShip.add(to, wave.mEnemyShip.at(from));
    wave.mEnemyShip.erase(from);
}

void GameStageDAO::RepaceResToRandom(WaveDAO& wave, const std::string& pattern) {
    if (wave.mEnemyShip.valueOr(pattern) == 0) return;
    RepaceResToOther(wave, pattern, formatText(pattern, Random::range(0, variantsOfBigShip)));
}

const ShipTemplates& GameStageDAO::LoadResByFleetCfg(const OrderedMap<std::string, int>& fleet) {
    for (const auto& [templateName, count] : fleet) {
        if (count > 0) LoadResByName(templateName);
    }
    return tempData.mAllStageSrcObjs;
}

const ShipTemplates& GameStageDAO::LoadResByFleetCfg() {
    return LoadResByFleetCfg(tempDataPlayer.mPlayerData->mFleetCfg);
}

const ShipTemplates& GameStageDAO::LoadResByList(const std::vector<std::string>& names) {
    for (const std::string& templateName : names) LoadResByName(templateName);
    return tempData.mAllStageSrcObjs;
}

const ShipTemplates& GameStageDAO::LoadResByName(const std::string& templateName) {
    ShipTemplates& cache = tempData.mAllStageSrcObjs;
    if (!cache.contains(templateName)) {
        const std::string path = formatText("P/{0}/Ships/{1}", type, templateName);
        const Handle<Node> loaded = Assets::findTemplate(path);
        if (!loaded) fail("读取不到资源：{0}", path);
        cache.add(templateName, loaded);
    }
    return cache;
}

std::vector<SkillType> GameStageDAO::GetInevitableSkill() const {
    std::vector<SkillType> skills;
    for (const WavePtr& wave : mWaves) {
        if (wave->skillGet != SkillType::None) skills.push_back(wave->skillGet);
    }
    return skills;
}

}  // namespace starwake

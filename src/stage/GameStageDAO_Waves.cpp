// A stage's wave table, and the ship templates that its waves and the player's fleet need.

#include "data/player/PlayerData.h"
#include "framework/localisation/LocalizationManager.h"
#include "stage/GameStageDAO.h"

namespace starwake {

namespace {

// Reads a stage's wave table from text and loads the ship templates that the fleets need.
// `LoadData` finds the text and passes it to `LoadWaves`, which makes one wave from each column
// after the first and stops at the first fault, while `WaveTableFaults` goes through a table and
// gathers faults in a list. Afterwards `LoadResByWaves` settles the names of the big ships and
// loads the templates. The loaders share one cache in `tempData`, which must be filled before the
// fleets are built from it.
constexpr int variantsOfBigShip = 3;

/// Wave tables know no quoting, and their lines may end either way.
CsvTable splitWaveTable(std::string_view text) {
    CsvTable lines;
    for (const std::string& line : split(trimmed(text), '\n')) lines.push_back(split(trimmed(line), ','));
    return lines;
}

/// One wave's cell in a row of a region, and the row's line in the file, counted from 1.
struct Cell {
    std::string text;
    int line = 0;
};

/// One wave's cells in the rows of a region, by the rows' keys. `firstLine` is the file's line of row 0.
OrderedMap<std::string, Cell> cellsOf(const CsvTable& lines, int firstLine, int column, Region region) {
    OrderedMap<std::string, Cell> cells;
    for (int row = region.startIdx; row <= region.endIdx; ++row) {
        // `at` throws if a region reaches beyond the table.
        const std::vector<std::string>& line = lines.at(row);
        const std::string key = printableText(line[0]);
        // Column 0 holds the row's key, so the column's number is also the wave's number, counted
        // from 1.
        if (column >= std::ssize(line))
            fail("row {0} (\"{1}\") has no cell for wave {2}", firstLine + row, key, column);
        if (cells.contains(line[0]))
            fail("row {0}: \"{1}\" stands twice, first in row {2}", firstLine + row, key,
                 cells.at(line[0]).line);
        cells.add(line[0], {line[column], firstLine + row});
    }
    return cells;
}

int wholeNumber(std::string_view key, const Cell& cell, int wave) {
    // Adds the row, key and wave to the parser's message, so that the cell can be found in the
    // file.
    try {
        return parseInt(cell.text);
    } catch (const std::exception& error) {
        fail("row {0} (\"{1}\"), wave {2}: {3}", cell.line, printableText(key), wave, error.what());
    }
}

/// Why a wave's time is refused: below 0, or longer than a wave may hold the next one back.
std::string timeFault(int seconds, bool last) {
    if (seconds < 0) return "a wave's time cannot be below 0";
    if (last && seconds > GameStageDAO::longestLastWaveTime)
        return formatText("the last wave's time is at most {0} s, not {1}", GameStageDAO::longestLastWaveTime,
                          seconds);
    if (!last && seconds > GameStageDAO::longestWaveTime)
        return formatText("a wave holds the next one back for at most {0} s, not {1}",
                          GameStageDAO::longestWaveTime, seconds);
    return "";
}

void readVariables(WaveDAO& wave, int column, bool last, const OrderedMap<std::string, Cell>& variables) {
    // A missing row is an error, but an empty cell is not: the texts may be empty, while the
    // numbers must parse.
    const auto cell = [&variables](const std::string& key) -> const Cell& {
        if (!variables.contains(key)) fail("the row \"{0}\" is missing", key);
        return variables.at(key);
    };
    const auto number = [&](const std::string& key) { return wholeNumber(key, cell(key), column); };
    wave.mFleetFormationType = number("FleetFormationType");
    wave.mMusicResName = cell("MusicResName").text;
    wave.loop = number("Loop");
    wave.ttl = number("TTL");
    if (const std::string fault = timeFault(wave.ttl, last); !fault.empty())
        fail("row {0} (\"TTL\"), wave {1}: {2}", cell("TTL").line, column, fault);
    const TipesIcons banner{cell("SliderItem.border").text, cell("SliderItem.icon").text,
                            cell("SliderItem.desc").text};
    // A banner needs both its icon and its border; with either one empty the wave keeps its
    // default `tipes`.
    if (!banner.icon.empty() && !banner.borderIcon.empty()) wave.tipes = banner;
    // Any text that is not a whole number, an empty cell included, leaves `skillGet` at its
    // default.
    if (const auto skill = tryParseInt(cell("SkillGet").text)) wave.skillGet = static_cast<SkillType>(*skill);
}

/// Why a count of ships is refused, when `sent` ships of the wave come before it.
std::string countFault(int count, int sent) {
    if (count < 0) return "a count cannot be below 0";
    const std::string before = sent > 0 ? formatText("with {0} ships before it, ", sent) : "";
    return formatText("{0}a count of {1} is more than the {2} ships that a wave can send", before, count,
                      GameStageDAO::mostShipsInWave);
}

/// The file's line of the table's first row: the blank lines before it are trimmed away.
int firstLineOf(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, start), '\n'));
}

}  // namespace

// Fills in the address, keeps what follows its last slash and drops ".csv": an address ending in
// "/waves_7.csv" gives "cfg/waves/waves_7".
std::string GameStageDAO::WaveTablePath(const std::string& verCode, const std::string& channel) const {
    const std::string tableName =
        replaceAll(split(formatText(waveCfgUrl, verCode, channel), '/').back(), ".csv", "");
    return formatText("cfg/waves/{0}", tableName);
}

void GameStageDAO::LoadData(const std::string& verCode, const std::string& channel) {
    const std::string path = WaveTablePath(verCode, channel);
    const std::optional<std::string> text = Assets::text(path);
    if (!text) fail("There is no wave table \"{0}\"", printableText(path));
    try {
        // `mWaves` is assigned only once the whole table has been read, so a faulty table leaves
        // the earlier waves in place.
        mWaves = LoadWaves(LocalizationManager::Instance->LoadAndSetString(true, *text));
    } catch (const std::exception& error) {
        fail("{0}: {1}", WaveTableFile(path), error.what());
    }
}

// Gives the name to show in messages: the asset's path with its extension if one is found,
// otherwise the path as it was asked for.
std::string GameStageDAO::WaveTableFile(std::string_view path) {
    constexpr std::string_view tables[] = {".csv", ".txt", ".json"};
    const std::optional<AssetFile> file = Assets::find(path, tables);
    return printableText(file ? file->path + file->extension : std::string(path));
}

std::vector<WavePtr> GameStageDAO::LoadWaves(std::string_view text) {
    const CsvTable lines = splitWaveTable(text);
    const int firstLine = firstLineOf(text);
    // A region spans the rows between its two marker rows. With the `.S` row at index 1 and the
    // `.E` row at index 5 it runs from 2 to 4, and with nothing between them `startIdx` is one
    // past `endIdx`, so `cellsOf` returns nothing.
    const Region ships = TableCfgUtil::GetCfgRegionIdx(lines, "ShipResName");
    const Region variables = TableCfgUtil::GetCfgRegionIdx(lines, "Var");
    const Region spoils = TableCfgUtil::GetCfgRegionIdx(lines, "Spoils");

    std::vector<WavePtr> waves;
    // The first row sets the number of waves: four cells make the waves 1 to 3, stored at the
    // indexes 0 to 2.
    for (int column = 1; column < std::ssize(lines.at(0)); ++column) {
        WaveDAO& wave = *waves.emplace_back(std::make_shared<WaveDAO>());
        int sent = 0;
        for (const auto& [ship, count] : cellsOf(lines, firstLine, column, ships)) {
            const int number = wholeNumber(ship, count, column);
            // Compares with the room that is left instead of adding first, because `sent + number`
            // could overflow for a huge count. `sent` stays between 0 and `mostShipsInWave`, so
            // the subtraction cannot.
            if (number < 0 || number > mostShipsInWave - sent)
                fail("row {0} (\"{1}\"), wave {2}: {3}", count.line, printableText(ship), column,
                     countFault(number, sent));
            sent += number;
            wave.mEnemyShip.add(ship, number);
        }
        for (const auto& [spoil, count] : cellsOf(lines, firstLine, column, spoils)) {
            // A spoil's key is itself a number. It is passed as a cell with its row's line, so
            // that a bad key is reported like a bad count.
            const int item = wholeNumber(spoil, {spoil, count.line}, column);
            wave.mSpoils.add(static_cast<ItemID>(item), wholeNumber(spoil, count, column));
        }
        // The last wave has its own limit on `TTL`; with four cells in the first row this is
        // column 3.
        const bool last = column + 1 == std::ssize(lines.at(0));
        readVariables(wave, column, last, cellsOf(lines, firstLine, column, variables));
    }
    return waves;
}

// Lists faults for someone who edits the table, and goes on after each one. An empty list does not
// promise that `LoadWaves` accepts the table, as that also checks keys, variables and times.
std::vector<std::string> GameStageDAO::WaveTableFaults(std::string_view text) {
    const CsvTable lines = splitWaveTable(text);
    const int firstLine = firstLineOf(text);
    const int cellsPerRow = static_cast<int>(lines.at(0).size());
    std::vector<std::string> faults;
    if (cellsPerRow < 2)
        faults.push_back("it has no waves: its first row must count them after its first cell");

    constexpr std::string_view regionNames[] = {"ShipResName", "Var", "Spoils"};
    std::vector<bool> inRegion(lines.size());
    for (const std::string_view name : regionNames) {
        const Region region = TableCfgUtil::GetCfgRegionIdx(lines, name);
        const bool marked = region.startIdx > 1 || region.endIdx >= 0;
        // Only `Spoils` may be left out altogether.
        if (!marked && name == "Spoils") continue;
        // Row 0 counts the waves, so the `.S` row can be row 1 at the earliest, which makes
        // `startIdx` 2, and the `.E` row can be row 2, which makes `endIdx` 1. An empty region has
        // `startIdx` at `endIdx + 1` and passes; anything greater means that `.E` stands above
        // `.S`.
        if (!marked || region.startIdx < 2 || region.endIdx < 1 || region.startIdx > region.endIdx + 1) {
            faults.push_back(formatText("the region {0} needs a row {0}.S and, below it, a row {0}.E", name));
            continue;
        }
        // The two marker rows belong to the region as well, or they would be reported below as
        // rows that nothing reads.
        for (int row = region.startIdx - 1; row <= region.endIdx + 1; ++row) inRegion[row] = true;
        if (name == "ShipResName" && region.startIdx > region.endIdx) faults.push_back("it names no ships");
        if (name == "Var") continue;
        std::vector<int> sent(std::max(cellsPerRow, 1));  // ships accepted by wave, in the region of ships
        for (int row = region.startIdx; row <= region.endIdx; ++row) {
            const std::vector<std::string>& cells = lines[row];
            // Cells beyond the first row's width belong to no wave and have no place in `sent`;
            // such rows are reported further down.
            for (int column = 1; column < std::min<int>(std::ssize(cells), cellsPerRow); ++column) {
                // Text that is not a whole number counts as 0 here; `LoadWaves` is where it is
                // refused.
                const int count = tryParseInt(cells[column]).value_or(0);
                const bool ships = name == "ShipResName";
                if (count < 0 || (ships && count > mostShipsInWave - sent[column])) {
                    faults.push_back(formatText("row {0}, wave {1}: {2}", firstLine + row, column,
                                                countFault(count, ships ? sent[column] : 0)));
                } else if (ships) {
                    // A refused count is not added, so one huge number does not make the later
                    // rows of that wave look wrong too.
                    sent[column] += count;
                }
            }
        }
    }
    inRegion[0] = true;
    for (int row = 1; row < std::ssize(lines); ++row) {
        const std::vector<std::string>& cells = lines[row];
        const bool blank = std::ranges::all_of(cells, &std::string::empty);
        const std::string joined = join(cells, ",");
        // Where `char` is signed, the bytes of non-ASCII letters are negative; `byte >= 0` keeps
        // them from being taken for control bytes.
        const auto control = std::ranges::find_if(joined, [](char byte) { return byte >= 0 && byte < ' '; });
        // The tests are chained, so a row gets at most one of these three faults.
        if (control != joined.end()) {
            faults.push_back(formatText("row {0} holds the control byte {1}", firstLine + row,
                                        printableText(std::string(1, *control))));
        } else if (!inRegion[row] && !blank) {
            faults.push_back(formatText("row {0} (\"{1}\") stands outside the regions, so nothing reads it",
                                        firstLine + row, printableText(cells[0])));
        } else if (std::ssize(cells) > cellsPerRow) {
            faults.push_back(formatText("row {0} has {1} cells, more than the {2} of the first row",
                                        firstLine + row, cells.size(), cellsPerRow));
        }
    }
    return faults;
}

OrderedMap<std::string, std::string> GameStageDAO::GetWaveCfgVar(const CsvTable& lines, int column,
                                                                 Region region) {
    OrderedMap<std::string, std::string> texts;
    // The table comes without its file, so a message counts rows from the table's first row as 1.
    for (const auto& [key, cell] : cellsOf(lines, 1, column, region)) texts.add(key, cell.text);
    return texts;
}

const ShipTemplates& GameStageDAO::LoadResByWaves() {
    for (const WavePtr& wave : mWaves) {
        // A plain name stands for variant 0: "G1-B" with a count of 4 becomes "G1-B-0" with 4. The
        // names must be settled before the templates are loaded below, since they are part of the
        // path.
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
    // A fleet holds one count per name, so the rename must not meet an entry that is already
    // there.
    if (wave.mEnemyShip.contains(to))
        fail("Wave table: \"{0}\" becomes \"{1}\", which it names too", from, to);
    wave.mEnemyShip.add(to, wave.mEnemyShip.at(from));
    wave.mEnemyShip.erase(from);
}

void GameStageDAO::RepaceResToRandom(WaveDAO& wave, const std::string& pattern) {
    // A pattern that is absent or has a count of 0 is left alone; `LoadResByFleetCfg` then loads
    // nothing for it.
    if (wave.mEnemyShip.valueOr(pattern) == 0) return;
    // One number is drawn per pattern and wave, so all ships of that row share a variant.
    RepaceResToOther(wave, pattern, formatText(pattern, Random::range(0, variantsOfBigShip)));
}

const ShipTemplates& GameStageDAO::LoadResByFleetCfg(const OrderedMap<std::string, int>& fleet) {
    for (const auto& [templateName, count] : fleet) {
        if (count > 0) LoadResByName(templateName);
    }
    return tempData.mAllStageSrcObjs;
}

const ShipTemplates& GameStageDAO::LoadResByFleetCfg() {
    // Reads the player's data, so `InitCfg` must have been called.
    return LoadResByFleetCfg(tempDataPlayer.mPlayerData->mFleetCfg);
}

const ShipTemplates& GameStageDAO::LoadResByList(const std::vector<std::string>& names) {
    for (const std::string& templateName : names) LoadResByName(templateName);
    return tempData.mAllStageSrcObjs;
}

// Returns the whole cache and not just the template asked for. Each template is looked up once per
// stage; one that cannot be found throws and is not cached.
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

// The skills come in the order of the waves, and one that two waves give is listed twice.
std::vector<SkillType> GameStageDAO::GetInevitableSkill() const {
    std::vector<SkillType> skills;
    for (const WavePtr& wave : mWaves) {
        if (wave->skillGet != SkillType::None) skills.push_back(wave->skillGet);
    }
    return skills;
}

}  // namespace starwake

/*
 * Turns CSV text into rows of cells and looks values up in them by heading. splitTable cuts the
 * text into lines and SplitCsvLine cuts each line into cells, quotes included; GetValueByColName
 * finds a cell through findCell and converts it, and a string loses its enclosing quotes only
 * then. GetCfgRegionIdx gives the row range of a marked part. Row indices count from 0 over the
 * whole table, headings included.
 */
#include "framework/config/Csv.h"

#include <algorithm>

#include "engine/assets/Schema.h"
#include "engine/system/Log.h"

namespace starwake {

std::vector<std::string> CsvHelper::SplitCsvLine(std::string_view line) {
    std::vector<std::string> cells(1);
    // The count of quotes still ahead tells whether a comma lies inside quotes. In a,"b,c" the
    // first comma has 2 ahead and splits, while the second has 1 and stays in its cell.
    auto quotesAhead = std::ranges::count(line, '"');
    for (const char character : line) {
        if (character == '"') --quotesAhead;
        if (character == ',' && quotesAhead % 2 == 0) {
            cells.emplace_back();
        } else {
            cells.back() += character;
        }
    }
    return cells;
}

CsvTable CsvHelper::splitTable(std::string_view text, std::string_view lineEnd) {
    CsvTable table;
    for (std::size_t end; (end = text.find(lineEnd)) != text.npos; text.remove_prefix(end + lineEnd.size())) {
        table.push_back(SplitCsvLine(text.substr(0, end)));
    }
    // What follows the last line end is a row too, so "a\r\n" gives two rows, the second with one
    // empty cell.
    table.push_back(SplitCsvLine(text));
    return table;
}

std::string CsvHelper::Fengzhuang(std::string_view value) {
    return containsText(value, ",") ? formatText("\"{0}\"", value) : std::string(value);
}

std::string CsvHelper::UnFengzhuang(std::string_view value) {
    // The length test keeps a lone quote, which both starts and ends its value, from being cut.
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return std::string(quoted ? value.substr(1, value.size() - 2) : value);
}

Region TableCfgUtil::GetCfgRegionIdx(const CsvTable& datas, std::string_view name) {
    int startMarker = 0;
    int endMarker = 0;
    for (int row = 0; row < std::ssize(datas); ++row) {
        const std::string& first = datas[row].at(0);
        if (!first.starts_with(name)) continue;
        if (first.ends_with(".S")) startMarker = row;
        if (first.ends_with(".E")) endMarker = row;
    }
    // Markers in rows 3 and 7 give 4 to 6. Without markers the result is 1 to 0, so a loop from
    // first to last does not run.
    return {startMarker + 1, endMarker - 1};
}

namespace {

const std::string& findCell(const CsvTable& table, std::string_view heading, int headingRow, int row) {
    if (headingRow < 0 || headingRow >= std::ssize(table))
        fail("it has no heading in row {0}", headingRow + 1);
    // The search stops at the width of the shorter of row 0 and the heading row. The first
    // matching column decides, even if the heading occurs again further right.
    for (std::size_t column = 0; column < std::min(table.at(0).size(), table[headingRow].size()); ++column) {
        if (trimmed(table.at(headingRow).at(column)) != heading) continue;
        if (row < 0 || row >= std::ssize(table) || column >= table[row].size())
            fail("it has no cell in the column \"{0}\"", heading);
        return table[row][column];
    }
    logInfo("{0}", toJson(table));
    fail("在以表头第{0}行的前提下，找不到列名为{1}的值", headingRow, heading);
}

}  // namespace

template <class T>
T TableCfgUtil::GetValueByColName(const CsvTable& tableDatas, std::string_view colName, int colNameIdx,
                                  int rowIdx, T defValue) {
    const std::string& cell = findCell(tableDatas, colName, colNameIdx, rowIdx);
    // This runs before the quotes come off, so a cell of just two quotes gives an empty string and
    // not the default.
    if (cell.empty()) return defValue;
    if constexpr (std::same_as<T, int>) {
        return parseInt(cell);
    } else if constexpr (std::same_as<T, std::string>) {
        return CsvHelper::UnFengzhuang(cell);
    } else {
        // "12.5%" becomes 0.125.
        return cell.ends_with('%') ? parseFloat(replaceAll(cell, "%", "")) / 100 : parseFloat(cell);
    }
}

// The template's body is visible only here, so a further type needs its own instantiation in this
// list or its callers will not link.
template int TableCfgUtil::GetValueByColName(const CsvTable&, std::string_view, int, int, int);
template std::string TableCfgUtil::GetValueByColName(const CsvTable&, std::string_view, int, int,
                                                     std::string);
template std::optional<float> TableCfgUtil::GetValueByColName(const CsvTable&, std::string_view, int, int,
                                                              std::optional<float>);

}  // namespace starwake

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace starwake {

/// Rows of cells, which keep their quotes and surrounding blanks.
using CsvTable = std::vector<std::vector<std::string>>;

namespace CsvHelper {

/// Splits at each comma that has an even number of double quotes after it.
std::vector<std::string> SplitCsvLine(std::string_view line);
/// Splits a text at `lineEnd` and each line into cells. Empty lines stay, as rows of one empty cell.
CsvTable splitTable(std::string_view text, std::string_view lineEnd = "\r\n");
/// Puts a value that holds a comma in quotes.
std::string Fengzhuang(std::string_view value);
/// Takes off the quotes that enclose a value.
std::string UnFengzhuang(std::string_view value);

}  // namespace CsvHelper

/// The first and the last data row of a part of a table.
struct Region {
    int startIdx = 0;
    int endIdx = 0;
};

namespace TableCfgUtil {

/// The rows between the last rows whose first cell starts with `name` and ends with ".S" and ".E". Without
/// such markers the region is empty.
Region GetCfgRegionIdx(const CsvTable& datas, std::string_view name);

/// The cell of row `rowIdx` under the heading `colName` of row `colNameIdx`, or `defValue` when it is empty.
/// `T` is int, std::string or std::optional<float>, where a trailing "%" divides by 100. Throws for a
/// missing column, a short row or a bad number.
template <class T>
T GetValueByColName(const CsvTable& tableDatas, std::string_view colName, int colNameIdx, int rowIdx,
                    T defValue = {});

}  // namespace TableCfgUtil

}  // namespace starwake

/*
 * Turns CSV files into one table of texts for each language, and judges whether a downloaded file
 * may replace a bundled one. Bundled files go from listedFiles through readPackaged to add, which
 * merges them; as the first text of a key wins, the order of the files matters. The judgement in
 * refusal touches no table and has to come before add, which takes short rows and repeated keys
 * without failing.
 */
#include "framework/localisation/LanguageTables.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/ui/TextBlock.h"
#include "framework/config/Csv.h"
#include "framework/config/GameConfigMgr.h"

namespace starwake {
namespace {

constexpr std::size_t firstLanguageColumn = 2;

/// A text loses every double quote, not only those that enclose its cell.
std::string Clean(std::string_view cell) {
    return replaceAll(cell, "\"", "");
}

/// The numbers of a text's "{0}" places, as bits.
unsigned placesOf(std::string_view text) {
    constexpr int places = 10;
    unsigned found = 0;
    for (int place = 0; place < places; ++place)
        found |= static_cast<unsigned>(containsText(text, "{" + std::to_string(place))) << place;
    return found;
}

}  // namespace

std::string LanguageTables::refusal(std::string_view downloaded, std::string_view packaged) {
    // Bytes that are not valid UTF-8 do not survive decoding and encoding again, so the copy
    // differs from the original.
    if (encodeUtf8(decodeUtf8(downloaded)) != downloaded) return "it is not UTF-8";
    const CsvTable rows = CsvHelper::splitTable(downloaded), bundled = CsvHelper::splitTable(packaged);
    if (rows.empty() || bundled.empty() || rows[0] != bundled[0])
        return "it lacks the usual header and CR LF line ends";
    std::map<std::string, const std::vector<std::string>*> byKey;
    for (std::size_t line = 1; line < rows.size(); ++line) {
        const std::vector<std::string>& row = rows[line];
        if (row.size() == 1 && row[0].empty()) continue;
        // The column lookups further down rely on this: with equal headers and whole rows on both
        // sides, a column of the bundled row also exists in the downloaded one.
        if (row.size() != rows[0].size()) return formatText("row {0} has {1} cells", line + 1, row.size());
        for (const std::string& cell : row) {
            if (std::ranges::any_of(cell, [](char byte) { return byte >= 0 && byte < ' ' && byte != '\t'; }))
                return formatText("row {0} holds a control byte", line + 1);
        }
        // The first row of a repeated key counts, as it does in add, so the text that is judged is
        // the one that would be shown.
        byKey.try_emplace(std::string(trimmed(row[0])), &row);
    }
    for (std::size_t line = 1; line < bundled.size(); ++line) {
        const std::vector<std::string>& row = bundled[line];
        // Blank and incomplete bundled rows ask nothing of the download; otherwise the blank row
        // after a last line break would demand an empty key.
        if (row.size() != bundled[0].size()) continue;
        const std::string key(trimmed(row[0]));
        const auto found = byKey.find(key);
        if (found == byKey.end()) return formatText("it lacks the key {0}", printableText(key));
        for (std::size_t column = firstLanguageColumn; column < row.size(); ++column) {
            // The quotes go before the trimming, so a cell that holds just a quoted space counts
            // as empty.
            const std::string text(trimmed(Clean((*found->second)[column])));
            if (text.empty() || placesOf(text) != placesOf(Clean(row[column])))
                return formatText("the text of {0} is empty or takes other values", printableText(key));
        }
    }
    return "";
}

std::vector<std::string> LanguageTables::listedFiles() {
    std::vector<std::string> names = split(readPackaged("/Language/CsvPaths.txt"), '\n');
    std::erase(names, "");
    return names;
}

std::string LanguageTables::readPackaged(std::string_view name) {
    const std::string location = StreamingAssetsPathHelper::GetStreamingAssetsFilePath(name);
    if (const std::optional<std::string> fault = Assets::sizeFault(location, name)) {
        logWarning("The language file {0}", *fault);
        return "";
    }
    std::ifstream file(location, std::ios::binary);
    // There is no early return: a stream that failed to open yields no characters, and the result
    // is the empty text.
    if (!file) logWarning("The language file {0} cannot be read", printableText(name));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

LanguageTables LanguageTables::fromPackagedFiles() {
    LanguageTables tables;
    for (const std::string& name : listedFiles()) tables.add(readPackaged(name));
    return tables;
}

void LanguageTables::add(std::string_view fileText) {
    const CsvTable rows = CsvHelper::splitTable(fileText, "\r");
    if (rows.size() < 2) return;

    std::vector<std::pair<std::size_t, Table*>> columns;
    for (std::size_t column = firstLanguageColumn; column < rows[0].size(); ++column) {
        // Naming a language creates its table, even if no row fills it. The pointers stay valid
        // while further languages are added, because a std::map does not move its elements.
        if (const auto language = parseEnum<Language>(rows[0][column]))
            columns.emplace_back(column, &tables_[*language]);
    }
    for (std::size_t line = 1; line < rows.size(); ++line) {
        const std::string key(trimmed(rows[line][0]));
        for (const auto& [column, table] : columns) {
            // The columns are in ascending order, so once one lies beyond a short row the rest do
            // too. The languages before it still get their texts.
            if (column >= rows[line].size()) break;
            if (table->contains(key)) {
                logInfo("第  {0}  行Key值重复   {1}", line, key);
            } else {
                table->add(key, std::string(trimmed(Clean(rows[line][column]))));
            }
        }
    }
}

const LanguageTables::Table* LanguageTables::find(Language language) const {
    const auto found = tables_.find(language);
    return found == tables_.end() ? nullptr : &found->second;
}

bool LanguageTables::isConfigurationKey(std::string_view key) {
    // Case is ignored and the match may lie anywhere, so both "KEY_Name" and "CodeKey_7" pass.
    return containsText(lowerCase(key), "key_");
}

}  // namespace starwake

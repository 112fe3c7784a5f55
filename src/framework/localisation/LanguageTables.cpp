#include "framework/localisation/LanguageTables.h"

#include <fstream>
#include <sstream>

#include "framework/config/Csv.h"
#include "framework/config/GameConfigMgr.h"

namespace starwake {
namespace {

constexpr std::size_t firstLanguageColumn = 2;

/// A text loses every double quote, not only those that enclose its cell.
std::string Clean(std::string_view cell) {
    return replaceAll(cell, "\"", "");
}

}  // namespace

std::vector<std::string> LanguageTables::listedFiles() {
    std::vector<std::string> names = split(readPackaged("/Language/CsvPaths.txt"), '\n');
    std::erase(names, "");
    return names;
}

std::string LanguageTables::readPackaged(std::string_view name) {
    std::ifstream file(StreamingAssetsPathHelper::GetStreamingAssetsFilePath(name), std::ios::binary);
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
        if (const auto language = parseEnum<Language>(rows[0][column]))
            columns.emplace_back(column, &tables_[*language]);
    }
    for (std::size_t line = 1; line < rows.size(); ++line) {
        const std::string key(trimmed(rows[line][0]));
        for (const auto& [column, table] : columns) {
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
    return containsText(lowerCase(key), "key_");
}

}  // namespace starwake

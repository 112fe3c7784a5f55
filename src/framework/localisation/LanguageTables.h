#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/system/OrderedMap.h"
#include "framework/localisation/Language.h"

namespace starwake {

/// The texts of every language, read from CSV files with the columns key, note and one for each language.
class LanguageTables {
public:
    /// Key to text, in reading order. Texts still hold backslash-n for their line breaks.
    using Table = OrderedMap<std::string, std::string>;

    /// The names in "/Language/CsvPaths.txt", each relative to the assets folder.
    static std::vector<std::string> listedFiles();
    /// A file of the assets folder; an empty text and a warning when it cannot be read.
    static std::string readPackaged(std::string_view name);
    static LanguageTables fromPackagedFiles();

    /// Why a file from the language server cannot stand in for the bundled file of the same name; empty when
    /// it can. It must keep the bundled files' rules (UTF-8, their header, whole rows without control bytes)
    /// and give every key of the bundled file a text in each language, with the same "{0}" places.
    static std::string refusal(std::string_view downloaded, std::string_view packaged);

    /// Adds a file's rows. The first text of a key stays; a column that names no language is left out.
    void add(std::string_view fileText);
    /// Null when no file has named the language.
    const Table* find(Language language) const;

    /// Whether the key is one that configuration texts may hold in place of a text.
    static bool isConfigurationKey(std::string_view key);

private:
    std::map<Language, Table> tables_;
};

}  // namespace starwake

// The content check of the language files and of everything that names their keys.

#include <regex>

#include "engine/assets/Templates.h"
#include "framework/config/Csv.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/localisation/LocalizedWidgets.h"

namespace starwake {
namespace {

using Table = LanguageTables::Table;

constexpr std::string_view fileList = "/Language/CsvPaths.txt";

/// The reader forgives all of this, by quietly losing texts.
void checkFileFormats() {
    const std::vector<std::string> header{"Key", "Note", "Chinese", "English"};
    std::vector<std::string> listed = LanguageTables::listedFiles();
    std::vector<std::string> present;
    // The path comes without its extension and leading slash, while the list holds both, so they
    // are put back before the names are compared.
    for (const AssetFile& file : Assets::list("Language/"))
        present.push_back("/" + file.path + file.extension);
    // Names that match no file are reported and dropped here, so the loop over the rows does not
    // try to read them.
    std::erase_if(listed, [&](const std::string& name) {
        const bool known = name.ends_with(".csv") && std::ranges::count(present, name) == 1;
        if (!known) logError("{0} lists \"{1}\", which is no language file", fileList, printableText(name));
        return !known;
    });
    for (const std::string& name : present) {
        if (name.ends_with(".csv") && std::ranges::count(listed, name) != 1)
            logError("{0} must be listed once in {1}", name, fileList);
    }
    // One map serves all files, because they are merged into the same tables, where a second text
    // for a key would be dropped.
    OrderedMap<std::string, std::string> fileOfKey;
    for (const std::string& name : listed) {
        const CsvTable rows = CsvHelper::splitTable(LanguageTables::readPackaged(name));
        if (rows[0] != header) logError("{0} needs the usual header and CR LF line ends", name);
        for (std::size_t line = 1; line < rows.size(); ++line) {
            const std::vector<std::string>& row = rows[line];
            // A line break at the end of a file leaves one row with a single empty cell, which is
            // no fault.
            if (row.size() == 1 && row[0].empty()) continue;
            const std::string key = printableText(row[0]);
            if (row.size() != header.size())
                logError("{0} row {1}: the row {2} has {3} cells", name, line + 1, key, row.size());
            for (const std::string& cell : row) {
                // Where char is signed, the bytes of a multi-byte UTF-8 character are negative;
                // the test for byte >= 0 keeps them from counting as control bytes.
                const bool control = std::ranges::any_of(
                    cell, [](char byte) { return byte >= 0 && byte < ' ' && byte != '\t'; });
                if (control) logError("{0} row {1}: the row {2} holds a control byte", name, line + 1, key);
                // The printable form spells out what is not UTF-8, as it does control bytes.
                const std::string plain = replaceAll(cell, "\t", " ");
                if (!control && printableText(plain, std::string::npos) != plain)
                    logError("{0} row {1}: the row {2} holds bytes that are not UTF-8: {3}", name, line + 1,
                             key, printableText(cell));
            }
            if (fileOfKey.contains(row[0]))
                logError("{0} row {1}: {2} is already in {3}", name, line + 1, key, fileOfKey[row[0]]);
            fileOfKey[row[0]] = name;
        }
    }
}

/// The numbers of a text's "{0}" places, as bits.
unsigned placesOf(std::string_view text) {
    // The brace is matched without its closing partner, so a place with a format counts too. "{0}
    // of {2}" gives 1 + 4 = 5, and so does "{2}: {0}, {0}": order and repeats may differ between
    // the languages.
    unsigned places = 0;
    for (int place = 0; place < 10; ++place)
        places |= containsText(text, "{" + std::to_string(place)) << place;
    return places;
}

void checkTranslations(const Table& english, const Table& chinese) {
    // Under the usual header English is the last column, so a row that gave an English text has
    // given a Chinese entry as well. A key that only the Chinese table has comes from a short row,
    // which checkFileFormats reports.
    for (const auto& [key, text] : english) {
        const std::string translation = chinese.valueOr(key);
        if (text.empty() || translation.empty()) logError("{0} needs a text in both languages", key);
        if (placesOf(text) != placesOf(translation))
            logError("The two texts of {0} take different values", key);
    }
}

/// Configuration keys are replaced as substrings, so one inside another would break it. The `CodeKeys`
/// count as such keys too, but no configuration holds them.
void checkNoKeyContainsAnother(const Table& table) {
    std::vector<std::string> keys = table.keys();
    // Case is ignored in isConfigurationKey, so CodeKey_1 passes it, and it lies inside
    // CodeKey_10; without the second condition such pairs would be reported.
    std::erase_if(keys, [](const std::string& key) {
        return !LanguageTables::isConfigurationKey(key) || parseEnum<CodeKeys>(key);
    });
    // With KEY_1 ahead of KEY_10 in the table, replacing KEY_1 would turn KEY_10 into the text of
    // KEY_1 followed by a 0.
    for (const std::string& outer : keys) {
        for (const std::string& inner : keys) {
            if (outer != inner && containsText(outer, inner))
                logError("The key {0} contains the key {1}", outer, inner);
        }
    }
}

void checkKeysInUse(const Table& table) {
    const auto require = [&](const std::string& key, std::string_view user) {
        if (!key.empty() && !table.contains(key))
            logError("{0} uses the key {1}, which has no text", user, key);
    };
    for (const CodeKeys key : enumValues<CodeKeys>()) require(enumName(key), "The code");

    // The match is greedy and takes the whole run of letters, digits and underscores, so KEY_12
    // does not pass merely because KEY_1 has a text.
    const std::regex configurationKey("KEY_[A-Za-z0-9_]+");
    for (const AssetFile& file : Assets::list()) {
        if (!file.path.starts_with("Cfg/") && !file.path.starts_with("Data/")) continue;
        // The iterator points into this string, so it has to be a variable that outlives the loop.
        const std::string text = file.read();
        for (std::sregex_iterator match(text.begin(), text.end(), configurationKey), end; match != end;
             ++match) {
            require(match->str(), file.path);
        }
    }
    for (const AssetFile& file : Assets::list()) {
        if (!Templates::isConcrete(file)) continue;
        runLogged(file.path, [&] {
            const Handle<Node> root = Assets::loadTemplate(file.path);
            for (const auto& text : root->getAllInChildren<LocalizationText>(Inactive::Include))
                require(text->key, file.path);
            for (const auto& text : root->getAllInChildren<LocalizationRichText>(Inactive::Include))
                require(text->key, file.path);
        });
    }
}

const ContentCheck languageFiles("the language files", [] {
    // The checks log what they find and go on, so one run can report many faults. A missing
    // language ends the run, as the checks after it need both tables.
    checkFileFormats();
    const LanguageTables tables = LanguageTables::fromPackagedFiles();
    const Table* english = tables.find(Language::English);
    const Table* chinese = tables.find(Language::Chinese);
    if (!english || !chinese) fail("The language files lack a language");
    checkTranslations(*english, *chinese);
    checkNoKeyContainsAnother(*english);
    checkKeysInUse(*english);
});

}  // namespace
}  // namespace starwake

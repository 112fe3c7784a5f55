#pragma once

#include <functional>

#include "engine/Core.h"
#include "framework/localisation/CodeKeys.h"
#include "framework/localisation/LanguageTables.h"

namespace starwake {

class Font;
class GameConfigBase;
struct VideoClip;

struct Lang2Font {
    Language lang = Language::English;
    Asset<Font> font;

    static void describe(Schema<Lang2Font>& s);
};

/// Chooses the language, reads the language files and looks texts up. It lasts for the whole run.
class LocalizationManager : public Component {
public:
    static inline Handle<LocalizationManager> Instance;

    bool isUse = true;  // when false, no language is chosen and nothing is replaced
    bool inited = false;
    Language CurrLanguage = Language::Chinese;  // in the editor, the template's value is the first one
    Language DefaultLanguage = Language::English;
    std::vector<Language> SystemLanguages{Language::Chinese, Language::English};
    std::vector<Lang2Font> lang2FontMap;
    LanguageTables dic;

    static void describe(Schema<LocalizationManager>& s);

    /// Chooses the language and reads the files, from the host's address if it has one. The callback comes
    /// a frame after the last file.
    void Init(std::function<void()> onLoadedEvt = {});
    /// Makes the nearest supported language current, and announces it on the global topic.
    void SetLanguage(Language targetLang);
    /// Announces the current language again.
    void SetLanguage();

    /// Throws for a missing table or key.
    std::string TryGetValue(const std::string& key) const;
    std::string TryGetValue(CodeKeys key) const { return TryGetValue(enumName(key)); }
    /// Answers `defValue`, with a warning, for a missing table or key.
    std::string GetValue(std::string_view key, const std::string& defValue) const;

    /// Replaces the "KEY_" keys in every configuration text.
    void LoadAndSet(GameConfigBase& config) const;
    /// The same for one CSV or JSON text. What is put in cannot change the text's structure.
    std::string LoadAndSetString(bool toCsv, std::string text) const;

    /// {0} is the current language or, failing that, the default one.
    Asset<VideoClip> LoadVideoClip(std::string_view pathTemplate) const;
    Asset<Font> GetFont4Lang() const;
    static bool AssertHasLang(Language language, const std::vector<Language>& languages);

    void onCreate() override;
    void update() override;

private:
    static constexpr int languageServerSeconds = 8;  // for all of the server's files, in wall-clock time
    Routine loadTables(std::function<void()> onLoaded);
    /// Takes the server's file when it comes within `seconds` and keeps the bundled files' rules; the bundled
    /// file otherwise.
    Routine download(std::string address, std::string packagedName, float seconds);
};

/// One line of a text whose "@" marks break lines elsewhere, joined as the language writes: nothing between
/// two Chinese characters, one space anywhere else. Spaces beside a mark are dropped.
std::string joinLineMarks(std::string_view text, Language language);

/// Whether a text is written in the language that the player reads: in Chinese when it holds a Chinese
/// character, in English otherwise. Before the language is chosen, that of the device counts.
bool isInPlayersLanguage(std::string_view text);

/// One of two texts by the language that the player reads, for a line that no language table holds (the
/// terminal's last words, as the game closes).
std::string inPlayersLanguage(const std::string& english, const std::string& chinese);

/// A "[label]:text" join: Chinese runs on after the colon, English puts a space after it.
std::string labelled(std::string_view label, std::string_view text, Language language);

/// The text of a key (`CodeKeys` or a string) in the current language, with its "{0}" places filled.
template <class Key, class... Arguments>
std::string localText(const Key& key, const Arguments&... arguments) {
    return formatText(LocalizationManager::Instance->TryGetValue(key), arguments...);
}

}  // namespace starwake

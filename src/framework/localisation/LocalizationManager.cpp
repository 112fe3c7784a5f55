/*
 * Chooses the language, fills the tables in dic and answers lookups from them. Init announces the
 * language first and then starts a routine that adds the files one after another, from the server
 * while its time lasts and from the package otherwise. Until the callback comes the tables may be
 * absent or incomplete: TryGetValue then throws, GetValue answers the caller's default, and
 * LoadAndSetString can leave keys in place. The free functions at the end work without the tables,
 * apart from the choice of language.
 */
#include "framework/localisation/LocalizationManager.h"

#include <chrono>

#include "engine/input/Input.h"
#include "engine/render/Video.h"
#include "engine/system/Http.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextBlock.h"
#include "framework/config/Csv.h"
#include "framework/config/GameConfigMgr.h"
#include "framework/events/EventBus.h"
#include "framework/host/AndroidUtils.h"
#include "framework/host/PlatformFuncs.h"
#include "framework/util/Utils.h"

namespace starwake {
namespace {

std::string withLineBreaks(std::string_view text) {
    return replaceAll(text, "\\n", "\n");
}

/// A text as the inside of a JSON string. It has lost its quotes on loading, and backslash-n stays the line
/// break that it is.
std::string escapedForJson(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string escaped;
    for (const unsigned char character : withLineBreaks(text)) {
        if (character == '\n') {
            escaped += "\\n";
        } else if (character == '\\') {
            escaped += "\\\\";
        } else if (character < ' ') {
            escaped += {'\\', 'u', '0', '0', hexDigits[character / 16], hexDigits[character % 16]};
        } else {
            escaped += static_cast<char>(character);
        }
    }
    return escaped;
}

}  // namespace

void Lang2Font::describe(Schema<Lang2Font>& s) {
    s.field("lang", &Lang2Font::lang);
    s.field("font", &Lang2Font::font);
}

void LocalizationManager::describe(Schema<LocalizationManager>& s) {
    s.field("isUse", &LocalizationManager::isUse);
    s.field("CurrLanguage", &LocalizationManager::CurrLanguage);
    s.field("DefaultLanguage", &LocalizationManager::DefaultLanguage);
    s.field("SystemLanguages", &LocalizationManager::SystemLanguages);
    s.field("lang2FontMap", &LocalizationManager::lang2FontMap);
}

void LocalizationManager::onCreate() {
    Instance = this;
    logInfo("LocalizationManager,当前系统语言：{0}", application().language);
}

void LocalizationManager::update() {
    if (!isUse || !Utils::isEditor()) return;
    if (Input::keyPressed(Key('c'))) SetLanguage(Language::Chinese);
    if (Input::keyPressed(Key('e'))) SetLanguage(Language::English);
}

void LocalizationManager::Init(std::function<void()> onLoadedEvt) {
    // When isUse is false, inited stays false and nothing is announced, yet the files are still
    // read and the callback still comes.
    if (isUse) {
        if (!Utils::isEditor()) CurrLanguage = application().language;
        // This says that a language is chosen, not that its texts are there; the files are read
        // afterwards.
        inited = true;
        SetLanguage(CurrLanguage);
    }
    run(loadTables(std::move(onLoadedEvt)));
}

void LocalizationManager::SetLanguage(Language targetLang) {
    if (!isUse) return;
    const bool inChina = PlatformFuncs::GetRegionFromP("IO") == "CN";
    // This comes before the check for support, since the tables and folders go by Chinese:
    // ChineseSimplified would otherwise fall to the default language unless it were listed itself.
    // In the CN region any request, even for English, ends as Chinese.
    if (inChina || targetLang == Language::ChineseSimplified) targetLang = Language::Chinese;
    if (!AssertHasLang(targetLang, SystemLanguages)) {
        logWarning("不支持语言：{0}并设置为：{1}", targetLang, DefaultLanguage);
        targetLang = DefaultLanguage;
    }
    CurrLanguage = targetLang;
    // The message goes out even when the language is unchanged, which is what lets the overload
    // without arguments make widgets load again.
    broadcastGlobal({.name = Evts::MsgStr_ChangleLanguage, .dataObj = targetLang});
}

void LocalizationManager::SetLanguage() {
    if (inited) SetLanguage(CurrLanguage);
}

// The callback is taken by value because the routine goes on after Init has returned; a reference
// could outlive its target. The strings of download are values for the same reason.
Routine LocalizationManager::loadTables(std::function<void()> onLoaded) {
    const std::vector<std::string> names = LanguageTables::listedFiles();
    std::optional<std::string> root;
    if (Utils::IsPhone()) root = PlatformFuncs::GetLanguageUriRootFromP();
    logInfo(root ? "将使用网络语音配置文件" : "开始使用内部语言文件");
    // The server has this long for all of its files together; the loading screen waits no longer, and
    // what has not come by then is the bundled texts. The network waits in wall-clock time, so this does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(languageServerSeconds);
    for (const std::string& name : names) {
        // The rest is worked out anew for each file: if the first takes 5 of the 8 seconds, the
        // second may take 3, and once nothing is left the remaining files come from the package.
        // Loading one at a time keeps the listed order, which decides between repeated keys.
        const std::chrono::duration<float> left = deadline - std::chrono::steady_clock::now();
        if (root && left.count() > 0) {
            co_await download(*root + name, name, left.count());
        } else {
            dic.add(LanguageTables::readPackaged(name));
        }
    }
    // Without this frame the callback could come before Init returns when no file had to be
    // downloaded.
    co_await nextFrame();
    if (onLoaded) onLoaded();
}

Routine LocalizationManager::download(std::string address, std::string packagedName, float seconds) {
    logInfo("语言文件:{0}", AndroidUtils::loggedText(address));
    HttpRequest request(address, seconds);
    while (!request.poll()) co_await nextFrame();
    // The bundled file is both the measure for the download and its replacement, so one of the two
    // is added whatever happens.
    const std::string packaged = LanguageTables::readPackaged(packagedName);
    if (!request.succeeded()) {
        logInfo("网络连接错误:{0}", request.error());
        dic.add(packaged);
    } else if (const std::string why = LanguageTables::refusal(request.body(), packaged); !why.empty()) {
        logWarning("The language server's {0} is not used, as {1}; the bundled texts take its place",
                   printableText(packagedName), why);
        dic.add(packaged);
    } else {
        dic.add(request.body());
    }
}

std::string LocalizationManager::TryGetValue(const std::string& key) const {
    const LanguageTables::Table* table = dic.find(CurrLanguage);
    if (!table) fail("找不到语言");
    // The key is taken as it is, while GetValue trims it first. Stored keys are trimmed, so one
    // with spaces around it is not found here.
    const std::string* text = table->find(key);
    if (!text) {
        logInfo("No {0} text has the key {1}", CurrLanguage, key);
        fail("找不到key");
    }
    return withLineBreaks(*text);
}

std::string LocalizationManager::GetValue(std::string_view key, const std::string& defValue) const {
    const std::string bareKey(trimmed(key));
    const LanguageTables::Table* table = dic.find(CurrLanguage);
    if (const std::string* text = table ? table->find(bareKey) : nullptr) return withLineBreaks(*text);
    logWarning(table ? "GetValue(noKey): key={0} v={1}({2})" : "GetValue(defValue):{0} v={1}({2})", bareKey,
               defValue, CurrLanguage);
    return defValue;
}

void LocalizationManager::LoadAndSet(GameConfigBase& config) const {
    // The texts are overwritten in place and their replaced keys are gone, so a later change of
    // language cannot be applied to the same texts.
    for (const CfgFileInfo& file : config.getCfgFileInfo()) {
        *file.text = LoadAndSetString(file.type == CfgFileType::csv, std::move(*file.text));
    }
}

std::string LocalizationManager::LoadAndSetString(bool toCsv, std::string text) const {
    const LanguageTables::Table* table = dic.find(CurrLanguage);
    if (!isUse || !table) return text;
    for (const auto& [key, value] : *table) {
        // Keys are replaced in table order, each in the result of the one before, so a key that
        // stands inside an inserted text is replaced too if its turn is still to come.
        if (!containsText(text, key) || !LanguageTables::isConfigurationKey(key)) continue;
        text = replaceAll(text, key, toCsv ? CsvHelper::Fengzhuang(value) : escapedForJson(value));
    }
    return text;
}

Asset<VideoClip> LocalizationManager::LoadVideoClip(std::string_view pathTemplate) const {
    for (const Language language : {CurrLanguage, DefaultLanguage}) {
        if (auto clip =
                Assets::load<VideoClip>(formatText(pathTemplate, language), Assets::IfMissing::Silent))
            return clip;
    }
    return nullptr;
}

Asset<Font> LocalizationManager::GetFont4Lang() const {
    // Null tells the caller to keep the font it has.
    const auto entry = std::ranges::find(lang2FontMap, CurrLanguage, &Lang2Font::lang);
    return entry == lang2FontMap.end() ? nullptr : entry->font;
}

bool LocalizationManager::AssertHasLang(Language language, const std::vector<Language>& languages) {
    return std::ranges::count(languages, language) > 0;
}

REGISTER_COMPONENT(LocalizationManager);

namespace {

/// Ideographs, their punctuation and the full-width forms: a Chinese line has no spaces between them.
bool isChineseCharacter(char32_t character) {
    // The first range also takes in kana; the second holds forms such as the full-width comma,
    // U+FF0C. Ideographs above U+FFFF count as neither.
    constexpr char32_t firstIdeographic = 0x2E80;
    constexpr char32_t lastIdeographic = 0x9FFF;
    constexpr char32_t firstFullWidth = 0xFF00;
    constexpr char32_t lastFullWidth = 0xFFEF;
    return (character >= firstIdeographic && character <= lastIdeographic) ||
           (character >= firstFullWidth && character <= lastFullWidth);
}

bool readsChinese() {
    const Handle<LocalizationManager> manager = LocalizationManager::Instance;
    // SetLanguage turns ChineseSimplified into Chinese, but the device's own answer, used until
    // then, may be either, so both are accepted.
    const Language reader = manager && manager->inited ? manager->CurrLanguage : application().language;
    return reader == Language::Chinese || reader == Language::ChineseSimplified;
}

}  // namespace

bool isInPlayersLanguage(std::string_view text) {
    // One Chinese character is enough to make a mixed text Chinese. A text without letters, such
    // as "123", counts as English and so is not in the language of a Chinese reader.
    return std::ranges::any_of(decodeUtf8(text), isChineseCharacter) == readsChinese();
}

std::string inPlayersLanguage(const std::string& english, const std::string& chinese) {
    return readsChinese() ? chinese : english;
}

std::string joinLineMarks(std::string_view text, Language language) {
    std::u32string joined;
    for (const std::string& piece : split(text, '@')) {
        const std::u32string part = decodeUtf8(trimmed(piece));
        if (part.empty()) continue;
        // Decoded text is needed here, as back and front must be whole characters and not bytes.
        // "你好@世界" joins to "你好世界", "等级 @ Lv" to "等级 Lv". Empty pieces are skipped above, so "a@@b"
        // gets a single space.
        const bool runsOn = language == Language::Chinese && !joined.empty() &&
                            isChineseCharacter(joined.back()) && isChineseCharacter(part.front());
        if (!joined.empty() && !runsOn) joined += U' ';
        joined += part;
    }
    return encodeUtf8(joined);
}

std::string labelled(std::string_view label, std::string_view text, Language language) {
    return formatText(language == Language::Chinese ? "[{0}]:{1}" : "[{0}]: {1}", label, text);
}

}  // namespace starwake

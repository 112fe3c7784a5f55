/*
 * Fills the text fields of a configuration record, either at once from the assets or with one
 * download for each file. Both ways take their list from getCfgFileInfo and call onCfgOK after the
 * last field is set. LoadByRes writes through the pointers in that list and checks each text with
 * requireReadable, while a finished download stores its body by name through SetCfgByName.
 */
#include "framework/config/GameConfigMgr.h"

#include "framework/config/HttpUtil.h"

namespace starwake {
namespace {

/// Refuses a table that no reader of it could use, naming the file first: JSON that does not parse, and a
/// CSV row with a control byte (a damaged or cut file), which would otherwise fail later with no name.
void requireReadable(const CfgFileInfo& file, std::string_view path) {
    if (file.type == CfgFileType::json) {
        try {
            Json::parse(*file.text);
        } catch (const std::exception& error) {
            fail("{0}.json: {1}", path, printableText(error.what(), std::string::npos));
        }
        return;
    }
    // Splitting at the line feed leaves a carriage return at the end of each Windows line, which
    // is why the test below lets it pass.
    const std::vector<std::string> lines = split(*file.text, '\n');
    for (std::size_t line = 0; line < lines.size(); ++line) {
        // Where char is signed, the bytes of multi-byte UTF-8 characters are negative, and the
        // first comparison lets them through.
        const auto control = std::ranges::find_if(
            lines[line], [](char byte) { return byte >= 0 && byte < ' ' && byte != '\t' && byte != '\r'; });
        if (control != lines[line].end())
            fail("{0}.csv row {1} holds the control byte {2}", path, line + 1,
                 printableText(std::string(1, *control)));
    }
}

}  // namespace

void GameConfigBase::SetCfgByName(std::string_view name, std::string text) {
    const std::vector<CfgFileInfo> files = getCfgFileInfo();
    const auto file = std::ranges::find(files, name, &CfgFileInfo::name);
    if (file == files.end()) fail("The configuration has no field {0}", name);
    *file->text = std::move(text);
}

GameConfigMgr::GameConfigMgr(Handle<Node> root, std::string channel, std::string verCode,
                             std::shared_ptr<GameConfigBase> config)
    : root_(root), channel_(std::move(channel)), verCode_(std::move(verCode)), config_(std::move(config)) {}

void GameConfigMgr::LoadByRes(std::string_view url, const OnLoaded& onCfgOK) {
    for (const CfgFileInfo& file : config_->getCfgFileInfo()) {
        const std::string path = formatText(url, file.name);
        std::optional<std::string> text = Assets::text(path);
        if (!text) fail("The configuration file {0} is missing", path);
        *file.text = std::move(*text);
        // When this throws, the fields of this file and the earlier ones are already overwritten,
        // but onCfgOK has not run.
        requireReadable(file, path);
    }
    if (onCfgOK) onCfgOK(*config_);
}

void GameConfigMgr::LoadByHttp(std::string_view url, OnLoaded onCfgOK) {
    const std::vector<CfgFileInfo> files = config_->getCfgFileInfo();
    // The callbacks share this one counter. With three files it goes from 3 to 0, and whichever
    // download succeeds last calls onCfgOK. With an empty list no download starts and onCfgOK is
    // not called, whereas LoadByRes calls it even then.
    const auto filesLeft = std::make_shared<std::size_t>(files.size());
    for (const CfgFileInfo& file : files) {
        // The callback holds a share of the record, so a download that ends after this manager is
        // gone can still store its text.
        const auto store = [config = config_, name = file.name, filesLeft, onCfgOK](
                               const HttpRequest& request, const std::string&) {
            config->SetCfgByName(name, request.body());
            if (--*filesLeft == 0 && onCfgOK) onCfgOK(*config);
        };
        HttpUtil::HttpGet(root_, formatText(url, verCode_, channel_, file.name, file.type), store, OnErr);
    }
}

void GameConfigMgr::OnErr(const HttpRequest& request, const std::string& url) {
    logError("{0} - {1}", url, request.error());
}

std::string StreamingAssetsPathHelper::GetStreamingAssetsFilePath(std::string_view path) {
    return Assets::folder().string().append(path);
}

}  // namespace starwake

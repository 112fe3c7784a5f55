#pragma once

#include <functional>

#include "engine/Core.h"

namespace starwake {

class HttpRequest;

NAMED_ENUM(CfgFileType, json = 0, csv = 1);

/// One configuration file and the field that holds its text.
struct CfgFileInfo {
    std::string name;  // of both
    CfgFileType type;
    std::string* text;
};

/// The base of a record with one text field for each configuration file.
class GameConfigBase {
public:
    virtual ~GameConfigBase() = default;

    /// The fields, in the order in which they are loaded.
    virtual std::vector<CfgFileInfo> getCfgFileInfo() = 0;
    /// Throws for a name that is no field.
    void SetCfgByName(std::string_view name, std::string text);
};

/// Fills a configuration record from the assets or from a server.
class GameConfigMgr {
public:
    using OnLoaded = std::function<void(GameConfigBase&)>;

    /// `root` carries the downloads; `channel` and `verCode` go into their addresses.
    GameConfigMgr(Handle<Node> root, std::string channel, std::string verCode,
                  std::shared_ptr<GameConfigBase> config);

    /// `url` takes the file's name as {0}. Throws at the first missing file.
    void LoadByRes(std::string_view url, const OnLoaded& onCfgOK);
    /// `url` takes version code, channel, file name and file type. When a file fails, `onCfgOK` never runs.
    void LoadByHttp(std::string_view url, OnLoaded onCfgOK);
    static void OnErr(const HttpRequest& request, const std::string& url);

private:
    Handle<Node> root_;
    std::string channel_;
    std::string verCode_;
    std::shared_ptr<GameConfigBase> config_;
};

namespace StreamingAssetsPathHelper {
/// `path` starts with a separator.
std::string GetStreamingAssetsFilePath(std::string_view path);
}  // namespace StreamingAssetsPathHelper

}  // namespace starwake

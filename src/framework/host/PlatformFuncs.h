#pragma once

#include <optional>
#include <string>

/// What the game asks of its host: facts about the build, and pages to open.
namespace starwake::PlatformFuncs {

// These three throw in the editor, where callers put in values of their own.
std::string GetVerCodeFromP();
std::string GetChannelFromP();
std::string GetVerFromP();

bool HasMoreGamesFromP();
bool HasIAPFromP();
bool HasCloudSaveP();
bool IsDebugFromP();
bool IsCNFromP();
std::optional<std::string> GetAgeLimitNoFromP();
/// Nothing when the host's answer is missing or empty.
std::optional<std::string> GetLanguageUriRootFromP();
std::optional<std::string> GetRegionFromP(const std::string& editorAnswer);

void StartMoreGamesFromP();
void StartPvActivityFromP();
void StartUsrActivityFromP();
void StartDelAccountFromP();
/// Opens the game's store page for a rating, and reports that on the global topic.
void OpenGameInfoPageImmFromP();
void ConsumePayOrder(const std::string& id, const std::string& token);

}  // namespace starwake::PlatformFuncs

/*
 * Wraps host calls in named functions that hold each call's method name and editor default.
 * Everything passes through AndroidUtils and no answer is kept here, so a repeated question
 * reaches the host again. The version and channel getters need a bridge even in the editor; the
 * others do without one there.
 */
#include "framework/host/PlatformFuncs.h"

#include "framework/events/EventBus.h"
#include "framework/host/AndroidUtils.h"

namespace starwake::PlatformFuncs {

std::string GetVerCodeFromP() {
    return std::to_string(AndroidUtils::GetVerCodeFromAndroid());
}

std::string GetChannelFromP() {
    return AndroidUtils::GetChannelFromAndroid();
}

std::string GetVerFromP() {
    return AndroidUtils::GetVerNameFromAndroid();
}

bool HasMoreGamesFromP() {
    return AndroidUtils::CallAndroidFunc("hasMoreGames", false);
}

bool HasIAPFromP() {
    return AndroidUtils::CallAndroidFunc("hasIAP", false);
}

bool HasCloudSaveP() {
    return AndroidUtils::CallAndroidFunc("hasCloudSave", false);
}

bool IsDebugFromP() {
    return AndroidUtils::CallAndroidFunc("isDebug", true);
}

bool IsCNFromP() {
    return AndroidUtils::CallAndroidFunc("isCN", true);
}

std::optional<std::string> GetAgeLimitNoFromP() {
    return AndroidUtils::CallAndroidFunc("GetAgeLimitNo");
}

std::optional<std::string> GetLanguageUriRootFromP() {
    const std::optional<std::string> root = AndroidUtils::CallAndroidFunc("getLanguageUriRoot");
    // An empty text counts as no root, so callers have one case to test. A nullopt differs from
    // the empty text and is returned as it is.
    return root == "" ? std::nullopt : root;
}

std::optional<std::string> GetRegionFromP(const std::string& editorAnswer) {
    return AndroidUtils::CallAndroidFunc("getRegion", editorAnswer);
}

void StartMoreGamesFromP() {
    AndroidUtils::CallAndroidFuncNoReturn("StartMoreGames");
}

void StartPvActivityFromP() {
    AndroidUtils::CallAndroidFuncNoReturn("StartPvActivity");
}

void StartUsrActivityFromP() {
    AndroidUtils::CallAndroidFuncNoReturn("StartUsrActivity");
}

void StartDelAccountFromP() {
    AndroidUtils::CallAndroidFuncNoReturn("StartDelAccount");
}

void OpenGameInfoPageImmFromP() {
    // Sent before the host call, so a failing bridge cannot hold it back, and sent in the editor
    // too, where that call is only logged.
    broadcastGlobal({Evts::MsgStr_RateMe});
    AndroidUtils::CallAndroidFuncNoReturn("openGameInfoPageImm");
}

void ConsumePayOrder(const std::string& id, const std::string& token) {
    AndroidUtils::SendPlatformMsg("consumeOrder", {id, token});
}

}  // namespace starwake::PlatformFuncs

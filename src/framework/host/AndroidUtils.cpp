/*
 * Sends calls by method name to the application's host bridge and turns the answers into plain
 * values. Outside the editor every call ends in callHost, which fails when no bridge is set. The
 * CallAndroid forms and SendPlatformMsg check for the editor first, while the package facts go
 * straight to the bridge.
 */
#include "framework/host/AndroidUtils.h"

#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "framework/util/Utils.h"

namespace starwake {
namespace {

// An empty box becomes nullopt, so the conversion to text is reached only with a value.
std::optional<std::string> askText(const std::string& method) {
    const Boxed answer = AndroidUtils::callHost(method);
    return answer.empty() ? std::nullopt : std::optional(answer.as<std::string>());
}

}  // namespace

Boxed AndroidUtils::callHost(const std::string& method, const std::vector<Boxed>& arguments) {
    // The shared pointer keeps the bridge alive until the call returns.
    const std::shared_ptr<HostBridge> host = application().host;
    if (!host) fail("There is no host activity to answer {0}", method);
    return host->call(method, arguments);
}

std::optional<std::string> AndroidUtils::CallAndroidFunc(const std::string& name) {
    return Utils::isEditor() ? std::nullopt : askText(name);
}

bool AndroidUtils::CallAndroidFunc(const std::string& name, bool editorAnswer) {
    return Utils::isEditor() ? editorAnswer : callHost(name).as<bool>();
}

std::optional<std::string> AndroidUtils::CallAndroidFunc(const std::string& name,
                                                         const std::string& editorAnswer) {
    // Outside the editor an empty answer gives nullopt, not editorAnswer.
    return Utils::isEditor() ? editorAnswer : askText(name);
}

void AndroidUtils::CallAndroidFuncNoReturn(const std::string& name) {
    SendPlatformMsg(name, {});
}

void AndroidUtils::CallAndroidStaticFuncNoReturn(const std::string& name) {
    if (Utils::isEditor()) return logInfo("CallAndroidStaticFuncNoReturn: {0}", name);
    callHost(name);
}

void AndroidUtils::SendPlatformMsg(const std::string& name, const std::vector<std::string>& texts) {
    if (Utils::isEditor()) return logInfo("CallAndroidFuncNoReturn: {0}", name);
    callHost(name, std::vector<Boxed>(texts.begin(), texts.end()));
}

std::string AndroidUtils::GetChannelFromAndroid() {
    return askText("channel").value_or("");
}

int AndroidUtils::GetVerCodeFromAndroid() {
    return callHost("versionCode").as<int>();
}

std::string AndroidUtils::GetVerNameFromAndroid() {
    constexpr std::size_t longestVersionName = 24;  // bytes, beside the title's other texts
    const std::string name = askText("versionName").value_or("");
    if (name.size() <= longestVersionName) return printableText(name);
    // Byte end is the first one cut off. While it is a UTF-8 continuation byte, the cut moves
    // back: with a three-byte letter in bytes 23 to 25, end goes from 24 to 23 and the whole
    // letter is dropped.
    std::size_t end = longestVersionName;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;  // not inside a letter
    return printableText(std::string_view(name).substr(0, end)) + "…";
}

}  // namespace starwake

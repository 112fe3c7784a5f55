#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Boxed.h"
#include "engine/system/Strings.h"

/// The primitives that call the host activity by method name. Nothing is cached, and a failure of the bridge
/// passes to the caller. In the editor there is no host: calls are skipped and answer their defaults.
namespace starwake::AndroidUtils {

/// The bare call, made in the editor too.
Boxed callHost(const std::string& method, const std::vector<Boxed>& arguments = {});

std::optional<std::string> CallAndroidFunc(const std::string& name);
bool CallAndroidFunc(const std::string& name, bool editorAnswer);
std::optional<std::string> CallAndroidFunc(const std::string& name, const std::string& editorAnswer);
/// A literal would silently choose the bool form.
void CallAndroidFunc(const std::string& name, const char* editorAnswer) = delete;
void CallAndroidFuncNoReturn(const std::string& name);
void CallAndroidStaticFuncNoReturn(const std::string& name);
void SendPlatformMsg(const std::string& name, const std::vector<std::string>& texts);

/// A text from the host as the log holds it: printable, and cut to a few hundred bytes with its length.
inline std::string loggedText(std::string_view text) {
    constexpr std::size_t mostLogged = 300;  // bytes
    return printableText(text, mostLogged);
}

// Facts of the installed package, which the bridge answers as "channel", "versionCode" and "versionName".
// They have no stand-in for the editor.
std::string GetChannelFromAndroid();
int GetVerCodeFromAndroid();
/// Cut to one short line: it is drawn on the title screen.
std::string GetVerNameFromAndroid();

}  // namespace starwake::AndroidUtils

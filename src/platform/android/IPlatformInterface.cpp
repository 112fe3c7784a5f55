/*
 * Sends numbered messages to the Android host and checks the shape of the two-text answers that
 * come back.
 */
#include "platform/android/IPlatformInterface.h"

#include "framework/host/AndroidUtils.h"
#include "framework/util/Utils.h"

namespace starwake {

void IPlatformInterface::SendPlatformMsg(Evts number, const HostTexts& texts) {
    // Tested before the platform, so too many texts throw everywhere, and the copy below cannot
    // run past the end.
    if (texts.size() > maxTexts) fail("SendPlatformMsg.p参数过多，max={0},curr={1}", maxTexts, texts.size());
    if (!Utils::IsAndroidPhone()) return;
    // The argument list has a fixed length: with one text, place 1 holds it and places 2 to 4 stay
    // empty, which means missing.
    std::vector<Boxed> arguments(1 + maxTexts);
    arguments[0] = number;
    std::ranges::copy(texts, arguments.begin() + 1);
    AndroidUtils::callHost("GetMsgFromRvm", arguments);
}

std::optional<std::pair<std::string, std::string>> IPlatformInterface::readTwoTexts(std::string_view callback,
                                                                                    std::string_view json) {
    const auto texts = readAnswer<std::vector<Json>>(callback, json);
    if (!texts) return std::nullopt;
    if (texts->size() != 2 || !texts->front().isString() ||
        !(texts->back().isString() || texts->back().isNull())) {
        logMalformed(callback);
        return std::nullopt;
    }
    // A null second text becomes an empty one, so ["u1", null] gives "u1" and "".
    return std::pair(texts->front().asString(), texts->back().isNull() ? "" : texts->back().asString());
}

void IPlatformInterface::logMalformed(std::string_view callback) {
    logError("{0}: the host's answer is malformed", callback);
}

}  // namespace starwake

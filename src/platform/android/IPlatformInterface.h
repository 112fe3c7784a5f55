#pragma once

#include "framework/events/EventBus.h"

namespace starwake {

/// The texts of a message to the host; an empty `Boxed` is a missing text.
using HostTexts = std::vector<Boxed>;

/// The base of the components that talk to the Android host. They listen on the global topic and send
/// numbered messages of up to four texts; the host answers by calling their methods by name.
class IPlatformInterface : public Component, public IEvtHandle {
public:
    static constexpr std::size_t maxTexts = 4;

    /// Sends nothing on another platform. Throws for too many texts.
    virtual void SendPlatformMsg(Evts number, const HostTexts& texts);

    void start() override { listenOn(EventBus::GlobalTopic, this); }

protected:
    /// Stands in the log for a save text, a token or a nonce.
    static constexpr std::string_view withheld = "(withheld)";

    /// Reads the JSON that came with a callback. For malformed text it logs an error, which does not quote
    /// the text, and answers nothing.
    template <class T>
    static std::optional<T> readAnswer(std::string_view callback, std::string_view json) {
        try {
            return fromJson<T>(json);
        } catch (const std::exception&) {
            logMalformed(callback);
            return std::nullopt;
        }
    }
    /// The same for an array of two texts, of which the second may be null.
    static std::optional<std::pair<std::string, std::string>> readTwoTexts(std::string_view callback,
                                                                           std::string_view json);
    static void logMalformed(std::string_view callback);
};

}  // namespace starwake

#pragma once

#include <map>

#include "engine/system/Application.h"
#include "framework/events/EventBus.h"
#include "framework/localisation/LocalizationManager.h"
#include "support/EngineTest.h"

namespace starwake {

/// A listener that keeps what it is delivered.
class BusRecorder : public Object, public IEvtHandle {
public:
    std::vector<RvmMsg> messages;
    bool enabled = true;
    std::function<void(RvmMsg&)> onMessage;

    void OnEvt(RvmMsg& msg) override {
        messages.push_back(msg);
        if (onMessage) onMessage(msg);
    }
    bool Enable() override { return enabled; }

    std::vector<RvmMsg> named(Evts name) const {
        std::vector<RvmMsg> found = messages;
        std::erase_if(found, [name](const RvmMsg& message) { return message.name != name; });
        return found;
    }
    int count(Evts name) const { return static_cast<int>(named(name).size()); }
};

/// A host that answers from a table, and with nothing for the methods that are not in it.
class ScriptedHost : public HostBridge {
public:
    std::map<std::string, Boxed> answers{{"channel", "test"},     {"versionCode", 1}, {"versionName", "1.0"},
                                         {"hasMoreGames", false}, {"hasIAP", false},  {"hasCloudSave", false},
                                         {"isDebug", false},      {"isCN", false},    {"getRegion", "IO"}};
    /// Each as "method(argument,argument)".
    std::vector<std::string> calls;

    Boxed call(const std::string& method, const std::vector<Boxed>& arguments) override {
        std::vector<std::string> texts;
        for (const Boxed& argument : arguments) texts.push_back(argument.text());
        calls.push_back(formatText("{0}({1})", method, join(texts, ",")));
        return answers[method];
    }
};

/// The engine with a bus that has both topics, a recorder on both of them, and a scripted host.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        application().host = host;
        Node::create("EventBus")->add<EventBus>();
        listenOn(EventBus::DefaultTopic, &heard);
        listenOn(EventBus::GlobalTopic, &heard);
    }

    /// Starts the localisation manager on the real language files, as a device in that language would.
    static void loadLanguage(DeviceLanguage language = DeviceLanguage::English) {
        application().language = language;
        spawn("P/Localization")->get<LocalizationManager>()->Init();
    }

    BusRecorder heard;
    std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();
};

}  // namespace starwake

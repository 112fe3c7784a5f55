/*
 * Prepares a run from command-line options, records what the game broadcasts and asks of its host,
 * and supplies script steps that drive and check it. Parsing fills the file-scope strings, and
 * prepareRun then turns them into stored saves, a set of skipped messages and an open trace. It
 * also hooks noteBroadcast to the event bus, whose counts serve the message steps with or without
 * a trace. Broadcasts and host calls both reach the trace through traceLine. For checks of the
 * save, storedSave decrypts the stored text, valueAt walks into it and matches compares the result
 * with the script's words.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <set>
#include <variant>

#include "app/Launch.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveLoadManager.h"
#include "driver/T_FsmMgr.h"
#include "framework/events/EvtPayloads.h"
#include "platform/android/LoginMgr.h"
#include "platform/local/LocalHost.h"
#include "playtest/Playtest.h"
#include "playtest/Touches.h"
#include "weapons/skills/SkillInfo.h"

// Steps and options about the game's flow, its host and its save.
namespace starwake::playtest {
namespace {

constexpr float defaultLimit = 60;  // seconds

// CLI11 keeps references to these strings from addOptions on and writes them while parsing, so
// they need static lifetime. An empty string stands for an option that was not given.
std::string saveFile;
std::string cloudFile;
std::string traceFile;
std::string traceSkipList;  // names or numbers, between commas
std::set<Evts> traceSkipped;
// Whether this stream is open is the switch for tracing: traceLine and noteBroadcast test it, and
// a forked copy turns tracing off by closing it.
std::ofstream trace;
// countOf hands out references into this map. std::map keeps them valid while other messages add
// entries, which a container that moves its elements would not.
std::map<int, int> broadcastCounts;  // by message number

// The store holds encrypted text, which storedSave decrypts again, so a plain JSON file has to
// pass through here before it is stored.
std::string encryptedFile(std::string_view option, const std::string& path) {
    return SaveEncryption::EncryptSave(readOptionFile(option, path));
}

/// Writes one object to the trace; `members` adds what follows the frame.
void traceLine(const std::function<void(JsonWriter&)>& members) {
    // Without a trace the callback is not run at all, so callers need no check of their own and
    // must not rely on its side effects.
    if (!trace.is_open()) return;
    JsonWriter line;
    line.beginObject();
    line.key("frame");
    line.integer(Time::frame());
    members(line);
    line.endObject();
    trace << line.text() << '\n';
}

/// A payload value as JSON: numbers, texts and truth values as they are, an object by its node's name (a
/// component as "Class@Node"), a vector as three numbers, and anything else by its type.
void writeValue(const Boxed& value, JsonWriter& line) {
    if (value.empty()) return line.null();
    if (const auto number = value.tryAs<int>()) return line.integer(*number);
    if (const auto number = value.tryAs<std::int64_t>()) return line.integer(*number);
    if (const auto number = value.tryAs<float>()) return line.number(*number);
    if (const auto number = value.tryAs<double>()) return line.number(*number);
    if (const auto truth = value.tryAs<bool>()) return line.boolean(*truth);
    if (const auto text = value.tryAs<std::string>()) return line.string(*text);
    if (const auto point = value.tryAs<Vec3>()) {
        line.beginArray();
        for (int axis = 0; axis < 3; ++axis) line.number((*point)[axis]);
        return line.endArray();
    }
    if (const auto skill = value.tryAs<SkillInfoPtr>())
        return *skill ? line.string((*skill)->Id) : line.null();
    if (const auto object = value.tryAs<Handle<Object>>()) {
        // A boxed handle can itself be null, which the test for an empty value above does not
        // catch. It has to be sorted out before the object is dereferenced below.
        if (!*object) return line.null();
        if (const auto node = object->as<Node>()) return line.string(node->name());
        if (const auto component = object->as<Component>()) {
            return line.string(component->className() + "@" + component->node().name());
        }
        return line.string(typeName(typeid(*object->get())));
    }
    line.string(value.text());
}

// Writes one payload field. The unnamed first parameter, a pointer to the member, serves just to
// choose the overload by the field's declared type. Ordinary overloads win over the template on an
// equal match, so a field of a new type without its own overload lands in the template and is
// written as true or false.
struct PayloadWriter {
    JsonWriter& line;

    void operator()(Handle<Node> RvmMsg::*, const Handle<Node>& node) const {
        if (node) return line.string(node->name());
        line.null();
    }
    void operator()(Boxed RvmMsg::*, const Boxed& value) const { writeValue(value, line); }
    void operator()(std::string RvmMsg::*, const std::string& text) const { line.string(text); }
    void operator()(int RvmMsg::*, int number) const { line.integer(number); }
    void operator()(float RvmMsg::*, float number) const { line.number(number); }
    void operator()(std::vector<Boxed> RvmMsg::*, const std::vector<Boxed>& values) const {
        line.beginArray();
        for (const Boxed& value : values) writeValue(value, line);
        line.endArray();
    }
    // A callback shows only whether it is there.
    template <class Callback>
    void operator()(Callback RvmMsg::*, const Callback& callback) const {
        line.boolean(static_cast<bool>(callback));
    }
};

/// The message's name, or null for a number that has none.
void writeName(Evts message, JsonWriter& line) {
    // The table is searched in order, so if two names share a number, the first one is written.
    for (const auto& member : enumTable(message).members()) {
        if (member.value == static_cast<int>(message)) return line.string(member.name);
    }
    line.null();
}

// The fields before "name" are those that the trace has always had, in their order.
void noteBroadcast(const RvmMsg& msg, std::string_view topic) {
    // Counting comes before the trace's filter, so that "until message" and "expect message" also
    // work for skipped messages and in runs without a trace.
    ++broadcastCounts[static_cast<int>(msg.name)];
    if (!trace.is_open() || traceSkipped.contains(msg.name)) return;
    traceLine([&](JsonWriter& line) {
        const auto number = [&line](std::string_view key, int value) {
            line.key(key);
            line.integer(value);
        };
        line.key("topic");
        line.string(topic);
        number("evt", static_cast<int>(msg.name));
        line.key("dataStr");
        line.string(msg.dataStr);
        number("intP1", msg.intP1);
        number("intP2", msg.intP2);
        number("intP3", msg.intP3);
        line.key("name");
        writeName(msg.name, line);
        const std::span<const PayloadSlot> slots = payloadOf(msg.name);
        // This leaves the lambda, not the trace line: traceLine still closes the object and writes
        // it, just without a "payload" key.
        if (slots.empty()) return;
        line.key("payload");
        line.beginObject();
        for (const PayloadSlot& slot : slots) {
            line.key(slot.name);
            // The slot's variant holds a pointer to a member of RvmMsg. It is used twice: to pick
            // the PayloadWriter overload and to read the value out of this message.
            std::visit([&](auto field) { PayloadWriter{line}(field, msg.*field); }, slot.field);
        }
        line.endObject();
    });
}

/// Stands between the game and its host, and writes each call to the trace.
class TracedHost : public HostBridge {
public:
    explicit TracedHost(std::shared_ptr<HostBridge> host) : host_(std::move(host)) {}

    Boxed call(const std::string& method, const std::vector<Boxed>& arguments) override {
        // The line is written before the call is passed on, so broadcasts made during the call
        // come after it in the trace.
        traceLine([&](JsonWriter& line) {
            line.key("host");
            line.string(method);
            line.key("args");
            line.beginArray();
            for (const Boxed& argument : arguments) write(argument, line);
            line.endArray();
        });
        return host_->call(method, arguments);
    }

private:
    static void write(const Boxed& argument, JsonWriter& line) {
        if (argument.empty()) return line.null();
        // Unlike writeValue, this keeps just integers as JSON numbers. A float or a truth value
        // becomes a string holding its text.
        if (argument.is<int>()) return line.integer(argument.as<int>());
        line.string(argument.text());
    }

    std::shared_ptr<HostBridge> host_;
};

/// The user whom the platform logs in when the host is left to itself.
std::string usualUser() {
    if (application().isEditor()) return LoginMgr::editorUserId;
    return application().platform == Platform::IPhone ? LoginMgr::iPhoneUserId : LocalHost::userId;
}

void prepareRun() {
    if (!saveFile.empty()) PlayerData::storeSave(usualUser(), encryptedFile("--save", saveFile));
    if (!cloudFile.empty()) LocalHost::current->storeCloudCopy(encryptedFile("--cloud", cloudFile));
    // This has to stay ahead of the early return for runs without --trace, since the message steps
    // depend on the counts.
    EventBus::onBroadcast.add(noteBroadcast);
    // The list is read even when there is no --trace, so a wrong name in it is refused either way.
    if (!traceSkipList.empty()) {
        for (const std::string& name : split(traceSkipList, ',')) {
            const auto message = parseEnum<Evts>(trimmed(name));
            if (!message)
                throw OptionRefused(
                    formatText("--trace-skip: there is no message \"{0}\"", printableText(name)));
            traceSkipped.insert(*message);
        }
    }
    if (traceFile.empty()) return;
    trace.open(traceFile);
    if (!trace)
        throw OptionRefused(formatText("--trace {0}: the file cannot be written", printableText(traceFile)));
    // The argument is evaluated before the assignment, so the wrapper holds the former host and
    // keeps it alive. It is put in place once the file is known to be open.
    application().host = std::make_shared<TracedHost>(application().host);
}

void addOptions(CLI::App& commandLine) {
    commandLine.add_option("--save", saveFile, "Plain JSON, stored as the local user's save")
        ->type_name("FILE");
    commandLine.add_option("--cloud", cloudFile, "Plain JSON, stored as the host's cloud copy")
        ->type_name("FILE");
    commandLine.add_option("--trace", traceFile, "Write broadcasts and host calls here")->type_name("FILE");
    commandLine
        .add_option("--trace-skip", traceSkipList,
                    "Leave these messages, by name or number, out of the trace")
        ->type_name("NAME,...");
}

// The flush before a copy is made matters because a fork duplicates the stream's buffer: lines
// still waiting there could be written by both processes. After inCopy the copy goes on counting
// broadcasts, but traceLine drops its lines.
const Extension flow({.addOptions = addOptions,
                      .beforeStart = prepareRun,
                      .afterEnd = [] { trace.flush(); },
                      .beforeCopy = [] { trace.flush(); },
                      // Its buffer is empty since the fork, so closing it writes nothing.
                      .inCopy = [] { trace.close(); }});

FsmEnumStatus currentState() {
    return T_FsmMgr::instance->GetCurrStatus();
}

FsmEnumStatus stateNamed(const std::string& name) {
    const auto state = parseEnum<FsmEnumStatus>(name);
    if (!state) fail("there is no state {0}", name);
    return *state;
}

void untilState(FsmEnumStatus state, float limit) {
    if (!runUntil([state] { return currentState() == state; }, limit)) {
        fail("the state is {0}, not {1}, after {2} s", currentState(), state, limit);
    }
}

// Returns a live reference, not a snapshot: noteBroadcast raises the same element while a step
// waits. Asking for a message that has not been broadcast adds an entry of 0.
const int& countOf(const std::string& messageName) {
    const auto message = parseEnum<Evts>(messageName);
    if (!message) fail("there is no such message");
    return broadcastCounts[static_cast<int>(*message)];
}

void untilMessage(const Words& words) {
    const int& count = countOf(words.text(0));
    // Earlier broadcasts do not satisfy this step. If the message has been seen twice, before is 2
    // and the wait ends when the count reaches 3.
    const int before = count;
    if (!runUntil([&] { return count > before; }, words.numberOr(1, defaultLimit)))
        fail("it was not broadcast");
}

/// Passes when the message has been broadcast at any time of the run.
void expectMessage(const Words& words) {
    if (countOf(words.text(0)) == 0) fail("it has not been broadcast");
}

void logIn(const Words&) {
    untilState(FsmEnumStatus::Login, defaultLimit);
    stepFrame();  // the title screen chooses its button when it starts
    tap("UI_Login/Screen/Actions");
    // A damaged save is told of before the menu, and the login goes on when the player has read it.
    const auto told = [] { return findWidget(damagedSaveOk).has_value(); };
    // The wait ends on either event, so told is asked again to learn which it was. If neither came
    // within the limit, nothing is tapped and the wait below gets a full limit of its own, which
    // makes up to 120 s after the first tap.
    if (runUntil([&told] { return currentState() != FsmEnumStatus::Login || told(); }, defaultLimit) &&
        told())
        tap(damagedSaveOk);
    if (!runUntil([] { return currentState() != FsmEnumStatus::Login; }, defaultLimit))
        fail("the login failed");
}

/// The plain text of what the store holds for the player; JSON null when it holds nothing.
std::string storedSave() {
    const std::string stored =
        PlayerData::storedSave(PlayerData::curr ? PlayerData::curr->userId : usualUser());
    // The word null is itself valid JSON, so expectSave can parse the result without a special
    // case for an empty store.
    return stored.empty() ? "null" : SaveEncryption::DecryptSave(stored);
}

/// Follows a JSON pointer. What is not there reads as null.
Json valueAt(Json value, std::string_view pointer) {
    if (pointer.empty()) return value;
    if (!pointer.starts_with('/')) fail("a pointer starts with /");
    for (const std::string& token : split(pointer.substr(1), '/')) {
        if (value.isArray()) {
            const std::vector<Json> items = value.items();
            // A negative index turns into a huge unsigned number, fails the range test below and
            // so reads as null.
            const std::size_t index = parseInt(token);
            value = index < items.size() ? items[index] : Json();
        } else {
            // The order of the replacements matters: ~01 stands for the key ~1. Replacing ~0 first
            // would produce ~1 and then wrongly turn that into a slash.
            value = value.isObject() ? value[replaceAll(replaceAll(token, "~1", "/"), "~0", "~")] : Json();
        }
    }
    return value;
}

// A text matches without quotes, so the word 5 fits both the number 5 and the text "5", while "5"
// in quotes fits just the text. Fractions are compared as floats, so that differences beyond float
// precision do not count. Everything else is parsed and dumped again, which evens out spacing: [1,
// 2] equals [1,2].
bool matches(const Json& actual, const std::string& expected) {
    if (actual.isString() && actual.asString() == expected) return true;
    if (actual.isNumber() && !actual.isInteger()) return tryParseFloat(expected) == actual.asFloat();
    try {
        return actual.dump() == Json::parse(expected).dump();
    } catch (const std::exception&) {
        return false;  // a bare word that is not the text found
    }
}

void expectSave(const Words& words) {
    const Json actual = valueAt(Json::parse(storedSave()), words.text(0));
    // The expected value is the whole rest of the line, so JSON or text containing spaces needs no
    // quoting.
    if (!matches(actual, words.rest(1))) fail("the save holds {0}", actual.dump());
}

const Step steps[] = {
    {"until state",
     [](const Words& words) { untilState(stateNamed(words.text(0)), words.numberOr(1, defaultLimit)); }},
    {"until message", untilMessage},
    {"expect message", expectMessage},
    {"expect state",
     [](const Words& words) {
         // Looks at the state once, without waiting; "until state" is the step that gives the game
         // time to get there.
         if (currentState() != stateNamed(words.text(0))) fail("the state is {0}", currentState());
     }},
    {"expect quit",
     [](const Words&) {
         if (!application().quitRequested) fail("the game has not been asked to quit");
     }},
    {"login", logIn},
    {"host",
     [](const Words& words) {
         LocalHost::current->post(words.text(0), words.rest(1));
         // One frame runs before the next step, as after the clock, background and foreground
         // steps, so that the game has had a turn with the change.
         stepFrame();
     }},
    {"clock",
     [](const Words& words) {
         DateTime::setNow(DateTime::parse(words.rest(0)));
         stepFrame();
     }},
    {"background",
     [](const Words&) {
         Scene::announcePause(true);
         stepFrame();
     }},
    {"foreground",
     [](const Words&) {
         Scene::announcePause(false);
         stepFrame();
     }},
    {"expect save", expectSave},
    {"print save", [](const Words&) { std::cout << storedSave() << '\n'; }},
};

}  // namespace
}  // namespace starwake::playtest

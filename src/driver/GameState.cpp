/*
 * Turns what happens to a game state into messages on the global topic, and holds the registry
 * from which state objects are made. Entry and exit are each a fixed sequence of the single
 * reports, with the bus set up first on entry and its default topic emptied last on exit.
 */
#include "driver/GameState.h"

#include "framework/fsm/Loader.h"

namespace starwake {

// The text is the message, a line break, then the origin.
void reportError(std::string_view message, std::string_view origin) {
    broadcastGlobal({.name = Evts::ErrReport, .dataStr = formatText("{0}\n{1}", message, origin)});
}

void GameState::OnErr(const std::exception& error) {
    reportError(error.what(), className());
}

void GameState::reportEntry(Evts status) {
    listenOn(EventBus::GlobalTopic, this);
    reportChangeIn();
    reportStatus(status);
}

void GameState::reportExit() {
    reportChangeOut();
    EventBus::instance->Clear(EventBus::DefaultTopic);
}

void GameState::reportChangeIn() const {
    broadcastGlobal({.name = Evts::MsgStr_StatusChangeIn, .dataStr = className()});
}

void GameState::reportStatus(Evts status) {
    logInfo("Evts.{0}...", status);
    broadcastGlobal({status});
}

void GameState::reportChangeOut() const {
    broadcastGlobal({.name = Evts::MsgStr_StatusChangeOut, .dataStr = className()});
}

// The component is looked up on each call, and the root object must carry it, since the result is
// dereferenced unchecked.
Runner& GameState::runner() const {
    return *rootObj->get<Runner>();
}

Loader& GameState::loader() const {
    return *rootObj->get<Loader>();
}

// A local static is built on first use. The bindings fill it from constructors at namespace scope,
// and the order of those across source files is not fixed, so a global map might not exist yet.
std::map<FsmEnumStatus, StateFactory>& stateFactories() {
    static std::map<FsmEnumStatus, StateFactory> factories;
    return factories;
}

}  // namespace starwake

/*
 * Queues broadcast messages with each listener of a topic and delivers them once a frame.
 * broadcast appends one shared message to the listeners' queues; update later walks the topics and
 * lets deliverTo empty each queue through OnEvt. As a queue belongs to its listener and not to a
 * topic, an enabled listener in two topics gets the messages of both at its first turn.
 */
#include "framework/events/EventBus.h"

#include "framework/host/AndroidUtils.h"
#include "framework/util/Utils.h"

namespace starwake {

Handle<Node> IEvtHandle::GetObj() {
    const auto* component = dynamic_cast<const Component*>(this);
    return component ? &component->node() : nullptr;
}

void EventBus::describe(Schema<EventBus>& s) {
    s.method("OnAndroidMsg", &EventBus::OnAndroidMsg);
}

void EventBus::AddEvtListener(Handle<IEvtHandle> listener, std::string_view topic) {
    // The handle is dereferenced here, so the listener must be alive, while ClearMsg accepts an
    // empty handle.
    listener->asComponent_ = dynamic_cast<const Component*>(listener.get());
    ClearMsg(listener);
    Topic* found = findTopic(topic);
    if (!found) found = &topics_.emplace_back(Topic{std::string(topic), {}});
    // Removing an earlier entry first means that a second registration moves the listener to the
    // end of the topic and does not double its messages.
    std::erase_if(found->listeners,
                  [&](const Handle<IEvtHandle>& other) { return other.id() == listener.id(); });
    found->listeners.push_back(listener);
    refreshInspection();
}

void EventBus::RemoveEvtListenerAtAllTopic(Handle<IEvtHandle> listener, bool typeSame) {
    const IEvtHandle* leaving = listener.get();
    if (!leaving) return;
    for (Topic& topic : topics_) {
        std::erase_if(topic.listeners, [&](const Handle<IEvtHandle>& handle) {
            const IEvtHandle* other = handle.get();
            return other == leaving || (typeSame && other && typeid(*other) == typeid(*leaving));
        });
    }
}

void EventBus::RemoveEvtListenerAtAllTopic(const std::vector<Handle<IEvtHandle>>& listeners, bool typeSame) {
    for (const Handle<IEvtHandle>& listener : listeners) RemoveEvtListenerAtAllTopic(listener, typeSame);
}

void EventBus::Clear(std::string_view topic) {
    existingTopic(topic).listeners.clear();
    refreshInspection();
}

void EventBus::ClearMsg(Handle<IEvtHandle> listener) {
    if (!listener) return;
    listener->queue_.clear();
    listener->nextMessage_ = 0;
}

void EventBus::broadcast(RvmMsg msg, std::string_view topic) {
    const Topic& target = existingTopic(topic);
    if (!onBroadcast.empty()) onBroadcast(msg, topic);
    // The queues share this one object, so a change that a handler makes to the message is seen by
    // the listeners that receive it later.
    const auto shared = std::make_shared<RvmMsg>(std::move(msg));
    for (const Handle<IEvtHandle>& listener : target.listeners) {
        if (listener) listener->queue_.push_back(shared);
    }
}

void EventBus::OnAndroidMsg(const std::string& cmd) {
    logInfo("From Android Msg:{0}", AndroidUtils::loggedText(cmd));
    const std::optional<int> number = tryParseInt(cmd);
    if (!number)
        return logError("OnAndroidMsg: the host's message \"{0}\" is malformed",
                        AndroidUtils::loggedText(cmd));
    broadcast({static_cast<Evts>(*number)}, DefaultTopic);
}

void EventBus::Broadcast2Android(const RvmMsg& msg) {
    if (Utils::IsAndroidPhone()) AndroidUtils::callHost("rvm_msgFromRvm", {msg.name, msg.dataStr});
}

void EventBus::update() {
    for (Topic& topic : topics_) {
        // Handles of destroyed listeners are dropped here, before the walk, because erasing during
        // it would shift the indices.
        std::erase_if(topic.listeners, [](const Handle<IEvtHandle>& listener) { return !listener; });
    }
    // By index, because handlers add and remove listeners.
    for (std::size_t topic = 0; topic < topics_.size(); ++topic) {
        const std::vector<Handle<IEvtHandle>>& listeners = topics_[topic].listeners;
        // The size is read again on each pass, so a listener added to this topic by a handler
        // still gets its turn in this frame. The handle is passed by value and thus survives a
        // reallocation of the vector.
        for (std::size_t index = 0; index < listeners.size(); ++index) deliverTo(listeners[index]);
    }
}

void EventBus::deliverTo(Handle<IEvtHandle> listener) {
    // The conditions are tested again for each message, since a handler can destroy or disable its
    // own listener. What is left then waits in the queue.
    while (listener && !listener->queue_.empty() && listener->Enable()) {
        // With three messages the index goes 0, 1, 2, and before the third is handled the queue is
        // reset, so a message queued by that handler starts at 0 again. As the index advances
        // before OnEvt, a message whose handler throws is not delivered twice.
        const std::shared_ptr<RvmMsg> message = std::move(listener->queue_[listener->nextMessage_++]);
        if (listener->nextMessage_ == listener->queue_.size()) ClearMsg(listener);
        listener->OnEvt(*message);
    }
}

EventBus::Topic* EventBus::findTopic(std::string_view name) {
    const auto found = std::ranges::find(topics_, name, &Topic::name);
    return found == topics_.end() ? nullptr : &*found;
}

EventBus::Topic& EventBus::existingTopic(std::string_view name) {
    Topic* topic = findTopic(name);
    if (!topic) fail("The event bus has no topic \"{0}\"", name);
    return *topic;
}

void EventBus::refreshInspection() {
    if (!Utils::isEditor()) return;
    EvtHandleNameList.clear();
    for (const Topic& topic : topics_) {
        for (const Handle<IEvtHandle>& handle : topic.listeners) {
            if (const IEvtHandle* listener = handle.get())
                EvtHandleNameList.push_back(typeName(typeid(*listener)));
        }
    }
    EvtHandleCount = static_cast<int>(EvtHandleNameList.size());
}

REGISTER_COMPONENT(EventBus);

void broadcast(RvmMsg msg, std::string_view topic) {
    EventBus::instance->broadcast(std::move(msg), topic);
}

void broadcastGlobal(RvmMsg msg) {
    broadcast(std::move(msg), EventBus::GlobalTopic);
}

void listenOn(std::string_view topic, Handle<IEvtHandle> listener) {
    EventBus::instance->AddEvtListener(listener, topic);
}

}  // namespace starwake

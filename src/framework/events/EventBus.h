#pragma once

#include <deque>
#include <memory>

#include "engine/Core.h"
#include "framework/events/RvmMsg.h"

namespace starwake {

/// A bus listener. It must also be an engine `Object`, such as a component or a game state; once that is
/// destroyed the bus skips it, and its waiting messages go with it.
class IEvtHandle {
public:
    virtual ~IEvtHandle() = default;

    virtual void OnEvt(RvmMsg& msg) = 0;
    /// While this answers false, messages wait. By default a component takes them while it is live, and any
    /// other listener always.
    virtual bool Enable() { return !asComponent_ || asComponent_->isLive(); }
    /// By default a component's own node.
    virtual Handle<Node> GetObj();

private:
    friend class EventBus;

    // One queue serves all of the listener's topics. Entries before `nextMessage_` are delivered.
    std::vector<std::shared_ptr<RvmMsg>> queue_;
    std::size_t nextMessage_ = 0;
    const Component* asComponent_ = nullptr;  // known from the first registration on
};

/// The game-wide channel for notifications. A broadcast only queues; once a frame the bus walks the topics
/// and their listeners in order and delivers. An exception in a handler ends that frame's delivery.
class EventBus : public Component {
public:
    /// For the objects of the current state and war; emptied whenever a state exits.
    static constexpr std::string_view DefaultTopic = "default";
    /// For what outlives the states. It exists from its first registration on.
    static constexpr std::string_view GlobalTopic = "GlobalMgr";

    static inline Handle<EventBus> instance;
    /// Raised with message and topic for every broadcast, for traces.
    static inline Signal<const RvmMsg&, std::string_view> onBroadcast;

    // For inspection; filled only in the editor.
    int EvtHandleCount = 0;
    std::vector<std::string> EvtHandleNameList;

    static void describe(Schema<EventBus>& s);

    /// Puts the listener last in the topic, and drops the messages that were waiting for it.
    void AddEvtListener(Handle<IEvtHandle> listener, std::string_view topic = DefaultTopic);
    /// With `typeSame`, every listener of the same class goes too. Queues are kept.
    void RemoveEvtListenerAtAllTopic(Handle<IEvtHandle> listener, bool typeSame = false);
    void RemoveEvtListenerAtAllTopic(const std::vector<Handle<IEvtHandle>>& listeners, bool typeSame = false);
    /// Removes the topic's listeners. Like `broadcast`, it throws for a topic that does not exist.
    void Clear(std::string_view topic);
    void ClearMsg(Handle<IEvtHandle> listener);

    void broadcast(RvmMsg msg, std::string_view topic = DefaultTopic);
    static RvmMsg GetNewMsg(Evts evt) { return {evt}; }

    /// The host's entry: broadcasts the bare message whose number is `cmd`.
    void OnAndroidMsg(const std::string& cmd);
    void Broadcast2Android(const RvmMsg& msg);

    void onCreate() override { instance = this; }
    void update() override;

private:
    struct Topic {
        std::string name;
        std::vector<Handle<IEvtHandle>> listeners;
    };

    Topic* findTopic(std::string_view name);
    Topic& existingTopic(std::string_view name);
    void deliverTo(Handle<IEvtHandle> listener);
    void refreshInspection();

    // A deque, so that a handler can create a topic while another is being walked.
    std::deque<Topic> topics_{{std::string(DefaultTopic), {}}};
};

// Short forms of the calls on `EventBus::instance`.
void broadcast(RvmMsg msg, std::string_view topic = EventBus::DefaultTopic);
void broadcastGlobal(RvmMsg msg);
void listenOn(std::string_view topic, Handle<IEvtHandle> listener);

}  // namespace starwake

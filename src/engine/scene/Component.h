#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"

namespace starwake {

class Collider;
class Node;
struct ClassInfo;
struct Contact;
template <class T>
class Schema;

/// The base of everything that a node carries. Subclasses override the hooks they need (with any access);
/// an exception in a hook is logged and ends only that call.
class Component : public Object {
public:
    Component();
    ~Component() override;
    Component(const Component&) = delete;

    Node& node() const { return *node_; }
    const ClassInfo& classInfo() const { return *class_; }
    /// The class's name, as templates write it.
    const std::string& className() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on a node that is active in the tree.
    bool isLive() const { return live_; }
    /// Takes this component off its node at the end of the frame. May be asked twice.
    void removeComponent();

    /// Runs the routine at once up to its first wait. It ends when the node is deactivated or destroyed;
    /// on an inactive node it does not start, and a warning is logged.
    RoutineId run(Routine routine);
    /// For a coroutine lambda: keeps its captures alive for as long as it runs.
    RoutineId run(std::function<Routine()> body);
    /// A routine that stops itself goes on to its next wait.
    void stopRoutine(RoutineId routine);
    void stopAllRoutines();
    bool isRunning(RoutineId routine) const;

    /// Calls after that much scaled time, also if the node is inactive by then, but not once this component
    /// is destroyed: the call may capture `this`.
    CallId callAfter(float seconds, std::function<void()> call);
    CallId callEvery(float firstDelay, float interval, std::function<void()> call);
    void cancelCall(CallId call);
    void cancelAllCalls();

    /// The node has got a parent, as part of a fresh clone (parents first) or by `setParent`. It comes
    /// before the other hooks, and also on an inactive node.
    virtual void onAttached(bool keptWorldPose) {}
    /// Once, when the node is first active in the tree, even if this component is disabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, just before the first `update` or `fixedUpdate`.
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    /// Only for a component that was created. Handles to it still hold during the call.
    virtual void onDestroy() {}
    virtual void onQuit() {}
    /// The application went to the background, or came back.
    virtual void onPause(bool paused) {}

    /// A collider of this node touches another, and neither is a trigger.
    virtual void onContactBegin(const Contact& contact) {}
    virtual void onContactStay(const Contact& contact) {}
    virtual void onContactEnd(const Contact& contact) {}
    /// A collider of this node overlaps another, and at least one of them is a trigger.
    virtual void onOverlapBegin(Collider& other) {}
    virtual void onOverlapStay(Collider& other) {}
    virtual void onOverlapEnd(Collider& other) {}
    /// A renderer of this node came into, or left, the view of every camera.
    virtual void onVisibilityChanged(bool visible) {}

private:
    friend Node;
    friend struct Lifecycle;
    friend struct Routines;

    Node* node_ = nullptr;
    const ClassInfo* class_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool doomed_ = false;
    int placeInClass_ = -1;              // among the class's instances in the scene
    int placeInList_[3] = {-1, -1, -1};  // among those that get update, lateUpdate and fixedUpdate
    std::vector<detail::RunningRoutine*> routines_;
};

}  // namespace starwake

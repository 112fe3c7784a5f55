/*
 * Makes, copies, wakes and destroys nodes and components, and calls their hooks, with the lists
 * and queues kept in the shared `scene`. A new object is made, attached and then handed to
 * refreshActivity, which settles what is active and calls onCreate and onEnable. A component that
 * goes live for the first time waits in toStart until runStarts starts it and enters it in the
 * per-frame lists that runHook walks. Destruction takes two steps: doom only marks and queues, and
 * endFrame later calls the last hooks and frees the memory.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/assets/Codec.h"
#include "engine/system/Log.h"

namespace starwake {

namespace {

constexpr int listedHooks = 3;

/// The live, started components that override one per-frame hook. Leaving makes a gap that the next pass
/// closes, so the list can change while it is walked.
struct HookList {
    std::vector<Component*> members;
    bool hasGaps = false;
};

struct SceneState {
    std::vector<Node*> roots;
    std::vector<const ClassInfo*> classes;
    HookList lists[listedHooks];
    std::vector<Handle<Component>> toStart;
    std::vector<Handle<Node>> doomedNodes;
    std::vector<Handle<Component>> doomedComponents;
    std::vector<std::function<void()>> afterFrame;
    std::uint64_t lastOrder = 0;
    int nodeCount = 0;
    /// While the doomed are destroyed no hook may wake them again: they would be freed while they are live.
    bool destroying = false;
};

auto& scene = *new SceneState;  // never freed: the process may end with a scene in place

// An exception derived from std::exception ends here in the log, so the other components still get
// their hooks.
void callHook(Component& component, void (Component::*hook)(), const char* name) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Log::write(LogLevel::Exception, error.what(),
                   formatText("{0}::{1} of {2}", component.className(), name, component.node().path()));
    }
}

void collectComponents(const Node& node, std::vector<Component*>& found) {
    found.insert(found.end(), node.components().begin(), node.components().end());
    for (const Node* child : node.childList()) collectComponents(*child, found);
}

}  // namespace

Node& Lifecycle::makeNode(std::string name, bool isTemplate) {
    Node& node = *new Node;
    node.name_ = std::move(name);
    node.isTemplate_ = isTemplate;
    scene.nodeCount += !isTemplate;
    return node;
}

Component& Lifecycle::makeComponent(Node& node, const ClassInfo& type) {
    if (!type.make) fail("{0} cannot be made: it is abstract", type.name);
    Component& component = *type.make();
    component.node_ = &node;
    component.class_ = &type;
    node.components_.push_back(&component);
    if (!node.isTemplate_) {
        // A vector keeps its capacity when it is emptied, so a class whose instances come and go
        // is not listed again.
        if (type.instances.capacity() == 0) scene.classes.push_back(&type);
        component.placeInClass_ = static_cast<int>(type.instances.size());
        type.instances.push_back(&component);
    }
    return component;
}

// Builds the nodes and bare components and notes which copy belongs to which source; the
// components' declared fields are left to `copy`. The doomed_ flag is not carried over.
Node& Lifecycle::copyTree(const Node& original, CloneMap& clones,
                          std::vector<std::pair<Component*, const Component*>>& pairs) {
    Node& node = makeNode(original.name_, false);
    node.tag_ = original.tag_;
    node.layer_ = original.layer_;
    node.active_ = original.active_;
    node.localPosition_ = original.localPosition_;
    node.localRotation_ = original.localRotation_;
    node.localScale_ = original.localScale_;
    clones.add(&original, &node);
    node.components_.reserve(original.components_.size());
    for (const Component* source : original.components_) {
        Component& component = makeComponent(node, *source->class_);
        component.enabled_ = source->enabled_;
        clones.add(source, &component);
        pairs.emplace_back(&component, source);
    }
    node.children_.reserve(original.children_.size());
    for (const Node* child : original.children_) attach(copyTree(*child, clones, pairs), &node);
    return node;
}

Node& Lifecycle::copy(const Node& original) {
    CloneMap clones;
    std::vector<std::pair<Component*, const Component*>> pairs;
    Node& node = copyTree(original, clones, pairs);
    // A field may refer to something later in the tree, so the records are copied only once
    // `clones` holds the whole of it.
    clones.seal();
    for (const auto& [to, from] : pairs) {
        // A dynamic cast to void* gives the address of the complete object, not that of its
        // Component part.
        codec::copyRecord(dynamic_cast<void*>(to), dynamic_cast<const void*>(from), *to->class_, clones);
    }
    return node;
}

void Lifecycle::free(Component& component) {
    component.stopAllRoutines();
    delist(component);
    if (component.placeInClass_ >= 0) {
        std::vector<Component*>& instances = component.class_->instances;
        // The last instance takes over the freed place, so no others shift but the order changes:
        // freeing place 1 of 4 moves the one at place 3 to place 1.
        instances[component.placeInClass_] = instances.back();
        instances.back()->placeInClass_ = component.placeInClass_;
        instances.pop_back();
    }
    std::erase(component.node_->components_, &component);
    component.expireHandles();
    delete &component;
}

// Does not touch the parent's list, so a node with a place in the tree must be detached first.
void Lifecycle::free(Node& node) {
    while (!node.children_.empty()) {
        Node& child = *node.children_.back();
        node.children_.pop_back();
        free(child);
    }
    while (!node.components_.empty()) free(*node.components_.back());
    scene.nodeCount -= !node.isTemplate_;
    delete &node;
}

std::vector<Node*>& Lifecycle::siblingsOf(const Node& node) {
    return node.parent_ ? node.parent_->children_ : scene.roots;
}

void Lifecycle::attach(Node& node, Node* parent) {
    node.parent_ = parent;
    // The counter only rises, so a node added at the end has the highest order among its siblings.
    // siblingIndex searches by that order.
    node.order_ = ++scene.lastOrder;
    siblingsOf(node).push_back(&node);
    node.markWorldStale();
}

void Lifecycle::announceAttached(Node& node, bool keptWorldPose) {
    // By index: the hook may add a component.
    for (std::size_t i = 0; i < node.components_.size(); ++i) {
        runLogged("onAttached", [&] { node.components_[i]->onAttached(keptWorldPose); });
    }
}

void Lifecycle::awaken(std::span<Node* const> copies) {
    const auto announce = [](Node& node, const auto& below) -> void {
        announceAttached(node, false);
        for (Node* child : node.children_) below(*child, below);
    };
    for (Node* copy : copies) announce(*copy, announce);
    refreshActivity(copies);
}

void Lifecycle::detach(Node& node) {
    std::vector<Node*>& siblings = siblingsOf(node);
    // siblingIndex finds the list through parent_, so parent_ is cleared only afterwards.
    siblings.erase(siblings.begin() + node.siblingIndex());
    node.parent_ = nullptr;
}

// Restores the rising order after a list was rearranged. The new numbers exceed those given
// before, so a later attach still lands last.
void Lifecycle::renumber(std::vector<Node*>& siblings) {
    for (Node* sibling : siblings) sibling->order_ = ++scene.lastOrder;
}

void Lifecycle::spreadActivity(Node& node, std::vector<Component*>& affected) {
    const bool active = node.active_ && !node.isTemplate_ && !(scene.destroying && node.doomed_) &&
                        (!node.parent_ || node.parent_->activeInTree_);
    // The nodes below depend on this result, so they need no visit when it stays the same.
    // Switching on a node under an inactive parent ends here, with no hook called.
    if (active == node.activeInTree_) return;
    node.activeInTree_ = active;
    for (Component* component : node.components_) {
        if (!active) component->stopAllRoutines();
        affected.push_back(component);
    }
    for (Node* child : node.children_) spreadActivity(*child, affected);
}

void Lifecycle::refreshActivity(Node& node) {
    refreshActivity(std::array{&node});
}

void Lifecycle::refreshActivity(std::span<Node* const> nodes) {
    // The flags are all set before the first hook, which may change them again.
    std::vector<Component*> affected;
    for (Node* node : nodes) spreadActivity(*node, affected);
    for (Component* component : affected) refreshActivity(*component);
}

void Lifecycle::refreshActivity(Component& component) {
    const bool mayRun = !(scene.destroying && component.doomed_);
    // Happens when the node is first active in the tree, even if the component is disabled. The
    // flag is set before the call, so a hook that leads back here does not run onCreate again.
    if (mayRun && component.node_->activeInTree_ && !component.created_) {
        component.created_ = true;
        callHook(component, &Component::onCreate, "onCreate");
    }
    // Worked out after onCreate, because that hook may have changed enabled_ or the node's
    // activity.
    const bool live = mayRun && component.enabled_ && component.node_->activeInTree_;
    if (live == component.live_) return;
    component.live_ = live;
    if (!live) {
        delist(component);
        callHook(component, &Component::onDisable, "onDisable");
        return;
    }
    // Until it has started, a component gets no per-frame hooks; runStarts enlists it.
    if (component.started_) {
        enlist(component);
    } else {
        scene.toStart.emplace_back(component);
    }
    callHook(component, &Component::onEnable, "onEnable");
}

void Lifecycle::enlist(Component& component) {
    for (int hook = 0; hook < listedHooks; ++hook) {
        if (!component.class_->overrides[hook] || component.placeInList_[hook] >= 0) continue;
        std::vector<Component*>& members = scene.lists[hook].members;
        component.placeInList_[hook] = static_cast<int>(members.size());
        members.push_back(&component);
    }
}

void Lifecycle::delist(Component& component) {
    for (int hook = 0; hook < listedHooks; ++hook) {
        // The place is cleared as it is read, so when retire and then free both delist a
        // component, the second call finds nothing to do.
        const int place = std::exchange(component.placeInList_[hook], -1);
        if (place < 0) continue;
        scene.lists[hook].members[place] = nullptr;
        scene.lists[hook].hasGaps = true;
    }
}

void Lifecycle::runStarts() {
    // The size is read anew each time: a start hook may wake more components, which are then
    // started in this same pass.
    for (std::size_t i = 0; i < scene.toStart.size(); ++i) {
        Component* component = scene.toStart[i].get();
        // A component switched on, off and on again before its start is queued twice, and started_
        // stops the second entry. One that is not live can be dropped, since going live queues it
        // again.
        if (!component || !component->live_ || component->started_) continue;
        component->started_ = true;
        enlist(*component);
        callHook(*component, &Component::start, "start");
    }
    scene.toStart.clear();
}

void Lifecycle::runHook(ClassInfo::Hook hook) {
    static constexpr void (Component::*hooks[])() = {&Component::update, &Component::lateUpdate,
                                                     &Component::fixedUpdate};
    static constexpr const char* names[] = {"update", "lateUpdate", "fixedUpdate"};
    // Starting comes first, so that new components are in the list before its length is taken
    // below.
    runStarts();
    HookList& list = scene.lists[hook];
    // Closing gaps moves members, so their places are written anew: with A, a gap and C, the place
    // of C goes from 2 to 1. With the old place, delist would miss its entry.
    if (std::exchange(list.hasGaps, false)) {
        std::erase(list.members, nullptr);
        for (std::size_t i = 0; i < list.members.size(); ++i)
            list.members[i]->placeInList_[hook] = static_cast<int>(i);
    }
    // Those that join during the pass wait for the next one.
    for (std::size_t i = 0, count = list.members.size(); i < count; ++i) {
        if (Component* component = list.members[i]) callHook(*component, hooks[hook], names[hook]);
    }
}

void Lifecycle::doom(Node& node) {
    if (node.isTemplate_) fail("the template {0} cannot be destroyed", node.path());
    if (!std::exchange(node.doomed_, true)) scene.doomedNodes.emplace_back(node);
}

void Lifecycle::doom(Component& component) {
    if (!std::exchange(component.doomed_, true)) scene.doomedComponents.emplace_back(component);
}

// Clearing enabled_ makes refreshActivity delist a live component and call onDisable. onDestroy
// follows only if onCreate ran, and not twice: when a node and its child are both doomed, the
// child's components can come by here again.
void Lifecycle::retire(Component& component) {
    component.enabled_ = false;
    refreshActivity(component);
    if (std::exchange(component.created_, false)) callHook(component, &Component::onDestroy, "onDestroy");
}

void Lifecycle::destroyDoomed() {
    scene.destroying = true;
    // Hooks may doom more objects, so this repeats until both queues are empty. Each queue is
    // taken out whole before it is walked, which lets hooks add to it meanwhile.
    while (!scene.doomedNodes.empty() || !scene.doomedComponents.empty()) {
        for (const Handle<Component>& component : std::exchange(scene.doomedComponents, {})) {
            if (!component) continue;
            retire(*component);
            free(*component);
        }
        // Every hook of a batch runs before any of it is freed, so the dying can still reach each other.
        const std::vector<Handle<Node>> nodes = std::exchange(scene.doomedNodes, {});
        for (const Handle<Node>& node : nodes) {
            if (!node) continue;
            // Calls onDisable throughout the subtree before its first onDestroy. The components
            // are gathered afterwards, to include what those hooks added.
            node->setActive(false);
            std::vector<Component*> components;
            collectComponents(*node, components);
            for (Component* component : components) {
                // An earlier hook may have moved it to safety.
                if (component->node_->isDoomed()) retire(*component);
            }
        }
        for (const Handle<Node>& node : nodes) {
            // A doomed node below another one may already have been freed along with it.
            if (!node) continue;
            detach(*node);
            free(*node);
        }
    }
    scene.destroying = false;
}

void Lifecycle::endFrame() {
    destroyDoomed();
    // The list is taken out first, so work that asks for more work leaves it for the next
    // endFrame.
    for (const auto& work : std::exchange(scene.afterFrame, {})) runLogged("the end of the frame", work);
}

void Lifecycle::destroyScene() {
    // A hook may create new roots while the old ones go, so this repeats until none is left.
    while (!scene.roots.empty()) {
        for (Node* root : scene.roots) doom(*root);
        destroyDoomed();
    }
    scene.afterFrame.clear();
}

std::vector<Node*>& Lifecycle::roots() {
    return scene.roots;
}
int Lifecycle::nodeCount() {
    return scene.nodeCount;
}
const std::vector<const ClassInfo*>& Lifecycle::classesInScene() {
    return scene.classes;
}
void Lifecycle::afterThisFrame(std::function<void()> work) {
    scene.afterFrame.push_back(std::move(work));
}

Component::Component() = default;
Component::~Component() = default;

const std::string& Component::className() const {
    return class_->name;
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // A constructor may call this, before there is a node.
    if (node_) Lifecycle::refreshActivity(*this);
}

void Component::removeComponent() {
    // The component stays live and keeps getting its hooks until destroyDoomed reaches it.
    Lifecycle::doom(*this);
}

}  // namespace starwake

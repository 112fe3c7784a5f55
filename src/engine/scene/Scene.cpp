/*
 * Builds the running scene from a template and answers searches over it. Searches by class go
 * through Lifecycle's lists of instances and are put in tree order afterwards, while searches by
 * path or tag walk the active nodes down from the roots. Messages and announcements are built on
 * those searches. The path of the last template loaded is kept so that a reload can repeat it.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Lifecycle.h"
#include "engine/system/Log.h"

namespace starwake {

namespace {

std::string loadedPath;

// Tree order between nodes, then list order within one node. A component does not come before
// itself, as sorting requires.
bool comesFirst(const Component* a, const Component* b) {
    if (&a->node() != &b->node()) return a->node().precedes(b->node());
    const std::vector<Component*>& components = a->node().components();
    return std::ranges::find(components, a) < std::ranges::find(components, b);
}

template <class Visit>
void forEachInstance(const detail::TypeQuery& query, Inactive inactive, Visit visit) {
    for (const ClassInfo* type : Lifecycle::classesInScene()) {
        // The first instance answers for its whole class, so a query must depend on the class and
        // not on the state of one component.
        if (type->instances.empty() || !query(type->instances.front())) continue;
        for (Component* component : type->instances) {
            if (inactive == Inactive::Include || component->node().activeInTree()) visit(component);
        }
    }
}

/// Walks the active nodes in tree order until `visit` answers true.
bool walkActive(const std::vector<Node*>& nodes, const std::function<bool(Node&)>& visit) {
    // A parent is visited before its children, and an inactive node hides its whole subtree.
    return std::ranges::any_of(nodes, [&](Node* node) {
        return node->active() && (visit(*node) || walkActive(node->childList(), visit));
    });
}

void announce(const char* hook, const std::function<void(Component&)>& call) {
    // The list is complete before the first call, so a component that a hook adds is not called in
    // this round.
    for (const Handle<Component>& component : Scene::findAll<Component>()) {
        if (!Lifecycle::wasCreated(*component)) continue;
        runLogged(component->className() + "::" + hook, [&] { call(*component); });
    }
}

}  // namespace

std::vector<Component*> detail::findInScene(const TypeQuery& query, Inactive inactive) {
    std::vector<Component*> found;
    forEachInstance(query, inactive, [&](Component* component) { found.push_back(component); });
    std::ranges::sort(found, comesFirst);
    return found;
}

Component* detail::findFirstInScene(const TypeQuery& query, Inactive inactive) {
    Component* first = nullptr;
    // One pass that keeps the earliest match gives the same answer as the front of the sorted
    // list, without the sort.
    forEachInstance(query, inactive, [&](Component* component) {
        if (!first || comesFirst(component, first)) first = component;
    });
    return first;
}

void Scene::load(std::string_view path) {
    // This comes first so that an exception here leaves the present scene and `loadedPath` as they
    // were.
    const Handle<Node> source = Assets::loadTemplate(path);
    // On a reload `path` views `loadedPath` itself. The temporary copy makes the assignment sound,
    // but `path` must not be used after it.
    loadedPath = std::string(path);
    Lifecycle::destroyScene();
    Node& holder = Lifecycle::copy(*source);
    // A copy, because the list is still needed by `awaken` after the holder has been freed.
    const std::vector<Node*> newRoots = holder.childList();
    for (Node* root : newRoots) {
        Lifecycle::detach(*root);
        Lifecycle::attach(*root, nullptr);
    }
    Lifecycle::free(holder);
    Lifecycle::awaken(newRoots);
}

void Scene::reload() {
    // The path is read when the work runs, so a load made in the meantime is the one repeated.
    Lifecycle::afterThisFrame([] { load(loadedPath); });
}

const std::vector<Node*>& Scene::roots() {
    return Lifecycle::roots();
}
int Scene::nodeCount() {
    return Lifecycle::nodeCount();
}

Handle<Node> Scene::findNode(std::string_view pathEnd) {
    const auto matches = [&](const Node& node) { return node.active() && node.pathEndsWith(pathEnd); };
    // Most searches are for a root, and need not walk a war's thousands of nodes.
    for (Node* root : roots()) {
        if (matches(*root)) return root;
    }
    Handle<Node> found;
    // The assignment doubles as the test: a handle just set is true and ends the walk at the first
    // match.
    walkActive(roots(), [&](Node& node) { return matches(node) && (found = node); });
    return found;
}

std::vector<Handle<Node>> Scene::findTagged(std::string_view tag) {
    std::vector<Handle<Node>> found;
    walkActive(roots(), [&](Node& node) {
        if (node.tag() == tag) found.emplace_back(node);
        // Answering false keeps the walk going, so that it gathers all matches.
        return false;
    });
    return found;
}

bool Scene::send(std::string_view nodeName, std::string_view method, const Boxed& argument) {
    const Handle<Node> node = findNode(nodeName);
    if (node && node->send(method, argument)) return true;
    logError("nothing on the node \"{0}\" receives \"{1}\"", nodeName, method);
    return false;
}

void Scene::announceQuit() {
    announce("onQuit", [](Component& component) { component.onQuit(); });
}

void Scene::announcePause(bool paused) {
    announce("onPause", [paused](Component& component) { component.onPause(paused); });
}

}  // namespace starwake

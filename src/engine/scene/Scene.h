#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace starwake {

namespace detail {
std::vector<Component*> findInScene(const TypeQuery& query, Inactive inactive);
Component* findFirstInScene(const TypeQuery& query, Inactive inactive);
}  // namespace detail

/// The one running scene. Searches by class are indexed and answer in tree order.
namespace Scene {

/// Replaces the scene with a template whose children become the roots. All of them exist before the first
/// hook runs.
void load(std::string_view path);
/// Loads the same template again at the end of the frame.
void reload();

const std::vector<Node*>& roots();
int nodeCount();

/// The first active node whose path ends with `pathEnd`; a root comes before any other.
Handle<Node> findNode(std::string_view pathEnd);
/// The active nodes with that tag.
std::vector<Handle<Node>> findTagged(std::string_view tag);

template <class T>
Handle<T> find(Inactive inactive = Inactive::Skip) {
    return componentCast<T>(detail::findFirstInScene(detail::typeQuery<T>(), inactive));
}

template <class T>
std::vector<Handle<T>> findAll(Inactive inactive = Inactive::Skip) {
    return detail::handlesOf<T>(detail::findInScene(detail::typeQuery<T>(), inactive));
}

/// `Node::send` to the active node of that name; logs an error when nothing receives it.
bool send(std::string_view nodeName, std::string_view method, const Boxed& argument = {});

/// Call `onQuit` and `onPause` of every created component on an active node.
void announceQuit();
void announcePause(bool paused);

}  // namespace Scene

}  // namespace starwake

#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace starwake {

class CloneMap;

/// The engine's side of nodes and components: it makes and frees them, keeps the tree and the per-frame
/// lists, and calls the hooks.
struct Lifecycle {
    /// A node that is not yet active. Only a template may be left without a place in the tree.
    static Node& makeNode(std::string name, bool isTemplate);
    static Component& makeComponent(Node& node, const ClassInfo& type);
    /// A copy that has no place in the tree yet.
    static Node& copy(const Node& original);
    /// Frees a subtree without calling any hook.
    static void free(Node& node);

    /// Makes the node the last child of `parent`, or the last root.
    static void attach(Node& node, Node* parent);
    static void announceAttached(Node& node, bool keptWorldPose);
    /// Runs the hooks of a fresh copy that has its place and pose.
    static void awaken(std::span<Node* const> copies);
    static void detach(Node& node);
    static std::vector<Node*>& siblingsOf(const Node& node);
    static void renumber(std::vector<Node*>& siblings);

    /// Brings the subtree's activity in line with its flags and its parent, and calls the hooks.
    static void refreshActivity(Node& node);
    static void refreshActivity(std::span<Node* const> nodes);
    static void refreshActivity(Component& component);

    static void doom(Node& node);
    static void doom(Component& component);

    static void runStarts();
    static void runHook(ClassInfo::Hook hook);
    /// Carries out the destructions, and a reload of the scene, that were asked for.
    static void endFrame();
    static void destroyScene();

    static std::vector<Node*>& roots();
    static int nodeCount();
    /// The component classes that have, or had, instances in the scene.
    static const std::vector<const ClassInfo*>& classesInScene();
    static bool wasCreated(const Component& component) { return component.created_; }
    static void afterThisFrame(std::function<void()> work);

private:
    static Node& copyTree(const Node& original, CloneMap& clones,
                          std::vector<std::pair<Component*, const Component*>>& pairs);
    static void spreadActivity(Node& node, std::vector<Component*>& affected);
    static void enlist(Component& component);
    static void delist(Component& component);
    static void retire(Component& component);
    static void free(Component& component);
    static void destroyDoomed();
};

}  // namespace starwake

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/ClassInfo.h"

namespace starwake {

/// Whether a search looks at nodes that are inactive in the tree.
enum class Inactive { Skip, Include };
/// Which pose a node keeps when it gets a new parent.
enum class Keep { World, Local };
enum class Space { Local, World };

/// One object of the scene: a named pose in a tree, carrying components. Loaded templates are nodes too,
/// but lie outside the scene and are never active.
class Node final : public Object {
public:
    static Handle<Node> create(std::string name, Handle<Node> parent = {});
    /// Copies this subtree with its declared fields and its local pose. References inside the subtree are
    /// remapped to the copy, and the copy's hooks run before this returns.
    Handle<Node> clone(Handle<Node> parent = {}) const;
    /// The same with a world pose, which the copy has before its hooks run.
    Handle<Node> clone(Vec3 position, Quat rotation, Handle<Node> parent = {}) const;
    /// Destroys the subtree at the end of the frame. May be asked twice.
    void destroy();
    /// Destruction of this node, or of one above it, has been asked for.
    bool isDoomed() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string path() const;
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    /// See Layers.h.
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    /// The node's own flag.
    bool active() const { return active_; }
    bool activeInTree() const { return activeInTree_; }
    void setActive(bool active);
    bool isTemplate() const { return isTemplate_; }

    // The tree

    Handle<Node> parent() const { return parent_; }
    /// None makes it a root. The node becomes the last child.
    void setParent(Handle<Node> parent, Keep keep = Keep::World);
    int childCount() const { return static_cast<int>(children_.size()); }
    Handle<Node> child(int index) const { return children_.at(index); }
    /// A copy of the list, safe to walk while the tree changes.
    std::vector<Handle<Node>> children() const { return {children_.begin(), children_.end()}; }
    /// The list itself, for walks that change nothing.
    const std::vector<Node*>& childList() const { return children_; }
    /// The first node below this one, nearest first, whose path ends with `pathEnd` ("Label", "Bar/Fill").
    Handle<Node> findChild(std::string_view pathEnd) const;
    bool pathEndsWith(std::string_view pathEnd) const;
    /// Also true of the node itself.
    bool isInside(const Node& ancestor) const;
    int siblingIndex() const;
    /// An index beyond the end makes it the last.
    void setSiblingIndex(int index);
    /// Whether this node comes before the other in a depth-first walk of the scene.
    bool precedes(const Node& other) const;

    // The pose

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return toEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }

    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    Vec3 euler() const { return toEuler(rotation()); }
    /// The product of the scales down to this node; there is no skew.
    Vec3 worldScale() const { return world().scale; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }

    /// Adds this node to `moved`, once, when its world pose next changes. For the physics alone.
    void reportNextMove(std::vector<Handle<Node>>& moved) {
        world();
        moveReports_ = &moved;
    }

    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    /// Does nothing when the point is the node's own position.
    void lookAt(Vec3 point, Vec3 worldUp = axis::up);
    /// `Space::Local` is along the node's own axes, unscaled.
    void translate(Vec3 offset, Space space = Space::Local);
    void rotate(Vec3 degrees, Space space = Space::Local);
    void rotateAround(Vec3 point, Vec3 around, float degrees);
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

    // Components, found by class, base class or interface, in tree order

    /// Needs Schema.h. On an active node the new component's `onCreate` and `onEnable` run at once.
    template <class T>
    Handle<T> add() {
        return static_cast<T*>(&addComponent(classInfoOf<T>()));
    }
    Component& addComponent(const ClassInfo& type);
    const std::vector<Component*>& components() const { return components_; }

    template <class T>
    Handle<T> get() const {
        const auto& query = detail::typeQuery<T>();
        for (Component* component : components_) {
            if (void* found = query(component)) return static_cast<T*>(found);
        }
        return {};
    }
    template <class T>
    Handle<T> getOrAdd() {
        const Handle<T> found = get<T>();
        return found ? found : add<T>();
    }
    template <class T>
    std::vector<Handle<T>> getAll() const {
        std::vector<Component*> found;
        collectOwn(detail::typeQuery<T>(), found);
        return detail::handlesOf<T>(found);
    }

    /// These include the node itself, active or not. `Inactive::Skip` leaves out the nodes below it whose
    /// own flag is off, with their subtrees.
    template <class T>
    Handle<T> getInChildren(Inactive inactive = Inactive::Skip) const {
        return componentCast<T>(firstBelow(detail::typeQuery<T>(), inactive));
    }
    template <class T>
    std::vector<Handle<T>> getAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Component*> found;
        collectBelow(detail::typeQuery<T>(), inactive, found);
        return detail::handlesOf<T>(found);
    }
    /// The nearest one, starting with the node itself, active or not.
    template <class T>
    Handle<T> getInParents() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (const Handle<T> found = node->get<T>()) return found;
        }
        return {};
    }

    /// Calls the declared method of that name on each of the node's components that has it, and answers
    /// whether there was one. An exception is logged. An inactive node gets nothing.
    bool send(std::string_view method, const Boxed& argument = {});

private:
    friend struct Lifecycle;

    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    Node() = default;
    ~Node() override = default;

    const WorldPose& world() const {
        if (worldStale_) refreshWorld();
        return world_;
    }
    void refreshWorld() const;
    void markWorldStale();
    void collectOwn(const detail::TypeQuery& query, std::vector<Component*>& found) const;
    void collectBelow(const detail::TypeQuery& query, Inactive inactive,
                      std::vector<Component*>& found) const;
    Component* firstBelow(const detail::TypeQuery& query, Inactive inactive) const;

    mutable WorldPose world_;
    mutable bool worldStale_ = true;
    bool active_ = true;
    bool activeInTree_ = false;
    bool isTemplate_ = false;
    bool doomed_ = false;
    int layer_ = 0;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    std::vector<Handle<Node>>* moveReports_ = nullptr;
    Node* parent_ = nullptr;
    std::uint64_t order_ = 0;  // grows from each sibling to the next
    std::vector<Node*> children_;
    std::vector<Component*> components_;
    std::string name_;
    std::string tag_;
};

}  // namespace starwake

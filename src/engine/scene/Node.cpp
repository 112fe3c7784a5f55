/*
 * Implements the tree, the poses and the searches of nodes, and leaves creation, activity and
 * destruction to Lifecycle. The local pose is what a node really holds; the world pose is a cache
 * that markWorldStale invalidates down the tree and world() rebuilds when it is next read. The
 * world setters convert through the parent and end in the local setters, so they mark the cache
 * stale too. Changes to the tree rely on siblings being kept in rising order_.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Lifecycle.h"
#include "engine/system/Log.h"

namespace starwake {

namespace {

/// Division that takes a scale of 0 as giving 0.
Vec3 divided(Vec3 value, Vec3 scale) {
    // Dividing by 0 would give values that setLocalPosition rejects. For example, (4, 6, 2) by (2,
    // 0, 1) gives (2, 0, 2).
    for (int i = 0; i < 3; ++i) value[i] = scale[i] == 0 ? 0 : value[i] / scale[i];
    return value;
}

void requireInScene(const Node* node) {
    if (node && node->isTemplate()) fail("the template {0} is not part of the scene", node->path());
}

}  // namespace

Handle<Node> Node::create(std::string name, Handle<Node> parent) {
    requireInScene(parent.get());
    Node& node = Lifecycle::makeNode(std::move(name), false);
    Lifecycle::attach(node, parent.get());
    Lifecycle::refreshActivity(node);
    return node;
}

// The node may itself be a template: only the new parent has to be in the scene.
Handle<Node> Node::clone(Handle<Node> parent) const {
    requireInScene(parent.get());
    Node& copy = Lifecycle::copy(*this);
    Lifecycle::attach(copy, parent.get());
    Lifecycle::awaken(std::array{&copy});
    return copy;
}

Handle<Node> Node::clone(Vec3 position, Quat rotation, Handle<Node> parent) const {
    requireInScene(parent.get());
    Node& copy = Lifecycle::copy(*this);
    Lifecycle::attach(copy, parent.get());
    // Set after attaching, because the world setters convert through the parent.
    copy.setPosition(position);
    copy.setRotation(rotation);
    Lifecycle::awaken(std::array{&copy});
    return copy;
}

void Node::destroy() {
    Lifecycle::doom(*this);
}

bool Node::isDoomed() const {
    return doomed_ || (parent_ && parent_->isDoomed());
}

std::string Node::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void Node::setActive(bool active) {
    if (std::exchange(active_, active) != active) Lifecycle::refreshActivity(*this);
}

void Node::setParent(Handle<Node> parent, Keep keep) {
    Node* const newParent = parent.get();
    requireInScene(this);
    requireInScene(newParent);
    if (newParent == parent_) return;
    // isInside counts the node itself, so it cannot become its own parent either.
    if (newParent && newParent->isInside(*this)) fail("{0} cannot be put below itself", path());

    // A copy, since the cache is rebuilt under the new parent once the node has moved.
    const WorldPose before = world();
    Lifecycle::detach(*this);
    Lifecycle::attach(*this, newParent);
    if (keep == Keep::World) {
        setPosition(before.position);
        setRotation(before.rotation);
        // Below a parent of no size, every scale looks the same: the node keeps its own.
        const Vec3 parentScale = newParent ? newParent->worldScale() : Vec3(1);
        if (parentScale.x * parentScale.y * parentScale.z != 0) setLocalScale(before.scale / parentScale);
    }
    Lifecycle::announceAttached(*this, keep == Keep::World);
    Lifecycle::refreshActivity(*this);
}

bool Node::pathEndsWith(std::string_view pathEnd) const {
    if (!pathEnd.ends_with(name_)) return false;
    // For "Bar/Fill", a node named Fill leaves "Bar/", and its parent is then asked about "Bar".
    // Names must match whole: "BarFill" leaves "Bar", which has no slash at its end, and fails.
    pathEnd.remove_suffix(name_.size());
    if (pathEnd.empty()) return true;
    return parent_ && pathEnd.ends_with('/') && parent_->pathEndsWith(pathEnd.substr(0, pathEnd.size() - 1));
}

Handle<Node> Node::findChild(std::string_view pathEnd) const {
    // The queue grows while it is walked, which brings the nearer nodes first. Inactive nodes are
    // found as well.
    std::vector<Node*> queue = children_;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->pathEndsWith(pathEnd)) return node;
        queue.insert(queue.end(), node->children_.begin(), node->children_.end());
    }
    return {};
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

int Node::siblingIndex() const {
    const std::vector<Node*>& siblings = Lifecycle::siblingsOf(*this);
    // A binary search, which needs the siblings sorted by order_; attach and renumber keep them
    // so.
    return static_cast<int>(std::ranges::lower_bound(siblings, order_, {}, &Node::order_) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    requireInScene(this);
    std::vector<Node*>& siblings = Lifecycle::siblingsOf(*this);
    siblings.erase(siblings.begin() + siblingIndex());
    // The node is already out of the list, so size() is its last possible place: with 4 siblings,
    // index 9 becomes 3 and -1 becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    Lifecycle::renumber(siblings);
}

bool Node::precedes(const Node& other) const {
    const auto depthOf = [](const Node* node) {
        int depth = 0;
        while ((node = node->parent_)) ++depth;
        return depth;
    };
    const Node *a = this, *b = &other;
    // The deeper node is first lifted to the depth of the other: at depths 3 and 1, `a` climbs two
    // steps. If they then meet, one lies above the other and the upper one comes first. Otherwise
    // both climb until they are siblings, whose order_ can be compared; two roots share the null
    // parent.
    const int deeper = depthOf(a) - depthOf(b);
    for (int i = deeper; i > 0; --i) a = a->parent_;
    for (int i = deeper; i < 0; ++i) b = b->parent_;
    if (a == b) return deeper < 0;
    while (a->parent_ != b->parent_) {
        a = a->parent_;
        b = b->parent_;
    }
    return a->order_ < b->order_;
}

void Node::markWorldStale() {
    // A stale node has only stale nodes below it.
    if (std::exchange(worldStale_, true)) return;
    // The pointer is cleared as it is used, so one request gives one report. reportNextMove
    // refreshes the pose beforehand, because on a stale node the return above would skip the
    // report.
    if (moveReports_) std::exchange(moveReports_, nullptr)->emplace_back(this);
    for (Node* child : children_) child->markWorldStale();
}

void Node::refreshWorld() const {
    if (parent_) {
        // Asking the parent refreshes the nodes above first, so a fresh node never has a stale one
        // above it. With an unrotated parent at x = 10 and scale 2, a local x of 1 gives 10 + 2 *
        // 1 = 12.
        const WorldPose& above = parent_->world();
        world_.position = above.position + above.rotation * (above.scale * localPosition_);
        world_.rotation = above.rotation * localRotation_;
        world_.scale = above.scale * localScale_;
    } else {
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    ++world_.version;
    worldStale_ = false;
}

void Node::setLocalPosition(Vec3 position) {
    // One test covers all three: a NaN or an infinity carries into the sum, and opposite
    // infinities add up to NaN.
    if (!std::isfinite(position.x + position.y + position.z))
        fail("{0} was given the position {1}", path(), position);
    localPosition_ = position;
    markWorldStale();
}

void Node::setLocalRotation(Quat rotation) {
    // setRotation and toLocal use the conjugate as the inverse, which holds only at unit length.
    localRotation_ = glm::normalize(rotation);
    markWorldStale();
}

void Node::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    markWorldStale();
}

void Node::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

void Node::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Node::lookAt(Vec3 point, Vec3 worldUp) {
    const Vec3 direction = normalized(point - position());
    if (direction != Vec3(0)) setRotation(lookRotation(direction, worldUp));
}

void Node::translate(Vec3 offset, Space space) {
    setPosition(position() + (space == Space::Local ? rotation() * offset : offset));
}

void Node::rotate(Vec3 degrees, Space space) {
    if (space == Space::Local) {
        // A turn multiplied on the right is about the node's own axes; on the left, as below,
        // about those of the world.
        setLocalRotation(localRotation_ * fromEuler(degrees));
    } else {
        setRotation(fromEuler(degrees) * rotation());
    }
}

void Node::rotateAround(Vec3 point, Vec3 around, float degrees) {
    const Quat turn = aroundAxis(degrees, around);
    // The offset from the point is turned, then the node itself by the same angle. Half a turn
    // about the y axis through the origin takes (1, 0, 0) to (-1, 0, 0).
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

Vec3 Node::toWorld(Vec3 localPoint) const {
    const WorldPose& pose = world();
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vec3 Node::toLocal(Vec3 worldPoint) const {
    const WorldPose& pose = world();
    // Undoes the steps of toWorld in reverse: move, turn, then scale. With an unrotated node at x
    // = 10 and scale 2, a world x of 12 gives 1.
    return divided(glm::conjugate(pose.rotation) * (worldPoint - pose.position), pose.scale);
}

Component& Node::addComponent(const ClassInfo& type) {
    Component& component = Lifecycle::makeComponent(*this, type);
    // On an inactive node this calls no hook; onCreate waits until the node becomes active.
    Lifecycle::refreshActivity(component);
    return component;
}

void Node::collectOwn(const detail::TypeQuery& query, std::vector<Component*>& found) const {
    for (Component* component : components_) {
        if (query(component)) found.push_back(component);
    }
}

void Node::collectBelow(const detail::TypeQuery& query, Inactive inactive,
                        std::vector<Component*>& found) const {
    collectOwn(query, found);
    for (const Node* child : children_) {
        if (child->active_ || inactive == Inactive::Include) child->collectBelow(query, inactive, found);
    }
}

// Goes in the same order as collectBelow but stops at the first match.
Component* Node::firstBelow(const detail::TypeQuery& query, Inactive inactive) const {
    for (Component* component : components_) {
        if (query(component)) return component;
    }
    for (const Node* child : children_) {
        if (!child->active_ && inactive == Inactive::Skip) continue;
        if (Component* found = child->firstBelow(query, inactive)) return found;
    }
    return nullptr;
}

bool Node::send(std::string_view method, const Boxed& argument) {
    if (!activeInTree_) return false;
    bool received = false;
    // Walks a copy of the list, since a called method may add components. Disabled components are
    // called too, and one whose method throws still counts as having received it.
    for (Component* component : std::vector(components_)) {
        const MethodInfo* found = component->classInfo().findMethod(method);
        if (!found) continue;
        received = true;
        runLogged(component->className() + "::" + found->name, [&] { found->call(*component, argument); });
    }
    return received;
}

}  // namespace starwake

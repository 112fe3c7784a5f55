/*
 * Builds nodes and components from expanded templates and keeps each root, by its path in lower
 * case, until forget() frees them. findTemplate() answers from that store or expands the file,
 * enters the new root and hands the description to a Builder. The Builder works in two passes,
 * makeNodes() and then fillFields(), and the second may load further templates through references.
 * When either pass throws, the store goes back to its size from before the load.
 */
#include "engine/assets/Templates.h"

#include "engine/assets/Codec.h"
#include "engine/scene/Lifecycle.h"
#include "engine/system/Log.h"

namespace starwake {

namespace {

/// The loaded templates by their path in lower case.
auto& loaded = *new OrderedMap<std::string, Node*>;

// JSON keys must differ within an object, so "Lamp#1" and "Lamp#2" give two children named "Lamp",
// and likewise two components of one class.
std::string withoutSuffix(const std::string& key) {
    return key.substr(0, key.find('#'));
}

/// Turns an expanded description into nodes. It first makes them all and then fills in the fields, so that
/// a reference may point anywhere, even to a template that points back.
class Builder {
public:
    void makeNodes(Node& node, const Json& description) {
        for (const auto& [key, value] : description.members()) {
            // A null is what an extension writes to leave out something that it inherits.
            if (value.isNull()) continue;
            if (key == "children") {
                makeChildren(node, value);
                continue;
            }
            context_.keys.push_back(key);
            // The first letter decides: a capital starts a component, anything else is a property
            // of the node.
            if (std::isupper(static_cast<unsigned char>(key[0]))) {
                makeComponent(node, key, value);
            } else {
                setProperty(node, key, value);
            }
            context_.keys.pop_back();
        }
    }

    void fillFields() {
        for (const Unfilled& entry : unfilled_) {
            // References resolve from the component's own node, and the saved keys let an error
            // name the place where the component was declared.
            context_ = {&entry.component->node(), entry.keys};
            fill(*entry.component, entry.description);
        }
    }

    // Keys are popped only after success, so after an exception this still names the place that
    // failed.
    std::string place() const { return join(context_.keys, "."); }

private:
    struct Unfilled {
        Component* component;
        Json description;
        std::vector<std::string> keys;
    };

    void makeChildren(Node& node, const Json& children) {
        for (const auto& [name, description] : children.members()) {
            if (description.isNull()) continue;
            Node& child = Lifecycle::makeNode(withoutSuffix(name), true);
            Lifecycle::attach(child, &node);
            context_.keys.push_back(name);
            makeNodes(child, description);
            context_.keys.pop_back();
        }
    }

    void makeComponent(Node& node, const std::string& key, const Json& description) {
        // "class" allows a free key, as in "Engine": {"class": "Mover"}; without it the key
        // itself, up to any "#", names the class.
        const std::string name =
            description["class"].isNull() ? withoutSuffix(key) : description["class"].asString();
        const ClassInfo* type = findComponentClass(name);
        if (!type) fail("there is no class \"{0}\"", name);
        // The component exists from here on, but its fields wait for fillFields(), when all nodes
        // of the template can be found.
        unfilled_.push_back({&Lifecycle::makeComponent(node, *type), description, context_.keys});
    }

    template <class T>
    T read(const Json& json) {
        T value{};
        codecOf<T>().read(&value, json, context_);
        return value;
    }

    void setProperty(Node& node, const std::string& key, const Json& value) {
        if (key == "name") return node.setName(value.asString());
        if (key == "tag") return node.setTag(value.asString());
        if (key == "layer") return node.setLayer(Layers::index(value.asString()));
        if (key == "active") return node.setActive(value.asBool());
        if (key == "position") return node.setLocalPosition(read<Vec3>(value));
        if (key == "rotation") return node.setLocalRotation(read<Quat>(value));
        if (key == "scale") return node.setLocalScale(read<Vec3>(value));
        fail("a node has no such key");
    }

    void fill(Component& component, const Json& description) {
        const ClassInfo& type = component.classInfo();
        // The offsets in FieldInfo count from the start of the component's own class. Casting to
        // void* gives that address even where the Component part lies further in.
        void* object = dynamic_cast<void*>(&component);
        for (const FieldInfo& field : type.fields) {
            // Fields that the description does not mention get the chance to bind to something of
            // their own name.
            if (!description.has(field.name))
                field.codec->bindByName(field.in(object), field.name, component.node());
        }
        for (const auto& [key, value] : description.members()) {
            // Schema::base() puts inherited fields first, so the search from the back finds a
            // subclass's field before one of the same name in its base.
            const auto field =
                std::ranges::find(type.fields.rbegin(), type.fields.rend(), key, &FieldInfo::name);
            if (field != type.fields.rend()) {
                // Declared fields come first: a class with a field "enabled" of its own receives
                // the value there, and the component's switch is left alone.
                codec::readAt(key, *field->codec, field->in(object), value, context_);
            } else if (key == "enabled") {
                component.setEnabled(value.asBool());
            } else if (key != "class") {
                // "class" was used up by makeComponent() and is passed over; any other unknown key
                // is an error, so a misspelt field cannot go unnoticed.
                fail("{0} has no field \"{1}\"", type.name, key);
            }
        }
    }

    ReadContext context_;
    std::vector<Unfilled> unfilled_;
};

/// Frees the templates that were loaded after the first `count`.
void forgetFrom(std::size_t count) {
    while (loaded.size() > count) {
        // Copied rather than referred to, because erase() destroys the entry while the root is
        // still needed for the call after it.
        const auto [path, root] = *std::prev(loaded.end());
        loaded.erase(path);
        Lifecycle::free(*root);
    }
}

}  // namespace

// Answers an empty handle only when there is no such file; a template that exists but is faulty
// throws.
Handle<Node> Assets::findTemplate(std::string_view path) {
    const std::string key = lowerCase(path);
    if (Node** root = loaded.find(key)) return *root;
    constexpr std::string_view extensions[] = {".json"};
    const std::optional<AssetFile> file = find(path, extensions);
    if (!file) return {};

    const Json description = Templates::expand(*file);
    // Counted before this template is added, so that a failure removes it too. With 5 loaded, this
    // one becomes the sixth and a template it refers to the seventh; a failure here goes back to
    // 5.
    const std::size_t loadedBefore = loaded.size();
    // "units/Tank" gives the name "Tank". Without a slash, npos + 1 is 0 and the whole path is the
    // name.
    Node& root = Lifecycle::makeNode(file->path.substr(file->path.rfind('/') + 1), true);
    // Entered before it is built: a reference that leads back here finds this unfinished root,
    // where it would otherwise load the template again without end.
    loaded.add(key, &root);
    Builder builder;
    try {
        builder.makeNodes(root, description);
        builder.fillFields();
    } catch (const std::exception& error) {
        // Templates loaded on the way may point back at this one.
        forgetFrom(loadedBefore);
        fail("{0}.json: {1}: {2}", file->path, builder.place(), error.what());
    }
    return root;
}

Handle<Node> Assets::loadTemplate(std::string_view path) {
    if (const Handle<Node> root = findTemplate(path)) return root;
    fail("there is no template \"{0}\"", path);
}

void Templates::forget() {
    forgetFrom(0);
}

}  // namespace starwake

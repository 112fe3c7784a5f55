// How a template's texts become references to nodes, components and methods.

#include "engine/assets/Codec.h"
#include "engine/system/Log.h"

namespace starwake::codec {

namespace {

// A leading "@" names another template and gives its root, "." is the node itself and "../" climbs
// one parent per step, so "../../Door" looks for "Door" from the grandparent. Other texts are
// searched for outwards from `from`, so the nearest match wins.
Node& resolve(std::string_view reference, Node& from) {
    if (reference.starts_with('@')) return *Assets::loadTemplate(reference.substr(1));
    if (reference == ".") return from;
    if (reference == ".." || reference.starts_with("../")) {
        if (!from.parent()) fail("\"{0}\" leads out of the template", reference);
        return resolve(reference == ".." ? "." : reference.substr(3), *from.parent());
    }
    for (Handle<Node> scope = from; scope; scope = scope->parent()) {
        if (const Handle<Node> found = scope->findChild(reference)) return *found;
        // A root has no parent whose findChild() could find it, so it is compared by its own name
        // here.
        if (!scope->parent() && scope->name() == reference) return *scope;
    }
    fail("there is no node \"{0}\"", reference);
}

// Without a query the node itself is the answer; with one, it is the first component that the
// query accepts, or null.
Object* nodeOrComponent(Node& node, const detail::TypeQuery* query) {
    if (!query) return &node;
    const auto found = std::ranges::find_if(node.components(), std::cref(*query));
    return found == node.components().end() ? nullptr : *found;
}

Node& nodeOf(const ReadContext& context) {
    if (!context.node) refuse("only a template can hold a reference");
    return *context.node;
}

// The integer test has to come before the wider number test: 3 is boxed as an int and 3.5 as a
// float. A method that takes a float still accepts the int, since Schema's unbox() converts it.
Boxed readArgument(const Json& json) {
    if (json.isNull()) return {};
    if (json.isBool()) return json.asBool();
    if (json.isInteger()) return json.asInt();
    if (json.isNumber()) return json.asFloat();
    return json.asString();
}

// A call is either a text such as "Door.open" or an object with "call" and, if wanted, "arg" and
// "target". The text form leaves `details` null, so the lookups below find neither a target nor an
// argument.
MethodCall readCall(const Json& json, ReadContext& context) {
    const Json details = json.isString() ? Json() : json;
    for (const auto& member : details.members()) {
        const std::string& key = member.first;
        if (key != "call" && key != "arg" && key != "target") fail("a call has no key \"{0}\"", key);
    }
    const std::string name = (json.isString() ? json : json["call"]).asString();
    const std::size_t dot = name.find('.');
    const std::string className = dot == name.npos ? "" : name.substr(0, dot);
    // Without a dot, `dot` is npos and npos + 1 wraps round to 0, so the whole text is the
    // method's name and components of any class may receive it.
    const std::string methodName = name.substr(dot + 1);

    const auto receives = [&](const Handle<Component>& component) {
        const ClassInfo& type = component->classInfo();
        return type.findMethod(methodName) && (className.empty() || type.isKindOf(className));
    };
    std::vector<Handle<Component>> candidates;
    if (details.has("target")) {
        candidates = resolve(details["target"].asString(), nodeOf(context)).getAll<Component>();
    } else {
        // Components are gathered from the node up to the root, nearest first, and the first that
        // receives the call wins. Only at the root, when none of them does, does a search through
        // the whole template replace the list, inactive nodes included.
        for (Handle<Node> node = nodeOf(context); node; node = node->parent()) {
            std::ranges::copy(node->getAll<Component>(), std::back_inserter(candidates));
            if (node->parent() || std::ranges::any_of(candidates, receives)) continue;
            candidates = node->getAllInChildren<Component>(Inactive::Include);
        }
    }
    const auto found = std::ranges::find_if(candidates, receives);
    if (found == candidates.end()) fail("no component has the method \"{0}\"", name);
    return {*found, (*found)->classInfo().findMethod(methodName), readArgument(details["arg"])};
}

}  // namespace

// Null and the empty text mean no reference; a text that leads nowhere, or to a node without a
// fitting component, is an error.
Object* readReference(const Json& json, const detail::TypeQuery* query, ReadContext& context) {
    if (json.isNull() || json.asString().empty()) return nullptr;
    Object* target = nodeOrComponent(resolve(json.asString(), nodeOf(context)), query);
    if (!target) fail("\"{0}\" has no component of the field's class", json.asString());
    return target;
}

// Unlike readReference(), this answers null when the child or its component is missing, because
// nobody asked for it by name.
Object* findNamedAfter(std::string_view fieldName, const detail::TypeQuery* query, Node& node) {
    const Handle<Node> found = node.findChild(fieldName);
    return found ? nodeOrComponent(*found, query) : nullptr;
}

std::vector<MethodCall> readCalls(const Json& json, ReadContext& context) {
    std::vector<MethodCall> calls;
    // A call that stands alone is treated as a list of one, and empty texts in a list are passed
    // over.
    for (const Json& call : json.isArray() || json.isNull() ? json.items() : std::vector{json}) {
        if (!call.isString() || !call.asString().empty()) calls.push_back(readCall(call, context));
    }
    return calls;
}

}  // namespace starwake::codec

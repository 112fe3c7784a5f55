/*
 * Works a template's file into one self-contained description, on plain JSON and before any node
 * exists. Expander reads a file through Source, lets the caller's arguments replace the declared
 * parameters, fills those in and then lays each node over what it extends, which may expand
 * further files in the same way. The parameters must be in place first, because "extends" and
 * "with" may use them too. One Expander serves a whole expansion, and its list of open files stops
 * a template that leads back to itself. Errors gain the file and the key path where they arose.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/Templates.h"
#include "engine/system/Log.h"

namespace starwake::Templates {

using nlohmann::ordered_json;

namespace {

/// An error that already names its file.
struct PlacedError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A template's file as it is written.
struct Source {
    static constexpr std::string_view extensions[] = {".json"};
    ordered_json json;
    std::string problem;

    static std::shared_ptr<Source> load(const AssetFile& file) {
        const auto source = std::make_shared<Source>();
        try {
            // The detour through Json drops comments, which nlohmann's parser refuses by default,
            // and turns away repeated keys.
            source->json = ordered_json::parse(Json::parse(file.read()).dump());
            if (!source->json.is_object()) fail("a template is a JSON object");
        } catch (const std::exception& error) {
            // The problem is kept instead of thrown, so that expandFile() can report it with the
            // path and isConcrete() can ask about a broken file without failing.
            source->problem = error.what();
        }
        return source;
    }
};

// Without any "params" the parameters are null; find() then answers end(), so each use of a
// parameter is reported as missing.
const ordered_json& parameter(const ordered_json& parameters, const std::string& name) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) fail("there is no parameter \"{0}\"", name);
    return *found;
}

// The whole text after "$" is taken as the name, so a parameter within a longer text needs braces:
// "${hp} left". "$5" stays plain text.
bool isWholeParameter(const std::string& text) {
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

/// Fills the parameters in. Answers false for a value that is a null parameter, and so is left out.
bool substitute(ordered_json& value, const ordered_json& parameters) {
    if (value.is_structured()) {
        for (auto item = value.begin(); item != value.end();) {
            // erase() answers the item after the erased one. A null parameter thus removes its
            // member or element, whereas a null written in the file stays. In a "with", the
            // removal lets the extended template's default stand.
            item = substitute(*item, parameters) ? std::next(item) : value.erase(item);
        }
    } else if (value.is_string()) {
        std::string& text = value.get_ref<std::string&>();
        if (isWholeParameter(text)) {
            // The parameter keeps its type, so "$speed" can become a number or a whole object.
            // What is filled in is not searched for further parameters.
            value = parameter(parameters, text.substr(1));
            return !value.is_null();
        }
        // With n = 3, "Level ${n}" has `start` 6 and `end` 9; the name is the one character at 8,
        // four characters give way to "3", and the search goes on at 7. Going on behind the
        // filling keeps a "${" inside it from being read as a parameter.
        for (std::size_t start = 0; (start = text.find("${", start)) != text.npos;) {
            const std::size_t end = text.find('}', start);
            if (end == text.npos) fail("\"{0}\" lacks a closing brace", text);
            const ordered_json& filling = parameter(parameters, text.substr(start + 2, end - start - 2));
            if (filling.is_null()) return false;
            const std::string filled = filling.is_string() ? filling.get<std::string>() : filling.dump();
            text.replace(start, end - start + 1, filled);
            start += filled.size();
        }
    }
    return true;
}

/// Unlike a JSON merge patch it keeps nulls, which a reference or a later extension still needs to see.
void merge(ordered_json& base, const ordered_json& changes) {
    // Only two objects are merged; arrays and plain values are replaced whole. Laying {"a": {"x":
    // null}} over {"a": {"x": 1, "y": 2}} gives {"a": {"x": null, "y": 2}}.
    if (!base.is_object() || !changes.is_object()) {
        base = changes;
        return;
    }
    for (const auto& [key, value] : changes.items()) merge(base[key], value);
}

// Moves a member out of the object so that merge() does not see it later. A missing member and one
// that is null both give null.
ordered_json take(ordered_json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return nullptr;
    ordered_json value = std::move(*found);
    object.erase(found);
    return value;
}

class Expander {
public:
    ordered_json expandFile(const std::string& path, const ordered_json& arguments) {
        const Asset<Source> source = Assets::load<Source>(path, Assets::IfMissing::Silent);
        if (!source) fail("there is no template \"{0}\"", path);
        // `open_` holds only the files whose expansion is still under way, so two siblings may
        // extend the same template, but A extending B extending A is refused.
        if (std::ranges::count(open_, lowerCase(path))) fail("\"{0}\" extends or nests itself", path);
        if (!source->problem.empty()) throw PlacedError(path + ".json: " + source->problem);

        ordered_json description = source->json;
        ordered_json parameters = take(description, "params");
        // Dropped here so that a template does not inherit being abstract, and because Builder
        // knows no such key.
        take(description, "abstract");
        for (const auto& [name, value] : arguments.items()) {
            // Arguments may only replace parameters that the template declares itself, which
            // catches misspelt names.
            if (!parameters.contains(name)) fail("\"{0}\" has no parameter \"{1}\"", path, name);
            parameters[name] = value;
        }

        open_.push_back(lowerCase(path));
        std::vector<std::string> keys;
        ordered_json result;
        try {
            substitute(description, parameters);
            extend(result, std::move(description), keys);
        } catch (const PlacedError&) {
            // An inner file has already named its place; wrapping the error again would bury it
            // under each file that extends it.
            throw;
        } catch (const std::exception& error) {
            // A throw skips the pop_back() calls in extend(), so `keys` still leads to the node
            // that failed.
            throw PlacedError(formatText("{0}.json: {1}: {2}", path, join(keys, "."), error.what()));
        }
        open_.pop_back();
        return result;
    }

private:
    /// Lays a node's description over what it inherits. A child with an `extends` of its own starts afresh.
    void extend(ordered_json& node, ordered_json description, std::vector<std::string>& keys) {
        // A null description removes an inherited child: the entry stays as null, and Builder
        // passes over it.
        if (description.is_null()) {
            node = nullptr;
            return;
        }
        if (!description.is_object()) fail("a node is a JSON object");
        const ordered_json base = take(description, "extends");
        const ordered_json arguments = take(description, "with");
        // Children are taken out before the merge because they may have an "extends" of their own,
        // which merge() would copy without expanding.
        const ordered_json children = take(description, "children");
        if (!base.is_null()) {
            keys.push_back("extends");
            node = expandFile(base.get<std::string>(), arguments);
            // Otherwise the name given to the extended root would rename the child, which is known
            // by its key here.
            node.erase("name");
            keys.pop_back();
        } else if (!arguments.is_null()) {
            fail("\"with\" needs an \"extends\" beside it");
        }
        merge(node, description);
        if (!children.is_null() && !children.is_object()) fail("\"children\" is an object of nodes by name");
        for (const auto& [name, child] : children.items()) {
            keys.push_back(name);
            // operator[] creates a missing entry as null, so a new child and an inherited one go
            // the same way.
            extend(node["children"][name], child, keys);
            keys.pop_back();
        }
    }

    std::vector<std::string> open_;
};

}  // namespace

Json expand(const AssetFile& file) {
    return Json(std::make_shared<const ordered_json>(Expander().expandFile(file.path, nullptr)));
}

// Files outside any folder and those under cfg/ do not count. A damaged template does, and
// expand() then throws its problem. The mere presence of "abstract" decides, whatever its value.
bool isConcrete(const AssetFile& file) {
    const std::string path = lowerCase(file.path);
    if (file.extension != ".json" || !containsText(path, "/") || path.starts_with("cfg/")) return false;
    const Asset<Source> source = Assets::load<Source>(path);
    return !source->problem.empty() || !source->json.contains("abstract");
}

}  // namespace starwake::Templates

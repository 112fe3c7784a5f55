/*
 * Finds component classes and their methods by name, and works out fast casts between components
 * and the types they are searched by. Registration stores a function that yields the class's info,
 * called at lookup. The rest turns boxed values into text and hands them to methods.
 */
#include "engine/scene/ClassInfo.h"

#include <cxxabi.h>

#include <map>

#include "engine/scene/Signal.h"
#include "engine/system/Log.h"

namespace starwake {

namespace {

auto& registeredClasses() {
    // Local to the function, so that it exists whichever static initialiser registers first.
    // `std::less<>` allows lookup by `string_view` without building a string.
    static std::map<std::string, const ClassInfo& (*)(), std::less<>> classes;
    return classes;
}

}  // namespace

bool ClassInfo::isKindOf(std::string_view className) const {
    return name == className ||
           std::ranges::any_of(bases, [&](const ClassInfo* base) { return base->isKindOf(className); });
}

const MethodInfo* ClassInfo::findMethod(std::string_view methodName) const {
    // From the back: a subclass's declaration hides its base's.
    const auto found = std::ranges::find(methods.rbegin(), methods.rend(), methodName, &MethodInfo::name);
    return found == methods.rend() ? nullptr : &*found;
}

std::string typeName(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, hence `std::free`; it is null on failure, and
    // the raw name then serves.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return replaceAll(replaceAll(name ? name.get() : type.name(), "starwake::", ""),
                      "(anonymous namespace)::", "");
}

bool registerComponentClass(const std::type_info& type, const ClassInfo& (*info)()) {
    // The first class of a name stays; a second one is refused with false.
    return registeredClasses().emplace(typeName(type), info).second;
}

const ClassInfo* findComponentClass(std::string_view name) {
    const auto found = registeredClasses().find(name);
    return found == registeredClasses().end() ? nullptr : &found->second();
}

detail::TypeQuery::TypeQuery(void* (*cast)(Component*)) : cast_(cast) {
    static std::size_t count = 0;
    // Each query gets its own place in every class's `castOffsets`.
    index_ = count++;
}

// Does the real cast once and stores its distance in bytes, which holds for every object of that
// class. Query 5 on a list of 2 grows it to 6, with places 2 to 4 left `unknown`.
void* detail::TypeQuery::learn(Component* component) const {
    std::vector<int>& offsets = component->classInfo().castOffsets;
    if (offsets.size() <= index_) offsets.resize(index_ + 1, unknown);
    void* found = cast_(component);
    offsets[index_] =
        found ? static_cast<int>(static_cast<char*>(found) - reinterpret_cast<char*>(component)) : unrelated;
    return found;
}

void MethodCall::operator()(const Boxed& eventValue) const {
    // A fixed argument wins over the event's value; without a live target nothing is called.
    if (target) method->call(*target, argument.empty() ? eventValue : argument);
}

std::string Boxed::text() const {
    if (const auto value = tryAs<std::string>()) return *value;
    if (const auto value = tryAs<int>()) return toText(*value);
    if (const auto value = tryAs<std::int64_t>()) return toText(*value);
    if (const auto value = tryAs<float>()) return toText(*value);
    if (const auto value = tryAs<double>()) return toText(*value);
    if (const auto value = tryAs<bool>()) return toText(*value);
    // Any other type gives its type name, not its value.
    return empty() ? "" : typeName(value_.type());
}

void Boxed::throwWrongType(const std::type_info& wanted) const {
    fail("expected a value of type {0} but found {1}", typeName(wanted),
         empty() ? "nothing" : typeName(value_.type()));
}

}  // namespace starwake

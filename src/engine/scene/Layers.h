#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace starwake {

/// A set of layers, one bit each. Templates write a list of names, or "all".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask all() { return {~0u}; }
    static constexpr LayerMask of(int layer) { return {1u << layer}; }
    constexpr bool contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// The layers' names and which of them meet, from assets/Physics.json:
/// `{"layers": ["Default", "G1", "G2ZD"], "contacts": {"G1": ["G2ZD"]}}`. At most 32; layer 0 is that of a
/// new node. A listed pair meets both ways, and no other pair does.
namespace Layers {
/// Throws for an unknown name.
int index(std::string_view name);
const std::string& name(int layer);
LayerMask mask(std::initializer_list<std::string_view> names);
LayerMask contactsOf(int layer);
}  // namespace Layers

}  // namespace starwake

/*
 * Reads the layer names and their contacts on first use and keeps them until the reset hook drops
 * them. Every lookup goes through `table`, so the next one after a reset reads the asset again.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/system/Frame.h"
#include "engine/system/Log.h"

namespace starwake::Layers {

namespace {

// One for each bit of `LayerMask`.
constexpr std::size_t mostLayers = 32;

struct Table {
    std::vector<std::string> names{"Default"};
    LayerMask contacts[mostLayers];

    int index(std::string_view name) const {
        const auto found = std::ranges::find(names, name);
        if (found == names.end()) fail("Physics.json has no layer \"{0}\"", printableText(name));
        return static_cast<int>(found - names.begin());
    }
};

std::optional<Table> loaded;
const FrameHook resetting(FramePhase::Reset, 100, [] { loaded.reset(); });

Table readTable() {
    Table table;
    const std::optional<std::string> text = Assets::text("Physics");
    // Without the asset there is just "Default", which meets nothing.
    if (!text) return table;
    try {
        const Json json = Json::parse(*text);
        table.names.clear();
        for (const Json& name : json["layers"].items()) table.names.push_back(name.asString());
        // Checked before the contacts, where an index picks an array element and a bit to shift.
        if (table.names.size() > mostLayers) fail("more than {0} layers", mostLayers);
        for (const auto& [name, others] : json["contacts"].members()) {
            for (const Json& other : others.items()) {
                const int a = table.index(name), b = table.index(other.asString());
                // Sets both directions. With G1 at 1 and G2ZD at 2, `contacts[1]` gains the bit 4
                // and `contacts[2]` the bit 2.
                table.contacts[a] = table.contacts[a] | LayerMask::of(b);
                table.contacts[b] = table.contacts[b] | LayerMask::of(a);
            }
        }
    } catch (const std::exception& error) {
        fail("Physics.json: {0}", error.what());
    }
    return table;
}

const Table& table() {
    // If reading throws, `loaded` stays empty and the next lookup tries again.
    if (!loaded) loaded = readTable();
    return *loaded;
}

}  // namespace

int index(std::string_view name) {
    return table().index(name);
}
const std::string& name(int layer) {
    return table().names.at(layer);
}
LayerMask contactsOf(int layer) {
    return table().contacts[layer];
}

LayerMask mask(std::initializer_list<std::string_view> names) {
    LayerMask result;
    for (const std::string_view layer : names) result = result | LayerMask::of(index(layer));
    return result;
}

}  // namespace starwake::Layers

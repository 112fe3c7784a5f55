#pragma once

#include <functional>
#include <optional>
#include <string>

namespace starwake {

class PlayerData;

/// Whether the members of a save are ones the game can use, beyond being of the right kinds. A record that
/// fails is damaged, like a text that cannot be decrypted; an unfinished war that fails is only dropped.
/// The rules that need a table are declared in the folder that owns the table, and pass while it is not
/// loaded.
class SaveCheck {
public:
    /// The first fault that a rule finds, in words; none when the save passes it.
    using Rule = std::function<std::optional<std::string>(const PlayerData&)>;
    enum class Scope { Record, UnfinishedWar };

    /// Declared at namespace scope: `const SaveCheck stages(SaveCheck::Scope::Record, [](auto&) {...});`
    SaveCheck(Scope scope, Rule rule);

    static std::optional<std::string> recordFault(const PlayerData& player);
    /// Whether the snapshot of the unfinished war can be resumed; the record is assumed to pass.
    static std::optional<std::string> unfinishedWarFault(const PlayerData& player);
};

}  // namespace starwake

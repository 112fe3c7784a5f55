#pragma once

#include <string>

namespace starwake {
class T_Statues_Battle;
}

namespace starwake::playtest {

/// What the pilot does at each look at a running battle. It watches no adverts and spends no time gems.
void commandBattle();
/// One line on how the battle stands.
std::string battleStanding(const T_Statues_Battle& battle);

}  // namespace starwake::playtest

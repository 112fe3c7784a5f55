// The content check of the templates that the war states load by names built from the war's type: a missing
// one would stop the war as it loads.
#include "engine/Core.h"
#include "flow/WarAssets.h"

namespace starwake {
namespace {

void requireTemplate(const std::string& path, std::string_view user) {
    if (!Assets::findTemplate(path)) logError("{0} is missing, and {1} loads it", path, user);
}

void checkWars() {
    using namespace WarAssets;
    for (const std::string_view type : {missionType, survivalType}) {
        const std::string war = formatText("every {0} war", type);
        for (const std::string_view name : managers) requireTemplate(managerPath(type, name), war);
        requireTemplate(managerPath(type, eggManager), war);
        requireTemplate(managerPath(type, poolManager), war);
        for (const std::string_view bullet : refitBullets)
            requireTemplate(refitBulletPath(type, bullet), formatText("a refitted flagship's {0} war", type));
    }
    for (const std::string_view name : {skillAreaManager, bondManager})
        requireTemplate(managerPath(survivalType, name), "every Survival war");
    requireTemplate(managerPath(battleType, poolManager), "every battle");
    for (const std::string_view name : battleManagers)
        requireTemplate(managerPath(battleType, name), "every battle");
    for (const std::string_view name : overlays)
        requireTemplate(overlayPath(name), "every Mission and Survival war");
}

const ContentCheck wars("the wars", checkWars);

}  // namespace
}  // namespace starwake

/*
 * Fills fixed path patterns without checking that the asset exists: type a and name b give
 * P/a/WarCtrl/b as the manager path.
 */
#include "flow/WarAssets.h"

#include "engine/system/Strings.h"

namespace starwake::WarAssets {

std::string managerPath(std::string_view type, std::string_view name) {
    return formatText("P/{0}/WarCtrl/{1}", type, name);
}

std::string overlayPath(std::string_view name) {
    return formatText("UI/{0}", name);
}

std::string refitBulletPath(std::string_view type, std::string_view bullet) {
    return formatText("P/{0}/Zd_Stage/{1}", type, bullet);
}

}  // namespace starwake::WarAssets

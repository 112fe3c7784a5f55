// The content check of what the mission and survival pages find by names that they build. A missing clip or
// picture logs a warning, which fails the check.
#include "engine/render/Video.h"
#include "engine/ui/Sprite.h"
#include "ui_battle/results/SurviveUtils.h"
#include "ui_menu/missions/UICtrl_StartMission.h"

namespace starwake {
namespace {

const ContentCheck missionPages("the mission pages", [] {
    for (int number = 1; number <= UICtrl_StartMission::startVideoCount; ++number)
        Assets::load<VideoClip>(UICtrl_StartMission::startVideoPath(number));
    for (int rank = 1; rank <= SurviveUtils::highestRank; ++rank)
        Assets::load<Sprite>(SurviveUtils::RankIconPath(rank));
});

}  // namespace
}  // namespace starwake

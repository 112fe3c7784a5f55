#pragma once

#include <memory>

#include "framework/Enums.h"
#include "framework/ui/PanelHelpers.h"
#include "framework/ui/UIIniter.h"

// What the panels of a war share.
namespace starwake {

class Camera;
struct SkillInfo;

/// A panel that pauses the war while it is shown. Hiding it switches its canvas off, so it goes on running.
/// Pauses are not counted: hiding any such panel resumes the war.
class WarDialog : public UIIniter {
public:
    void Show(bool isShow) override;
};

/// A flagship, a big ship or a boss.
inline bool isCapitalShip(ShipType type) {
    return type == ShipType::FS || type == ShipType::B || type == ShipType::Boss;
}

/// Whether the war under way is won or lost and not taken up again by a rebirth: from then on, nothing
/// warns of enemy fire or speaks of the fighting, whatever was still on its way when the war was decided.
bool isWarDecided();

/// What `WarDialog::Show` does, for a panel that has another base.
void showAsDialog(const Component& panel, bool shown);

/// The player's skills among those of a `MSgStr_HaveNewSkill2Select`.
std::vector<std::shared_ptr<SkillInfo>> playerSkillsOf(const RvmMsg& msg);

/// Where a marker of a screen canvas goes to lie over a node of the world. A node behind the camera gives a
/// point far off the screen.
Vec3 screenPointOver(const Camera& camera, const Node& target);

/// The time gems that a revive or the magnet costs.
int timeGemPrice();
/// Takes that price and saves; answers false, and takes nothing, when the player has too few.
bool payTimeGemPrice();

/// Asks for a rewarded advert. The reward is dropped if `owner` is gone by the time it is earned.
void requestAdvert(const Component& owner, std::string reason, std::function<void()> reward);

}  // namespace starwake

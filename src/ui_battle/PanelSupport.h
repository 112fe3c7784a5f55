#pragma once

#include <memory>

#include "framework/Enums.h"
#include "framework/ui/UIIniter.h"

// What the panels of a war share.
namespace starwake {

class Camera;
class Image;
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

/// Switches the canvas on the component's node.
void showCanvas(const Component& panel, bool shown);

/// What `WarDialog::Show` does, for a panel that has another base.
void showAsDialog(const Component& panel, bool shown);

/// An active copy of a hidden widget, beside it unless a parent is given.
template <class T>
Handle<T> showCopyOf(Handle<T> source, Handle<Node> parent = {}) {
    const Handle<Node> copy = source->node().clone(parent ? parent : source->node().parent());
    copy->setActive(true);
    return copy->get<T>();
}

/// Does nothing for a widget that the template leaves out.
void showIfPresent(Handle<Component> widget, bool shown);

void showSkillIcon(Image& image, std::string_view iconResName);

/// Configuration texts write a line break as "@".
std::string withLineBreaks(std::string_view text);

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

/*
 * Wraps the show, hide, icon and text steps that panels repeat, mostly as thin calls on the node.
 */
#include "framework/ui/PanelHelpers.h"

#include "engine/ui/Ui.h"

namespace starwake {

void showCanvas(const Component& panel, bool shown) {
    // Only the canvas is switched, so the node stays active and its components keep updating.
    panel.node().get<Canvas>()->setEnabled(shown);
}

bool isCanvasShown(const Component& panel) {
    const Handle<Canvas> canvas = panel.node().get<Canvas>();
    return panel.node().activeInTree() && canvas && canvas->enabled();
}

void showIfPresent(Handle<Component> widget, bool shown) {
    if (widget) widget->node().setActive(shown);
}

void showSkillIcon(Image& image, std::string_view iconResName) {
    image.loadSprite(formatText("T/ItemIcon/{0}", iconResName));
}

std::string withLineBreaks(std::string_view text) {
    return replaceAll(text, "@", "\n");
}

}  // namespace starwake

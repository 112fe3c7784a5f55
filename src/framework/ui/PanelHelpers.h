#pragma once

#include <string>
#include <string_view>

#include "engine/Core.h"

// Small helpers that panels of every screen share.
namespace starwake {

class Image;

/// Switches the canvas on the component's node.
void showCanvas(const Component& panel, bool shown);
/// Whether the canvas of a panel that `showCanvas` hides is on, and the panel active.
bool isCanvasShown(const Component& panel);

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

}  // namespace starwake

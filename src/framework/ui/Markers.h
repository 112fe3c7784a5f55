#pragma once

#include <functional>

#include "engine/Core.h"

namespace starwake {

class Image;
class Rect;

/// The underline that slides to the chosen tab.
class SelectorLine : public Component {
public:
    float offsetY = 0;  // world units: on a screen canvas, pixels
    float t = 0.2f;     // seconds

    static void describe(Schema<SelectorLine>& s);

    void SelectTo(Handle<Rect> rect);
    void Show(bool v) { node().setActive(v); }
};

/// Marks the frame that a `Selector` shows.
class SelectorBlock : public Component {};

/// Shows or hides the selection frame below it.
class Selector : public Component {
public:
    Handle<SelectorBlock> block;

    void show(bool isShow);

    void onCreate() override { block = node().getInChildren<SelectorBlock>(Inactive::Include); }
};

/// A dot that says that something is waiting for the player.
class RedDotCtrl : public Component {
public:
    std::function<bool()> isShowEvt;

    void Try2Show();
};

/// Marks where up to two fingers, or the mouse, touch the battlefield.
class TouchPoint : public Component {
public:
    Handle<Image> image1;
    Handle<Image> image2;

    static void describe(Schema<TouchPoint>& s);

    void ShowImage(bool show);
    void Clear();
    /// Called by the owner in each frame.
    void OnUpdate();
};

/// Narrows its rectangle to the screen's shape.
class AutoCanverScale : public Component {
public:
    void start() override;
};

}  // namespace starwake

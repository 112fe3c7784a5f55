#pragma once

#include "engine/Core.h"

namespace starwake {

class Image;
class LayoutGroup;
class Slider;

/// A bar that eases towards `targetValue`, which its owner writes directly.
class EasingBar : public Component {
public:
    float targetValue = 0;
    float speed = 1;          // the share of the way that a second covers
    bool aniAtReduce = true;  // false: it drops at once

    static void describe(Schema<EasingBar>& s);

protected:
    /// Where a bar that stands at `value` is after this frame.
    float eased(float value) const;
};

/// Eases the slider on its node.
class AniSlider : public EasingBar {
public:
    Slider& CurrSlider();
    void SetMax(float max);
    /// At once; the target stays.
    void SetValue(float v);

    void update() override;
};

/// Eases the fill of the image on its node.
class AniImgSlider : public EasingBar {
public:
    float maxValue = 0;  // for the owner; the fill always runs from 0 to 1

    Image& CurrSlider();
    void SetMax(float max) { maxValue = max; }
    /// At once; the target stays.
    void SetValue(float v);

    void update() override;
};

/// A row of tick marks.
class PointSlider : public Component {
public:
    Handle<LayoutGroup> layoutGroup;  // when unset, the first at or below this node
    Handle<Node> tickTemplate;
    int maxCount = 10;  // limits `count`, not the marks
    int count = 0;

    static void describe(Schema<PointSlider>& s);

    void ClearPoints();
    void AddPoint(int c);
    void SetPoint(int newCount);

    void start() override { tickTemplate->setActive(false); }

private:
    Node& row();
};

}  // namespace starwake

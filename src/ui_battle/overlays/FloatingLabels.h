#pragma once

#include "engine/tween/Tween.h"
#include "framework/pool/IPoolable.h"
#include "stage/drops/DropInfo.h"

namespace starwake {

class Text;

/// A pooled label of a screen canvas that drifts up from where it stands and then hides. The wars show their
/// figures with the cheaper `FloatingNumbers`; these labels are for single notes in a font of their own.
class FloatingLabel : public IPoolable {
public:
    Handle<Text> text;

    static void describe(Schema<FloatingLabel>& s);

    virtual void Play() = 0;

    void ResetPoolObj() override { rest(); }
    void Ready2ReturnObj() override { rest(); }

protected:
    /// Rises by `height` pixels, and a random way to either side.
    void rise(float height, float seconds, Ease ease);

private:
    void rest();
};

/// A number that springs up.
class UI_HUD_Text : public FloatingLabel {
public:
    void SetData(int number);
    void Play() override;
};

/// What a pick-up gave, in the colour of its kind.
class UI_GetDrop : public FloatingLabel {
public:
    Color expColor = colors::blue;
    Color hpColor = colors::green;
    Color goldColor = colors::yellow;

    static void describe(Schema<UI_GetDrop>& s);

    /// Skills have no colour of their own, and keep the last one.
    void SetData(DropType type, std::string line);
    void Play() override;
};

}  // namespace starwake

#pragma once

#include "framework/ui/UIIniter.h"

namespace starwake {

class SoundSrc;
class Text;

/// A text that counts towards a whole number. It starts from the number that the text shows.
class AniNumber : public UIIniter {
public:
    int valueCurr = 0;
    int lastValueCurr = 0;
    int tagetValue = 0;
    Handle<Text> txtCount;       // when unset, the one on this node
    float speed = 1;             // the share of the way that each frame covers
    float timeout = 1;           // seconds after which it jumps to the target
    Handle<SoundSrc> mSoundSrc;  // plays when the count snaps to the target
    bool done = false;

    static void describe(Schema<AniNumber>& s);

    /// The fraction of `v` is cut off. With `imm`, and while hidden, the number is shown at once.
    void SetTargetValue(double v, bool imm = false);

    void start() override;
    void update() override;

private:
    void readStartValueOnce();
    void show(int value);
    Routine timeOut();

    bool hasStartValue_ = false;
};

}  // namespace starwake

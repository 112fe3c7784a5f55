/*
 * Counts a text towards a whole number over several frames. A new target either shows at once or
 * starts a count, which `update` moves on by a share of the remaining way while `timeOut` waits to
 * end it. Both write through `show`, which keeps `valueCurr` and the text in step.
 */
#include "framework/ui/AniNumber.h"

#include <limits>

#include "engine/ui/Text.h"
#include "framework/audio/SoundSrc.h"

namespace starwake {

void AniNumber::describe(Schema<AniNumber>& s) {
    s.base<UIIniter>();
    s.field("txtCount", &AniNumber::txtCount);
    s.field("speed", &AniNumber::speed);
    s.field("timeout", &AniNumber::timeout);
    s.field("mSoundSrc", &AniNumber::mSoundSrc);
}

void AniNumber::start() {
    UIIniter::start();
    readStartValueOnce();
}

// Once only, so that a target that was set before the first frame is kept.
void AniNumber::readStartValueOnce() {
    if (std::exchange(hasStartValue_, true)) return;
    txtCount = Utils::GetComponent(*this, txtCount);
    if (txtCount) valueCurr = tryParseInt(txtCount->text).value_or(0);
    tagetValue = valueCurr;
}

void AniNumber::SetTargetValue(double v, bool imm) {
    using Limits = std::numeric_limits<int>;
    readStartValueOnce();
    // Casting NaN or an out-of-range value to int is undefined, so both are ruled out first.
    tagetValue = std::isnan(v) ? 0 : static_cast<int>(std::clamp<double>(v, Limits::min(), Limits::max()));
    // A timer left from an earlier target would cut the new count short.
    stopAllRoutines();
    done = imm || !txtCount || !node().activeInTree();
    if (done) {
        show(tagetValue);
    } else {
        run(timeOut());
    }
}

Routine AniNumber::timeOut() {
    co_await waitSeconds(timeout);
    show(tagetValue);
    done = true;
}

void AniNumber::update() {
    if (done || valueCurr == tagetValue) return;
    const int next =
        truncateToInt(lerpClamped(static_cast<float>(valueCurr), static_cast<float>(tagetValue), speed));
    // Cutting off fractions would stall the count short of the target, so a repeated step ends it:
    // from 0 to 10 at speed 0.5 it shows 5, 7, 8, 9, and the second 9 becomes 10.
    if (next == lastValueCurr) {
        show(tagetValue);
        if (mSoundSrc) mSoundSrc->PlaySound();
    } else {
        lastValueCurr = next;
        show(next);
    }
}

void AniNumber::show(int value) {
    valueCurr = value;
    if (txtCount) txtCount->setText(std::to_string(value));
}

REGISTER_COMPONENT(AniNumber);

}  // namespace starwake

/*
 * Lights the first few stars of a row, either at once or one every 0.3 seconds through a routine
 * that repeats the same call with a growing count.
 */
#include "ui_battle/results/UICtrl_Stars.h"

namespace starwake {

void UICtrl_Stars::describe(Schema<UICtrl_Stars>& s) {
    s.base<UIIniter>();
    s.field("stars", &UICtrl_Stars::stars);
}
REGISTER_COMPONENT(UICtrl_Stars);

void UICtrl_Stars::SetData(int starCount, bool isAni) {
    // A routine still lighting an earlier result would otherwise go on and overwrite the new
    // count.
    stopAllRoutines();
    HideAllStars();
    if (isAni) {
        run(lightInTurn(starCount));
    } else {
        ShowAni(starCount);
    }
}

void UICtrl_Stars::ShowAni(int starCount) {
    for (int index = 0; index < std::ssize(stars); ++index) stars[index]->setActive(index < starCount);
}

Routine UICtrl_Stars::lightInTurn(int starCount) {
    constexpr float secondsPerStar = 0.3f;
    for (int lit = 1; lit <= starCount; ++lit) {
        co_await waitSeconds(secondsPerStar);
        ShowAni(lit);
    }
}

}  // namespace starwake

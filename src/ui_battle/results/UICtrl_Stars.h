#pragma once

#include "framework/ui/UIIniter.h"

namespace starwake {

/// A row of stars, of which the first few are lit.
class UICtrl_Stars : public UIIniter {
public:
    std::vector<Handle<Node>> stars;

    static void describe(Schema<UICtrl_Stars>& s);

    /// With `isAni` the stars come one after another.
    void SetData(int starCount, bool isAni);
    void HideAllStars() { ShowAni(0); }
    /// Lights that many at once.
    void ShowAni(int starCount);

private:
    Routine lightInTurn(int starCount);
};

}  // namespace starwake

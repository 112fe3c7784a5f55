/*
 * Fills a grid with columns of tiles, shuffles it by random swaps and empties the cells that are
 * picked. The model changes its grid first and then raises a signal, so listeners find the new
 * state. The panel's `Init` deals the tiles and sizes its own table of nodes to match, while the
 * tile component moves itself a step per frame in a routine.
 */
#include "devtools/MatchThree.h"

namespace starwake {

// Each kind becomes one column of `y` equal tiles: kinds 1, 2, 3 with `y` 4 give three columns,
// the first being 1, 1, 1, 1. Swaps keep the number of tiles of each kind. A swap may draw the
// same cell twice and then changes nothing.
void M3G_Model::StartGame(const std::vector<int>& kinds, int y) {
    constexpr int swaps = 10;
    pool.clear();
    for (const int kind : kinds) pool.emplace_back(y, kind);
    for (int i = 0; i < swaps; ++i) {
        const int a = Random::range(0, GetPool_xCount()), y1 = Random::range(0, y);
        const int b = Random::range(0, GetPool_xCount()), y2 = Random::range(0, y);
        swap(a, y1, b, y2);
    }
    StatedEvt(pool);
}

void M3G_Model::SelectOne(int x, int y) {
    // The cell becomes 0 and its old kind joins the picks in one step. `at` throws for a cell
    // outside the grid, before anything has changed.
    tempList.push_back(std::exchange(pool.at(x).at(y), 0));
    SelectPoolItemEvt(x, y);
}

void M3G_Model::Try2Dismiss(const std::vector<int>& picks) {
    if (picks.size() >= 3) TiggerDismissEvt(picks[0], picks[1], picks[2]);
}

void M3G_Item::describe(Schema<M3G_Item>& s) {
    s.field("speed", &M3G_Item::speed);
    s.field("minD", &M3G_Item::minD);
}
REGISTER_COMPONENT(M3G_Item);

Routine M3G_Item::move(Vec3 target) {
    while (distance(node().position(), target) >= minD) {
        node().setPosition(lerpClamped(target, node().position(), speed * Time::delta()));
        co_await nextFrame();
    }
}

void UICtrl_M3G::describe(Schema<UICtrl_M3G>& s) {
    s.base<UIIniter>();
    s.field("Itemsrc", &UICtrl_M3G::Itemsrc);
    s.field("rowCound", &UICtrl_M3G::rowCound);
}
REGISTER_COMPONENT(UICtrl_M3G);

void UICtrl_M3G::Init() {
    UIIniter::Init();
    model = {};
    model.StartGame(model.src, rowCound);
    // The sizes come from the dealt grid, so this has to follow `StartGame`. The handles start out
    // empty.
    ItemPool.assign(model.GetPool_xCount(), std::vector<Handle<Node>>(model.GetPool_yCount()));
    // The prototype draws nothing yet, so its events have nobody to tell.
    model.StatedEvt.add([](const M3G_Model::Grid&) {});
    model.SelectPoolItemEvt.add([](int, int) {});
    model.TiggerDismissEvt.add([](int, int, int) {});
}

}  // namespace starwake

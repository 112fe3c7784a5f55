#pragma once

#include "framework/ui/UIIniter.h"

// The beginnings of a match-three game. It has no rule for dismissing tiles yet, and shows nothing.
namespace starwake {

/// A grid of tile kinds from which tiles are picked; 0 is an empty cell.
class M3G_Model {
public:
    using Grid = std::vector<std::vector<int>>;

    std::vector<int> src{1, 2, 3};  // the tile kinds
    Grid pool = Grid(3, std::vector<int>(4));
    std::vector<int> tempList;  // the picked tiles
    Signal<const Grid&> StatedEvt;
    Signal<int, int> SelectPoolItemEvt;
    Signal<int, int, int> TiggerDismissEvt;

    /// Lays out `y` tiles of each kind and shuffles them a little.
    void StartGame(const std::vector<int>& kinds, int y);
    int GetPool_xCount() const { return static_cast<int>(pool.size()); }
    int GetPool_yCount() const { return pool.empty() ? 0 : static_cast<int>(pool[0].size()); }
    void swap(int a, int y1, int b, int y2) { std::swap(pool.at(a).at(y1), pool.at(b).at(y2)); }
    void SelectOne(int x, int y);
    /// Hands the first three picks on for dismissal. Which picks may be dismissed is not decided yet, so
    /// this checks nothing and removes nothing; fewer than three picks report nothing.
    void Try2Dismiss(const std::vector<int>& picks);
};

/// A tile that closes in on a position.
class M3G_Item : public Component {
public:
    float speed = 1;  // times the frame time: the share of the way that is left after each frame
    float minD = 2;   // it stops this near

    static void describe(Schema<M3G_Item>& s);
    void Move2(Vec3 position) { run(move(position)); }

private:
    Routine move(Vec3 target);
};

/// The panel, which so far only sets up the model.
class UICtrl_M3G : public UIIniter {
public:
    Handle<Node> Itemsrc;  // the tile template; no tile is made from it yet
    std::vector<std::vector<Handle<Node>>> ItemPool;
    std::vector<Handle<Node>> dissMissList;
    int rowCound = 4;
    M3G_Model model;

    static void describe(Schema<UICtrl_M3G>& s);
    void Init() override;
    void OnEvt(RvmMsg& msg) override {}
};

}  // namespace starwake

#pragma once

#include <map>

#include "data/ItemVo.h"
#include "framework/ui/UIIniter.h"

namespace starwake {

class Text;
class TextTemplate;
class UICtrl_RankIcons;

/// One rank of battle mode.
struct RanksVo {
    int rankLv = 0;
    int rankIdx = 0;  // the family of its badge
    int subLv = 0;    // its step within that family
    std::string title;
    float dPlus = 0;  // the most diamonds that its gift holds
};

/// The ranks by level.
class RanksModel : public std::map<int, RanksVo> {
public:
    RanksModel() = default;
    /// Reads a CSV text with a heading. Blank lines are skipped; a short line, a bad number or a level given
    /// twice throws.
    explicit RanksModel(std::string_view battleRanksCfg);
};

/// Shows the player's battle rank, and offers its gift of diamonds once. The first rank has no gift.
class UICtrl_Ranks : public UIIniter {
public:
    Handle<Text> txt_Title;
    Handle<TextTemplate> txt_Desc;
    Handle<UICtrl_RankIcons> icon;
    RanksModel model;
    int rankLv = 0;  // the level shown
    Handle<Node> giftBG;
    Handle<Node> giftBtn;
    Handle<Text> txt_count;
    Handle<TextTemplate> mLv;
    Handle<Node> hint;  // what to do for the next gift, where the gift's button stands while it is offered

    static void describe(Schema<UICtrl_Ranks>& s);

    /// A level beyond either end of the table shows the rank at that end.
    void SetData(int level, RanksModel ranks);
    static int GetD(const RanksVo& rank) { return static_cast<int>(rank.dPlus); }
    void Try2ShowBtn();
    void OnClickGetGife();
    void GetItem(const std::vector<ItemVo>& lines);
};

}  // namespace starwake

#pragma once

#include "framework/ui/UIList.h"

namespace starwake {

class GameStageDAO;
class Image;
class Text;
class TextTemplate;
class UICtrl_Stars;

using StagePtr = std::shared_ptr<GameStageDAO>;
/// Gets the card's node, the stage's id and the stage.
using StageClick = ListItem<StagePtr>::EvtOnClickItem;

/// The card of one mission. As the day's mutation challenge it shows that in place of its own texts.
class UICtrl_StageItem : public ListItem<StagePtr> {
public:
    Handle<Image> Icon;
    Handle<Text> Name, Desc;
    std::string StageId;
    // These are optional.
    Handle<Text> StageNo;
    Handle<Image> bgFinished, bgCurr, bgNoyet, bgBY;
    Handle<Node> itemInfoObj;
    Handle<Image> ItemIcon;
    Handle<UICtrl_Stars> stars;
    bool repaceA = true;  // "@" in a text becomes a line break; otherwise it is dropped

    static void describe(Schema<UICtrl_StageItem>& s);
    void SetData(const StagePtr& d) override;
    void OnClick() { reportClick(StageId); }

private:
    void Try2SetBG(const GameStageDAO& stage);
    void show(const std::string& name, const std::string& desc, const std::string& icon);
};

/// The card of the survival mode, with the player's records.
class UICtrl_SurviveStageItem : public UIIniter {
public:
    Handle<Image> rank;
    Handle<TextTemplate> txt_time, txt_dps;
    std::function<void()> mEvtOnClickItem;

    static void describe(Schema<UICtrl_SurviveStageItem>& s);
    void SetData(int bestSeconds, int bestDps);
    void OnClick();
};

}  // namespace starwake

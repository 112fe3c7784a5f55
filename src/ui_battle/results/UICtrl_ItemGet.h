#pragma once

#include "data/ItemVo.h"
#include "engine/ui/Ui.h"
#include "framework/ui/UIIniter.h"

namespace starwake {

class SoundSrc;
class UICtrl_Mid;

/// An item's icon with its count.
class UICtrl_ItemObj : public Component {
public:
    /// A pattern that holds this and no "{" is shown as a name in place of the count.
    static constexpr std::string_view itemSuff = "itemName=";

    ItemID id = ItemID::NO;
    Handle<Node> icon;  // optional; carries an image
    Handle<Text> countTxt;
    std::optional<ItemVo> model;

    static void describe(Schema<UICtrl_ItemObj>& s);

    virtual void SetData(std::optional<ItemVo> line, ItemID item, int count, const std::string& pattern,
                         bool withColor);
    virtual void SetData(int count, const std::string& pattern);
};

/// The cell of a fleet upgrade, with a bar for its level.
class UICtrl_ItemObj4Fleet : public UICtrl_ItemObj {
public:
    Handle<Slider> slider;  // optional
    int maxLv = 60;
    int currLv = 0;

    static void describe(Schema<UICtrl_ItemObj4Fleet>& s);

    /// `withColor` turns the count green.
    void SetData(std::optional<ItemVo> line, ItemID item, int count, const std::string& pattern,
                 bool withColor) override;
    void SetData(int count, const std::string& pattern) override;
};

/// The popup that shows what the player has just been given, on result screens and in the menu. The items of
/// several messages gather in one row until it is closed.
class UICtrl_ItemGet : public UIIniter {
public:
    Handle<UICtrl_Mid> mUICtrl_Mid;
    Handle<UICtrl_ItemObj> src;
    Handle<SoundSrc> showAudio;
    std::function<void()> OnClose;

    static void describe(Schema<UICtrl_ItemGet>& s);

    void OnEvt(RvmMsg& msg) override;
    void Show(bool isShow) override;
    void OnBtn_OK();

private:
    void addCell(std::optional<ItemVo> line, ItemID item, int count);
};

}  // namespace starwake

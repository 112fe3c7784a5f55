#pragma once

#include "data/legacy/PlayerBag.h"
#include "framework/ui/UIIniter.h"

namespace starwake {

class Image;
class Rect;
class Text;

/// A skin, and whether the player owns it.
struct ItemData {
    Item item;
    bool has = false;
};

/// One cell of the skin picker.
class ItemSkin : public Component {
public:
    Handle<Text> skinName;
    Handle<Image> skin;
    Handle<Node> state;  // marks the chosen cell
    Handle<Node> nohasImg;
    std::function<void(ItemSkin&)> onClickEvent;
    std::string skinId;
    bool has = false;

    static void describe(Schema<ItemSkin>& s);

    void Init(const std::string& id, const std::string& name, bool owned);
    void SetSelect(const std::string& id) { state->setActive(skinId == id); }
    void Onclick();
    const std::string& GetId() const { return skinId; }
    bool Has() const { return has; }
};

/// A picker for the skins of the player's bag. An owned skin can be flown and any other is offered for an
/// advert; whoever opens the picker says what those two do.
class DigskinCtrl : public UIIniter {
public:
    Handle<ItemSkin> item;  // the hidden cell that is cloned
    Handle<Rect> content;   // holds the cells, in a grid
    Handle<Node> toFigtherBtn;
    Handle<Node> adBtn;
    Handle<Text> titleText;
    Handle<Text> descText;
    std::function<void(ItemSkin&)> onSelectEvent;
    std::function<void()> closeEvent, toFigtherEvent, adEvent;

    static void describe(Schema<DigskinCtrl>& s);

    using UIIniter::Init;
    void Init(std::vector<ItemData> skins);
    void SetSelect(const std::string& id, bool has);
    /// Widens the content to hold all cells in one row.
    void SetDrapArea();
    void Close() { closeAfter(closeEvent); }
    void ToFigther() { closeAfter(toFigtherEvent); }
    void Ad() { closeAfter(adEvent); }

    void start() override;

private:
    void closeAfter(std::function<void()> event);

    std::vector<Handle<ItemSkin>> cells_;
};

/// Spins its node in the plane of the screen.
class ImageRotate : public Component {
public:
    float rotationSpeed = 360;  // degrees a second

    static void describe(Schema<ImageRotate>& s);

    void update() override { node().rotate({0, 0, rotationSpeed * Time::delta()}); }
};

}  // namespace starwake

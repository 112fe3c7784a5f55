#pragma once

#include "framework/Enums.h"
#include "framework/ui/AniNumber.h"

namespace starwake {

class Button;
class UICtrl_ResIcon;

/// A counter that follows how much of an item the player owns.
class ResourceGauges : public AniNumber {
public:
    ItemID ResType = ItemID::NO;

    static void describe(Schema<ResourceGauges>& s);

    void fixedUpdate() override;
};

/// A button with a price, which can be pressed only while the player can pay it.
class UICtrl_ResBuyBtn : public Component {
public:
    Handle<UICtrl_ResIcon> ResIcon;  // when unset, the first below
    Handle<Button> btn;              // when unset, the one on this node
    bool hideOnCantPay = false;

    static void describe(Schema<UICtrl_ResBuyBtn>& s);

    void Init();
    /// Answers whether the player can pay.
    bool SetData(ItemID itemId, int needCount);
    bool SetData(int itemId, int needCount) { return SetData(static_cast<ItemID>(itemId), needCount); }
    /// Replaces the click listeners that code has added; the click sound stays.
    void SetLinstener(std::function<void()> action);
    /// A tap while the price cannot be paid opens the guide to the missing gold or diamonds.
    void OnRefused();

    void start() override { Init(); }
};

/// A button that opens a page of the main menu, by default the store.
class Jump2MenuBtn : public Component {
public:
    MainMenuType page = MainMenuType::Menu_Store;  // "MainMenuType" in templates
    int subPanel = 2;
    bool isHideByNotIAP = true;         // hidden where the host offers no purchases
    ItemID HideByHasItem = ItemID::NO;  // hidden once the player owns this

    static void describe(Schema<Jump2MenuBtn>& s);

    void OnClick();

    void start() override;
};

}  // namespace starwake

#pragma once

#include "framework/Enums.h"
#include "framework/ui/UIIniter.h"

namespace starwake {

class ScrollView;
class SelectorLine;
class TextInput;
class UICtrl_CD;
class UICtrl_Gift;
class UICtrl_LiBao;
class UICtrl_TitleAndDesc;

/// The store page with its three tabs. The first tab is its own: free currency and advert draws, each on a
/// cooldown, and the promo code. The grants are static so that an advert still pays once the page is gone.
class UICtrl_PayStore : public UIIniter {
public:
    /// The keys of the player's cooldowns.
    struct CdStr {
        static constexpr const char* DaliyGold = "DaliyGold";
        static constexpr const char* DaliyDiamond = "DaliyDiamond";
        static constexpr const char* DaliyAdDiamond = "DaliyAdDiamond";
        static constexpr const char* DaliyTimeD = "DaliyTimeD";
        static constexpr const char* DaliyAdGold = "DaliyAdGold";
    };

    static constexpr int dailyPanel = 0;
    static constexpr int dayGiftPanel = 1;
    static constexpr int buyPanel = 2;

    /// Free gold, free diamonds, the diamond draw, the promo code, the gold draw and time gems.
    std::vector<Handle<UICtrl_TitleAndDesc>> itemTexts;
    Handle<TextInput> DouyinKey;
    Handle<UICtrl_Gift> mUICtrl_Gift;
    Handle<UICtrl_LiBao> mUICtrl_LiBao;
    Handle<ScrollView> mMainScrollView;
    std::vector<Handle<UICtrl_CD>> uICtrl_CDs;
    /// Runs once, with `idx`, in the frame after the store is next shown.
    std::function<void(UICtrl_PayStore&, int)> OnInitEvt;
    std::vector<Handle<Node>> mPanels;
    std::vector<Handle<Node>> mSubMenu;  // their tabs
    Handle<SelectorLine> mSelectorLine;
    int idx = dailyPanel;

    static void describe(Schema<UICtrl_PayStore>& s);

    void Init() override;
    void Show(bool isShow) override;

    void ShowSubPanel(int index);
    void ShowDayGift() { ShowSubPanel(dayGiftPanel); }
    void ShowBuyPanel() { ShowSubPanel(buyPanel); }
    void HideAllSubPanel();
    void ResetPos();
    void ReflushData();
    void ReflushCDShow();
    void ReflushCDStart();
    /// Whether any of the daily grants is ready.
    bool HasNoInCD() const;

    void OnClick_FreeGold();
    void OnClick_FreeGold_CDEnd();
    void OnClick_FreeDiamond();
    void OnClick_FreeDiamond_CDEnd();
    void OnClick_AdGold();
    void OnClick_AdDiamond();
    void OnClick_AdTimeD();
    void OnClick_ChkKey();

    /// Runs the grant and starts the cooldown, unless that is still running.
    static void SetCDAndAction(const std::function<void()>& action, const std::string& key,
                               std::int64_t seconds);
    static void CDEnd(const std::string& key);
    /// Keeps each daily cooldown within its own length, whatever the clock has done.
    static void LimitCDs();
    static void GetItem(ItemID itemId, int count);
    /// The maximum is never drawn.
    static void RanGold(int min, int max);
    static void RanDiamond(int min, int max);

private:
    static constexpr float clickGuardSeconds = 1;

    /// Answers false for a click that follows the last accepted one too closely, and records any other.
    static bool acceptClick(float& lastClickTime);

    // Real seconds
    float LastClickTime_AdGold = -clickGuardSeconds;
    float LastClickTime_AdDiamond = -clickGuardSeconds;
    float LastClickTime_AdTimeD = -clickGuardSeconds;
};

}  // namespace starwake

#pragma once

#include "framework/Enums.h"
#include "framework/ui/UIList.h"

// The sign-in calendar. Its days are periods of 24 hours from the player's first login.
namespace starwake {

class Image;
class Text;

NAMED_ENUM(QiandaoStatus, NoYet = 1, CanGet = 2, Geted = 3, TimeOut = 4);

/// One reward of a day.
struct QianDaoItemVo {
    /// The type that is kept for players who have bought their way out of adverts.
    static constexpr int advertFreeType = 1;

    int id = 0;  // unique within its day
    int count = 0;
    ItemID item_id = ItemID::NO;
    std::string title;
    int days = 1;
    std::string res_icon;  // when empty, the item's own icon
    std::string box_icon;
    std::string desc;
    int type = 0;

    static void describe(Schema<QianDaoItemVo>& s);
};

/// One day of the calendar.
struct QianDaoVo {
    int id = 0;
    int days = 1;
    std::vector<QianDaoItemVo> items;

    static void describe(Schema<QianDaoVo>& s);
};

/// The slot of a day that shows the reward of one type.
class UICtrl_QianDaoSonItem : public ListItem<QianDaoItemVo> {
public:
    int type = 0;
    Handle<Text> txt_Count, txt_Title;
    Handle<Image> img_res_icon, img_box_icon;
    Handle<Text> txt_desc;
    std::vector<Handle<Node>> subPanels;  // one for each status, in their order
    QiandaoStatus status = QiandaoStatus::NoYet;

    static void describe(Schema<UICtrl_QianDaoSonItem>& s);

    void SetData(const QianDaoItemVo& reward) override;
    static QiandaoStatus GetStatus(int day, int type);
    void HideAllSubPanels();
    void ShowSubPanelsByStatus(QiandaoStatus shown);
    void OnClick() { reportClick(toText(model.id)); }
};

/// One day. A slot is hidden when the day has no reward for it.
class UICtrl_QianDaoItem : public ListItem<QianDaoVo> {
public:
    std::vector<Handle<UICtrl_QianDaoSonItem>> slot;

    static void describe(Schema<UICtrl_QianDaoItem>& s);
    void SetData(const QianDaoVo& day) override;
};

/// The calendar. Today's rewards take a tap, and those of a missed day an advert.
class UICtrl_QianDao : public UIList<QianDaoVo, UICtrl_QianDaoItem> {
public:
    std::vector<QianDaoVo> Data;
    Handle<Node> LockPanelTips;

    static void describe(Schema<UICtrl_QianDao>& s);

    /// Whether a reward waits today; never once the calendar has ended.
    static bool hasGiftToday();
    /// Grants nothing for a reward that was received before.
    static void GetDayGift(const std::string& dayId, const std::string& rewardId);

    void Init() override;
    void OnEvt(RvmMsg& msg) override;
    void ReflushData();

    void onEnable() override;

private:
    static void onSlotClicked(Handle<Node> slot, const std::string& rewardId, const QianDaoVo& day);
};

}  // namespace starwake

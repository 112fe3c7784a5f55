#pragma once

#include "data/config/MenuCfg.h"
#include "framework/ui/UIIniter.h"

namespace starwake {

class Camera;
class Text;
class Texture;
class UICtrl_ItemObj;
class UICtrl_Mid;

/// Offers an activity's items for an advert, once for each device, after its message has gone to the host.
class UICtrl_Activity : public UIIniter {
public:
    /// Names both the section of the settings store and the recorder of the host's messages.
    static constexpr const char* TAG = "UICtrl_Activity";

    std::vector<ActivityVO> models;
    ActivityVO targetModels;  // the one that is shown
    Handle<UICtrl_Mid> mUICtrl_Mid;
    Handle<UICtrl_ItemObj> src;
    Handle<Camera> uicamera;
    Handle<Text> Txt_Title1, Txt_Title2, Txt_Desc;

    static void describe(Schema<UICtrl_Activity>& s);

    void Init() override;
    void OnEvt(RvmMsg& msg) override;
    /// Stays hidden when no activity is due.
    void Show(bool isShow) override;
    void SetData(std::vector<ActivityVO> activities) { models = std::move(activities); }
    void SetItemData(const std::vector<ItemVo>& items);
    static void GetItems(const std::vector<ItemVo>& items);

    void OnBtnGetItem();
    void OnBtnClose();

private:
    /// Answers false when there is none.
    bool pickDueActivity();
};

/// What the advert shop shows.
struct AdShopVo {
    std::string title = "歼星舰，竟属于您";
    std::vector<std::string> urls = pictureAddresses();

    /// "1.jpg" to "4.jpg" under the build setting STARWAKE_ADVERT_PICTURES, which an environment variable of
    /// that name overrides. None when it is empty.
    static std::vector<std::string> pictureAddresses();
};

/// The promotion that the host can open. It shows its own pictures until a downloaded one has arrived.
class UICtrl_ShopAD : public UIIniter {
public:
    Handle<Node> src;  // carries a texture view
    Handle<Text> txt_title;
    Handle<UICtrl_Mid> mUICtrl_Mid;
    Handle<Node> ownPictures;

    static void describe(Schema<UICtrl_ShopAD>& s);

    void OnEvt(RvmMsg& msg) override;
    void Show(bool isShow) override;
    void SetData(const AdShopVo& content);
    /// Also abandons the downloads that are under way.
    void ClearItems();

    void OnClick() { broadcastGlobal({Evts::Show_Qorvan_APP}); }
    void OnClickClose() { Show(false); }

private:
    void addPicture(std::shared_ptr<Texture> picture);

    int clearCount_ = 0;
};

/// The mark on a button that plays an advert. Players who are free of adverts do not see it.
class UICtr_ADIcon : public Component, public IEvtHandle {
public:
    void OnEvt(RvmMsg& msg) override;
    bool Enable() override { return true; }

    void start() override;
};

}  // namespace starwake

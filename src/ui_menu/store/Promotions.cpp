/*
 * Runs two promotion panels and the advert mark on buttons. The activity panel shows the first
 * activity whose message has been recorded and whose id is not in the stored list of claims; an
 * advert then leads to `claim`, which records the id and gives the items. The advert shop fills
 * itself with downloaded pictures and uses a counter to drop those that arrive too late. Both
 * panels send `MsgStr_UI_OnlyMe` to bring the main menu back when they close.
 */
#include "ui_menu/store/Promotions.h"

#include <cstdlib>

#include "BuildSettings.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveLoadManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "framework/config/HttpUtil.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/PanelHelpers.h"
#include "framework/ui/SmallPanels.h"
#include "platform/android/CommonPlatInterfaceMgr.h"
#include "ui_battle/results/UICtrl_ItemGet.h"
#include "ui_menu/store/Rewards.h"

namespace starwake {
namespace {

constexpr std::string_view claimedKey = "GetID";
constexpr int shopPictureCount = 4;

std::vector<std::string> GetedActivityIDs() {
    try {
        return fromJson<std::vector<std::string>>(
            SaveLoadManager(UICtrl_Activity::TAG).LoadData(claimedKey, "[]"));
    } catch (const std::exception& error) {
        // A list that cannot be parsed counts as empty, so the panel goes on working and no
        // activity counts as claimed.
        logWarning("The list of claimed activities is damaged: {0}", error.what());
        return {};
    }
}

bool isClaimed(const ActivityVO& activity) {
    return std::ranges::count(GetedActivityIDs(), activity.id) > 0;
}

void claim(const ActivityVO& activity) {
    // Tested again here, so that a repeated call for the same activity gives nothing more. The id
    // is recorded before the items are given.
    if (isClaimed(activity)) return;
    std::vector<std::string> claimed = GetedActivityIDs();
    claimed.push_back(activity.id);
    SaveLoadManager(UICtrl_Activity::TAG).saveWithNext(claimedKey, toJson(claimed));
    UICtrl_Activity::GetItems(activity.itemData);
}

void stopRecording() {
    CommonPlatInterfaceMgr::Instance->RemoveRecorder(UICtrl_Activity::TAG);
}

void hideMainMenu(bool hidden) {
    broadcast({.name = Evts::MsgStr_UI_OnlyMe, .dataObj = hidden});
}

}  // namespace

void UICtrl_Activity::describe(Schema<UICtrl_Activity>& s) {
    s.base<UIIniter>();
    s.field("mUICtrl_Mid", &UICtrl_Activity::mUICtrl_Mid);
    s.field("src", &UICtrl_Activity::src);
    s.field("uicamera", &UICtrl_Activity::uicamera);
    s.field("Txt_Title1", &UICtrl_Activity::Txt_Title1);
    s.field("Txt_Title2", &UICtrl_Activity::Txt_Title2);
    s.field("Txt_Desc", &UICtrl_Activity::Txt_Desc);
    s.method("OnBtnGetItem", &UICtrl_Activity::OnBtnGetItem);
    s.method("OnBtnClose", &UICtrl_Activity::OnBtnClose);
}
REGISTER_COMPONENT(UICtrl_Activity);

void UICtrl_Activity::Init() {
    UIIniter::Init();
    CommonPlatInterfaceMgr::Instance->AddRecorder(TAG);
}

void UICtrl_Activity::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_UI_Try2ShowActivity) Show(true);
}

void UICtrl_Activity::Show(bool isShow) {
    // The old cells must go first, because `pickDueActivity` adds the new ones; clearing after it
    // would empty the panel.
    mUICtrl_Mid->ClearObjs();
    // With nothing due, the canvas, the camera and the main menu stay as they were.
    if (isShow && !pickDueActivity()) return;
    showCanvas(*this, isShow);
    uicamera->setEnabled(isShow);
    hideMainMenu(isShow);
}

bool UICtrl_Activity::pickDueActivity() {
    const auto due = std::ranges::find_if(models, [](const ActivityVO& activity) {
        return CommonPlatInterfaceMgr::Instance->HasEvt(TAG, activity.evt) && !isClaimed(activity);
    });
    if (due == models.end()) return false;
    // A copy, so the claim button keeps its activity even if `models` is replaced by `SetData`.
    targetModels = *due;
    Txt_Title1->setText(due->titleBig);
    Txt_Title2->setText(due->titleS);
    Txt_Desc->setText(due->desc);
    SetItemData(due->itemData);
    return true;
}

void UICtrl_Activity::SetItemData(const std::vector<ItemVo>& items) {
    for (const ItemVo& item : items) {
        const Handle<Node> cell = src->node().clone(mUICtrl_Mid->node());
        cell->get<UICtrl_ItemObj>()->SetData(item, item.id, item.count, "{0}", false);
        // Cells are handed to the list so that its `ClearObjs` can take them away at the next
        // `Show`.
        mUICtrl_Mid->AddObj(cell);
    }
}

void UICtrl_Activity::GetItems(const std::vector<ItemVo>& items) {
    Rewards::give(items);
}

void UICtrl_Activity::OnBtnGetItem() {
    // The activity is captured by value, since `targetModels` may change before the advert ends.
    // The panel is held as a handle and tested, because claiming must work even when the panel is
    // gone.
    Rewards::offerForAdvert("活动:" + targetModels.id, [activity = targetModels, panel = Handle(this)] {
        claim(activity);
        stopRecording();
        if (panel) panel->Show(false);
    });
}

void UICtrl_Activity::OnBtnClose() {
    Show(false);
    stopRecording();
}

std::vector<std::string> AdShopVo::pictureAddresses() {
    const char* overridden = std::getenv("STARWAKE_ADVERT_PICTURES");
    // A variable that is set but empty still overrides the build setting and so gives no pictures.
    // A folder "pics" gives "pics/1.jpg" to "pics/4.jpg".
    const std::string folder = overridden ? overridden : build::advertPictures;
    if (folder.empty()) return {};
    std::vector<std::string> addresses;
    for (int number = 1; number <= shopPictureCount; ++number) {
        addresses.push_back(formatText("{0}/{1}.jpg", folder, number));
    }
    return addresses;
}

void UICtrl_ShopAD::describe(Schema<UICtrl_ShopAD>& s) {
    s.base<UIIniter>();
    s.field("src", &UICtrl_ShopAD::src);
    s.field("txt_title", &UICtrl_ShopAD::txt_title);
    s.field("mUICtrl_Mid", &UICtrl_ShopAD::mUICtrl_Mid);
    s.field("ownPictures", &UICtrl_ShopAD::ownPictures);
    s.method("OnClick", &UICtrl_ShopAD::OnClick);
    s.method("OnClickClose", &UICtrl_ShopAD::OnClickClose);
}
REGISTER_COMPONENT(UICtrl_ShopAD);

void UICtrl_ShopAD::OnEvt(RvmMsg& msg) {
    if (msg.name != Evts::MsgStr_UI_Show_ADShop) return;
    // `Show` has to come first: it clears the panel and raises `clearCount_`, which would make
    // `SetData`'s downloads count as abandoned if the order were reversed.
    Show(true);
    // Only the title is given, so the addresses come from the default in `AdShopVo`.
    SetData({.title = localText("Store_ShopTitle")});
}

void UICtrl_ShopAD::Show(bool isShow) {
    ClearItems();
    showCanvas(*this, isShow);
    if (!isShow) hideMainMenu(false);
}

void UICtrl_ShopAD::SetData(const AdShopVo& content) {
    txt_title->setText(content.title);
    // Each request remembers the count at which it was asked. If that was 1 and the panel closes,
    // the count becomes 2 and the late picture is dropped instead of landing in a cleared list.
    const auto arrived = [this, askedAt = clearCount_](std::shared_ptr<Texture> picture, const std::string&) {
        if (askedAt == clearCount_) addPicture(std::move(picture));
    };
    const auto failed = [](const HttpRequest& request, const std::string&) {
        logWarning("err:{0}", request.error());
    };
    for (const std::string& url : content.urls) HttpTextureUtil::HttpGetTexture(node(), url, arrived, failed);
}

void UICtrl_ShopAD::ClearItems() {
    ++clearCount_;
    mUICtrl_Mid->ClearObjs();
    ownPictures->setActive(true);
}

void UICtrl_ShopAD::addPicture(std::shared_ptr<Texture> picture) {
    const Handle<Node> copy = src->clone(src->parent());
    copy->get<TextureView>()->texture = std::move(picture);
    mUICtrl_Mid->AddObj(copy);
    // Hidden on the first arrival, so when every download fails the panel's own pictures stay.
    ownPictures->setActive(false);
}

REGISTER_COMPONENT(UICtr_ADIcon);

void UICtr_ADIcon::start() {
    listenOn(EventBus::DefaultTopic, this);
    node().setActive(!PlayerData::curr->Try2SkipAd());
}

void UICtr_ADIcon::OnEvt(RvmMsg& msg) {
    // Hides the mark at once when the item is gained during play; `start` covers players who are
    // free of adverts already.
    if (Rewards::announces(msg, ItemID::NoAd)) node().setActive(false);
}

}  // namespace starwake

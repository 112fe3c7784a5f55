#pragma once

#include "data/GzType.h"
#include "framework/ui/UIList.h"

namespace starwake {

class Button;
class Image;
class SoundSrc;
class Text;
class UICtrl_ResBuyBtn;
class VideoPlayer;

/// One variant of a weapon or of the hull.
struct GzItemVo {
    GzType type{};
    std::string GzItemIcon;
    std::string gzName;
    std::string gzDesc;
    std::string videoPath;

    static void describe(Schema<GzItemVo>& s);
};

/// Something that can be refitted: a record of the configuration text "Gz".
struct GzVo {
    std::string skillId;  // a skill's base id, or "Ship.HP" for the hull
    std::string skillName;
    std::string skillResIcon;
    std::vector<GzItemVo> items;

    static void describe(Schema<GzVo>& s);
};

/// The button of one variant.
class UICtrl_GzContent : public UIIniter {
public:
    using Click = std::function<void(UICtrl_GzContent&)>;

    Handle<Text> gzName;
    Handle<Image> gzIcon;
    Handle<Image> selected;  // marks the variant in use
    GzItemVo model;
    Click OnClickItemEvt;

    static void describe(Schema<UICtrl_GzContent>& s);

    void SetData(const GzItemVo& variant, Click click);
    void SetSelected(bool inUse);
    /// No two skills share a variant's number, so the skill need not be compared.
    bool IsContainGzType(const OrderedMap<std::string, GzType>& chosen) const;
    void OnClick();
};

/// A weapon, or the hull, with its first two variants.
class UICtrl_GzItem : public ListItem<GzVo> {
public:
    Handle<Image> skillIcon;
    Handle<Text> skillName;
    std::array<Handle<UICtrl_GzContent>, 2> gzContents;

    static void describe(Schema<UICtrl_GzItem>& s);

    void SetData(const GzVo& part) override;
    void SetOnClickGzContentEvt(const UICtrl_GzContent::Click& click);
};

/// The dialog that shows a variant at work and offers it for an advert or for diamonds.
class UICtrl_GzDescDig : public UIIniter {
public:
    using Payment = std::function<void(const GzItemVo&)>;

    Handle<UICtrl_ResBuyBtn> uICtrl_ResBuyBtn;
    Handle<Text> gzName;
    Handle<Text> gzDesc;
    Handle<VideoPlayer> mVideoPlayer;
    GzItemVo model;
    Handle<Button> btnOk;    // the advert
    Handle<Node> inUseNote;  // stands in for the two buttons
    Payment OnClickOKEvt;    // by advert
    Payment OnClickOKEvtD;   // by diamonds
    bool Had = false;        // the variant is the one in use; set it before `SetData`

    static void describe(Schema<UICtrl_GzDescDig>& s);

    void SetData(const GzItemVo& variant);
    void OnBtnClickOK();
    void OnBtnClickTimeD();
    void OnBtnClickClose() { Show(false); }
};

/// The refit page. Each weapon, and the hull, has one of its variants in use, and every change is paid for,
/// also one back to the standard variant.
class UICtrl_Gz : public UIList<GzVo, UICtrl_GzItem> {
public:
    Handle<UICtrl_GzDescDig> gzDescDig;  // when unset, the scene's
    std::vector<GzVo> gz;
    Handle<SoundSrc> soundSrc;

    static void describe(Schema<UICtrl_Gz>& s);

    void Show(bool isShow) override;
    void SetData(const std::vector<GzVo>& parts, EvtOnClickItem click = {}) override;
    void SetPos(float w, float ItemW) override {}
    void OnEvt(RvmMsg& msg) override {}

    /// Puts a variant that has been paid for into use, and shows that.
    void GetGz(const GzItemVo& variant, const std::string& skillId);
    static void SaveSelect(const std::string& skillId, const GzItemVo& variant);

private:
    void offer(const UICtrl_GzContent& content, const std::string& skillId);
    void payByAdvert(const GzItemVo& variant, const std::string& skillId);
    void payByDiamonds(const GzItemVo& variant, const std::string& skillId);
};

}  // namespace starwake

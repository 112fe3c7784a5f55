/*
 * Draws a slot's content in two forms: a dialog with a badge, skill icons and a button to draw
 * again, and a plain view with the skills as text. Both get their badge from replaceBadge, which
 * swaps the old node for a new one, and their colours and paths from the slot's level. Callers
 * pass the content and the finished lines of text; the widgets change neither the player's data
 * nor the content. Whether a slot is locked is worked out from the player's stars on each call and
 * not stored.
 */
#include "ui_menu/fleet/SlotWidgets.h"

#include "data/player/PlayerData.h"
#include "data/widgets/WalletWidgets.h"
#include "engine/ui/Ui.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/scenery/Decoration.h"
#include "framework/ui/ColorConst.h"
#include "framework/ui/PanelHelpers.h"
#include "ui_menu/missions/Gates.h"
#include "weapons/skills/SkillInfo.h"

namespace starwake {
namespace {

constexpr int strongestUpgrade = 8;
constexpr float dialogBadgeScale = 0.7f;
constexpr float plainBadgeScale = 0.3f;

// Destroys the former badge first, so that repeated calls leave a single one, and writes the new
// node back through the handle for the next call. The handle is null before the first badge.
void replaceBadge(Handle<Node>& badge, Node& parent, int lv, float scale) {
    if (badge) badge->destroy();
    badge = spawn(slotBadgePath(lv), parent);
    // A middle pivot at position zero keeps the badge centred on the parent's origin at either
    // scale.
    Rect::of(*badge).setPivot(Vec2(0.5f));
    badge->setLocalPosition(Vec3(0));
    badge->setLocalScale(scale);
}

}  // namespace

std::string slotBadgePath(int lv) {
    return formatText("T/SkillLvIncon/Lv{0}", lv);
}

Color slotLevelColor(int lv) {
    // The level's number is used directly as a PzLv, so the order of that enum has to match the
    // slot levels.
    return ColorConst::GetColorByLv(static_cast<PzLv>(lv));
}

bool isSlotLocked(int needStar, const SlotContent& content) {
    return !content && PlayerData::curr->GetStageTotalStar() < needStar;
}

void TechLvIcon::describe(Schema<TechLvIcon>& s) {
    s.field("EmptyIcon", &TechLvIcon::EmptyIcon);
}
REGISTER_COMPONENT(TechLvIcon);

// The badge hangs under this widget's own node. The empty picture is optional, and once hidden
// here nothing in this class brings it back.
void TechLvIcon::SetLv(int lv, float scale) {
    replaceBadge(LvIcon, node(), lv, scale);
    showIfPresent(EmptyIcon, false);
}

void TechSkillsCtrl::describe(Schema<TechSkillsCtrl>& s) {
    s.field("skillIcons", &TechSkillsCtrl::skillIcons);
    s.field("skillBorade", &TechSkillsCtrl::skillBorade);
    s.field("skillAnis", &TechSkillsCtrl::skillAnis);
    s.field("skillDescs", &TechSkillsCtrl::skillDescs);
}
REGISTER_COMPONENT(TechSkillsCtrl);

// Works on the level inside the skill's id, not on the slot's level: 0 and 8 give CS, while 3,
// like any other level, gives YX.
PzLv TechSkillsCtrl::GetSkillLv(const std::string& id) {
    const int level = SkillIDTemplate::ToSkillIdx(id);
    return level == 0 || level == strongestUpgrade ? PzLv::CS : PzLv::YX;
}

// Resets all places, because SetSkills fills only as many as there are ids. Without it, two skills
// shown after three would leave the third icon and its ring standing.
void TechSkillsCtrl::clear() {
    for (const Handle<Image>& icon : skillIcons) icon->setEnabled(false);
    for (const Handle<Text>& text : skillDescs) text->setText("");
    for (const Handle<Image>& border : skillBorade) border->color = slotLevelColor(1);
    for (const Handle<Ani_Rotate>& ring : skillAnis) ring->node().setActive(false);
}

void TechSkillsCtrl::SetSkills(const std::vector<std::string>& ids, const std::vector<std::string>& lines) {
    clear();
    // Ids beyond the number of icons are dropped. Borders and rings are reached with at(), so a
    // list shorter than the icons throws instead of reading past its end.
    for (std::size_t place = 0; place < std::min(ids.size(), skillIcons.size()); ++place) {
        showSkillIcon(*skillIcons[place], SkillIDTemplate::ToSkillName(ids[place]));
        skillIcons[place]->setEnabled(true);

        const Color quality = ColorConst::GetColorByLv(GetSkillLv(ids[place]));
        Node& ring = skillAnis.at(place)->node();
        skillBorade.at(place)->color = quality;
        ring.get<Image>()->color = quality;
        ring.setActive(true);
        // The texts are touched only where a line was passed, which is why a widget without texts
        // can leave skillDescs empty.
        if (place < lines.size()) skillDescs.at(place)->setText(lines[place]);
    }
}

void Dig_SkillAddInfo::describe(Schema<Dig_SkillAddInfo>& s) {
    s.base<UIIniter>();
    s.field("lvText", &Dig_SkillAddInfo::lvText);
    s.field("IconLvObj", &Dig_SkillAddInfo::IconLvObj);
    s.field("icons", &Dig_SkillAddInfo::icons);
    s.field("btnReflush", &Dig_SkillAddInfo::btnReflush);
    s.method("OnClickClose", &Dig_SkillAddInfo::OnClickClose);
}
REGISTER_COMPONENT(Dig_SkillAddInfo);

bool Dig_SkillAddInfo::SetData(const SlotContent& content, const std::string& levelName,
                               const std::vector<std::string>& lines) {
    const bool canShow = content && IconLvObj && lvText && icons;
    // The first level's colour is all but transparent, which suits a border and not a text.
    if (lvText) lvText->color = slotLevelColor(canShow ? content->lv : 1).withAlpha(1);
    // The caller shows the dialog only on true. On false the name, badge and icons keep what they
    // last showed.
    if (!canShow) return false;
    lvText->setText(levelName);
    IconLvObj->SetLv(content->lv, dialogBadgeScale);
    icons->SetSkills(content->skillIds, lines);
    return true;
}

// One dialog serves different slots, so the price, in diamonds, and the redraw have to be set
// again for each slot that is described.
void Dig_SkillAddInfo::SetReflushEvt(int price, std::function<void()> redraw) {
    logInfo("Dig_SkillAddInfo.SetReflushEvt:cost={0}", price);
    btnReflush->SetData(ItemID::Diamond, price);
    btnReflush->SetLinstener(std::move(redraw));
}

void UICtrl_SlotItem::describe(Schema<UICtrl_SlotItem>& s) {
    s.field("lvText", &UICtrl_SlotItem::lvText);
    s.field("descText", &UICtrl_SlotItem::descText);
    s.field("icon", &UICtrl_SlotItem::icon);
    s.field("plus", &UICtrl_SlotItem::plus);
    s.field("needStar", &UICtrl_SlotItem::needStar);
    s.field("starNeed", &UICtrl_SlotItem::starNeed);
    s.field("selectObj", &UICtrl_SlotItem::selectObj);
}
REGISTER_COMPONENT(UICtrl_SlotItem);

std::string UICtrl_SlotItem::GetLvName(int lv) {
    switch (lv) {
        case 1: return localText(CodeKeys::CodeKey_32);
        case 2: return localText(CodeKeys::CodeKey_33);
        case 3: return localText(CodeKeys::CodeKey_34);
        // Level 4 ends up here, and so does any number outside 1 to 3.
        default: return localText(CodeKeys::CodeKey_35);
    }
}

void UICtrl_SlotItem::SetData(const SlotContent& content, const std::vector<std::string>& lines) {
    if (!content) return;
    // Stored before IsLocked is asked, since that reads the item: a slot with content counts as
    // open, and the star notice goes away.
    item = content;
    starNeed->Show(IsLocked());
    plus->setEnabled(false);
    icon->setEnabled(false);
    lvText->setText(GetLvName(item->lv));
    descText->setText(join(lines, "\n"));
    // The badge sits under the icon's node. Only the icon's image was disabled above, so the node
    // stays active and the badge can be seen.
    replaceBadge(iconRes, icon->node(), item->lv, plainBadgeScale);
}

bool UICtrl_SlotItem::SetStarsLock() {
    // Null is passed in place of the item, so the answer rests on stars alone: with 8 stars and a
    // need of 10 it is true even for a slot that holds something.
    const bool tooFewStars = isSlotLocked(needStar, nullptr);
    starNeed->Show(tooFewStars);
    if (tooFewStars) starNeed->SetData(needStar);
    return tooFewStars;
}

}  // namespace starwake

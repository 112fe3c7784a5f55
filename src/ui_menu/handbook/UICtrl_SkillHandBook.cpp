/*
 * Turns the handbook's table into skill cards and a menu of skill classes. `Csv2List` parses and
 * sorts the text, and the first `SetData` shows the rows and passes them to `ResetMenu`, which
 * groups them by class. A tap on a menu entry calls `SetData` again with the rows of that class
 * alone. The first call therefore has to bring the full list, as the menu is built from it once.
 */
#include "ui_menu/handbook/UICtrl_SkillHandBook.h"

#include "data/config/MainCfg.h"
#include "engine/ui/Ui.h"
#include "framework/config/Csv.h"
#include "framework/ui/Markers.h"
#include "framework/ui/PanelHelpers.h"
#include "ui_battle/skills/UICtrl_SkillInfo.h"

namespace starwake {
namespace {

// The number in column 4 is read last because designated initialisers must follow the order of the
// members. A row of five cells thus fails at the icon before its number is parsed.
SkillMainUIInfo parseRow(const std::string& line) {
    const std::vector<std::string> cells = CsvHelper::SplitCsvLine(line);
    const auto cell = [&](std::size_t column) {
        if (column >= cells.size()) fail("uiSkillInfo: too few cells in \"{0}\"", line);
        return CsvHelper::UnFengzhuang(trimmed(cells[column]));
    };
    return {.id = cell(0),
            .Name = cell(1),
            .Desc = cell(2),
            .classId = cell(3),
            .IconResName = cell(5),
            .sort = parseInt(cell(4))};
}

}  // namespace

void UICtrl_SkillHankBookItem::describe(Schema<UICtrl_SkillHankBookItem>& s) {
    s.base<ListItemBase>();
    s.field("Icon", &UICtrl_SkillHankBookItem::Icon);
    s.field("skillName", &UICtrl_SkillHankBookItem::skillName);
    s.field("skillDesc", &UICtrl_SkillHankBookItem::skillDesc);
    s.field("skillClassName", &UICtrl_SkillHankBookItem::skillClassName);
    s.field("skillClassIcon", &UICtrl_SkillHankBookItem::skillClassIcon);
    s.method("OnClick", &UICtrl_SkillHankBookItem::OnClick);
}
REGISTER_COMPONENT(UICtrl_SkillHankBookItem);

void UICtrl_SkillHankBookItem::SetData(const SkillMainUIInfo& row) {
    skillName->setText(row.Name);
    skillDesc->setText(withLineBreaks(row.Desc));
    skillClassName->setText(MainCfg::instance->GetSkillClassName(row.classId));
    // `OnClick` reports this id, so it must change together with the row shown.
    skillId = row.id;
    showSkillIcon(*Icon, row.IconResName);
    showSkillClassIcon(*skillClassIcon, row.classId);
    model = row;
}

void UICtrl_SkillMenu::describe(Schema<UICtrl_SkillMenu>& s) {
    s.field("SkillNameSrc", &UICtrl_SkillMenu::SkillNameSrc);
}
REGISTER_COMPONENT(UICtrl_SkillMenu);

void UICtrl_SkillMenu::SetData(const std::vector<UICtrl_SkillMenuVo>& classes, const EntryClick& click) {
    ClearListData();
    for (const auto& [id, name] : classes) {
        // An entry for which `addEntry` returns no image goes without a class icon.
        if (const Handle<Image> icon = addEntry(*SkillNameSrc, id, name, click))
            showSkillClassIcon(*icon, id);
    }
}

void UICtrl_SkillHandBook::describe(Schema<UICtrl_SkillHandBook>& s) {
    s.base<UIList>();
    s.field("skillMenu", &UICtrl_SkillHandBook::skillMenu);
    s.field("selectorLine", &UICtrl_SkillHandBook::selectorLine);
}
REGISTER_COMPONENT(UICtrl_SkillHandBook);

std::vector<SkillMainUIInfo> UICtrl_SkillHandBook::Csv2List(std::string_view text) {
    // The text is cut at line ends before the cells are split, so a cell cannot hold a line break
    // of its own.
    const std::vector<std::string> lines = split(text, '\n');
    std::vector<SkillMainUIInfo> rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        if (!trimmed(lines[line]).empty()) rows.push_back(parseRow(lines[line]));
    }
    // Rows with equal numbers keep the table's order: a, b and c with 2, 1 and 2 become b, a, c.
    std::ranges::stable_sort(rows, {}, &SkillMainUIInfo::sort);
    return rows;
}

void UICtrl_SkillHandBook::SetData(const std::vector<SkillMainUIInfo>& rows, EvtOnClickItem click) {
    UIList::SetData(rows, std::move(click));
    // A list that is still gliding is stopped first, so that it does not move on from the top,
    // where the next line puts it.
    scrollRect->stopMoving();
    scrollRect->setNormalizedPosition({0, 1});
    // The flag is set before the menu is built, and later calls, including those from the menu
    // itself, leave the menu alone.
    if (!std::exchange(menuInited, true)) ResetMenu(rows);
}

void UICtrl_SkillHandBook::OnFirstIn() {
    selectorLine->Show(false);
}

void UICtrl_SkillHandBook::ResetMenu(const std::vector<SkillMainUIInfo>& rows) {
    OrderedMap<std::string, std::vector<SkillMainUIInfo>> byClass;
    // Rows of the classes x, y, x give two entries, and x gets both of its rows in their sorted
    // order.
    for (const SkillMainUIInfo& row : rows) byClass[row.classId].push_back(row);

    std::vector<UICtrl_SkillMenuVo> classes;
    for (const std::string& id : byClass.keys())
        classes.push_back({id, MainCfg::instance->GetSkillClassName(id)});
    // The map is captured by copy, because taps come after this method has returned.
    skillMenu->SetData(classes, [this, byClass](Handle<Node> entry, const std::string& classId) {
        selectorLine->Show(true);
        selectorLine->SelectTo(entry->get<Rect>());
        SetData(byClass.at(classId));
    });
}

}  // namespace starwake

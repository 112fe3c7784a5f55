/*
 * Reads the table of battle ranks and shows the player's rank with its one-time gift of diamonds.
 * The table becomes a map by level, and SetData picks one entry from it and fills the panel.
 * SetData must come before a click on the gift, which looks up the same entry again. Whether a
 * gift is still open is kept in the player's RankGift, by level, so each new rank brings its own
 * offer.
 */
#include "ui_menu/lobby/UICtrl_Ranks.h"

#include "data/player/PlayerData.h"
#include "driver/T_FsmMgr.h"
#include "engine/ui/Ui.h"
#include "framework/config/Csv.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/SmallPanels.h"
#include "framework/ui/TextWidgets.h"
#include "ui_menu/store/Rewards.h"

namespace starwake {

namespace {

constexpr std::size_t rankColumns = 5;
constexpr std::string_view ranksFile = "Cfg/BattleRanksCfg.csv";
constexpr int ranksPerWin = 1;
constexpr float smallestGiftShare = 0.5f;
constexpr int highestRank = 1000;
// Far above any rank's gift, and far below what a whole number of diamonds can hold.
constexpr float mostGiftDiamonds = 100000;

// Throws without naming the row; the constructor of RanksModel adds that. The cell count is
// checked before any cell is read, and cells beyond the fifth are ignored.
RanksVo parseRank(std::string_view line) {
    std::vector<std::string> cells = CsvHelper::SplitCsvLine(line);
    if (cells.size() < rankColumns) fail("a rank needs {0} cells, and it has {1}", rankColumns, cells.size());
    for (std::string& cell : cells) cell = CsvHelper::UnFengzhuang(cell);
    const RanksVo rank{parseInt(cells[0]), parseInt(cells[1]), parseInt(cells[2]), cells[3],
                       parseFloat(cells[4])};
    if (rank.rankLv < 1 || rank.rankLv > highestRank)
        fail("rankLv must be from 1 to {0}, not {1}", highestRank, rank.rankLv);
    // Written as a negated range so that NaN is refused as well: every comparison with it is
    // false, so `dPlus < 0 || dPlus > most` would let it through.
    if (!(rank.dPlus >= 0 && rank.dPlus <= mostGiftDiamonds))
        fail("dPlus must be from 0 to {0} diamonds, not \"{1}\"", mostGiftDiamonds, printableText(cells[4]));
    return rank;
}

}  // namespace

RanksModel::RanksModel(std::string_view battleRanksCfg) {
    const std::vector<std::string> lines = split(trimmed(battleRanksCfg), '\n');
    // Index 0 is the heading. Messages give index + 1, so the first rank is row 2, and skipped
    // blank lines still count.
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::string_view line = trimmed(lines[index]);
        if (line.empty()) continue;
        RanksVo rank;
        try {
            rank = parseRank(line);
        } catch (const std::exception& error) {
            fail("{0} row {1}: {2}", ranksFile, index + 1, error.what());
        }
        // emplace keeps the existing entry and reports false for a level that is already there,
        // which is how duplicates are caught.
        if (!emplace(rank.rankLv, rank).second)
            fail("{0} row {1}: rank {2} is given twice", ranksFile, index + 1, rank.rankLv);
    }
}

void UICtrl_Ranks::describe(Schema<UICtrl_Ranks>& s) {
    s.base<UIIniter>();
    s.field("txt_Title", &UICtrl_Ranks::txt_Title);
    s.field("txt_Desc", &UICtrl_Ranks::txt_Desc);
    s.field("icon", &UICtrl_Ranks::icon);
    s.field("giftBG", &UICtrl_Ranks::giftBG);
    s.field("giftBtn", &UICtrl_Ranks::giftBtn);
    s.field("txt_count", &UICtrl_Ranks::txt_count);
    s.field("mLv", &UICtrl_Ranks::mLv);
    s.field("hint", &UICtrl_Ranks::hint);
    s.method("OnClickGetGife", &UICtrl_Ranks::OnClickGetGife);
}
REGISTER_COMPONENT(UICtrl_Ranks);

// The empty table is refused first because begin() and rbegin() need an entry. With levels 1 to
// 30, a level of 0 shows 1 and 45 shows 30. A gap inside the table is not bridged: at() throws for
// a missing level.
void UICtrl_Ranks::SetData(int level, RanksModel ranks) {
    if (ranks.empty()) fail("The table of ranks is empty");
    model = std::move(ranks);
    rankLv = std::clamp(level, model.begin()->first, model.rbegin()->first);
    const RanksVo& rank = model.at(rankLv);
    icon->SetLevel(rank.rankIdx, rank.subLv);
    txt_Title->setText(rank.title);
    txt_Desc->SetText({toText(rankLv), toText(ranksPerWin), toText(GetD(rank))});
    mLv->SetText(formatText("{0:00}", rankLv));
    Try2ShowBtn();
}

void UICtrl_Ranks::Try2ShowBtn() {
    const bool offered = rankLv > 1 && !PlayerData::curr->RankGift.valueOr(rankLv);
    giftBG->setActive(offered);
    giftBtn->setActive(offered);
    hint->setActive(!offered);  // the button is translucent
    txt_count->setText(localText(CodeKeys::CodeKey_38));
}

void UICtrl_Ranks::OnClickGetGife() {
    const auto most = static_cast<float>(GetD(model.at(rankLv)));
    // With dPlus 20 the draw lies between 10 and 20, and the cast drops the fraction. GetD has
    // already cut dPlus itself to a whole number, so 12.9 counts as 12.
    const auto diamonds = static_cast<int>(Random::range(most * smallestGiftShare, most));
    // Marked before the reward is handed over, and Try2ShowBtn reads the mark afterwards to take
    // the button away.
    PlayerData::curr->RankGift[rankLv] = true;
    GetItem({ItemVo(ItemID::Diamond, diamonds)});
    Try2ShowBtn();
}

// The state's parameter is read when the lambda runs, so it belongs to whichever state is current
// at that moment.
void UICtrl_Ranks::GetItem(const std::vector<ItemVo>& lines) {
    Rewards::give(lines, [] {
        T_FsmMgr::instance->SendEvt({FsmEvt::StageExit, T_FsmMgr::instance->GetCurrStatusParam()});
    });
}

}  // namespace starwake

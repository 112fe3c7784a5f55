// The option --books: an audit of the player's wallet at every save. Whatever comes in needs a voucher that
// has not been used before, and whatever is bought needs its full price or a confirmed advert.

#include <CLI/CLI.hpp>
#include <iostream>

#include "data/config/MainCfg.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveLoadManager.h"
#include "data/services/ValuePriceService.h"
#include "driver/T_FsmMgr.h"
#include "playtest/Playtest.h"
#include "ui_menu/store/Promotions.h"

namespace starwake::playtest {
namespace {

// Only a rise in one of these asks for a voucher. Other items may grow without one.
constexpr ItemID currencies[] = {ItemID::Gold, ItemID::Diamond, ItemID::TimeD};

int standardPrice(ItemID currency) {
    return ValuePriceService::Instance->GetValueByItemID(currency);
}

// A ship's level is the sum of its three kinds of upgrade, as the price depends on the sum and not
// on the kind.
int fleetLevel(const PlayerData& player, const ShipInfo& ship) {
    return player.GetItemCount(ship.itemSpeed) + player.GetItemCount(ship.itemHP) +
           player.GetItemCount(ship.itemExp);
}

// Claimed activities are stored outside the player data, so they are read from their own entry and
// compared as a text.
std::string claimedActivities() {
    return SaveLoadManager(UICtrl_Activity::TAG).LoadData("GetID");
}

bool showsResult() {
    using enum FsmEnumStatus;
    const FsmEnumStatus state = T_FsmMgr::instance->GetCurrStatus();
    return state == StageEstimate || state == SurviveStageEstimate || state == BattleEstimate;
}

/// What the bus told of in one frame.
struct Heard {
    int adverts = 0;
    int slotDraws = 0;
    int warFavours = 0;  // revivals, supplies and whole offers
};

// Compares the player with a copy taken at the last audit. Events are gathered during the frame
// and weighed at its end, when both the stored save and the reason for its change are known.
class Books {
public:
    void hear(const RvmMsg& msg) {
        // Each comparison adds 1 when the event matches and 0 otherwise.
        heard_.adverts += msg.name == Evts::Show_R_AD_OnRewardVerify;
        heard_.slotDraws += msg.name == Evts::UI_SkillSelectorMainMenu;
        heard_.warFavours += msg.name == Evts::MsgStr_Player_Reborn ||
                             msg.name == Evts::MsgStr_MShipCountUpOn ||
                             (msg.name == Evts::MsgStr_HaveNewSkillByUI && !msg.dataObj.empty());
    }

    void closeFrame() {
        if (!PlayerData::curr) return;
        const PlayerData& now = *PlayerData::curr;
        std::string save = PlayerData::storedSave(now.userId);
        // A draw or a favour in the war starts an audit even if nothing was saved, since the
        // events are forgotten at the end of the frame.
        if (save != save_ || heard_.slotDraws > 0 || heard_.warFavours > 0) {
            // The first save seen has nothing to be compared with and only serves as the starting
            // point.
            if (!save_.empty()) {
                auditIncome(now);
                auditPurchases(now);
            }
            // The new state replaces the old one only after both audits, which need the difference
            // between them.
            save_ = std::move(save);
            before_ = now;
            activities_ = claimedActivities();
        }
        heard_ = {};
        // Set after the audit, which therefore still sees whether a result was shown at the end of
        // the previous frame. A reward is thus accepted in the frame that leaves the result.
        wasAtResult_ = showsResult();
    }

    std::string summary() const {
        return formatText("books: {0} rewards, {1} purchases", rewards_, purchases_);
    }

private:
    // A fall from 100 to 70 counts as 30 spent. A rise counts as 0 and is left to the audit of
    // income.
    int spent(const PlayerData& now, ItemID currency) const {
        return std::max(0, before_.GetItemCount(currency) - now.GetItemCount(currency));
    }

    void auditIncome(const PlayerData& now) {
        const auto risen = std::ranges::find_if(currencies, [&](ItemID currency) {
            return now.GetItemCount(currency) > before_.GetItemCount(currency);
        });
        if (risen == std::end(currencies)) return;
        const std::vector<std::string> found = vouchers(now);
        // One voucher is enough for a rise, however large it is and however many currencies rose.
        if (found.empty()) fail("{0} was paid for nothing", *risen);
        for (const std::string& voucher : found) {
            // All vouchers found are used up together, and insert reports false for one that was
            // used at an earlier audit.
            if (!usedVouchers_.insert(voucher).second) fail("{0} was paid twice", voucher);
        }
        ++rewards_;
    }

    /// The rewards that have been earned, and marked as taken, since the last audit.
    std::vector<std::string> vouchers(const PlayerData& now) const {
        std::vector<std::string> found;
        // Adds a voucher only if its condition holds. The details make its text unique, because
        // the text is what tells a used voucher from a new one.
        const auto note = [&found](bool taken, std::string_view name, const auto&... details) {
            if (taken) found.push_back(formatText(name, details...));
        };
        // The number of the war is part of the voucher, so a second payment for the same war is
        // noticed.
        note(wasAtResult_, "war {0}", now.warCount);
        note(now.killLv > before_.killLv && now.killCount4Gift <= now.allKill, "kill gift {0}", now.killLv);
        note(now.currStageNo4Gift > before_.currStageNo4Gift && now.currStageNo4Gift <= now.currStageNo,
             "mission gift {0}", now.currStageNo4Gift);
        // An advert confirmed in the same frame counts one more at once, as one skipped by No Adverts is.
        const int advertsTaken = before_.adCount + heard_.adverts - now.adCount;
        // The gift takes its price off the advert count. If the price were 5, a count of 4, one
        // advert heard and a new count of 0 would give 4 + 1 - 0 = 5. The gift can be earned
        // again, so the frame tells one from the next.
        note(advertsTaken == MainCfg::instance->gift_adcount.count, "advert gift in frame {0}",
             Time::frame());
        note(now.douyinGift.size() > before_.douyinGift.size(), "gift code {0}", now.douyinGift.size());
        note(claimedActivities() != activities_, "activities {0}", claimedActivities());
        // A rank without an entry at the last audit counts as not taken, and the day gifts below
        // are treated alike.
        for (const auto& [rank, taken] : now.RankGift) {
            note(taken && !before_.RankGift.valueOr(rank), "rank gift {0}", rank);
        }
        for (const auto& [day, gifts] : now.GetedDayGifts) {
            for (const auto& [type, taken] : gifts) {
                note(taken && !before_.GetedDayGifts.valueOr(day).valueOr(type), "day gift {0}.{1}", day,
                     type);
            }
        }
        // A cooldown that has begun since the last audit stands for a reward just taken. The same
        // one can begin again later, hence the frame in its name.
        for (const auto& [name, end] : now.cdStartTime) {
            note(now.IsCD(name) && !before_.IsCD(name), "{0} in frame {1}", name, Time::frame());
        }
        for (const auto& [id, order] : now.payOrder) {
            const PayOrderRecordVo* earlier = before_.payOrder.find(id);
            // The order must have been on record at the last audit in another state. One that
            // first appears as already paid is no voucher.
            note(order.state == PayOrderState::Success && earlier && earlier->state != order.state,
                 "order {0}", id);
        }
        return found;
    }

    void auditPurchases(const PlayerData& now) {
        const MainCfg& settings = *MainCfg::instance;
        int goldDue = 0;
        for (const ShipInfo& ship : settings.ship) {
            // Every level gained is priced by the level it starts from. With a base of 100 and a
            // step of 50, going from level 2 to 4 costs 200 + 250 = 450 gold.
            for (int level = fleetLevel(before_, ship); level < fleetLevel(now, ship); ++level) {
                goldDue += settings.updateFeet.goldCost + settings.updateFeet.goldCostK * level;
            }
        }
        const int gold = spent(now, ItemID::Gold);
        // Gold has to match exactly, so paying too much fails as well as paying too little.
        if (gold != goldDue) fail("upgrades worth {0} gold were bought for {1}", goldDue, gold);

        // A draw for a filled slot costs more than the least price.
        const int diamonds = spent(now, ItemID::Diamond);
        // A changed refit is free only if an advert was confirmed in this frame and no diamonds
        // were spent. Otherwise the standard price is due.
        const bool refitBought = now.GzType != before_.GzType && (heard_.adverts == 0 || diamonds > 0);
        const int diamondsDue =
            heard_.slotDraws * settings.skillItem.d_Cost + (refitBought ? standardPrice(ItemID::Diamond) : 0);
        // With a draw the sum due is only a lower limit, while without one it must be met exactly.
        if (heard_.slotDraws > 0 ? diamonds < diamondsDue : diamonds != diamondsDue) {
            fail("goods worth {0} diamonds were bought for {1}", diamondsDue, diamonds);
        }
        // Draws paid for, less slots filled. The balance carries over, because a draw and its use
        // may fall into different audits. A slot filled first brings it to -1 and fails.
        drawsInHand_ += heard_.slotDraws - (now.FsupCount - before_.FsupCount);
        if (drawsInHand_ < 0) fail("a slot was filled without a draw");

        const int gems = spent(now, ItemID::TimeD);
        // The 0 stands for no gems spent. Only one of these prices may be paid between two audits,
        // as sums of them are not accepted.
        const int gemPrices[] = {0, standardPrice(ItemID::TimeD), settings.mssionCfg.warPlayer.timeD4All,
                                 settings.surviveCfg.warPlayer.timeD4All};
        if (std::ranges::count(gemPrices, gems) == 0) fail("{0} time gems are the price of nothing", gems);
        // Each favour needs its own advert, except that gems spent cover one. Two favours with one
        // advert and a payment in gems are therefore in order.
        if (heard_.warFavours > heard_.adverts + (gems > 0)) fail("a favour in the war was not paid for");
        // Counts one purchase for each currency spent, so an audit can add up to three.
        purchases_ += (gold > 0) + (diamonds > 0) + (gems > 0);
    }

    // As they were at the last audit
    std::string save_;
    PlayerData before_;
    std::string activities_;

    Heard heard_;
    bool wasAtResult_ = false;
    // Never emptied, so a voucher stays used for the whole run.
    std::set<std::string> usedVouchers_;
    int drawsInHand_ = 0;
    int rewards_ = 0;
    int purchases_ = 0;
};

bool wanted = false;
// Stays empty without the option, in which case the hooks below do nothing.
std::optional<Books> books;

void addOptions(CLI::App& commandLine) {
    commandLine.add_flag("--books", wanted, "Fail when something is bought too cheaply or paid out twice");
}

void openBooks() {
    if (!wanted) return;
    // The books are created before the listener is added, because it uses them without checking.
    books.emplace();
    EventBus::onBroadcast.add([](const RvmMsg& msg, std::string_view) { books->hear(msg); });
}

void closeFrame() {
    if (books) books->closeFrame();
}

void report() {
    if (books) std::cout << books->summary() << '\n';
}

const Extension auditing(
    {.addOptions = addOptions, .beforeStart = openBooks, .afterFrame = closeFrame, .afterEnd = report});

}  // namespace
}  // namespace starwake::playtest

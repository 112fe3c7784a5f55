/*
 * Keeps the player's record while the game runs: item counts, stars, skills, cooldowns, day gifts,
 * the daily challenge and purchase orders. Cooldowns, the day gifts claimed by type and the daily
 * challenge leave two traces: a plain record of the claim, and a stretch of time in paidPeriods.
 * rememberPaid writes the stretches, paidUntil finds the one that holds a given moment, and the
 * questions about a claim consult both traces, so that a clock moved back and forward again does
 * not open a paid stretch anew. A purchase order enters once under its own id, and grantOrder
 * turns it into items and marks it as Success.
 */
#include "data/player/PlayerData.h"

#include <algorithm>
#include <limits>

#include "data/player/SaveBounds.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "framework/util/Utils.h"

namespace starwake {
namespace {

// DayGifes_HasCanGet cuts this prefix off again to read the type, and the names built with it are
// keys in the save, so a changed prefix would no longer match the stretches already stored.
constexpr std::string_view dayGiftPrefix = "DayGifts.";  // and the gift's type

/// Counts come from a save that may hold anything, so sums are made in 64 bits and cut back.
int saturated(std::int64_t count) {
    // The clamp comes before the cast, so the cast cannot overflow: -3 becomes 0, and
    // 3,000,000,000 becomes 2,147,483,647.
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

}  // namespace

int PlayerData::AddItem(int itemId, int g) {
    // Taking from an item the player never had must not leave an entry of 0 behind, which the
    // index operator below would create.
    if (g <= 0 && !items.contains(itemId)) return 0;
    int& count = items[itemId];
    // Taking more than there is stops at 0: 5 with a g of -8 gives 0, not -3.
    if (g <= 0) return count = saturated(std::int64_t{count} + g);
    const int most = SaveBounds::mostOfItem(itemId);
    const int before = count;
    // A negative count from a damaged save is treated as 0, so that it does not swallow part of
    // the grant.
    count = addUpTo(std::max(count, 0), g, most);
    const auto item = static_cast<ItemID>(itemId);
    // The item is noted when the count rose by less than g. With a most of 100, a grant of 10 on
    // top of 95 adds 5, and 5 < 10. The search keeps an item from being listed twice before
    // takeFilledItems empties the list.
    if (count - std::max(before, 0) < g && std::ranges::find(filledItems_, item) == filledItems_.end())
        filledItems_.push_back(item);
    return count;
}

bool PlayerData::UseDouyinCode(const std::string& key) {
    if (douyinGift.contains(key)) return false;
    douyinGift.add(key, key);
    return true;
}

// The map is keyed by skill base id, so the refit is searched among the values. Inside the class
// the plain name GzType means that map, hence the qualified parameter type.
bool PlayerData::hasRefit(starwake::GzType refit) const {
    return std::ranges::any_of(GzType, [refit](const auto& part) { return part.second == refit; });
}

void PlayerData::SetStageStars(int stageNo, int stars) {
    // Without an earlier result the fallback is the new value itself, so a first result is stored
    // as it is; later, 2 stars after 3 leave 3.
    stageStars[stageNo] = std::max(stars, stageStars.valueOr(stageNo, stars));
}

int PlayerData::GetStageTotalStar() const {
    std::int64_t total = 0;
    for (const auto& [stageNo, stars] : stageStars) total += stars;
    return saturated(total);
}

void PlayerData::SetMaxKillsOnShot(std::int64_t newKillCount) {
    // The new count is capped before the comparison, so an absurd value can raise the record to
    // mostKills at the highest.
    MaxKillsOnShot = std::max(MaxKillsOnShot, std::min(newKillCount, SaveBounds::mostKills));
}

std::vector<std::string> PlayerData::GetSkillHad(const std::string& shipId) const {
    std::vector<std::string> skills = skillHadByPlayer;
    skills.insert(skills.end(), skillOnStageStart.begin(), skillOnStageStart.end());
    for (const auto& slot : skillAddtionItem4Ship.at(shipId)) {
        if (slot) skills.insert(skills.end(), slot->skillIds.begin(), slot->skillIds.end());
    }
    return skills;
}

// Counts skill ids, not slots: two filled slots with 2 and 3 ids add 5. The shared starting slots
// in skillAddtionItems are not counted.
int PlayerData::GetSkillSkillAddtionItemCount() const {
    std::size_t count = 0;
    for (const auto& [shipId, slots] : skillAddtionItem4Ship) {
        for (const auto& slot : slots) count += slot ? slot->skillIds.size() : 0;
    }
    return static_cast<int>(count);
}

// A slotIdx outside 0 to 5 throws, as the slots are a std::array read with at. A null item empties
// the slot.
void PlayerData::AddRanSkillItem(int slotIdx, std::shared_ptr<SkillAddtionItem> item) {
    skillAddtionItems.at(slotIdx) = std::move(item);
}

void PlayerData::AddRanSkillItem(const std::string& shipId, int slotIdx,
                                 std::shared_ptr<SkillAddtionItem> item) {
    skillAddtionItem4Ship.at(shipId).at(slotIdx) = std::move(item);
}

void PlayerData::ClearTemp() {
    mFleetCfg.clear();
    skillOnStageStart.clear();
}

// Drops the mark of an unfinished war and its skills; the other wartemp_ fields keep their last
// values, so they mean nothing while hadNofinishWar is false.
void PlayerData::ClearWarTemp() {
    hadNofinishWar = false;
    wartemp_DropCome = false;
    if (wartemp_hadSkillId) wartemp_hadSkillId->clear();
}

// Stores the end twice. 60 seconds set at 10:00:00 give 10:01:00 in cdStartTime and a paid stretch
// from 10:00:00 to 10:01:00. LimitCD may later shorten the first and still leave the second whole.
void PlayerData::SetCD(const std::string& cdStr, std::int64_t timeLen) {
    const DateTime now = DateTime::now(), end = now.plusSeconds(static_cast<double>(timeLen));
    cdStartTime[cdStr] = end.format(timePattern);
    rememberPaid(cdStr, now, end);
}

std::int64_t PlayerData::GetCDTime(const std::string& cdStr) const {
    // A name found in neither record answers 0. A cooldown that has run out keeps its stored end,
    // so its answer can be negative.
    if (!cdStartTime.contains(cdStr) && !paidUntil(cdStr, DateTime::now())) return 0;
    return static_cast<std::int64_t>(GetCDEndTime(cdStr).secondsSince(DateTime::now()));
}

// The later of the stored end and the paid end wins. Take an hour paid from 10:00 to 11:00, the
// clock put back to 08:00 and LimitCD cutting the stored end to 09:00: at 10:30 the stretch still
// gives 11:00. With neither record the answer is the present moment.
DateTime PlayerData::GetCDEndTime(const std::string& cdStr) const {
    const DateTime now = DateTime::now();
    const std::string* stored = cdStartTime.find(cdStr);
    const DateTime end = stored ? DateTime::parse(*stored) : now;
    // A clock put back and forward again comes back into the stretch that was paid for.
    const std::optional<DateTime> paid = paidUntil(cdStr, now);
    return paid && *paid > end ? *paid : end;
}

void PlayerData::ClearCD(const std::string& cdStr) {
    cdStartTime.erase(cdStr);
    // What ends the wait (an advert) buys the rest of the stretch too.
    if (std::vector<PaidPeriod>* periods = paidPeriods.find(cdStr)) {
        const DateTime now = DateTime::now();
        for (PaidPeriod& period : *periods) {
            // Stretches exclude their end, so one cut to end now no longer holds this moment.
            // Stretches that do not hold it stay as they are.
            if (DateTime::parse(period.from) <= now && now < DateTime::parse(period.to))
                period.to = now.format(timePattern);
        }
    }
}

void PlayerData::LimitCD(const std::string& cdStr, std::int64_t longest) {
    const DateTime now = DateTime::now(), latest = now.plusSeconds(static_cast<double>(longest));
    if (const std::string* stored = cdStartTime.find(cdStr); stored && DateTime::parse(*stored) > latest)
        cdStartTime[cdStr] = latest.format(timePattern);
    // A wait made shorter since (the cooldown is another without purchases) is not held to the old one.
    if (std::vector<PaidPeriod>* periods = paidPeriods.find(cdStr)) {
        for (PaidPeriod& period : *periods) {
            // A stretch that has not begun by the present clock is left alone; it is the one that
            // must still count when the clock comes forward again.
            if (DateTime::parse(period.from) <= now && DateTime::parse(period.to) > latest)
                period.to = latest.format(timePattern);
        }
    }
}

bool PlayerData::IsCD(const std::string& cdStr) const {
    return GetCDEndTime(cdStr) > DateTime::now();
}

void PlayerData::rememberPaid(const std::string& gift, DateTime from, DateTime to) {
    std::vector<PaidPeriod>& periods = paidPeriods[gift];
    periods.push_back({from.format(timePattern), to.format(timePattern)});
    if (periods.size() <= paidPeriodsKept) return;
    // The new stretch is already in the list, so with 64 older ones that all start later it is
    // itself the one dropped.
    periods.erase(std::ranges::min_element(
        periods, {}, [](const PaidPeriod& period) { return DateTime::parse(period.from); }));
}

std::optional<DateTime> PlayerData::paidUntil(const std::string& gift, DateTime now) const {
    std::optional<DateTime> until;
    if (const std::vector<PaidPeriod>* periods = paidPeriods.find(gift)) {
        for (const PaidPeriod& period : *periods) {
            const DateTime from = DateTime::parse(period.from), to = DateTime::parse(period.to);
            // The start belongs to the stretch and the end does not, so of two days that touch,
            // midnight falls in the second alone. Where stretches overlap, the one that ends last
            // counts.
            if (from <= now && now < to && (!until || to > *until)) until = to;
        }
    }
    return until;
}

void PlayerData::rememberPaidDay(const std::string& gift, DateTime now) {
    const DateTime day = now.date(), next = day.plusDays(1);
    if (const std::vector<PaidPeriod>* periods = paidPeriods.find(gift)) {
        const bool known = std::ranges::any_of(*periods, [&](const PaidPeriod& period) {
            // Both ends must match, so a shorter stretch within the day does not pass for the
            // whole day. Skipping a known day keeps repeated payments from pushing older stretches
            // out of the limited list.
            return DateTime::parse(period.from) == day && DateTime::parse(period.to) == next;
        });
        if (known) return;
    }
    rememberPaid(gift, day, next);
}

bool PlayerData::paidToday(const std::string& gift, std::optional<DateTime>& taken, DateTime now,
                           bool* moved) const {
    // This call comes first and is not skipped when a paid stretch exists, because it may also
    // move `taken` and set `moved`, which the caller stores.
    const bool today = Utils::TakenToday(taken, now, moved);
    return today || paidUntil(gift, now).has_value();
}

// Counts from 0, whereas the day numbers of the gifts count from 1; the methods below convert with
// day - 1 or + 1.
int PlayerData::daysSinceFirstLogin(DateTime now) const {
    return static_cast<int>(now.daysSince(DateTime::parse(firstLoginDate)));
}

bool PlayerData::DayGift_Get(int day) {
    if (DayGife_Geted(day)) return false;
    GetedDayGift.push_back(day - 1);
    return true;
}

bool PlayerData::DayGifts_Get(int day, int type) {
    const DateTime now = DateTime::now();
    // Today's gift is paid once for the day's own stretch of time, which a clock put back moves: the
    // first login follows the clock back, and today's number with it. A missed day made up later is not.
    const bool today = DayGife_CanGet(now, day);
    // This check comes before the claim is written, so a refused gift leaves the record unchanged.
    if (today && DayGifes_PaidNow(now, type)) return false;
    OrderedMap<int, bool>& claimed = GetedDayGifts[day - 1];
    if (claimed.valueOr(type)) return false;  // a gift held as false was never claimed
    claimed[type] = true;
    if (today) {
        // The stretch runs from the hour of the first login, not from midnight: day 3 covers the
        // time from 2 to 3 days after it.
        const DateTime from = DateTime::parse(firstLoginDate).plusDays(day - 1);
        rememberPaid(dayGiftName(type), from, from.plusDays(1));
    }
    return true;
}

std::string PlayerData::dayGiftName(int type) {
    return formatText("{0}{1}", dayGiftPrefix, type);
}

bool PlayerData::DayGifes_PaidNow(DateTime now, int type) const {
    return paidUntil(dayGiftName(type), now).has_value();
}

bool PlayerData::DayGife_CanGet(DateTime now, int day) const {
    return day == daysSinceFirstLogin(now) + 1;
}

bool PlayerData::DayGife_Geted(int day) const {
    return std::ranges::count(GetedDayGift, day - 1) > 0;
}

bool PlayerData::DayGifes_Geted(int day, int type) const {
    const auto* claimed = GetedDayGifts.find(day - 1);
    return claimed && claimed->valueOr(type);
}

// Day 3 is still open after 2 whole days, as 2 < 2 fails, and is missed once 3 have passed.
bool PlayerData::DayGife_TimeOut(DateTime now, int day) const {
    return day - 1 < daysSinceFirstLogin(now);
}

bool PlayerData::DayGife_HasCanGet(DateTime now) const {
    return !DayGife_Geted(daysSinceFirstLogin(now) + 1);
}

bool PlayerData::DayGifes_HasCanGet(DateTime now, bool isSkipAD) const {
    // This many different types can be taken in a day, so the list below must hold each type once.
    const std::size_t giftsPerDay = isSkipAD ? 2 : 1;
    std::vector<int> taken;
    if (const auto* claimed = GetedDayGifts.find(daysSinceFirstLogin(now))) {
        for (const auto& [type, got] : *claimed) {
            if (got) taken.push_back(type);
        }
    }
    for (const auto& [gift, periods] : paidPeriods) {
        if (!gift.starts_with(dayGiftPrefix) || !paidUntil(gift, now)) continue;
        // A gift claimed today normally stands in both records, and the search keeps it from
        // counting twice. With type 1 claimed, the size is 1: nothing is left for a player with
        // adverts, one gift for a player without. A name whose ending is not a number is passed
        // over.
        if (const std::optional<int> type = tryParseInt(std::string_view(gift).substr(dayGiftPrefix.size()));
            type && std::ranges::count(taken, *type) == 0)
            taken.push_back(*type);
    }
    return taken.size() < giftsPerDay;
}

bool PlayerData::IsBYfinishToday(DateTime now) {
    // A challenge won on a later day than today counts as won today, and only until the next real day.
    std::optional<DateTime> won = lastBYfinishDate ? DateTime::tryParse(*lastBYfinishDate) : std::nullopt;
    bool moved = false;
    const bool today = paidToday(std::string(dailyChallengeName), won, now, &moved);
    // The moved day is written back to the record, which is why this question is not const; it
    // does not save.
    if (moved) lastBYfinishDate = won->format(dayPattern);
    return today;
}

bool PlayerData::Try2BYFinnish(const std::string& missionId) {
    // An unset todayBYMissionId equals no string, so without a challenge this refuses any mission.
    // The reset further down makes a second call for the same win fail too.
    if (todayBYMissionId != missionId) {
        logInfo("帝国变异没有完成");
        return false;
    }
    logInfo("帝国变异挑战成功了");
    const DateTime today = DateTime::today();
    lastBYfinishDate = today.format(dayPattern);
    rememberPaid(std::string(dailyChallengeName), today, today.plusDays(1));
    todayBYMissionId.reset();
    return true;
}

void PlayerData::Debug_ClearBY() {
    lastBYfinishDate.reset();
    todayBYMissionId.reset();
}

PayOrderRecordVo::PayOrderRecordVo(std::string iap_item_id, PayOrderState state)
    : rvmOrderId(Random::guid()), iap_item_id(std::move(iap_item_id)), state(state) {}

void PayOrderRecordVo::AddItem(ItemID itemId, int count) {
    // The list stays unset until the first reward. Adding the same item twice gives two entries,
    // and each is granted.
    if (!rewardVos) rewardVos.emplace();
    rewardVos->push_back({itemId, count});
}

std::string PlayerData::SavePayOrder(PayOrderRecordVo payOrderRecordVo) {
    const std::string orderId = AddPayOrder(std::move(payOrderRecordVo));
    Save();
    return orderId;
}

std::string PlayerData::AddPayOrder(PayOrderRecordVo payOrderRecordVo) {
    // The id is copied first, since the record is moved into the map before the id is returned.
    const std::string orderId = payOrderRecordVo.rvmOrderId;
    // A second order under a known id would replace the first, and with it the mark that it was
    // paid.
    if (payOrder.contains(orderId)) fail("PayOrder.SavePayOrder order is in list = {0}", orderId);
    payOrderRecordVo.updateTime = DateTime::now().ticks;
    logInfo("PayOrder.SavePayOrder({0},{1})", orderId, payOrderRecordVo.state);
    payOrder.add(orderId, std::move(payOrderRecordVo));
    return orderId;
}

std::vector<ItemVo> PlayerData::grantOrder(const std::string& orderId, bool save) {
    const PayOrderRecordVo order = GetOrderByOrderId(orderId);
    // Any state but Success pays out, so an order cancelled earlier is still granted when its
    // payment is confirmed after all.
    if (order.state == PayOrderState::Success) return {};
    std::vector<ItemVo> granted;
    for (const PayRewardVo& reward : order.rewardVos.value_or(std::vector<PayRewardVo>())) {
        if (reward.itemId <= ItemID::NO) continue;
        AddItem(reward.itemId, reward.count);
        // Lists the count that was ordered, even where AddItem stopped at the most the player may
        // hold.
        granted.emplace_back(reward.itemId, reward.count);
    }
    // Marked before the save, so that the items and the paid state reach the store together; a
    // save between them could let a restart pay the order again.
    SetStatus(orderId, PayOrderState::Success);
    if (save) Save();
    return granted;
}

// Marks the order as paid without adding its rewards; a later grantOrder then gives nothing.
void PlayerData::FinishOrderByOrderId(const std::string& orderId) {
    SetStatus(orderId, PayOrderState::Success);
    Save();
}

void PlayerData::CannelOrderByOrderId(const std::string& orderId) {
    const PayOrderRecordVo* order = payOrder.find(orderId);
    // An unknown id passes this check and fails in SetStatus.
    if (order && order->state == PayOrderState::Success) return;
    SetStatus(orderId, PayOrderState::Cannel);
    Save();
}

// Accepts any change of state; the rule that a paid order stays paid is kept by the callers.
void PlayerData::SetStatus(const std::string& orderId, PayOrderState state) {
    PayOrderRecordVo* order = payOrder.find(orderId);
    if (!order) fail("PayOrder.SetStatus({0},{1}) not found", orderId, state);
    logInfo("PayOrder.SetStatus({0},{1} -> {2})", order->iap_item_id, order->state, state);
    order->state = state;
    order->updateTime = DateTime::now().ticks;
}

// Answers a copy, so changing it does not change the stored order.
PayOrderRecordVo PlayerData::GetOrderByOrderId(const std::string& orderId) const {
    const PayOrderRecordVo* order = payOrder.find(orderId);
    if (!order) fail("PayOrder.GetOrderByOrderId({0}) not found", orderId);
    return *order;
}

std::vector<PayOrderRecordVo> PlayerData::GetOrderIng() const {
    std::vector<PayOrderRecordVo> open = payOrder.values();
    std::erase_if(open, [](const PayOrderRecordVo& order) { return order.state != PayOrderState::Ing; });
    return open;
}

// Needs a logged-in player, as curr is null before that. Speed, HP and Exp counts of 3, 2 and 1
// give 6 ships.
int FleetUtils::GetFeetSize(FleetType mFleetType) {
    const auto fleet = static_cast<std::size_t>(mFleetType);
    std::int64_t upgrades = 0;
    for (const ItemID item : {FleetSpeedItem.at(fleet), FleetHpItem.at(fleet), FleetExpItem.at(fleet)}) {
        upgrades += PlayerData::curr->GetItemCount(item);
    }
    return saturated(upgrades);
}

}  // namespace starwake

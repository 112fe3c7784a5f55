#include "data/player/PlayerData.h"

#include <algorithm>
#include <limits>

#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "framework/util/Utils.h"

namespace starwake {
namespace {

/// Counts come from a save that may hold anything, so sums are made in 64 bits and cut back.
int saturated(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

}  // namespace

int PlayerData::AddItem(int itemId, int g) {
    if (g <= 0 && !items.contains(itemId)) return 0;
    int& count = items[itemId];
    count = saturated(std::int64_t{count} + g);
    return count;
}

bool PlayerData::UseDouyinCode(const std::string& key) {
    if (douyinGift.contains(key)) return false;
    douyinGift.add(key, key);
    return true;
}

bool PlayerData::hasRefit(starwake::GzType refit) const {
    return std::ranges::any_of(GzType, [refit](const auto& part) { return part.second == refit; });
}

void PlayerData::SetStageStars(int stageNo, int stars) {
    stageStars[stageNo] = std::max(stars, stageStars.valueOr(stageNo, stars));
}

int PlayerData::GetStageTotalStar() const {
    std::int64_t total = 0;
    for (const auto& [stageNo, stars] : stageStars) total += stars;
    return saturated(total);
}

void PlayerData::SetMaxKillsOnShot(std::int64_t newKillCount) {
    MaxKillsOnShot = std::max(MaxKillsOnShot, newKillCount);
}

std::vector<std::string> PlayerData::GetSkillHad(const std::string& shipId) const {
    std::vector<std::string> skills = skillHadByPlayer;
    skills.insert(skills.end(), skillOnStageStart.begin(), skillOnStageStart.end());
    for (const auto& slot : skillAddtionItem4Ship.at(shipId)) {
        if (slot) skills.insert(skills.end(), slot->skillIds.begin(), slot->skillIds.end());
    }
    return skills;
}

int PlayerData::GetSkillSkillAddtionItemCount() const {
    std::size_t count = 0;
    for (const auto& [shipId, slots] : skillAddtionItem4Ship) {
        for (const auto& slot : slots) count += slot ? slot->skillIds.size() : 0;
    }
    return static_cast<int>(count);
}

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

void PlayerData::ClearWarTemp() {
    hadNofinishWar = false;
    wartemp_DropCome = false;
    if (wartemp_hadSkillId) wartemp_hadSkillId->clear();
}

void PlayerData::SetCD(const std::string& cdStr, std::int64_t timeLen) {
    cdStartTime[cdStr] = DateTime::now().plusSeconds(static_cast<double>(timeLen)).format(timePattern);
}

std::int64_t PlayerData::GetCDTime(const std::string& cdStr) const {
    if (!cdStartTime.contains(cdStr)) return 0;
    return static_cast<std::int64_t>(GetCDEndTime(cdStr).secondsSince(DateTime::now()));
}

DateTime PlayerData::GetCDEndTime(const std::string& cdStr) const {
    const std::string* end = cdStartTime.find(cdStr);
    return end ? DateTime::parse(*end) : DateTime::now();
}

void PlayerData::LimitCD(const std::string& cdStr, std::int64_t longest) {
    if (GetCDTime(cdStr) > longest) SetCD(cdStr, longest);
}

bool PlayerData::IsCD(const std::string& cdStr) const {
    return cdStartTime.contains(cdStr) && GetCDEndTime(cdStr) > DateTime::now();
}

int PlayerData::daysSinceFirstLogin(DateTime now) const {
    return static_cast<int>(now.daysSince(DateTime::parse(firstLoginDate)));
}

bool PlayerData::DayGift_Get(int day) {
    if (DayGife_Geted(day)) return false;
    GetedDayGift.push_back(day - 1);
    return true;
}

bool PlayerData::DayGifts_Get(int day, int type) {
    OrderedMap<int, bool>& claimed = GetedDayGifts[day - 1];
    if (claimed.valueOr(type)) return false;  // a gift held as false was never claimed
    claimed[type] = true;
    return true;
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

bool PlayerData::DayGife_TimeOut(DateTime now, int day) const {
    return day - 1 < daysSinceFirstLogin(now);
}

bool PlayerData::DayGife_HasCanGet(DateTime now) const {
    return !DayGife_Geted(daysSinceFirstLogin(now) + 1);
}

bool PlayerData::DayGifes_HasCanGet(DateTime now, bool isSkipAD) const {
    const std::size_t giftsPerDay = isSkipAD ? 2 : 1;
    const auto* claimed = GetedDayGifts.find(daysSinceFirstLogin(now));
    if (!claimed) return true;
    const auto taken = std::ranges::count_if(*claimed, [](const auto& gift) { return gift.second; });
    return static_cast<std::size_t>(taken) < giftsPerDay;
}

bool PlayerData::IsBYfinishToday(DateTime now) {
    // A challenge won on a later day than today counts as won today, and only until the next real day.
    std::optional<DateTime> won = lastBYfinishDate ? DateTime::tryParse(*lastBYfinishDate) : std::nullopt;
    bool moved = false;
    const bool today = Utils::TakenToday(won, now, &moved);
    if (moved) lastBYfinishDate = won->format(dayPattern);
    return today;
}

bool PlayerData::Try2BYFinnish(const std::string& missionId) {
    if (todayBYMissionId != missionId) {
        logInfo("帝国变异没有完成");
        return false;
    }
    logInfo("帝国变异挑战成功了");
    lastBYfinishDate = DateTime::now().format(dayPattern);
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
    if (!rewardVos) rewardVos.emplace();
    rewardVos->push_back({itemId, count});
}

std::string PlayerData::SavePayOrder(PayOrderRecordVo payOrderRecordVo) {
    const std::string orderId = AddPayOrder(std::move(payOrderRecordVo));
    Save();
    return orderId;
}

std::string PlayerData::AddPayOrder(PayOrderRecordVo payOrderRecordVo) {
    const std::string orderId = payOrderRecordVo.rvmOrderId;
    if (payOrder.contains(orderId)) fail("PayOrder.SavePayOrder order is in list = {0}", orderId);
    payOrderRecordVo.updateTime = DateTime::now().ticks;
    logInfo("PayOrder.SavePayOrder({0},{1})", orderId, payOrderRecordVo.state);
    payOrder.add(orderId, std::move(payOrderRecordVo));
    return orderId;
}

std::vector<ItemVo> PlayerData::grantOrder(const std::string& orderId, bool save) {
    const PayOrderRecordVo order = GetOrderByOrderId(orderId);
    if (order.state == PayOrderState::Success) return {};
    std::vector<ItemVo> granted;
    for (const PayRewardVo& reward : order.rewardVos.value_or(std::vector<PayRewardVo>())) {
        if (reward.itemId <= ItemID::NO) continue;
        AddItem(reward.itemId, reward.count);
        granted.emplace_back(reward.itemId, reward.count);
    }
    SetStatus(orderId, PayOrderState::Success);
    if (save) Save();
    return granted;
}

void PlayerData::FinishOrderByOrderId(const std::string& orderId) {
    SetStatus(orderId, PayOrderState::Success);
    Save();
}

void PlayerData::CannelOrderByOrderId(const std::string& orderId) {
    const PayOrderRecordVo* order = payOrder.find(orderId);
    if (order && order->state == PayOrderState::Success) return;
    SetStatus(orderId, PayOrderState::Cannel);
    Save();
}

void PlayerData::SetStatus(const std::string& orderId, PayOrderState state) {
    PayOrderRecordVo* order = payOrder.find(orderId);
    if (!order) fail("PayOrder.SetStatus({0},{1}) not found", orderId, state);
    logInfo("PayOrder.SetStatus({0},{1} -> {2})", order->iap_item_id, order->state, state);
    order->state = state;
    order->updateTime = DateTime::now().ticks;
}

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

int FleetUtils::GetFeetSize(FleetType mFleetType) {
    const auto fleet = static_cast<std::size_t>(mFleetType);
    std::int64_t upgrades = 0;
    for (const ItemID item : {FleetSpeedItem.at(fleet), FleetHpItem.at(fleet), FleetExpItem.at(fleet)}) {
        upgrades += PlayerData::curr->GetItemCount(item);
    }
    return saturated(upgrades);
}

}  // namespace starwake

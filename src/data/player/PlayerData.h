#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/GzType.h"
#include "data/player/PayOrder.h"
#include "engine/scene/Signal.h"
#include "engine/system/DateTime.h"
#include "engine/system/OrderedMap.h"

namespace starwake {

/// What a skill slot holds.
struct SkillAddtionItem {
    int id = 0;
    int lv = 0;
    std::vector<std::string> skillIds;

    static void describe(Schema<SkillAddtionItem>& s);
};

/// A ship's skill slots; an empty slot is null.
using SkillSlots = std::array<std::shared_ptr<SkillAddtionItem>, 6>;

/// The whole saved state of one player. Callers change `curr` in place and then call `Save`; no operation
/// saves by itself unless it says so. The save is this record's JSON, encrypted, and the same text is the
/// cloud copy.
/// A stretch of local time for which a gift was paid. It is kept after the wait is over, so that a clock put
/// back and then forward again finds the gift already paid for that stretch.
struct PaidPeriod {
    std::string from;  // "yyyy/MM/dd HH:mm:ss"
    std::string to;    // the first moment after it

    static void describe(Schema<PaidPeriod>& s);
};

class PlayerData {
public:
    using OnLoaded = std::function<void(PlayerData&)>;

    /// Null until the login.
    static inline std::shared_ptr<PlayerData> curr;

    /// What the last load did with a damaged save, for the player to be told once.
    struct LoadNotice {
        bool startedOver = false;        // it could not be read at all, and a new game began
        std::vector<std::string> parts;  // otherwise, the texts' keys of the parts that were reset
        bool copyTookOver = false;       // the cloud copy took the place of a save played on this device
        /// A cloud copy played longer stayed out, as it lacks progress that this save holds: the texts' keys
        /// of the parts it lacks.
        std::vector<std::string> copyLacks;
        /// The item numbers and counts of a war's spoils that were never claimed, granted at this start.
        std::vector<std::pair<int, int>> spoilsGranted;
    };
    /// Set by a load that repaired the save or began anew, by a cloud copy that took the place of the local
    /// save, or by spoils granted late; whoever tells the player clears it.
    static inline std::optional<LoadNotice> loadNotice;
    /// How the save writes a moment, and a day.
    static constexpr std::string_view timePattern = "yyyy/MM/dd HH:mm:ss";
    static constexpr std::string_view dayPattern = "yyyy-MM-dd";

    Signal<PlayerData&> onSavedEvt;

    std::int64_t playTimeLen = 0;  // whole seconds
    std::string userId;
    OrderedMap<int, int> items;  // counts by ItemID number
    std::vector<std::string> skillHadByPlayer;
    std::vector<std::string> finishedMission;
    int currStageNo = 1;  // the first mission not yet won
    std::int64_t MaxKillsOnShot = 0;
    std::int64_t allKill = 0;
    OrderedMap<std::string, std::string> douyinGift;  // redeemed gift codes
    int warCount = 0;
    OrderedMap<std::string, bool> ShowedNew;  // ids whose "new" mark has been seen
    bool hdr = false;
    int ctrlMode = 0;  // 0 is automatic fire, 1 stick control
    bool ctrlModeSelected = false;
    OrderedMap<int, int> stageStars;
    OrderedMap<std::string, starwake::GzType> GzType;      // the chosen refit by skill base id
    std::string firstLoginDate;                            // the day gifts count from it
    std::vector<int> GetedDayGift;                         // day - 1
    OrderedMap<int, OrderedMap<int, bool>> GetedDayGifts;  // by day - 1 and gift type
    OrderedMap<int, bool> RankGift;
    int killLv = 0;          // index of the next kill gift
    int killCount4Gift = 0;  // kills already spent on kill gifts
    int currStageNo4Gift = 1;
    OrderedMap<std::string, std::string> cdStartTime;  // despite the name, when each cooldown ends
    SkillSlots skillAddtionItems;                      // what every ship's slots start from
    OrderedMap<std::string, SkillSlots> skillAddtionItem4Ship;
    int FsupCount = 0;  // slot items placed so far
    int adCount = 0;
    bool BattleUnlocked = false;
    int battleRankLv = 1;
    float Sur_TimePassMax = 0;  // seconds
    float Sur_DpsMax = 0;
    bool Sur_clickedSkip = false;
    float Sur_Tmp_CurrTotleTime = 0;  // seconds, of the last run
    std::optional<std::string> lastBYfinishDate;
    std::optional<std::string> todayBYMissionId;
    OrderedMap<std::string, PayOrderRecordVo> payOrder;
    /// By gift (a cooldown's name, a calendar gift, the daily challenge), the latest stretches it was paid
    /// for.
    OrderedMap<std::string, std::vector<PaidPeriod>> paidPeriods;
    /// The latest claims of spoils that a war left owed, by the name of each debt, so that a cloud copy
    /// uploaded after a claim is known to hold what it paid.
    std::vector<std::string> claimedSpoils;
    static constexpr std::size_t claimedSpoilsKept = 32;

    // The snapshot of an unfinished mission
    bool hadNofinishWar = false;
    int wartemp_stageNo = 0;
    int wartemp_currWaveIdx = 0;
    int wartemp_lv = 0;
    int wartemp_exp = 0;
    std::optional<std::vector<std::string>> wartemp_hadSkillId;
    std::optional<OrderedMap<ItemID, int>> wartemp_SpoilsByWar;
    FleetType wartemp_FleetType = FleetType::A;
    FleetFormationType wartemp_FleetFormationType = FleetFormationType::Cycle;
    int wartemp_Hp = 0;
    bool wartemp_DropCome = false;
    int wartemp_MShipCount = 0;
    int wartemp_BShipCount = 0;

    // The choices for the next war; not saved
    FleetType mFleetType = FleetType::A;
    FleetFormationType mFleetFormationType = FleetFormationType::Cycle;
    OrderedMap<std::string, int> mFleetCfg;
    std::vector<std::string> skillOnStageStart;

    static void describe(Schema<PlayerData>& s);

    // Loading and saving

    /// Makes that user's save, or a new player with the three amounts, current; then calls `onLoaded` and
    /// saves. A save that breaks a rule opens repaired, and one that cannot be read at all gives way to a
    /// new game; either is kept first under the backup key.
    static void Load(const std::string& userId, int initG, int initD, int initTimeD,
                     const OnLoaded& onLoaded = {});
    /// The cloud merge: stores `json` when it passes the save's rules, holds every member and all the lasting
    /// progress that the local save holds, and has the longer play time, or the same where the local save had
    /// to be put right, or there is no local save that can be read.
    static void OverrideSave(const std::string& userId, const std::string& json);
    /// Where a user's encrypted save is stored; empty when there is none.
    static std::string storedSave(const std::string& userId);
    static void storeSave(const std::string& userId, std::string encrypted);

    void Save();
    std::string GetEncryptJson() const;

    /// What a war won is owed from its result until the player claims it: stored with the next save of the
    /// current player, so that a quit or a crash on the result screen costs at most an advert's bonus. The
    /// next load grants what is still owed. An amount of 0 or less owes nothing.
    static void OweSpoils(ItemID currency, int amount);
    /// The claim: the debt goes with the next save, the one that pays it, so it is paid exactly once.
    static void SettleSpoils();
    /// Whether the current player is owed spoils.
    static bool SpoilsOwed();
    /// Cuts this record off from the store, because its account was deleted or a newer copy took its place:
    /// from now on `Save` does nothing.
    void detach() { detached_ = true; }
    bool isDetached() const { return detached_; }

    // Items and records

    /// Answers the new count, which stays between 0 and the most that a player may hold of the item. A
    /// grant that would pass that gives up to it, and the item is remembered for `takeFilledItems`.
    int AddItem(int itemId, int g);
    int AddItem(ItemID itemId, int g) { return AddItem(static_cast<int>(itemId), g); }
    /// The items of which a grant since the last call gave less than it named, because the player came to
    /// hold the most there may be; in the order they filled, for the player to be told once.
    std::vector<ItemID> takeFilledItems() { return std::exchange(filledItems_, {}); }
    int GetItemCount(int itemId) const { return items.valueOr(itemId); }
    int GetItemCount(ItemID itemId) const { return GetItemCount(static_cast<int>(itemId)); }
    /// Whether the player is free of adverts. Consumes nothing.
    bool Try2SkipAd() const { return GetItemCount(ItemID::NoAd) > 0; }
    /// True the first time for each code.
    bool UseDouyinCode(const std::string& key);
    bool hasRefit(starwake::GzType refit) const;

    /// Keeps the better of the old and the new stars.
    void SetStageStars(int stageNo, int stars);
    int GetStageStars(int stageNo) const { return stageStars.valueOr(stageNo); }
    int GetStageTotalStar() const;
    void SetMaxKillsOnShot(std::int64_t newKillCount);

    // Skills

    /// The player's own skills, those for the next war and those in the ship's slots, repeats included.
    std::vector<std::string> GetSkillHad(const std::string& shipId) const;
    int GetSkillSkillAddtionItemCount() const;
    void AddRanSkillItem(int slotIdx, std::shared_ptr<SkillAddtionItem> item);
    void AddRanSkillItem(const std::string& shipId, int slotIdx, std::shared_ptr<SkillAddtionItem> item);
    void ClearTemp();
    void ClearWarTemp();

    // Named cooldowns, in seconds of local time

    void SetCD(const std::string& cdStr, std::int64_t timeLen);
    /// The seconds left: 0 or less once it is over.
    std::int64_t GetCDTime(const std::string& cdStr) const;
    DateTime GetCDEndTime(const std::string& cdStr) const;
    /// Ends the cooldown now, also where a clock put back and forward again finds it paid.
    void ClearCD(const std::string& cdStr);
    /// Shortens the cooldown to `longest` seconds from now when more is left: the clock has been put back
    /// since it started, and the wait would otherwise last as long as the clock went back. A stretch that a
    /// cooldown was paid for still counts when the clock comes back into it.
    void LimitCD(const std::string& cdStr, std::int64_t longest);
    bool IsCD(const std::string& cdStr) const;

    // Day gifts; day 1 is the first 24 hours after the first login

    /// These two claim a gift, and answer false when it was claimed before.
    bool DayGift_Get(int day);
    bool DayGifts_Get(int day, int type);
    bool DayGife_CanGet(DateTime now, int day) const;
    bool DayGife_Geted(int day) const;
    bool DayGifes_Geted(int day, int type) const;
    bool DayGife_TimeOut(DateTime now, int day) const;
    bool DayGife_HasCanGet(DateTime now) const;
    bool DayGifes_HasCanGet(DateTime now, bool isSkipAD) const;
    /// Whether a gift of the type was paid as today's for the stretch that holds `now`: a clock put back and
    /// forward again must not pay the next day's gift in it.
    bool DayGifes_PaidNow(DateTime now, int type) const;
    /// The name under which the calendar's gifts of a type remember their stretches.
    static std::string dayGiftName(int type);

    // Stretches of time that a gift was paid for, whatever order the clock visits them in

    /// How many stretches are kept for each gift; beyond them the one that starts earliest is forgotten.
    static constexpr std::size_t paidPeriodsKept = 64;
    void rememberPaid(const std::string& gift, DateTime from, DateTime to);
    /// The end of the latest stretch that holds `now` and that `gift` was paid for; none when there is none.
    std::optional<DateTime> paidUntil(const std::string& gift, DateTime now) const;
    /// Remembers the local day that holds `now` as paid for `gift`, once however often it is paid in it.
    void rememberPaidDay(const std::string& gift, DateTime now);
    /// Whether a grant of once a day was paid for the day that holds `now`: on the day `taken` names, which
    /// moves back to today when it is later (the clock has been put back since), or on a day remembered as
    /// paid, to which a clock put back and forward again comes back. `moved` tells whether `taken` moved.
    bool paidToday(const std::string& gift, std::optional<DateTime>& taken, DateTime now,
                   bool* moved = nullptr) const;

    // The daily mutation challenge

    static constexpr std::string_view dailyChallengeName = "DailyChallenge";  // of its paid stretches

    /// A day won after `now`'s moves back to `now`'s: the clock has been put back since.
    bool IsBYfinishToday(DateTime now);
    bool Try2BYFinnish(const std::string& missionId);
    /// Empty when there is none.
    std::string GetByMissionIdToday() const { return todayBYMissionId.value_or(""); }
    void SetBYMissionIdToday(std::optional<std::string> mssionId) { todayBYMissionId = std::move(mssionId); }
    void Debug_ClearBY();

    // Purchase orders. An unknown order id throws.

    /// Stores a new order, saves, and answers its id.
    std::string SavePayOrder(PayOrderRecordVo payOrderRecordVo);
    /// The same without the save, for a caller that stores many orders and then saves once.
    std::string AddPayOrder(PayOrderRecordVo payOrderRecordVo);
    /// Pays an order out: adds its rewards and marks it paid in one save, and answers the rewards to show.
    /// An order that is paid already gives nothing. With `save` false the caller saves.
    std::vector<ItemVo> grantOrder(const std::string& orderId, bool save = true);
    /// These two save. A paid order cannot be cancelled.
    void FinishOrderByOrderId(const std::string& orderId);
    void CannelOrderByOrderId(const std::string& orderId);
    PayOrderRecordVo GetOrderByOrderId(const std::string& orderId) const;
    std::vector<PayOrderRecordVo> GetOrderIng() const;

private:
    /// A save that cannot be read at all, or one that breaks the save's rules, is kept beside the new or
    /// repaired record, and `loadNotice` says what happened.
    static std::shared_ptr<PlayerData> LoadOrCreateNew(const std::string& userId,
                                                       const std::string& encryptedJson, int initG, int initD,
                                                       int initTimeD);

    void SetStatus(const std::string& orderId, PayOrderState state);
    int daysSinceFirstLogin(DateTime now) const;

    bool detached_ = false;
    std::vector<ItemID> filledItems_;
};

/// The summary of a player that the host gets after every save.
struct PlayerDataMiniVo {
    std::string playerId;
    int currStageNo;
    bool adFree;
    bool BattleUnlocked;
    int battleRankLv;
    float Sur_TimePassMax;
    int ctrlMode;
    std::int64_t MaxKillsOnShot;
    std::int64_t allKill;
    int SkillSkillAddtionItemCount;
    OrderedMap<int, int> stageStars;

    explicit PlayerDataMiniVo(const PlayerData& curr);
    std::string ToString() const;

    static void describe(Schema<PlayerDataMiniVo>& s);
};

/// The upgrade items of the six fleets, indexed by fleet type.
namespace FleetUtils {

inline constexpr std::array FleetSpeedItem{ItemID::Item_ShipA_Speed, ItemID::Item_ShipB_Speed,
                                           ItemID::Item_ShipC_Speed, ItemID::Item_ShipD_Speed,
                                           ItemID::Item_ShipE_Speed, ItemID::Item_ShipF_Speed};
inline constexpr std::array FleetHpItem{ItemID::Item_ShipA_HP, ItemID::Item_ShipB_HP, ItemID::Item_ShipC_HP,
                                        ItemID::Item_ShipD_HP, ItemID::Item_ShipE_HP, ItemID::Item_ShipF_HP};
inline constexpr std::array FleetExpItem{ItemID::Item_ShipA_Exp, ItemID::Item_ShipB_Exp,
                                         ItemID::Item_ShipC_Exp, ItemID::Item_ShipD_Exp,
                                         ItemID::Item_ShipE_Exp, ItemID::Item_ShipF_Exp};

/// The ships that the current player's upgrades add to a fleet: one for each upgrade.
int GetFeetSize(FleetType mFleetType);

}  // namespace FleetUtils

}  // namespace starwake

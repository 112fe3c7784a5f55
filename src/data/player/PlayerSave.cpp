#include "data/player/PlayerData.h"

#include <limits>
#include <tuple>

#include "data/player/SaveCheck.h"
#include "data/player/SaveLoadManager.h"
#include "engine/Core.h"

// The player's record as text: its members, and loading, saving and merging it.
namespace starwake {
namespace {

const SaveLoadManager saveLoadManager("PlayerData");

/// Real time at the end of the last save.
float recordGameTime = 0;

const FrameHook resetting(FramePhase::Reset, 200, [] {
    PlayerData::curr.reset();
    recordGameTime = 0;
});

std::string archiveKey(const std::string& userId) {
    return "Archive_" + userId;
}

/// Keeps a local save before a cloud copy takes its place, without pushing out one that was kept earlier.
void keepBackup(const std::string& userId, const std::string& text, std::string_view why) {
    std::string key = "Backup_" + userId;
    for (int copy = 2; saveLoadManager.LoadData(key, text) != text; ++copy) {
        key = formatText("Backup{0}_{1}", copy, userId);
    }
    saveLoadManager.SaveData(key, text);
    logWarning("The local save {0}; it is kept as {1}", why, key);
}

/// The members of the unfinished war, which are read apart: a snapshot that cannot be resumed is dropped,
/// and the rest of the save still loads.
bool isUnfinishedWarMember(std::string_view name) {
    return equalIgnoringCase(name, "hadNofinishWar") ||
           (name.size() > 8 && equalIgnoringCase(name.substr(0, 8), "wartemp_"));
}

/// The record's members and those of the unfinished war, as two objects.
std::pair<Json, Json> splitRecord(const Json& json) {
    JsonWriter record;
    JsonWriter war;
    record.beginObject();
    war.beginObject();
    for (const auto& [name, value] : json.members()) {
        JsonWriter& part = isUnfinishedWarMember(name) ? war : record;
        part.key(name);
        part.raw(value.dump());
    }
    record.endObject();
    war.endObject();
    return {Json::parse(record.text()), Json::parse(war.text())};
}

void dropUnfinishedWar(PlayerData& player, std::string_view why) {
    logWarning("The unfinished war in the save cannot be resumed: {0}", why);
    player.ClearWarTemp();
}

}  // namespace

void SkillAddtionItem::describe(Schema<SkillAddtionItem>& s) {
    s.field("id", &SkillAddtionItem::id);
    s.field("lv", &SkillAddtionItem::lv);
    s.field("skillIds", &SkillAddtionItem::skillIds);
}

void PayRewardVo::describe(Schema<PayRewardVo>& s) {
    s.field("itemId", &PayRewardVo::itemId);
    s.field("count", &PayRewardVo::count);
}

void PayOrderRecordVo::describe(Schema<PayOrderRecordVo>& s) {
    s.field("rvmOrderId", &PayOrderRecordVo::rvmOrderId);
    s.field("iap_item_id", &PayOrderRecordVo::iap_item_id);
    s.field("state", &PayOrderRecordVo::state);
    s.field("rewardVos", &PayOrderRecordVo::rewardVos);
    s.field("updateTime", &PayOrderRecordVo::updateTime);
}

void PayOrderVo::describe(Schema<PayOrderVo>& s) {
    s.field("iap_item_id", &PayOrderVo::iap_item_id);
    s.field("price", &PayOrderVo::price);
    s.field("tax", &PayOrderVo::tax);
    s.field("currency", &PayOrderVo::currency);
    s.field("extra", &PayOrderVo::extra);
    s.field("id", &PayOrderVo::id);
    s.field("rvmOrderId", &PayOrderVo::rvmOrderId);
    s.field("state", &PayOrderVo::state);
    s.field("token", &PayOrderVo::token);
    s.field("fee", &PayOrderVo::fee);
}

// The order of these members is part of the save's format.
void PlayerData::describe(Schema<PlayerData>& s) {
    s.field("playTimeLen", &PlayerData::playTimeLen);
    s.field("userId", &PlayerData::userId);
    s.field("items", &PlayerData::items);
    s.field("skillHadByPlayer", &PlayerData::skillHadByPlayer);
    s.field("finishedMission", &PlayerData::finishedMission);
    s.field("currStageNo", &PlayerData::currStageNo);
    s.field("MaxKillsOnShot", &PlayerData::MaxKillsOnShot);
    s.field("allKill", &PlayerData::allKill);
    s.field("douyinGift", &PlayerData::douyinGift);
    s.field("warCount", &PlayerData::warCount);
    s.field("ShowedNew", &PlayerData::ShowedNew);
    s.field("hdr", &PlayerData::hdr);
    s.field("ctrlMode", &PlayerData::ctrlMode);
    s.field("ctrlModeSelected", &PlayerData::ctrlModeSelected);
    s.field("stageStars", &PlayerData::stageStars);
    s.field("GzType", &PlayerData::GzType);
    s.field("firstLoginDate", &PlayerData::firstLoginDate);
    s.field("GetedDayGift", &PlayerData::GetedDayGift);
    s.field("GetedDayGifts", &PlayerData::GetedDayGifts);
    s.field("RankGift", &PlayerData::RankGift);
    s.field("killLv", &PlayerData::killLv);
    s.field("killCount4Gift", &PlayerData::killCount4Gift);
    s.field("currStageNo4Gift", &PlayerData::currStageNo4Gift);
    s.field("cdStartTime", &PlayerData::cdStartTime);
    s.field("skillAddtionItems", &PlayerData::skillAddtionItems);
    s.field("skillAddtionItem4Ship", &PlayerData::skillAddtionItem4Ship);
    s.field("FsupCount", &PlayerData::FsupCount);
    s.field("adCount", &PlayerData::adCount);
    s.field("BattleUnlocked", &PlayerData::BattleUnlocked);
    s.field("battleRankLv", &PlayerData::battleRankLv);
    s.field("Sur_TimePassMax", &PlayerData::Sur_TimePassMax);
    s.field("Sur_DpsMax", &PlayerData::Sur_DpsMax);
    s.field("Sur_clickedSkip", &PlayerData::Sur_clickedSkip);
    s.field("Sur_Tmp_CurrTotleTime", &PlayerData::Sur_Tmp_CurrTotleTime);
    s.field("lastBYfinishDate", &PlayerData::lastBYfinishDate);
    s.field("todayBYMissionId", &PlayerData::todayBYMissionId);
    s.field("payOrder", &PlayerData::payOrder);
    s.field("hadNofinishWar", &PlayerData::hadNofinishWar);
    s.field("wartemp_stageNo", &PlayerData::wartemp_stageNo);
    s.field("wartemp_currWaveIdx", &PlayerData::wartemp_currWaveIdx);
    s.field("wartemp_lv", &PlayerData::wartemp_lv);
    s.field("wartemp_exp", &PlayerData::wartemp_exp);
    s.field("wartemp_hadSkillId", &PlayerData::wartemp_hadSkillId);
    s.field("wartemp_SpoilsByWar", &PlayerData::wartemp_SpoilsByWar);
    s.field("wartemp_FleetType", &PlayerData::wartemp_FleetType);
    s.field("wartemp_FleetFormationType", &PlayerData::wartemp_FleetFormationType);
    s.field("wartemp_Hp", &PlayerData::wartemp_Hp);
    s.field("wartemp_DropCome", &PlayerData::wartemp_DropCome);
    s.field("wartemp_MShipCount", &PlayerData::wartemp_MShipCount);
    s.field("wartemp_BShipCount", &PlayerData::wartemp_BShipCount);
}

void PlayerData::Load(const std::string& userId, int initG, int initD, int initTimeD,
                      const OnLoaded& onLoaded) {
    logInfo("PlayerData.Load by Uid={0}", userId);
    if (!curr || curr->isDetached() || curr->userId != userId) {
        curr = LoadOrCreateNew(storedSave(userId), initG, initD, initTimeD);
    }
    curr->mFleetCfg.clear();
    curr->userId = userId;
    if (onLoaded) onLoaded(*curr);
    if (curr->GzType.empty()) {
        curr->GzType = {{"G2.daodan.0", starwake::GzType::Daodan_YZ},
                        {"G2.jiguangjuji.0", starwake::GzType::JJGJ_YZ},
                        {"G2.qijianzhupao.0", starwake::GzType::ZP_YZ},
                        {"G2.chuanciyu.0", starwake::GzType::CCY_YZ},
                        {"Ship.HP", starwake::GzType::Ship_YZ}};
    }
    // The day gifts count from the first login. One stored ahead of now was taken while the clock ran ahead:
    // counted from there, no gift would come until that later date.
    const std::optional<DateTime> firstLogin = DateTime::tryParse(curr->firstLoginDate);
    if (curr->firstLoginDate.empty() || (firstLogin && *firstLogin > DateTime::now())) {
        curr->firstLoginDate = DateTime::now().format(timePattern);
    }
    curr->Save();
}

std::shared_ptr<PlayerData> PlayerData::LoadOrCreateNew(const std::string& encryptedJson, int initG,
                                                        int initD, int initTimeD) {
    if (!encryptedJson.empty()) {
        logInfo("PlayerData loading.....");
        return LoadTmp(encryptedJson);
    }
    logInfo("PlayerData create new.....");
    auto player = std::make_shared<PlayerData>();
    player->AddItem(ItemID::Gold, initG);
    player->AddItem(ItemID::Diamond, initD);
    player->AddItem(ItemID::TimeD, initTimeD);
    return player;
}

std::shared_ptr<PlayerData> PlayerData::LoadTmp(const std::string& encryptedJson) {
    if (encryptedJson.empty()) return nullptr;
    // The reader's own errors quote the text, which must stay out of the log.
    const char* fault = "it cannot be decrypted";
    auto player = std::make_shared<PlayerData>();
    Json war;
    try {
        const std::string text = SaveEncryption::DecryptSave(encryptedJson);
        fault = "it is not a player's record";
        const Json json = Json::parse(text);
        if (!json.isObject()) fail("not an object");
        Json record;
        std::tie(record, war) = splitRecord(json);
        readJson(*player, record);
    } catch (const std::exception&) {
        fail("The save is damaged: {0}", fault);
    }
    if (const std::optional<std::string> unusable = SaveCheck::recordFault(*player))
        fail("The save is damaged: {0}", *unusable);
    try {
        readJson(*player, war);
    } catch (const std::exception&) {
        dropUnfinishedWar(*player, "a member is of the wrong kind");
        return player;
    }
    if (player->hadNofinishWar) {
        if (const std::optional<std::string> unusable = SaveCheck::unfinishedWarFault(*player))
            dropUnfinishedWar(*player, *unusable);
    }
    return player;
}

void PlayerData::OverrideSave(const std::string& userId, const std::string& json) {
    if (json.empty()) return;
    try {
        const std::shared_ptr<PlayerData> cloud = LoadTmp(json);
        const std::string localText = storedSave(userId);
        std::shared_ptr<PlayerData> local;
        try {
            local = LoadTmp(localText);
        } catch (const std::runtime_error&) {
            keepBackup(userId, localText, "cannot be used");
        }
        if (local && cloud->playTimeLen <= local->playTimeLen) {
            logInfo("PlayerData.OverrideSave Cannel. Use local");
            return;
        }
        if (local) {
            logInfo("local.playTimeLen={0} cloud.playTimeLen={1}", local->playTimeLen, cloud->playTimeLen);
            keepBackup(userId, localText, "gives way to a newer cloud copy");
        }
        logInfo("PlayerData.OverrideSave OK");
        if (curr && curr->userId == userId) curr->detach();
        storeSave(userId, json);
    } catch (const std::exception& error) {
        logError("{0}", error.what());
        logError("PlayerData.OverrideSave Error..");
    }
}

std::string PlayerData::storedSave(const std::string& userId) {
    return saveLoadManager.LoadData(archiveKey(userId));
}

void PlayerData::storeSave(const std::string& userId, std::string encrypted) {
    saveLoadManager.SaveData(archiveKey(userId), std::move(encrypted));
}

void PlayerData::Save() {
    if (detached_) return;
    const auto played = static_cast<std::int64_t>(Time::real() - recordGameTime);
    if (played > 0 && playTimeLen <= std::numeric_limits<std::int64_t>::max() - played) playTimeLen += played;
    storeSave(userId, GetEncryptJson());
    recordGameTime = Time::real();  // the time that the write took is not play
    runLogged("PlayerData.onSavedEvt", [this] { onSavedEvt(*this); });
}

std::string PlayerData::GetEncryptJson() const {
    return SaveEncryption::EncryptSave(toJson(*this));
}

PlayerDataMiniVo::PlayerDataMiniVo(const PlayerData& curr)
    : playerId(curr.userId),
      currStageNo(curr.currStageNo),
      adFree(curr.Try2SkipAd()),
      BattleUnlocked(curr.BattleUnlocked),
      battleRankLv(curr.battleRankLv),
      Sur_TimePassMax(curr.Sur_TimePassMax),
      ctrlMode(curr.ctrlMode),
      MaxKillsOnShot(curr.MaxKillsOnShot),
      allKill(curr.allKill),
      SkillSkillAddtionItemCount(curr.GetSkillSkillAddtionItemCount()),
      stageStars(curr.stageStars) {}

void PlayerDataMiniVo::describe(Schema<PlayerDataMiniVo>& s) {
    s.field("playerId", &PlayerDataMiniVo::playerId);
    s.field("currStageNo", &PlayerDataMiniVo::currStageNo);
    s.field("adFree", &PlayerDataMiniVo::adFree);
    s.field("BattleUnlocked", &PlayerDataMiniVo::BattleUnlocked);
    s.field("battleRankLv", &PlayerDataMiniVo::battleRankLv);
    s.field("Sur_TimePassMax", &PlayerDataMiniVo::Sur_TimePassMax);
    s.field("ctrlMode", &PlayerDataMiniVo::ctrlMode);
    s.field("MaxKillsOnShot", &PlayerDataMiniVo::MaxKillsOnShot);
    s.field("allKill", &PlayerDataMiniVo::allKill);
    s.field("SkillSkillAddtionItemCount", &PlayerDataMiniVo::SkillSkillAddtionItemCount);
    s.field("stageStars", &PlayerDataMiniVo::stageStars);
}

std::string PlayerDataMiniVo::ToString() const {
    return toJson(*this);
}

}  // namespace starwake

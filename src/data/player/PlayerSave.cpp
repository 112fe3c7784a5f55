#include "data/player/PlayerData.h"

#include <limits>
#include <map>
#include <set>

#include "data/player/LastingProgress.h"
#include "data/player/SaveBounds.h"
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
    PlayerData::loadNotice.reset();
    recordGameTime = 0;
});

std::string archiveKey(const std::string& userId) {
    return "Archive_" + userId;
}

/// Spoils won and not yet claimed, encrypted as the save is, so that they cannot be raised by hand any more
/// than the wallet can.
struct UnclaimedSpoils {
    OrderedMap<int, int> items;    // counts by item number
    std::int64_t playTimeLen = 0;  // of the save when the war's result was entered
    /// Names this debt. The save that pays the claim remembers it, so that a cloud copy uploaded after the
    /// claim can be told from one made elsewhere; empty in a record kept by an earlier version.
    std::string claim;

    static void describe(Schema<UnclaimedSpoils>& s) {
        s.field("items", &UnclaimedSpoils::items);
        s.field("playTimeLen", &UnclaimedSpoils::playTimeLen);
        s.field("claim", &UnclaimedSpoils::claim);
    }
};

std::string spoilsKey(const std::string& userId) {
    return "Spoils_" + userId;
}

/// Throws for a record that cannot be read.
std::optional<UnclaimedSpoils> unclaimedSpoils(const std::string& userId) {
    const std::string stored = saveLoadManager.LoadData(spoilsKey(userId));
    if (stored.empty()) return std::nullopt;
    return fromJson<UnclaimedSpoils>(SaveEncryption::DecryptSave(stored));
}

/// The save that pays a debt remembers it, so that a cloud copy uploaded after that save is known to hold it,
/// also when the save itself never reached the store.
void rememberClaim(PlayerData& player, const UnclaimedSpoils& spoils) {
    if (spoils.claim.empty()) return;
    std::vector<std::string>& claimed = player.claimedSpoils;
    if (std::ranges::count(claimed, spoils.claim) == 0) claimed.push_back(spoils.claim);
    if (claimed.size() > PlayerData::claimedSpoilsKept)
        claimed.erase(claimed.begin(), claimed.end() - PlayerData::claimedSpoilsKept);
}

/// Pays what a war left owed, in the save that follows; a record that cannot be read is dropped.
void grantUnclaimedSpoils(PlayerData& player) {
    if (saveLoadManager.LoadData(spoilsKey(player.userId)).empty()) return;
    std::optional<UnclaimedSpoils> spoils;
    try {
        spoils = unclaimedSpoils(player.userId);
    } catch (const std::exception& error) {
        logWarning("The spoils left unclaimed cannot be read ({0}); they are dropped", error.what());
    }
    saveLoadManager.removeWithNext(spoilsKey(player.userId));
    if (!spoils) return;
    rememberClaim(player, *spoils);
    for (const auto& [item, count] : spoils->items) {
        if (item != static_cast<int>(ItemID::Gold) && item != static_cast<int>(ItemID::Diamond)) continue;
        if (count <= 0) continue;
        player.AddItem(item, count);
        logInfo("The last war's spoils were not claimed; {0} of item {1} are granted now", count, item);
        (PlayerData::loadNotice ? *PlayerData::loadNotice : PlayerData::loadNotice.emplace())
            .spoilsGranted.emplace_back(item, count);
    }
}

/// Whether a cloud copy that takes the place of the local save was uploaded after the spoils' claim, and so
/// holds them already. The claim's save may have been uploaded and then lost on this device (the store held,
/// and the game killed); a copy played on another device holds no claim of this one, and the spoils are
/// granted onto it at the load.
bool holdsSpoils(const UnclaimedSpoils& spoils, const PlayerData& cloud) {
    if (!spoils.claim.empty()) return std::ranges::count(cloud.claimedSpoils, spoils.claim) > 0;
    // A debt that names no claim: only a copy uploaded by its claim was played on after the result.
    return cloud.playTimeLen > spoils.playTimeLen;
}

/// Drops the debt, with the next write, when the cloud copy taking over holds it already.
void dropSpoilsPaidIn(const std::string& userId, const PlayerData& cloud) {
    try {
        const std::optional<UnclaimedSpoils> spoils = unclaimedSpoils(userId);
        if (!spoils) return;
        if (!holdsSpoils(*spoils, cloud)) {
            logInfo("The cloud copy does not hold the last war's spoils; they are granted onto it");
            return;
        }
    } catch (const std::exception&) {
        return;  // dropped at the load
    }
    logInfo("The cloud copy holds the last war's spoils");
    saveLoadManager.removeWithNext(spoilsKey(userId));
}

/// Keeps a save's text under the first key of its kind ("Backup" for the local save's) that is free or holds
/// it already, without pushing out one that was kept earlier, and answers that key. Of a kind kept at most
/// `most` times, the last is replaced once all are taken.
std::string keepAside(const std::string& userId, const std::string& text, std::string_view kind = "Backup",
                      int most = std::numeric_limits<int>::max()) {
    std::string key = formatText("{0}_{1}", kind, userId);
    for (int copy = 2; copy <= most && saveLoadManager.LoadData(key, text) != text; ++copy) {
        key = formatText("{0}{1}_{2}", kind, copy, userId);
    }
    saveLoadManager.SaveData(key, text);
    return key;
}

/// Cloud copies kept out for what they lack that are kept on the device. The game uploads the save it keeps
/// as the menu opens, so a host sends such a copy once as a rule; this bounds what a host that sends a new
/// one at every login leaves in the store.
constexpr int cloudCopiesKept = 4;

/// Keeps a local save before another text takes its place (a cloud copy, a repaired record or a new game).
void keepBackup(const std::string& userId, const std::string& text, std::string_view why) {
    logWarning("The local save {0}; it is kept as {1}", why, keepAside(userId, text));
}

/// The members of the unfinished war, which are read apart: a snapshot that cannot be resumed is dropped,
/// and the rest of the save still loads.
bool isUnfinishedWarMember(std::string_view name) {
    return equalIgnoringCase(name, "hadNofinishWar") ||
           (name.size() > 8 && equalIgnoringCase(name.substr(0, 8), "wartemp_"));
}

/// Members that a player's own record holds as null at times, or that the login fills in when null.
bool mayBeNull(std::string_view name) {
    for (const char* member :
         {"lastBYfinishDate", "todayBYMissionId", "wartemp_hadSkillId", "wartemp_SpoilsByWar", "GzType"}) {
        if (equalIgnoringCase(name, member)) return true;
    }
    return false;
}

/// Members that saves of earlier versions do not have: a copy without them lacks nothing of the game.
bool addedLater(std::string_view name) {
    return equalIgnoringCase(name, "paidPeriods") || equalIgnoringCase(name, "claimedSpoils");
}

/// A new player's record, as the save holds it.
const std::vector<std::pair<std::string, Json>>& newPlayerMembers() {
    static const std::vector<std::pair<std::string, Json>> members =
        Json::parse(toJson(PlayerData())).members();
    return members;
}

/// A new player's value of a member that the save names, as the reader matches names; none for a name that
/// the record does not have.
std::optional<Json> newPlayerValue(std::string_view name) {
    const auto& members = newPlayerMembers();
    for (const bool exact : {true, false}) {
        for (const auto& [member, value] : members) {
            if (exact ? member == name : equalIgnoringCase(member, name)) return value;
        }
    }
    return std::nullopt;
}

Json asObject(const std::vector<std::pair<std::string, Json>>& members) {
    JsonWriter writer;
    writer.beginObject();
    for (const auto& [name, value] : members) {
        writer.key(name);
        writer.raw(value.dump());
    }
    writer.endObject();
    return Json::parse(writer.text());
}

Json memberObject(std::string_view name, std::string_view valueText) {
    JsonWriter writer;
    writer.beginObject();
    writer.key(name);
    writer.raw(valueText);
    writer.endObject();
    return Json::parse(writer.text());
}

bool reads(PlayerData& player, std::string_view name, std::string_view valueText) {
    try {
        readJson(player, memberObject(name, valueText));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// What of a map or a list can be read: the entries of the right kinds. An entry of a fixed array of slots
/// becomes null, so that the others keep their places.
std::optional<std::string> readableEntries(std::string_view name, const Json& value, const Json& fresh) {
    PlayerData scratch;
    JsonWriter writer;
    if (value.isObject()) {
        writer.beginObject();
        for (const auto& [key, entry] : value.members()) {
            if (!reads(scratch, name, memberObject(key, entry.dump()).dump())) continue;
            writer.key(key);
            writer.raw(entry.dump());
        }
        writer.endObject();
    } else if (value.isArray()) {
        const bool slots = fresh.isArray() && !fresh.items().empty();
        writer.beginArray();
        for (const Json& entry : value.items()) {
            if (reads(scratch, name, "[" + entry.dump() + "]")) {
                writer.raw(entry.dump());
            } else if (slots) {
                writer.null();
            }
        }
        writer.endArray();
    } else {
        return std::nullopt;
    }
    return writer.text();
}

/// Reads one member of a save. One that is null where a player always has a value, or of the wrong kind,
/// keeps what can be read of it and is otherwise a new player's; the findings say which.
void readMember(PlayerData& player, const std::string& name, const Json& value, SaveFindings& findings) {
    const std::optional<Json> fresh = newPlayerValue(name);
    if (!fresh) return;  // not a member of the record: ignored, as the reader would
    if (value.isNull() && !fresh->isNull() && !mayBeNull(name)) {
        readJson(player, memberObject(name, fresh->dump()));
        findings.add(name, formatText("{0} is null", name));
        return;
    }
    if (reads(player, name, value.dump())) return;
    findings.add(name, formatText("{0} is of the wrong kind", name));
    readJson(player, memberObject(name, fresh->dump()));
    const bool sameKind = (value.isObject() && fresh->isObject()) || (value.isArray() && fresh->isArray());
    if (!sameKind) return;
    if (const std::optional<std::string> readable = readableEntries(name, value, *fresh))
        reads(player, name, *readable);
}

/// The place of each member in the record, which is also the order in which the game writes them.
std::optional<std::size_t> declaredPlace(std::string_view name, bool exact) {
    const auto& members = newPlayerMembers();
    for (std::size_t place = 0; place < members.size(); ++place) {
        if (exact ? members[place].first == name : equalIgnoringCase(members[place].first, name))
            return place;
    }
    return std::nullopt;
}

/// Where a save's text was damaged, by member of the save: its name, its own value, or entries of its map
/// or list.
struct MemberDamage {
    bool name = false;
    bool value = false;
    std::set<std::size_t> entries;
};

/// A map or list without its damaged entries, and without every copy of a key given twice with different
/// values, as none of them can be told to be the one the game wrote. A place in the fixed array of slots
/// becomes empty, so that the others keep theirs.
Json withoutDamagedEntries(const std::string& name, const Json& value, const std::set<std::size_t>& damaged,
                           SaveFindings& findings) {
    JsonWriter writer;
    std::size_t dropped = 0;
    if (value.isObject()) {
        const auto entries = value.members();
        // For each key, its first copy, and whether every other copy holds the same.
        std::map<std::string, std::pair<std::size_t, bool>> copies;
        for (std::size_t place = 0; place < entries.size(); ++place) {
            const auto [first, isFirst] = copies.try_emplace(entries[place].first, place, true);
            if (!isFirst && entries[place].second.dump() != entries[first->second.first].second.dump())
                first->second.second = false;
        }
        writer.beginObject();
        for (std::size_t place = 0; place < entries.size(); ++place) {
            const auto& [key, entry] = entries[place];
            const auto [first, agree] = copies.at(key);
            if (damaged.contains(place) || !agree || first != place) {
                ++dropped;
                continue;
            }
            writer.key(key);
            writer.raw(entry.dump());
        }
        writer.endObject();
    } else {
        const std::optional<Json> fresh = newPlayerValue(name);
        const bool slots = fresh && fresh->isArray() && !fresh->items().empty();
        const auto entries = value.items();
        writer.beginArray();
        for (std::size_t place = 0; place < entries.size(); ++place) {
            if (!damaged.contains(place)) {
                writer.raw(entries[place].dump());
                continue;
            }
            ++dropped;
            if (slots) writer.null();
        }
        writer.endArray();
    }
    if (dropped > 0)
        findings.add(name, formatText("{0} held {1} damaged or repeated entries", name, dropped));
    return Json::parse(writer.text());
}

/// Of a member given more times than this, none can be told to be the one the game wrote.
constexpr std::size_t mostCopiesToWeigh = 8;

/// How far a member at `at` stands out of the order in which the game writes the members: the number of
/// others on the wrong side of it.
std::size_t outOfOrder(std::size_t at, std::size_t place,
                       const std::vector<std::optional<std::size_t>>& places) {
    std::size_t count = 0;
    for (std::size_t other = 0; other < places.size(); ++other) {
        if (!places[other] || *places[other] == place) continue;
        if ((other<at&& * places[other]> place) || (other > at && *places[other] < place)) ++count;
    }
    return count;
}

/// The members of a save read from a text that may be damaged in places: each member of the record once,
/// under its own name, with damaged texts and what the game never writes left out, and a finding for each.
/// A member given twice is the one standing where the game writes it; a member whose name is damaged is
/// the one missing where it stands.
std::vector<std::pair<std::string, Json>> soundMembers(const Json& save, const std::vector<JsonFlaw>& flaws,
                                                       SaveFindings& findings) {
    const auto members = save.members();
    std::vector<MemberDamage> damage(members.size());
    for (const JsonFlaw& flaw : flaws) {
        if (flaw.at.empty() || flaw.at[0] >= members.size()) continue;
        MemberDamage& member = damage[flaw.at[0]];
        if (flaw.at.size() == 1) {
            // A member given twice is sorted out below, with the others of its name.
            if (flaw.kind == JsonFlaw::BadKey) member.name = true;
            if (flaw.kind == JsonFlaw::BadText) member.value = true;
        } else if (flaw.at.size() > 2 || flaw.kind != JsonFlaw::RepeatedKey) {
            // An entry given twice in the member's own map is sorted out with the other copies.
            member.entries.insert(flaw.at[1]);
        }
    }
    const auto& declared = newPlayerMembers();
    std::vector<std::optional<std::size_t>> places(members.size());
    for (std::size_t at = 0; at < members.size(); ++at) {
        if (damage[at].name) continue;
        places[at] = declaredPlace(members[at].first, true);
        if (!places[at]) places[at] = declaredPlace(members[at].first, false);
    }
    std::set<std::size_t> present;
    for (const std::optional<std::size_t>& place : places) {
        if (place) present.insert(*place);
    }
    // The members named in full on each side: a damaged name stands for one missing between them.
    std::vector<std::size_t> after(members.size(), 0), before(members.size(), declared.size());
    for (std::size_t at = 1; at < members.size(); ++at)
        after[at] = places[at - 1] ? *places[at - 1] + 1 : after[at - 1];
    for (std::size_t next = members.size(); next-- > 1;)
        before[next - 1] = places[next] ? *places[next] : before[next];
    std::set<std::size_t> told;
    for (std::size_t at = 0; at < members.size(); ++at) {
        if (!damage[at].name) continue;
        std::vector<std::size_t> missing;
        for (std::size_t place = after[at]; place < before[at]; ++place) {
            if (!present.contains(place)) missing.push_back(place);
        }
        for (const std::size_t place : missing) {
            const std::string& name = declared[place].first;
            if (told.insert(place).second) findings.add(name, formatText("the name of {0} is damaged", name));
        }
        if (missing.size() == 1) places[at] = missing.front();
    }

    std::map<std::size_t, std::vector<std::size_t>> copiesOf;  // by place in the record
    for (std::size_t at = 0; at < members.size(); ++at) {
        if (places[at]) copiesOf[*places[at]].push_back(at);
    }
    std::set<std::size_t> withRepeatedEntries;
    for (const JsonFlaw& flaw : flaws) {
        if (flaw.kind == JsonFlaw::RepeatedKey && flaw.at.size() == 2) withRepeatedEntries.insert(flaw.at[0]);
    }
    std::vector<std::pair<std::string, Json>> sound;
    for (const auto& [place, copies] : copiesOf) {
        const std::string& name = declared[place].first;
        std::size_t at = copies.front();
        if (copies.size() > 1) {
            findings.add(name, formatText("{0} is given {1} times", name, copies.size()));
            // The game writes the name in one letter case only, and every member in its place. Beyond a few
            // copies, none can be told to be the one it wrote.
            std::vector<std::size_t> written;
            std::ranges::copy_if(copies, std::back_inserter(written),
                                 [&](std::size_t copy) { return members[copy].first == name; });
            if (written.empty()) written = copies;
            if (written.size() > mostCopiesToWeigh) continue;
            std::vector<std::size_t> wrong;
            for (const std::size_t copy : written) wrong.push_back(outOfOrder(copy, place, places));
            const auto least = std::ranges::min_element(wrong);
            if (std::ranges::count(wrong, *least) > 1) continue;  // it keeps a new player's value
            at = written[static_cast<std::size_t>(least - wrong.begin())];
        }
        const MemberDamage& its = damage[at];
        const Json& value = members[at].second;
        if (its.value) {
            findings.add(name, formatText("{0} holds a damaged text", name));
            continue;  // it keeps a new player's value
        }
        if (its.entries.empty() && !withRepeatedEntries.contains(at)) {
            sound.emplace_back(name, value);
        } else {
            sound.emplace_back(name, withoutDamagedEntries(name, value, its.entries, findings));
        }
    }
    return sound;
}

/// Which part of the game a member belongs to, as the player would name it: the key of its text.
std::string partOf(std::string_view member) {
    static const std::pair<const char*, std::vector<std::string_view>> parts[] = {
        {"SavePart_Items", {"items"}},
        {"SavePart_Missions",
         {"finishedMission", "currStageNo", "stageStars", "lastBYfinishDate", "todayBYMissionId"}},
        {"SavePart_Skills",
         {"skillHadByPlayer", "skillAddtionItems", "skillAddtionItem4Ship", "FsupCount", "GzType"}},
        {"SavePart_Gifts",
         {"douyinGift", "firstLoginDate", "GetedDayGift", "GetedDayGifts", "RankGift", "killLv",
          "killCount4Gift", "currStageNo4Gift", "cdStartTime", "adCount", "paidPeriods"}},
        {"SavePart_Battle", {"BattleUnlocked", "battleRankLv"}},
        {"SavePart_Orders", {"payOrder"}},
        {"SavePart_Settings", {"ShowedNew", "hdr", "ctrlMode", "ctrlModeSelected", "userId"}},
    };
    if (isUnfinishedWarMember(member)) return "SavePart_War";
    for (const auto& [part, members] : parts) {
        for (const std::string_view name : members) {
            if (equalIgnoringCase(name, member)) return part;
        }
    }
    return "SavePart_Records";  // play time, kills, wars and the survival records
}

/// A save as read: the record, and what had to be put right in it.
struct ReadSave {
    std::shared_ptr<PlayerData> player;
    Json json;            // the save's members as stored
    SaveFindings record;  // members reset or clamped
    SaveFindings war;     // why the unfinished war was dropped
    SaveFindings kept;    // members put right from the rest of the save, with nothing lost
    bool damaged() const { return !record.empty() || !war.empty() || !kept.empty(); }
    bool repaired(std::string_view member) const {
        return std::ranges::any_of(record.found, [member](const SaveFindings::Finding& finding) {
            return equalIgnoringCase(finding.member, member);
        });
    }
};

/// A text that cannot be decrypted or is no player's record, as opposed to one that breaks a rule.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void append(SaveFindings& findings, const SaveFindings& more) {
    findings.found.insert(findings.found.end(), more.found.begin(), more.found.end());
}

/// The snapshot's members, the flag aside, as the record has them.
std::size_t snapshotMemberCount() {
    return static_cast<std::size_t>(std::ranges::count_if(newPlayerMembers(), [](const auto& member) {
        return isUnfinishedWarMember(member.first) && !equalIgnoringCase(member.first, "hadNofinishWar");
    }));
}

/// The flag of the unfinished war is missing or not a boolean. The game writes it with every snapshot, and
/// empties the snapshot's skills when a war ends, so a snapshot with every member, skills held in the war and
/// nothing against it is a war that was left unfinished: it is read as one. Otherwise the war is dropped,
/// and the player is told when the save gave any sign of one.
void readUnfinishedWarWithoutFlag(ReadSave& read, bool flagMissing, SaveFindings flag,
                                  const SaveFindings& warMembers, std::size_t snapshotMembers) {
    PlayerData& player = *read.player;
    if (flagMissing) flag.add("hadNofinishWar", "hadNofinishWar is missing");
    const bool skillsHeld = player.wartemp_hadSkillId && !player.wartemp_hadSkillId->empty();
    if (skillsHeld && warMembers.empty() && snapshotMembers >= snapshotMemberCount()) {
        player.hadNofinishWar = true;
        const SaveFindings snapshot = SaveCheck::unfinishedWarFindings(player);
        if (snapshot.empty()) {
            flag.found.back().fault += ", and the whole snapshot stands for it";
            read.kept = flag;
            return;
        }
        append(flag, snapshot);
    }
    append(flag, warMembers);
    if (skillsHeld || !flagMissing) read.war = flag;
    player.ClearWarTemp();
}

ReadSave readSave(const std::string& encryptedJson) {
    ReadSave read{std::make_shared<PlayerData>(), Json(), {}, {}};
    std::vector<JsonFlaw> flaws;
    // The reader's own errors quote the text, which must stay out of the log.
    try {
        read.json = Json::parseDamaged(SaveEncryption::DecryptSave(encryptedJson), flaws);
    } catch (const std::exception&) {
        throw Unreadable("it cannot be decrypted, or is not a record");
    }
    if (!read.json.isObject()) throw Unreadable("it is not a player's record");
    SaveFindings inText;
    const std::vector<std::pair<std::string, Json>> members = soundMembers(read.json, flaws, inText);
    read.json = asObject(members);
    SaveFindings warMembers;  // the snapshot's members, its flag aside
    for (SaveFindings::Finding& finding : inText.found)
        (isUnfinishedWarMember(finding.member) ? warMembers : read.record)
            .found.push_back(std::move(finding));
    PlayerData& player = *read.player;
    std::vector<std::pair<std::string, Json>> war;
    for (const auto& [name, value] : members) {
        if (isUnfinishedWarMember(name)) {
            war.emplace_back(name, value);
        } else {
            readMember(player, name, value, read.record);
        }
    }
    SaveFindings flag;  // the flag that says whether a war is stored
    std::size_t snapshotMembers = 0;
    for (const auto& [name, value] : war) {
        const bool isFlag = equalIgnoringCase(name, "hadNofinishWar");
        if (!isFlag && newPlayerValue(name)) ++snapshotMembers;
        readMember(player, name, value, isFlag ? flag : warMembers);
    }
    SaveFindings rules = SaveCheck::repairRecord(player);
    read.record.found.insert(read.record.found.end(), rules.found.begin(), rules.found.end());
    const bool flagMissing = std::ranges::none_of(
        war, [](const auto& member) { return equalIgnoringCase(member.first, "hadNofinishWar"); });
    if (flagMissing || !flag.empty()) {
        readUnfinishedWarWithoutFlag(read, flagMissing, flag, warMembers, snapshotMembers);
        return read;
    }
    if (player.hadNofinishWar || !warMembers.empty())
        append(warMembers, SaveCheck::unfinishedWarFindings(player));
    // Members of the snapshot with no war stored are not read by anything.
    if (player.hadNofinishWar && !warMembers.empty()) {
        read.war = warMembers;
        player.ClearWarTemp();
    }
    return read;
}

/// The first member that the local save holds and the cloud copy lacks or holds as null, where a player
/// always has a value: a copy without it would take that part of the game away.
std::optional<std::string> firstMemberLacking(const Json& local, const Json& cloud) {
    const auto members = cloud.members();
    for (const auto& [name, value] : local.members()) {
        // The user id is set at every load, whatever a copy holds.
        if (value.isNull() || mayBeNull(name) || addedLater(name) || equalIgnoringCase(name, "userId") ||
            !newPlayerValue(name))
            continue;
        const auto held = std::ranges::find_if(members, [&name](const auto& member) {
            return equalIgnoringCase(member.first, name) && !member.second.isNull();
        });
        if (held == members.end()) return name;
    }
    return std::nullopt;
}

/// What the merge makes of a cloud copy that passes the rules, beside a local save that can be read.
struct Merge {
    bool copyWins = false;
    /// What a newer copy lacks of the local save's lasting progress, which keeps it out.
    std::vector<LastingProgress::Loss> lacking;
};

/// The longer play wins, and a tie goes to the copy only when the local save had to be put right. Where the
/// local play time is itself damaged, the copy wins when it is at least as far on. Either way a copy that
/// would take away lasting progress stays out, and the local save stays: saves are never merged, so progress
/// won on this device while the copy was played elsewhere keeps that copy out as a whole.
Merge cloudCopyWins(const ReadSave& local, const ReadSave& cloud) {
    const std::int64_t localTime = local.player->playTimeLen;
    const std::int64_t cloudTime = cloud.player->playTimeLen;
    if (!local.repaired("playTimeLen")) {
        if (cloudTime < localTime || (cloudTime == localTime && !local.damaged())) return {};
        std::vector<LastingProgress::Loss> lacking = LastingProgress::losses(*local.player, *cloud.player);
        return {.copyWins = lacking.empty(), .lacking = std::move(lacking)};
    }
    if (const std::optional<std::string> loss = LastingProgress::firstLoss(*local.player, *cloud.player)) {
        logInfo("The local play time cannot be used, and the cloud copy is not as far on: it {0}", *loss);
        return {};
    }
    return {.copyWins = true};
}

/// Whether a player has played on a record, as opposed to one made at a first login that took no war.
bool hasBeenPlayed(const PlayerData& player) {
    return player.playTimeLen > 0 || player.warCount > 0 || !player.finishedMission.empty();
}

/// The parts in the player's words, each once, in the order of the findings.
std::vector<std::string> partsOf(const ReadSave& read) {
    std::vector<std::string> parts;
    for (const SaveFindings::Finding& finding : read.record.found) {
        const std::string part = partOf(finding.member);
        if (std::ranges::count(parts, part) == 0) parts.push_back(part);
    }
    if (!read.war.empty() && std::ranges::count(parts, "SavePart_War") == 0) parts.push_back("SavePart_War");
    return parts;
}

}  // namespace

void SkillAddtionItem::describe(Schema<SkillAddtionItem>& s) {
    s.field("id", &SkillAddtionItem::id);
    s.field("lv", &SkillAddtionItem::lv);
    s.field("skillIds", &SkillAddtionItem::skillIds);
}

void PaidPeriod::describe(Schema<PaidPeriod>& s) {
    s.field("from", &PaidPeriod::from);
    s.field("to", &PaidPeriod::to);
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
    s.field("paidPeriods", &PlayerData::paidPeriods);
    s.field("claimedSpoils", &PlayerData::claimedSpoils);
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
        curr = LoadOrCreateNew(userId, storedSave(userId), initG, initD, initTimeD);
    }
    curr->mFleetCfg.clear();
    curr->userId = userId;
    if (onLoaded) onLoaded(*curr);
    grantUnclaimedSpoils(*curr);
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

std::shared_ptr<PlayerData> PlayerData::LoadOrCreateNew(const std::string& userId,
                                                        const std::string& encryptedJson, int initG,
                                                        int initD, int initTimeD) {
    if (!encryptedJson.empty()) {
        logInfo("PlayerData loading.....");
        try {
            ReadSave read = readSave(encryptedJson);
            if (read.damaged()) {
                // No better copy took its place at the login, so the player goes on with what can be used.
                keepBackup(userId, encryptedJson, "breaks the save's rules and opens repaired");
                if (!read.record.empty()) logWarning("The save was repaired: {0}", read.record.summary());
                if (!read.war.empty())
                    logWarning("The unfinished war in the save cannot be resumed: {0}", read.war.summary());
                if (!read.kept.empty()) logWarning("The save was put right: {0}", read.kept.summary());
                // Beside what the login's merge may have to say of the cloud copy.
                if (std::vector<std::string> parts = partsOf(read); !parts.empty())
                    (loadNotice ? *loadNotice : loadNotice.emplace()).parts = std::move(parts);
            }
            return read.player;
        } catch (const Unreadable& error) {
            keepBackup(userId, encryptedJson,
                       formatText("cannot be read ({0}), so a new game begins", error.what()));
            (loadNotice ? *loadNotice : loadNotice.emplace()).startedOver = true;
        }
    }
    logInfo("PlayerData create new.....");
    auto player = std::make_shared<PlayerData>();
    player->AddItem(ItemID::Gold, initG);
    player->AddItem(ItemID::Diamond, initD);
    player->AddItem(ItemID::TimeD, initTimeD);
    return player;
}

void PlayerData::OverrideSave(const std::string& userId, const std::string& json) {
    if (json.empty()) return;
    try {
        ReadSave cloud;
        try {
            cloud = readSave(json);
        } catch (const Unreadable& error) {
            fail("The save is damaged: {0}", error.what());
        }
        if (cloud.damaged()) {
            const SaveFindings& found =
                !cloud.record.empty() ? cloud.record : (!cloud.war.empty() ? cloud.war : cloud.kept);
            fail("The save is damaged: {0}", found.summary());
        }
        const std::string localText = storedSave(userId);
        std::optional<ReadSave> local;
        bool localUnreadable = false;
        if (!localText.empty()) {
            try {
                local = readSave(localText);
            } catch (const Unreadable&) {
                keepBackup(userId, localText, "cannot be used");
                localUnreadable = true;
            }
        }
        if (local) {
            if (const std::optional<std::string> lacking = firstMemberLacking(local->json, cloud.json))
                fail("The save is damaged: the cloud copy lacks {0}", *lacking);
            const Merge merge = cloudCopyWins(*local, cloud);
            if (!merge.lacking.empty()) {
                // Sound, and played longer, but without progress won here: the player hears why their play
                // elsewhere is not here, and that copy is kept on this device.
                logWarning(
                    "The cloud copy ({0} s of play, this save {1} s) lacks progress that this save holds, so "
                    "this save stays: the copy {2}. The copy is kept as {3}",
                    cloud.player->playTimeLen, local->player->playTimeLen,
                    LastingProgress::describe(merge.lacking),
                    keepAside(userId, json, "CloudBackup", cloudCopiesKept));
                LoadNotice& notice = loadNotice ? *loadNotice : loadNotice.emplace();
                notice.copyLacks.clear();
                for (const LastingProgress::Loss& loss : merge.lacking) notice.copyLacks.push_back(loss.part);
            }
            if (!merge.copyWins) {
                logInfo("PlayerData.OverrideSave Cannel. Use local");
                return;
            }
            logInfo("local.playTimeLen={0} cloud.playTimeLen={1}", local->player->playTimeLen,
                    cloud.player->playTimeLen);
            keepBackup(userId, localText,
                       local->damaged() ? "breaks the save's rules and gives way to the cloud copy"
                                        : "gives way to a newer cloud copy");
        }
        logInfo("PlayerData.OverrideSave OK");
        if (curr && curr->userId == userId) curr->detach();
        dropSpoilsPaidIn(userId, *cloud.player);
        storeSave(userId, json);
        if (localUnreadable || (local && hasBeenPlayed(*local->player)))
            (loadNotice ? *loadNotice : loadNotice.emplace()).copyTookOver = true;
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
    if (played > 0) playTimeLen = addUpTo(playTimeLen, played, SaveBounds::mostPlayTime);
    storeSave(userId, GetEncryptJson());
    recordGameTime = Time::real();  // the time that the write took is not play
    runLogged("PlayerData.onSavedEvt", [this] { onSavedEvt(*this); });
}

void PlayerData::OweSpoils(ItemID currency, int amount) {
    if (!curr || amount <= 0) return;
    UnclaimedSpoils spoils{.playTimeLen = curr->playTimeLen, .claim = Random::guid()};
    spoils.items[static_cast<int>(currency)] = amount;
    saveLoadManager.saveWithNext(spoilsKey(curr->userId), SaveEncryption::EncryptSave(toJson(spoils)));
}

void PlayerData::SettleSpoils() {
    if (!curr) return;
    try {
        if (const std::optional<UnclaimedSpoils> spoils = unclaimedSpoils(curr->userId))
            rememberClaim(*curr, *spoils);
    } catch (const std::exception&) {
        // A record that cannot be read pays nothing at the next load either.
    }
    saveLoadManager.removeWithNext(spoilsKey(curr->userId));
}

bool PlayerData::SpoilsOwed() {
    return curr && !saveLoadManager.LoadData(spoilsKey(curr->userId)).empty();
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

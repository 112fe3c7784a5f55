// The step that feeds the login damaged saves, each to a copy of the game at the title screen.
//   mutated-saves FILE [COUNT [PART PARTS [KIND]]]
// FILE is a whole save as plain JSON. Each mutation is validly encrypted: every member in turn, and the
// members inside the maps and lists, gets each of the wrong kinds and limit values below, or goes missing
// (KIND "value"); each key and text gets a byte that is not UTF-8, a lone surrogate escape, a raw control
// byte or half a character ("text"); each key gets a twin that reads as the same key, or is given twice
// ("twin"); the unfinished war gets values that pass for a snapshot ("snapshot"); and the whole text is
// damaged in its structure ("structure"). Each one is stored as the local save, and again as a newer cloud
// copy over the good local save. COUNT takes an even spread of them, of KIND alone when it is given; PART of
// PARTS a share of those.
//
// A copy passes when nothing crashes, no error is logged but the refusal of a damaged cloud copy, the player
// gets to the menu and every page of it opens, and nothing that could be kept is lost: a local save opens
// with the progress of every member but the damaged one, or, when it cannot be read at all, gives way to a
// new game; either way the player is told and the damaged text is kept as a backup. A damaged cloud copy
// leaves the local save in place, and a local save that gives way to a cloud copy is kept as a backup.

#include <cctype>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "data/player/PlayerData.h"
#include "data/player/SaveLoadManager.h"
#include "driver/T_FsmMgr.h"
#include "engine/system/Settings.h"
#include "platform/local/LocalHost.h"
#include "playtest/Playtest.h"
#include "playtest/Touches.h"
#include "playtest/Trials.h"

namespace starwake::playtest {
namespace {

using Tree = nlohmann::ordered_json;

constexpr float loginSeconds = 10;
constexpr std::size_t hugeCount = 100'000;
constexpr std::int64_t newerBy = 1000;  // seconds of play time that make a cloud copy the newer one
constexpr const char* pages[] = {"Tab_Fleet", "Tab_Refit",  "Tab_Handbook",
                                 "Tab_Store", "Tab_Battle", "Tab_Mission"};

/// How a copy of the game ended; anything else is a failure.
enum Outcome {
    Loaded = 0,
    Repaired = 10,
    StartedOver = 13,
    CloudRefused = 11,
    CloudTookOver = 12,
    CloudKeptOut = 14,  // refused as lacking progress, and the player told which
};

/// The members that hold a player's progress, which a save must keep unless they are the damaged ones.
constexpr const char* progressMembers[] = {"/items/1",    "/items/2",      "/currStageNo",     "/warCount",
                                           "/stageStars", "/battleRankLv", "/finishedMission", "/allKill"};

struct Mutation {
    std::string kind;
    std::string name;  // starts with the place that is damaged
    /// The plain text, made from a save when it is needed, as some are large.
    std::function<std::string(const Tree& save)> text;
    bool keepsPlayTime = false;  // it is about the play time, which a cloud copy must not have raised
    /// Made in the text, which the tree cannot hold: the progress to keep is that of the save it came from.
    bool inText = false;
};

/// Stands in the tree for what only the text can hold, and is replaced there.
constexpr std::string_view marker = "@@mutation@@";

std::string withMarkerReplaced(const Tree& tree, std::string_view replacement) {
    std::string text = tree.dump();
    return text.replace(text.find(marker), marker.size(), replacement);
}

/// An object with one key renamed, in its place.
Tree renamed(const Tree& object, const std::string& from, const std::string& to) {
    Tree result = Tree::object();
    for (const auto& [key, value] : object.items()) result[key == from ? to : key] = value;
    return result;
}

/// Another value of the same kind, so that a twin that wins shows.
Tree otherValue(const Tree& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>() == 5 ? 6 : 5;
    if (value.is_boolean()) return !value.get<bool>();
    if (value.is_string()) return value.get<std::string>() + "x";
    return 5;
}

std::vector<Tree> wrongValues() {
    return {Tree(nullptr),
            Tree("text"),
            Tree(1.5),
            Tree(-1),
            Tree(std::numeric_limits<int>::min()),
            Tree(std::numeric_limits<int>::max()),
            Tree(std::numeric_limits<std::int64_t>::max()),
            Tree(std::numeric_limits<std::int64_t>::min()),
            Tree(0),
            Tree(1),
            Tree(true),
            Tree(""),
            Tree::object(),
            Tree::array(),
            Tree(std::string(200'000, '9')),
            Tree(std::vector<int>(hugeCount, 7))};
}

std::string shortForm(const Tree& value) {
    const std::string text = value.dump();
    return text.size() > 24 ? text.substr(0, 20) + "..." : text;
}

/// Every place in the tree: the members of objects and the elements of arrays, nested ones too.
void collectPlaces(const Tree& tree, const Tree::json_pointer& at, std::vector<Tree::json_pointer>& places) {
    if (tree.is_object()) {
        for (const auto& [key, value] : tree.items()) {
            places.push_back(at / key);
            collectPlaces(value, at / key, places);
        }
    } else if (tree.is_array()) {
        for (std::size_t index = 0; index < tree.size(); ++index) {
            places.push_back(at / index);
            collectPlaces(tree[index], at / index, places);
        }
    }
}

void addValueMutations(const std::vector<Tree::json_pointer>& places, std::vector<Mutation>& mutations) {
    const std::vector<Tree> values = wrongValues();
    for (const Tree::json_pointer& place : places) {
        const bool aboutPlayTime = place.to_string() == "/playTimeLen";
        for (const Tree& value : values) {
            const auto text = [place, value](const Tree& save) {
                Tree changed = save;
                changed[place] = value;
                return changed.dump();
            };
            mutations.push_back({"value", place.to_string() + " = " + shortForm(value), text, aboutPlayTime});
        }
        const auto without = [place](const Tree& save) {
            Tree changed = save;
            Tree& parent = changed[place.parent_pointer()];
            if (parent.is_object()) {
                parent.erase(place.back());
            } else {
                parent.erase(parent.begin() + std::stoi(place.back()));
            }
            return changed.dump();
        };
        mutations.push_back({"value", place.to_string() + " missing", without, aboutPlayTime});
    }
}

void addTextMutations(const Tree& save, const std::vector<Tree::json_pointer>& places,
                      std::vector<Mutation>& mutations) {
    const std::pair<const char*, std::string> damage[] = {
        {"a byte that is not UTF-8", "\xFF"},
        {"a lone surrogate", "\\ud800"},
        {"a raw control byte", "\x01"},
        {"half a character", "\xE8\x88"},
    };
    for (const Tree::json_pointer& place : places) {
        const bool aboutPlayTime = place.to_string() == "/playTimeLen";
        const bool inObject = save[place.parent_pointer()].is_object();
        for (const auto& [what, bytes] : damage) {
            if (inObject) {
                const auto key = [place, bytes = bytes](const Tree& base) {
                    Tree changed = base;
                    Tree& parent = changed[place.parent_pointer()];
                    parent = renamed(parent, place.back(), place.back() + std::string(marker));
                    return withMarkerReplaced(changed, bytes);
                };
                mutations.push_back({"text", formatText("{0} has {1} in its key", place.to_string(), what),
                                     key, aboutPlayTime, true});
            }
            if (save[place].is_string()) {
                const auto value = [place, bytes = bytes](const Tree& base) {
                    Tree changed = base;
                    changed[place] = changed[place].get<std::string>() + std::string(marker);
                    return withMarkerReplaced(changed, bytes);
                };
                mutations.push_back(
                    {"text", formatText("{0} has {1}", place.to_string(), what), value, false, true});
            }
        }
    }
}

void addTwinMutations(const Tree& save, const std::vector<Tree::json_pointer>& places,
                      std::vector<Mutation>& mutations) {
    std::vector<Tree::json_pointer> objects{Tree::json_pointer()};
    std::ranges::copy_if(places, std::back_inserter(objects),
                         [&save](const Tree::json_pointer& place) { return save[place].is_object(); });
    for (const Tree::json_pointer& object : objects) {
        for (const auto& [key, value] : save[object].items()) {
            const Tree::json_pointer place = object / key;
            const bool aboutPlayTime = place.to_string() == "/playTimeLen";
            // Twins that read as the same key: a number written otherwise, a name in another letter case.
            std::vector<std::string> twins;
            if (!key.empty() && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; })) {
                twins = {" " + key, "+" + key, "0" + key};
            } else if (!key.empty() && std::isalpha(static_cast<unsigned char>(key[0]))) {
                std::string other = key;
                other[0] = static_cast<char>(std::isupper(static_cast<unsigned char>(other[0]))
                                                 ? std::tolower(static_cast<unsigned char>(other[0]))
                                                 : std::toupper(static_cast<unsigned char>(other[0])));
                twins = {other};
            }
            const Tree twinValue = otherValue(value);
            for (const std::string& twin : twins) {
                const auto text = [object, twin, twinValue](const Tree& base) {
                    Tree changed = base;
                    changed[object][twin] = twinValue;
                    return changed.dump();
                };
                mutations.push_back({"twin", formatText("{0} has the twin \"{1}\"", place.to_string(), twin),
                                     text, aboutPlayTime});
            }
            // The same key again, after the one in its place and before it.
            const auto after = [object, key = key, twinValue](const Tree& base) {
                Tree changed = base;
                changed[object][key + std::string(marker)] = twinValue;
                return withMarkerReplaced(changed, "");
            };
            mutations.push_back(
                {"twin", place.to_string() + " is given again after it", after, aboutPlayTime, true});
            const auto before = [object, key = key, twinValue](const Tree& base) {
                Tree changed = base;
                Tree first = Tree::object();
                first[key + std::string(marker)] = twinValue;
                for (const auto& [other, otherValue] : changed[object].items()) first[other] = otherValue;
                changed[object] = first;
                return withMarkerReplaced(changed, "");
            };
            mutations.push_back(
                {"twin", place.to_string() + " is given again before it", before, aboutPlayTime, true});
        }
    }
}

std::vector<Mutation> mutationsOf(const Tree& save) {
    std::vector<Mutation> mutations;
    std::vector<Tree::json_pointer> places;
    collectPlaces(save, Tree::json_pointer(), places);
    addValueMutations(places, mutations);
    for (const Tree::json_pointer& place : places) {
        if (!save[place].is_object() || save[place].empty()) continue;
        const auto badKey = [place](const Tree& base) {
            Tree changed = base;
            changed[place]["not a key"] = changed[place].begin().value();
            return changed.dump();
        };
        mutations.push_back({"value", place.to_string() + " has a bad key", badKey});
    }
    addTextMutations(save, places, mutations);
    addTwinMutations(save, places, mutations);
    // Values that pass for a snapshot of the unfinished war, beside those above.
    const std::pair<const char*, Tree> snapshot[] = {
        {"/wartemp_FleetFormationType", 0},
        {"/wartemp_FleetFormationType", 2},
        {"/wartemp_FleetFormationType", 3},
        {"/hadNofinishWar", "true"},
        {"/wartemp_hadSkillId", Tree::array()},
        {"/wartemp_SpoilsByWar", Tree::object()},
        {"/wartemp_stageNo", 99},
        {"/wartemp_currWaveIdx", 10'000},
    };
    for (const auto& [member, value] : snapshot) {
        const auto text = [member = member, value = value](const Tree& base) {
            Tree changed = base;
            changed[Tree::json_pointer(member)] = value;
            return changed.dump();
        };
        mutations.push_back({"snapshot", formatText("{0} = {1}", member, shortForm(value)), text});
    }
    std::string deep;
    for (std::size_t depth = 0; depth < 5000; ++depth) deep += '[';
    const std::pair<const char*, std::function<std::string(const std::string&)>> structural[] = {
        {"empty text", [](const std::string&) { return std::string(); }},
        {"no object", [](const std::string&) { return std::string("[1, 2]"); }},
        {"a number", [](const std::string&) { return std::string("5"); }},
        {"null", [](const std::string&) { return std::string("null"); }},
        {"cut in half", [](const std::string& plain) { return plain.substr(0, plain.size() / 2); }},
        {"one brace short", [](const std::string& plain) { return plain.substr(0, plain.size() - 1); }},
        {"a member twice", [](const std::string& plain) { return "{\"warCount\":1," + plain.substr(1); }},
        {"deep nesting", [deep](const std::string&) { return deep; }},
        {"trailing text", [](const std::string& plain) { return plain + "garbage"; }},
        {"not UTF-8", [](const std::string& plain) { return "{\"userId\":\"\xff\xfe\"," + plain.substr(1); }},
        {"empty object", [](const std::string&) { return std::string("{}"); }},
    };
    for (const auto& [name, make] : structural) {
        mutations.push_back(
            {"structure", name, [make = make](const Tree& base) { return make(base.dump()); }, true, true});
    }
    return mutations;
}

/// The mutation of a save that a newer cloud copy would be, with more play time than the local save.
std::string withNewerPlayTime(const Mutation& mutation, const Tree& save) {
    if (mutation.keepsPlayTime) return mutation.text(save);
    Tree newer = save;
    newer["playTimeLen"] = save.value("playTimeLen", std::int64_t{0}) + newerBy;
    return mutation.text(newer);
}

std::optional<std::string> storedBackupHolding(const std::string& text) {
    const std::string user = LocalHost::userId;
    for (int copy = 1; copy < 100; ++copy) {
        const std::string key =
            copy == 1 ? "PlayerData_Backup_" + user : formatText("PlayerData_Backup{0}_{1}", copy, user);
        if (!Settings::has(key)) return std::nullopt;
        if (Settings::getText(key) == text) return key;
    }
    return std::nullopt;
}

bool atLogin() {
    return T_FsmMgr::instance->GetCurrStatus() == FsmEnumStatus::Login;
}

/// Answers what the player was told of the save: nothing, that parts were reset, that a new game begins,
/// that the cloud copy took its place, or that a cloud copy stays out for lacking progress.
Outcome pressLogin() {
    runLine("until state Login");
    stepFrame();
    runLine("tap UI_Login/Screen/Actions");
    const auto told = [] { return findWidget(damagedSaveOk).has_value(); };
    runUntil([&told] { return !atLogin() || told(); }, loginSeconds);
    Outcome outcome = Loaded;
    if (told()) {
        outcome = isTextVisible("a new game begins")                            ? StartedOver
                  : isTextVisible("takes the place of the save on this device") ? CloudTookOver
                  : isTextVisible("Your cloud save was not used")               ? CloudKeptOut
                                                                                : Repaired;
        tap(damagedSaveOk);
        runUntil([] { return !atLogin(); }, loginSeconds);
    }
    return outcome;
}

Tree storedTree() {
    return Tree::parse(SaveEncryption::DecryptSave(PlayerData::storedSave(LocalHost::userId)));
}

/// Fails when a member of the player's progress, other than the one at `damaged`, differs from what `good`
/// holds.
void requireProgressKept(const Tree& good, const std::string& damaged) {
    const Tree stored = storedTree();
    for (const char* member : progressMembers) {
        if (damaged.starts_with(member) || std::string_view(member).starts_with(damaged)) continue;
        const Tree::json_pointer at(member);
        if (!good.contains(at)) continue;  // what the text never held, the new player's value stands for
        if (!stored.contains(at) || good[at] != stored[at]) fail("the save lost its {0}", member);
    }
}

/// Every page of the menu opens, and what is saved after that can be read back.
void requireWorkingMenu() {
    // A first start goes straight into a war, and a new player finds some pages locked.
    for (const char* page : pages) {
        findWayOut();
        if (findWidget(page)) runLine(formatText("tab {0}", page));
    }
    findWayOut();
    PlayerData::curr->Save();
    fromJson<PlayerData>(SaveEncryption::DecryptSave(PlayerData::storedSave(LocalHost::userId)));
}

int asLocalSave(const Tree& plain, const std::string& place, const std::string& encrypted) {
    Settings::removeAll();
    LocalHost::current->storeCloudCopy("");
    PlayerData::storeSave(LocalHost::userId, encrypted);
    const Outcome outcome = pressLogin();
    if (atLogin()) fail("the player is locked out at the title screen");
    if (outcome != Loaded && !storedBackupHolding(encrypted)) fail("the damaged save was not kept");
    if (outcome == Loaded && !plain.is_object()) fail("a save that is no record opened without a word");
    if (outcome != StartedOver && plain.is_object()) requireProgressKept(plain, place);
    requireWorkingMenu();
    return outcome;
}

int asCloudCopy(const Tree& good, const std::string& encrypted) {
    Settings::removeAll();
    const std::string goodText = SaveEncryption::EncryptSave(good.dump());
    PlayerData::storeSave(LocalHost::userId, goodText);
    LocalHost::current->storeCloudCopy(encrypted);
    const Outcome outcome = pressLogin();
    if (atLogin()) fail("the login stopped");
    // The login saves at once, and adds what it does of itself (the day's tribute draw, say), so the stored
    // save is told apart by its play time: a copy that took over brought its own, newer by far.
    const auto playTime = [](const Tree& save) { return save.value("playTimeLen", 0.0); };
    const bool tookOver = PlayerData::storedSave(LocalHost::userId) != goodText &&
                          playTime(storedTree()) >= playTime(good) + newerBy / 2;
    if (tookOver && !storedBackupHolding(goodText)) fail("the local save gave way without a backup");
    if (outcome == Repaired || outcome == StartedOver) fail("a cloud copy that breaks a rule took over");
    if (outcome == CloudKeptOut && tookOver) fail("a copy that the player was told stays out took over");
    if (tookOver != (outcome == CloudTookOver))
        fail("the player was not told whether the cloud copy took over");
    if (!tookOver) requireProgressKept(good, "");
    requireWorkingMenu();
    return tookOver ? CloudTookOver : CloudRefused;
}

void runMutations(const Words& words) {
    std::ifstream file(words.text(0));
    if (!file) fail("cannot read {0}", words.text(0));
    const Tree save = Tree::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    std::vector<Mutation> all = mutationsOf(save);
    const std::size_t made = all.size();
    if (words.size() > 4) std::erase_if(all, [&words](const Mutation& m) { return m.kind != words.text(4); });
    if (all.empty()) fail("no mutation is of the kind {0}", words.text(4));
    const auto count = static_cast<std::size_t>(words.numberOr(1, static_cast<float>(all.size())));
    const auto part = static_cast<std::size_t>(words.numberOr(2, 0));
    const auto parts = static_cast<std::size_t>(words.numberOr(3, 1));

    runLine("allow The save is damaged");
    runLine("allow PlayerData.OverrideSave Error..");
    std::map<int, int> outcomes;
    std::vector<std::string> harmful;
    const std::size_t chosen = std::min(count, all.size());
    for (std::size_t index = part; index < chosen; index += parts) {
        const Mutation& mutation = all[index * all.size() / chosen];
        const std::string text = mutation.text(save);
        const Tree plain =
            mutation.inText && mutation.kind != "structure" ? save : Tree::parse(text, nullptr, false);
        const std::string place = mutation.name.substr(0, mutation.name.find(' '));
        const std::string local = SaveEncryption::EncryptSave(text);
        const std::string cloud = SaveEncryption::EncryptSave(withNewerPlayTime(mutation, save));
        for (const bool asCloud : {false, true}) {
            const int outcome = exitOfCopy(
                [&] { return asCloud ? asCloudCopy(save, cloud) : asLocalSave(plain, place, local); });
            if (outcome == Loaded || outcome == Repaired || outcome == StartedOver ||
                outcome == CloudRefused || outcome == CloudTookOver) {
                ++outcomes[outcome];
            } else {
                harmful.push_back(formatText("{0} ({1})", mutation.name, asCloud ? "cloud" : "local"));
            }
        }
    }
    std::cout << formatText(
        "mutated-saves: {0} mutations of {1}; as the local save {2} opened as they were, {3} opened repaired "
        "with the rest of the progress kept and {4} began a new game, each damaged one kept; as a newer "
        "cloud "
        "copy {5} took over and {6} were refused, the local save staying\n",
        outcomes[Loaded] + outcomes[Repaired] + outcomes[StartedOver], made, outcomes[Loaded],
        outcomes[Repaired], outcomes[StartedOver], outcomes[CloudTookOver], outcomes[CloudRefused]);
    if (!harmful.empty()) fail("{0} copies came to harm: {1}", harmful.size(), join(harmful, "; "));
}

const Step mutating("mutated-saves", runMutations);

}  // namespace
}  // namespace starwake::playtest

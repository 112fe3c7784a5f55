// The step that feeds the login damaged saves, each to a copy of the game at the title screen.
//   mutated-saves FILE [COUNT [PART PARTS]]
// FILE is a whole save as plain JSON. Each mutation is validly encrypted: every member in turn, and the
// members inside the maps and lists, gets each of the wrong kinds and limit values below, or goes missing,
// and the whole text is damaged in its structure. Each one is stored as the local save, and again as a newer
// cloud copy over the good local save. COUNT takes an even spread of them; PART of PARTS a share of those.
//
// A copy passes when nothing crashes, no error is logged but the refusal of a damaged save, the player gets
// to the menu and every page of it opens, and the good save is never lost: a local save that is refused
// stays as it was and leaves the player at the title, a damaged cloud copy leaves the local save in place,
// and a local save that gives way to a usable cloud copy is kept as a backup.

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
enum Outcome { Loaded = 0, Refused = 10, CloudRefused = 11, CloudTookOver = 12 };

struct Mutation {
    std::string name;
    std::function<std::string()> text;  // plain; made when it is needed, as some are large
    bool keepsPlayTime = false;         // it is about the play time, which a cloud copy must not have raised
};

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
            Tree(true),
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

std::vector<Mutation> mutationsOf(const Tree& save) {
    std::vector<Mutation> mutations;
    std::vector<Tree::json_pointer> places;
    collectPlaces(save, Tree::json_pointer(), places);
    const std::vector<Tree> values = wrongValues();
    for (const Tree::json_pointer& place : places) {
        const bool aboutPlayTime = place.to_string() == "/playTimeLen";
        for (const Tree& value : values) {
            const auto text = [&save, place, value] {
                Tree changed = save;
                changed[place] = value;
                return changed.dump();
            };
            mutations.push_back({place.to_string() + " = " + shortForm(value), text, aboutPlayTime});
        }
        const auto without = [&save, place] {
            Tree changed = save;
            Tree& parent = changed[place.parent_pointer()];
            if (parent.is_object()) {
                parent.erase(place.back());
            } else {
                parent.erase(parent.begin() + std::stoi(place.back()));
            }
            return changed.dump();
        };
        mutations.push_back({place.to_string() + " missing", without, aboutPlayTime});
    }
    const std::string plain = save.dump();
    std::string deep;
    for (std::size_t depth = 0; depth < 5000; ++depth) deep += '[';
    const std::pair<const char*, std::string> structural[] = {
        {"empty text", ""},
        {"no object", "[1, 2]"},
        {"a number", "5"},
        {"null", "null"},
        {"cut in half", plain.substr(0, plain.size() / 2)},
        {"one brace short", plain.substr(0, plain.size() - 1)},
        {"a member twice", "{\"warCount\":1," + plain.substr(1)},
        {"deep nesting", deep},
        {"trailing text", plain + "garbage"},
        {"not UTF-8", "{\"userId\":\"\xff\xfe\"," + plain.substr(1)},
        {"empty object", "{}"},
    };
    for (const auto& [name, text] : structural) mutations.push_back({name, [text] { return text; }, true});
    return mutations;
}

std::string withNewerPlayTime(const Mutation& mutation, std::int64_t localPlayTime) {
    const std::string text = mutation.text();
    if (mutation.keepsPlayTime) return text;
    Tree tree = Tree::parse(text, nullptr, false);
    if (!tree.is_object()) return text;
    tree["playTimeLen"] = localPlayTime + newerBy;
    return tree.dump();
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

void pressLogin() {
    runLine("until state Login");
    stepFrame();
    runLine("tap UI_Login/Screen/Actions");
    runUntil([] { return T_FsmMgr::instance->GetCurrStatus() != FsmEnumStatus::Login; }, loginSeconds);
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

int asLocalSave(const std::string& encrypted) {
    Settings::removeAll();
    LocalHost::current->storeCloudCopy("");
    PlayerData::storeSave(LocalHost::userId, encrypted);
    pressLogin();
    if (T_FsmMgr::instance->GetCurrStatus() == FsmEnumStatus::Login) {
        if (PlayerData::storedSave(LocalHost::userId) != encrypted) fail("the refused save was changed");
        return Refused;
    }
    requireWorkingMenu();
    return Loaded;
}

int asCloudCopy(const std::string& good, const std::string& encrypted) {
    Settings::removeAll();
    PlayerData::storeSave(LocalHost::userId, good);
    LocalHost::current->storeCloudCopy(encrypted);
    pressLogin();
    if (T_FsmMgr::instance->GetCurrStatus() == FsmEnumStatus::Login) fail("the login stopped");
    // The login saves at once, so the stored text is the cloud copy only as it was read.
    const bool tookOver = PlayerData::storedSave(LocalHost::userId) != good;
    if (tookOver && !storedBackupHolding(good)) fail("the local save gave way without a backup");
    requireWorkingMenu();
    return tookOver ? CloudTookOver : CloudRefused;
}

void runMutations(const Words& words) {
    std::ifstream file(words.text(0));
    if (!file) fail("cannot read {0}", words.text(0));
    const Tree save = Tree::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    const std::vector<Mutation> all = mutationsOf(save);
    const auto count = static_cast<std::size_t>(words.numberOr(1, static_cast<float>(all.size())));
    const auto part = static_cast<std::size_t>(words.numberOr(2, 0));
    const auto parts = static_cast<std::size_t>(words.numberOr(3, 1));
    const std::string good = SaveEncryption::EncryptSave(save.dump());
    const std::int64_t playTime = save.value("playTimeLen", std::int64_t{0});

    runLine("allow The save is damaged");
    runLine("allow PlayerData.OverrideSave Error..");
    std::map<int, int> outcomes;
    std::vector<std::string> harmful;
    const std::size_t chosen = std::min(count, all.size());
    for (std::size_t index = part; index < chosen; index += parts) {
        const Mutation& mutation = all[index * all.size() / chosen];
        const std::string local = SaveEncryption::EncryptSave(mutation.text());
        const std::string cloud = SaveEncryption::EncryptSave(withNewerPlayTime(mutation, playTime));
        for (const bool asCloud : {false, true}) {
            const int outcome =
                exitOfCopy([&] { return asCloud ? asCloudCopy(good, cloud) : asLocalSave(local); });
            if (outcome == Loaded || outcome == Refused || outcome == CloudRefused ||
                outcome == CloudTookOver) {
                ++outcomes[outcome];
            } else {
                harmful.push_back(formatText("{0} ({1})", mutation.name, asCloud ? "cloud" : "local"));
            }
        }
    }
    std::cout << formatText(
        "mutated-saves: {0} mutations of {1}; as the local save {2} loaded and {3} refused as damaged; as a "
        "newer cloud copy {4} took over and {5} were refused, the local save staying\n",
        outcomes[Loaded] + outcomes[Refused], all.size(), outcomes[Loaded], outcomes[Refused],
        outcomes[CloudTookOver], outcomes[CloudRefused]);
    if (!harmful.empty()) fail("{0} copies came to harm: {1}", harmful.size(), join(harmful, "; "));
}

const Step mutating("mutated-saves", runMutations);

}  // namespace
}  // namespace starwake::playtest

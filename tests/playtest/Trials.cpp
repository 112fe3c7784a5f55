// The steps that put the game on trial.
//   way-out        presses its way from any screen to the main menu
//   bare-messages  has the host send every message without its payload, each to a copy of the game
//   keep-saving    prints the gold, adds one and saves, over and over until the process is killed

#include "playtest/Trials.h"

#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <random>

#include "data/player/PlayerData.h"
#include "data/player/SaveLoadManager.h"
#include "driver/GameCtrl.h"
#include "driver/T_FsmMgr.h"
#include "engine/ui/Ui.h"
#include "platform/local/LocalHost.h"
#include "playtest/Playtest.h"
#include "playtest/Touches.h"

namespace starwake::playtest {
namespace {

constexpr float wayOutSeconds = 90;
constexpr float glanceSeconds = 0.2f;
constexpr unsigned hangSeconds = 600;  // of the wall clock

/// Parts of the names of the methods that close things.
constexpr std::string_view closingWords[] = {"Exit", "Close", "Pause", "Cannel", "Btn_OK", "Back", "Pass"};

bool isAtTheTabs() {
    return T_FsmMgr::instance->GetCurrStatus() == FsmEnumStatus::MainMenu && Time::scale() > 0 &&
           findWidget("Tab_Mission");
}

bool closesSomething(const Reachable& reachable) {
    return std::ranges::any_of(
        closingWords, [&](std::string_view word) { return containsText(reachable.methodNames(), word); });
}

PlayerData savedPlayer() {
    return fromJson<PlayerData>(
        SaveEncryption::DecryptSave(PlayerData::storedSave(PlayerData::curr->userId)));
}

void requireNothingLost(const PlayerData& before, const PlayerData& after) {
    for (const auto& [item, count] : before.items) {
        if (after.GetItemCount(item) < count) fail("the save has lost some of item {0}", item);
    }
    if (after.currStageNo < before.currStageNo || after.warCount < before.warCount ||
        after.allKill < before.allKill || after.GetStageTotalStar() < before.GetStageTotalStar()) {
        fail("the save has lost progress");
    }
}

/// Reading a payload that is not there is an error which ends only that call, so errors are allowed.
void sendBare(Evts message) {
    const PlayerData before = savedPlayer();
    runLine("allow \"\"");
    Log::setPrintLevel(LogLevel::Off);
    LocalHost::current->post("OnAndroidMsg", toText(static_cast<int>(message)));
    runSeconds(0.5f);
    PlayerData::curr->Save();
    requireNothingLost(before, savedPlayer());
}

void sendEveryMessageBare(const Words& words) {
    const bool thenLeaves = words.rest(0) == "way-out";
    const std::vector<Evts> messages = enumValues<Evts>();
    std::vector<std::string> harmful;
    for (const Evts message : messages) {
        const auto trial = [&] {
            sendBare(message);
            if (thenLeaves) findWayOut();
        };
        if (!passesInCopy(trial)) harmful.push_back(enumName(message));
    }
    if (!harmful.empty()) fail("harm was done by {0}", join(harmful, ", "));
    std::cout << formatText("bare-messages: {0} in state {1}\n", messages.size(),
                            T_FsmMgr::instance->GetCurrStatus());
}

void keepSaving(const Words&) {
    for (PlayerData& player = *PlayerData::curr;; stepFrame()) {
        std::cout << player.GetItemCount(ItemID::Gold) << std::endl;
        player.AddItem(ItemID::Gold, 1);
        player.Save();
        GameCtrl::SaveGame2Cloud(0);
    }
}

const Step steps[] = {{"way-out", [](const Words&) { findWayOut(); }},
                      {"bare-messages", sendEveryMessageBare},
                      {"keep-saving", keepSaving}};

}  // namespace

bool passesInCopy(const std::function<void()>& trial) {
    return exitOfCopy([&trial] {
               trial();
               return 0;
           }) == 0;
}

int exitOfCopy(const std::function<int()>& trial) {
    prepareCopy();
    const pid_t copy = fork();
    if (copy < 0) fail("cannot copy the process");
    if (copy == 0) {
        enterCopy();
        alarm(hangSeconds);
        try {
            _exit(trial());
        } catch (const std::exception& error) {
            std::cerr << "in a copy of the game: " << error.what() << '\n';
            _exit(1);
        }
    }
    int status = 0;
    if (waitpid(copy, &status, 0) != copy) fail("the copy of the process is lost");
    if (WIFSIGNALED(status)) {
        std::cerr << "a copy of the game ended by signal " << WTERMSIG(status) << '\n';
        return -1;
    }
    return WEXITSTATUS(status);
}

void findWayOut() {
    std::map<int, int> presses;  // by the control's id
    std::mt19937 generator;
    // What closes something comes first, but not for ever: it may only open the next dialog.
    const auto reluctance = [&](const Reachable& reachable) {
        constexpr int headStart = 3;
        return presses[reachable.control.id()] + (closesSomething(reachable) ? 0 : headStart);
    };
    for (const float end = Time::real() + wayOutSeconds; !isAtTheTabs(); runSeconds(glanceSeconds)) {
        if (Time::real() > end) {
            fail("no way out of state {0} at time scale {1}: {2}", T_FsmMgr::instance->GetCurrStatus(),
                 Time::scale(), replaceAll(join(visibleTexts(), " | "), "\n", " "));
        }
        std::vector<Reachable> controls = reachableControls();
        std::erase_if(controls, [](const Reachable& reachable) {
            return !reachable.control.as<Pressable>() || reachable.deletesAccount();
        });
        if (controls.empty()) continue;
        // In a fixed order it could switch a row of cards on and off for ever.
        std::ranges::shuffle(controls, generator);
        const Reachable& chosen = *std::ranges::min_element(controls, {}, reluctance);
        ++presses[chosen.control.id()];
        tapAt(chosen.point);
    }
}

}  // namespace starwake::playtest

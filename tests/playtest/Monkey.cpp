// The step `monkey SECONDS`: random touches of every kind. With the option --way-out, a copy of the game has
// to find its way to the main menu from every new screen that the monkey comes to.

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "driver/T_FsmMgr.h"
#include "engine/system/Application.h"
#include "engine/ui/Ui.h"
#include "playtest/Playtest.h"
#include "playtest/Touches.h"
#include "playtest/Trials.h"

namespace starwake::playtest {
namespace {

constexpr float aimedShare = 0.85f;
constexpr float dragShare = 0.2f;
constexpr float doubleTapShare = 0.1f;
constexpr float twoFingerShare = 0.1f;
// Seconds
constexpr float longestDrag = 0.6f;
constexpr float longestPause = 0.4f;
constexpr float longestFreeze = 5;

bool checksWayOut = false;
std::set<std::string> screensSeen;
std::map<std::string, int> presses;  // by the control's path

class Monkey {
public:
    void act() {
        controls_ = reachableControls();
        if (checksWayOut) inspectScreen();

        const Vec2 point = choosePoint();
        float gesture = chance();
        if ((gesture -= dragShare) < 0) {
            const Vec2 to = anywhere();
            dragAt(point, to, chance() * longestDrag);
        } else if ((gesture -= doubleTapShare) < 0) {
            tapWithinAFrame({point});
            if (isHarmless(point)) tapWithinAFrame({point});
        } else if ((gesture -= twoFingerShare) < 0) {
            tapWithinAFrame({point, chance() < 0.5f ? point : choosePoint()});
        } else {
            tapAt(point);
        }
        runSeconds(chance() * longestPause);
    }

private:
    float chance() { return static_cast<float>(generator_()) / static_cast<float>(generator_.max()); }
    Vec2 anywhere() { return Canvas::screenArea().pointAt({chance(), chance()}); }

    /// Deleting the account would end the run.
    static bool isHarmless(Vec2 point) {
        return !Reachable{Pointer::controlAt(point), point}.deletesAccount();
    }

    Vec2 choosePoint() {
        for (;;) {
            const Vec2 point =
                !controls_.empty() && chance() < aimedShare ? chooseControl().point : anywhere();
            if (isHarmless(point)) return point;
        }
    }

    /// The less worn of two, so that the monkey gets beyond the buttons that are always there.
    const Reachable& chooseControl() {
        const auto wear = [](const Reachable& reachable) -> int& {
            return presses[reachable.control->node().path()];
        };
        const Reachable& first = controls_[generator_() % controls_.size()];
        const Reachable& second = controls_[generator_() % controls_.size()];
        const Reachable& chosen = wear(second) < wear(first) ? second : first;
        ++wear(chosen);
        return chosen;
    }

    /// Screens are told apart by what their buttons call.
    void inspectScreen() {
        std::set<std::string> methods;
        for (const Reachable& control : controls_) methods.insert(control.methodNames());
        std::string screen = formatText("{0} {1}:", T_FsmMgr::instance->GetCurrStatus(), Time::scale());
        for (const std::string& method : methods) screen += " " + method;
        if (screensSeen.insert(screen).second && !passesInCopy(findWayOut)) fail("stuck at {0}", screen);

        // The war's own controls are in reach only while no dialog is open, and then time must run.
        if (Time::scale() > 0 || !findWidget("Btn_Pause")) lastAlive_ = Time::real();
        if (Time::real() - lastAlive_ > longestFreeze) fail("the war stands still without a dialog");
    }

    // Its own numbers, so that it takes only one of the game's.
    std::mt19937 generator_{static_cast<unsigned>(Random::range(0, std::numeric_limits<int>::max()))};
    std::vector<Reachable> controls_;
    float lastAlive_ = Time::real();
};

const Step monkeying("monkey", [](const Words& words) {
    Monkey monkey;
    const float end = Time::real() + words.number(0);
    while (Time::real() < end && !application().quitRequested) monkey.act();
});

void addOptions(CLI::App& commandLine) {
    commandLine.add_flag("--way-out", checksWayOut, "Every screen that the monkey meets must have a way out");
}

void report() {
    if (!checksWayOut) return;
    std::cout << formatText("monkey: {0} s, {1} screens, {2} controls\n", truncateToInt(Time::real()),
                            screensSeen.size(), presses.size());
}

const Extension watching({.addOptions = addOptions, .afterEnd = report});

}  // namespace
}  // namespace starwake::playtest

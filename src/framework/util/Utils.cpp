/*
 * Answers questions about the platform and the pointer, and holds small helpers for nodes, dates,
 * random positions and digests. The functions keep no state of their own; `TakenToday` is the one
 * that may correct a value its caller stores.
 */
#include "framework/util/Utils.h"

#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/system/Crypto.h"
#include "engine/ui/Pointer.h"

namespace starwake::Utils {
namespace {

bool runsOn(std::initializer_list<Platform> platforms) {
    return std::ranges::count(platforms, application().platform) > 0;
}

}  // namespace

bool isEditor() {
    return application().isEditor();
}

bool IsPC() {
    // The editor counts as a PC on whatever system it runs. On a Mac both this and `IsApple` are
    // true, so the two do not exclude each other.
    return isEditor() || runsOn({Platform::WindowsPlayer, Platform::MacPlayer, Platform::LinuxPlayer});
}

bool IsApple() {
    return runsOn({Platform::MacEditor, Platform::MacPlayer, Platform::IPhone});
}

bool IsPhone() {
    return IsAndroidPhone() || IsiPhone();
}

bool IsAndroidPhone() {
    return runsOn({Platform::Android});
}

bool IsiPhone() {
    return runsOn({Platform::IPhone});
}

bool TouchOnUI() {
    const std::vector<Touch>& touches = Input::touches();
    return Pointer::isMouseOverInterface() ||
           (!touches.empty() && Pointer::isFingerOverInterface(touches.front().fingerId));
}

void SetActive(const std::vector<Handle<Node>>& objs, bool show) {
    for (const Handle<Node>& obj : objs) obj->setActive(show);
}

Handle<Node> LoadResAndInstantiate(std::string_view resPath, std::string name, Handle<Node> parent) {
    const Handle<Node> copy = spawn(resPath, parent);
    copy->setName(std::move(name));
    return copy;
}

bool isInTimeLen(DateTime st, DateTime et, DateTime targetTime) {
    return st <= targetTime && targetTime <= et;
}

bool TakenToday(std::optional<DateTime>& taken, DateTime today, bool* moved) {
    if (moved) *moved = false;
    if (!taken) return false;
    // Taken on the 12th with the clock now at the 10th: `taken` becomes the 10th, `moved` is set
    // and the answer is true. On the 11th the answer is false again.
    if (taken->date() > today.date()) {
        taken = today.date();
        if (moved) *moved = true;
    }
    return taken->date() == today.date();
}

DateTime GetTodayTime(std::string_view timeStrHour) {
    // The hour text is joined to the current date, so the result depends on the day of the call.
    return DateTime::parse(formatText("{0} {1}", DateTime::now().format("yyyy/MM/dd"), trimmed(timeStrHour)));
}

Routine DelayToInvokeDo(std::function<void()> action, float seconds) {
    co_await waitSeconds(seconds);
    action();
}

Vec3 GetRanPos(Vec3 center, Vec3 offset) {
    const Vec3 from = center - offset;
    const Vec3 to = center + offset;
    return {Random::range(from.x, to.x), Random::range(from.y, to.y), Random::range(from.z, to.z)};
}

Vec3 SetCircleRanPos(Vec3 playerPos, float r) {
    // Normalizing puts the point at distance `r` from the player, on the rim and not inside the
    // circle. The height stays the player's.
    const Vec2 offset = normalized(Random::insideUnitCircle()) * r;
    return playerPos + Vec3(offset.x, 0, offset.y);
}

Vec3 GetRanPosByMidPos(Vec3 center, Vec3 targetPoint, float minR, float maxR) {
    return center + normalized(targetPoint - center) * Random::range(minR, maxR);
}

std::string ToMD5(std::string_view text) {
    const std::string digits = crypto::md5Hex(text);
    std::string result;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        // Digits come in pairs, and only a zero that opens a pair is dropped: "0a" becomes "a",
        // "00" becomes "0" and "a0" stays. Stored or compared digests must use the same form.
        if (index % 2 == 1 || digits[index] != '0') result += digits[index];
    }
    return result;
}

}  // namespace starwake::Utils

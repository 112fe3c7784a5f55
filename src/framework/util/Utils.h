#pragma once

#include <functional>

#include "engine/Core.h"
#include "engine/system/DateTime.h"

/// Small helpers that the whole game shares.
namespace starwake::Utils {

bool isEditor();
bool IsPC();
bool IsApple();
bool IsPhone();
bool IsAndroidPhone();
bool IsiPhone();

template <class T>
Handle<T> Try2AddComponent(Handle<Node> obj) {
    return obj->getOrAdd<T>();
}

// These answer `known` when it is set: a caller passes the field that keeps the result.
template <class T>
Handle<T> Try2AddComponent(const Component& beside, Handle<T> known) {
    return known ? known : beside.node().getOrAdd<T>();
}
template <class T>
Handle<T> GetComponent(const Component& beside, Handle<T> known) {
    return known ? known : beside.node().get<T>();
}
template <class T>
Handle<T> GetComponentInChildren(const Component& above, Handle<T> known) {
    return known ? known : above.node().getInChildren<T>();
}

/// Whether the pointer, or the first touch, is over the interface.
bool TouchOnUI();
void SetActive(const std::vector<Handle<Node>>& objs, bool show);
/// Clones a template under `parent` with its local placement, and names the copy.
Handle<Node> LoadResAndInstantiate(std::string_view resPath, std::string name, Handle<Node> parent = {});

/// Both ends are included.
bool isInTimeLen(DateTime st, DateTime et, DateTime targetTime);
/// For what is given once a calendar day: whether `taken`, the day it was last taken on, counts as today. A
/// day after today means that the clock has been put back since; it counts as today, so that nothing is given
/// twice on one day, and `taken` moves back to today, so that the next real day gives again rather than that
/// later date. `moved`, when given, tells whether it did.
bool TakenToday(std::optional<DateTime>& taken, DateTime today, bool* moved = nullptr);
/// Today at a time such as "12:30".
DateTime GetTodayTime(std::string_view timeStrHour);
/// A routine for the caller to run, which waits scaled time and then calls.
Routine DelayToInvokeDo(std::function<void()> action, float seconds);

/// A random point of the box that reaches `offset` from its centre.
Vec3 GetRanPos(Vec3 center, Vec3 offset);
/// A random point of the horizontal circle.
Vec3 SetCircleRanPos(Vec3 playerPos, float r);
/// A point at a random distance from `center`, towards `targetPoint`.
Vec3 GetRanPosByMidPos(Vec3 center, Vec3 targetPoint, float minR, float maxR);

/// Each byte of the digest is written without a leading zero, so the text may be shorter than 32 digits.
std::string ToMD5(std::string_view text);

}  // namespace starwake::Utils

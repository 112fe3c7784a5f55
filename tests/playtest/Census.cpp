// The steps that look for leaks.
//   census                  counts and prints the live nodes, the bus's listeners and the heap in use
//   expect level N PERCENT  no later census is that much above census number N
//   expect peak MEGABYTES   the process has never been larger

#include <malloc.h>
#include <sys/resource.h>

#include <iostream>

#include "engine/system/Application.h"
#include "framework/events/EventBus.h"
#include "playtest/Playtest.h"

namespace starwake::playtest {
namespace {

using Census = OrderedMap<std::string, std::int64_t>;

std::vector<Census> censuses;

struct Bystander : Object, IEvtHandle {
    void OnEvt(RvmMsg&) override {}
};

/// The bus counts its listeners when one joins, and only in the editor.
int listenerCount() {
    Bystander bystander;
    const Platform platform = std::exchange(application().platform, Platform::WindowsEditor);
    listenOn(EventBus::DefaultTopic, bystander);
    application().platform = platform;
    return EventBus::instance->EvtHandleCount - 1;
}

std::int64_t heapKilobytes() {
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>((heap.uordblks + heap.hblkhd) / 1024);
}

std::int64_t peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void takeCensus(const Words&) {
    censuses.push_back(
        {{"nodes", Scene::nodeCount()}, {"listeners", listenerCount()}, {"kB of heap", heapKilobytes()}});
    std::cout << "census " << censuses.size() << ':';
    for (const auto& [name, count] : censuses.back()) std::cout << ' ' << count << ' ' << name << ',';
    std::cout << " peak " << peakMegabytes() << " MB" << std::endl;
}

void expectLevel(const Words& words) {
    const std::size_t first = parseInt(words.text(0)) - 1;
    if (first + 1 >= censuses.size()) fail("there is no later census to compare");
    for (std::size_t later = first + 1; later < censuses.size(); ++later) {
        for (const auto& [name, count] : censuses[first]) {
            const std::int64_t grown = censuses[later].at(name);
            if ((grown - count) * 100 > count * parseInt(words.text(1))) {
                fail("{0} {1} have become {2} at census {3}", count, name, grown, later + 1);
            }
        }
    }
}

void expectPeak(const Words& words) {
    if (peakMegabytes() >= parseInt(words.text(0))) fail("the peak is {0} MB", peakMegabytes());
}

const Step steps[] = {{"census", takeCensus}, {"expect level", expectLevel}, {"expect peak", expectPeak}};

}  // namespace
}  // namespace starwake::playtest

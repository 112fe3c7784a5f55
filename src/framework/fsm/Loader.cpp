/*
 * Works through the queued steps in one routine, waiting for each and broadcasting progress before
 * the next.
 */
#include "framework/fsm/Loader.h"

#include "framework/events/EventBus.h"

namespace starwake {

void Loader::StartActions() {
    if (isTasking) fail("Loader 正在执行任务");
    logInfo("Loader.taskList={0},开始初始化....", taskList.size());
    run(runTasks());
}

Routine Loader::runTasks() {
    isTasking = true;
    for (int done = 0; done < std::ssize(taskList);) {
        const EvtLoader step = taskList[done];  // a copy, because the step may grow the list
        const Routine work = step();
        if (work) {
            co_await work;
        } else {
            // A step without a routine still takes one frame.
            co_await nextFrame();
        }
        // The increment also advances the loop. The size is read anew: after the first of three
        // steps, receivers get 1 and 3.
        broadcastGlobal(
            RvmMsg::ofInts(Evts::MsgStr_UI_LoaderTaskDone, ++done, static_cast<int>(taskList.size())));
    }
    co_await nextFrame();
    taskList.clear();
    isTasking = false;
}

REGISTER_COMPONENT(Loader);
REGISTER_COMPONENT(Runner);

}  // namespace starwake

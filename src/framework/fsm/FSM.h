#pragma once

#include <map>

#include "engine/Core.h"
#include "framework/fsm/EvtParam.h"
#include "framework/fsm/FsmStatusTimer.h"

namespace starwake {

template <class StatusT, class EventT>
class FSM;

/// One state of a machine. It is made once and entered any number of times; its timers stay until it clears
/// them.
template <class StatusT, class EventT>
class IFsmStatus : public Object {
public:
    using Machine = FSM<StatusT, EventT>;
    /// An event that the machine sends as soon as the entry step returns.
    using FollowUp = std::optional<FsmMsg<EventT>>;

    StatusT statsId;
    Handle<Node> rootObj;
    EvtParamPtr evtParams;  // those of the event that entered this state

    IFsmStatus(StatusT statsId, Handle<Node> rootObj) : statsId(statsId), rootObj(rootObj) {}

    virtual FollowUp OnEnter(StatusT from, EventT evt, EvtParamPtr params, Machine& fsm) = 0;
    virtual void OnQuit(StatusT to, EventT evt, EvtParamPtr params, Machine& fsm) = 0;
    virtual void OnErr(const std::exception& error) = 0;

    /// Runs the timers in every frame. An override may pass on another clock than the real time it gets.
    virtual void OnIng(float now) {
        // A timer may add timers or clear them all, itself included.
        for (std::size_t index = 0; index < timers_.size(); ++index) {
            const std::shared_ptr<FsmStatusTimer> timer = timers_[index];
            timer->tick(now);
        }
    }

protected:
    void AddTimer(std::shared_ptr<FsmStatusTimer> timer) { timers_.push_back(std::move(timer)); }
    void ClearTimer() { timers_.clear(); }

private:
    std::vector<std::shared_ptr<FsmStatusTimer>> timers_;
};

/// A state machine over two named enumerations. It changes state at once, inside `SendEvt`. The initial
/// state is neither entered nor ticked.
template <class StatusT, class EventT>
class FSM {
public:
    using Status = IFsmStatus<StatusT, EventT>;

    explicit FSM(StatusT initial) : currStatus_(initial) {}
    virtual ~FSM() = default;

    void SetPath(StatusT src, StatusT target, EventT evt) {
        if (!paths_[src].try_emplace(evt, target).second)
            fail("State {0} already has a path for {1}", src, evt);
    }

    /// The first object bound for a state stays.
    void Bind(const std::shared_ptr<Status>& status) { statuses_.try_emplace(status->statsId, status); }

    /// False when the current state has paths but none for this event, or for its follow-up. A failing step
    /// is logged and passed to `OnErr`; the machine stays wherever it got to, and the answer is true.
    bool SendEvt(FsmMsg<EventT> msg) {
        try {
            return follow(msg);
        } catch (const std::exception& error) {
            // As an exception, so that the log hook hears of it too.
            Log::write(LogLevel::Exception, error.what(), "FSM.SendEvt");
            if (currStatusObj_) currStatusObj_->OnErr(error);
            return true;
        }
    }

    void OnUpdate() {
        if (currStatusObj_) currStatusObj_->OnIng(Time::real());
    }

    StatusT GetCurrStatus() const { return currStatus_; }
    /// None before the first transition.
    Handle<Status> GetCurrStatusObj() const { return currStatusObj_; }
    EvtParamPtr GetCurrStatusEvtParams() const { return statuses_.at(currStatus_)->evtParams; }

protected:
    /// Called after each entry step.
    virtual void OnStatusChange(StatusT from, StatusT to, const FsmMsg<EventT>& msg) {}

private:
    bool follow(const FsmMsg<EventT>& msg) {
        const StatusT from = currStatus_;
        if (!paths_.contains(from)) fail("No path leads out of state {0}", from);
        if (!paths_.at(from).contains(msg.evt)) return false;
        const StatusT to = paths_.at(from).at(msg.evt);

        if (statuses_.contains(from)) statuses_.at(from)->OnQuit(to, msg.evt, msg.evtParams, *this);
        currStatus_ = to;
        if (!statuses_.contains(to)) fail("No object is bound for state {0}, the target of {1}", to, msg.evt);
        currStatusObj_ = statuses_.at(to).get();
        currStatusObj_->evtParams = msg.evtParams;
        const typename Status::FollowUp next = currStatusObj_->OnEnter(from, msg.evt, msg.evtParams, *this);
        OnStatusChange(from, currStatus_, msg);
        return next ? SendEvt(*next) : true;
    }

    StatusT currStatus_;
    Status* currStatusObj_ = nullptr;
    std::map<StatusT, std::map<EventT, StatusT>> paths_;
    std::map<StatusT, std::shared_ptr<Status>> statuses_;
};

}  // namespace starwake

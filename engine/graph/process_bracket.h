// Vesk::Graph::ProcessBracket<Base, Derived>: the process passes of a node class that wraps its subtree in something
// of its own (a scale, an entry of the reference path). After the base's Self step of a process pass succeeds it calls
// Derived::EnterSubtree(tracker), after the base's Children step succeeds Derived::LeaveSubtree(tracker); a step that
// fails calls neither and its failure is passed on. Derived keeps the two private and befriends the bracket.
#pragma once

#include "engine/graph/i_pass_trackers.h"

namespace Vesk::Graph
{
template <class Base, class Derived> class ProcessBracket : public Base
{
public:
    using Base::Base;

protected:
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override
    {
        return EnterAfter(Base::ProcessLogicSelf(tracker), tracker);
    }
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override
    {
        return EnterAfter(Base::ProcessInputSelf(tracker), tracker);
    }
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override
    {
        return EnterAfter(Base::ProcessOutputSelf(tracker), tracker);
    }
    Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override
    {
        return LeaveAfter(Base::ProcessLogicChildren(tracker), tracker);
    }
    Bool ProcessInputChildren(IProcessInputTracker* tracker) override
    {
        return LeaveAfter(Base::ProcessInputChildren(tracker), tracker);
    }
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override
    {
        return LeaveAfter(Base::ProcessOutputChildren(tracker), tracker);
    }

private:
    Bool EnterAfter(Bool succeeded, IProcessTracker* tracker)
    {
        if (succeeded)
        {
            static_cast<Derived*>(this)->EnterSubtree(tracker);
        }
        return succeeded;
    }
    Bool LeaveAfter(Bool succeeded, IProcessTracker* tracker)
    {
        if (succeeded)
        {
            static_cast<Derived*>(this)->LeaveSubtree(tracker);
        }
        return succeeded;
    }
};
} // namespace Vesk::Graph

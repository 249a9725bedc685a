// Vesk::Graph::SubState: the scope of state bindings. In each pass it pushes a level of every preserved kind of
// that pass onto the tracker before its children and pops it after them, so the nodes after it see none of the
// changes made inside, while its children start from the state present when it is reached.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_sub_state.h"
#include "engine/graph/node.h"

namespace Vesk::Graph
{
class SubState : public Node, public ISubState
{
public:
    // The traversal state AUTO, named as it is.
    static constexpr UInt32 AUTO = 0x80000000; // NOLINT(readability-identifier-naming)

    explicit SubState(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    Bool SetIncludePreservedStates(UInt32 states) override;
    UInt32 GetIncludePreservedStates() const override { return mInclude; }
    Bool SetExcludePreservedStates(UInt32 states) override;
    UInt32 GetExcludePreservedStates() const override { return mExclude; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool InitChildren(IInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override;
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override;
    Bool ProcessInputChildren(IProcessInputTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    Bool DeserializeStates(UInt32& states, IDeserializeAttributeTracker* tracker);
    Bool Has(UInt32 kind) const { return (mInclude & kind) != 0; }

    // The set as given, which every initialisation resolves anew (so kinds added below since are preserved too), and
    // the resolved set.
    UInt32 mConfiguredInclude = AUTO;
    UInt32 mInclude = AUTO;
    UInt32 mExclude = 0;
};
} // namespace Vesk::Graph

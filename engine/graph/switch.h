// Vesk::Graph::Switch: a node that shows exactly one of its children, or none. The selected child is made active and
// visible and every other child inactive and invisible, and the logic, input and output passes descend only into
// the selected child; every other pass reaches all children.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_switch.h"
#include "engine/graph/node.h"

namespace Vesk::Graph
{
class Switch : public Node, public ISwitch
{
public:
    explicit Switch(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    // False for an index at or above the number of children, which then selects none.
    Bool SetIndex(SInt32 index) override;
    SInt32 GetIndex() const override { return mIndex; }
    SInt32 GetFirstIndex() const override { return 0; }
    SInt32 GetNumberOfIndices() const override { return static_cast<SInt32>(GetNumberOfChildren()); }
    Bool SetSelectedChildId(const String& id) override;
    INode* GetSelectedChild() const override { return mSelectedChild; }
    Bool IsSelectedChildId(const String& id) const override;
    Bool IsSelectedChildId(const Char* id) const override;

    // The selection follows its child when children are inserted or removed before it, and ends when the selected
    // child itself is removed, so that the passes never reach a node that left the switch.
    Bool InsertChild(INode* child, UInt32 index) override;
    INode* RemoveChild(UInt32 index) override;
    using Node::RemoveChild;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool InitChildren(IInitTracker* tracker) override;
    Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override;
    Bool ProcessInputChildren(IProcessInputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    template <class Tracker> Bool ProcessSelected(Tracker* tracker, Bool (INode::*step)(Tracker*));

    String mSelectedChildId;
    SInt32 mIndex = -1;
    INode* mSelectedChild = nullptr;
};
} // namespace Vesk::Graph

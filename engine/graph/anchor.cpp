#include "engine/graph/anchor.h"

#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
Anchor::Anchor(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(Anchor)

void Anchor::ResetToDefaults()
{
    Node::ResetToDefaults();
}

void Anchor::Record(IProcessTracker* tracker)
{
    mTransform = tracker->GetWorldTransform();
    mPosition =
        Math::Vector<Float>(mTransform.Get(0, 3), mTransform.Get(1, 3), mTransform.Get(2, 3), mTransform.Get(3, 3));
    mDepthOrder = tracker->GetDepthOrder();
}

Bool Anchor::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!Node::ProcessLogicSelf(tracker))
    {
        return false;
    }
    if (!tracker->IsSameTick(mLogicInputStamp))
    {
        Record(tracker);
    }
    return true;
}

Bool Anchor::ProcessInputSelf(IProcessInputTracker* tracker)
{
    if (!Node::ProcessInputSelf(tracker))
    {
        return false;
    }
    if (!tracker->IsSameTick(mLogicInputStamp))
    {
        Record(tracker);
    }
    return true;
}

Bool Anchor::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputSelf(tracker))
    {
        return false;
    }
    if (!tracker->IsSameFrame(mOutputStamp))
    {
        Record(tracker);
    }
    return true;
}
} // namespace Vesk::Graph

// Vesk::Graph::Anchor: a marker node that records, in every logic, input and output pass, the world transform and
// depth order it is reached with, so that clone transforms and anchor states elsewhere can use that place. Reached
// twice in one pass (through references), it keeps the first record.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_anchor.h"
#include "engine/graph/node.h"

namespace Vesk::Graph
{
class Anchor : public Node, public IAnchor
{
public:
    explicit Anchor(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    const Math::Matrix<Float>& GetTransform() const override { return mTransform; }
    const Math::Vector<Float>& GetPosition() const override { return mPosition; }
    SInt32 GetDepthOrder() const override { return mDepthOrder; }

protected:
    UInt32 GetLogicControllerMask() const override { return Node::GetLogicControllerMask() | 0x1; }
    UInt32 GetInputControllerMask() const override { return Node::GetInputControllerMask() | 0x1; }
    UInt32 GetOutputControllerMask() const override { return Node::GetOutputControllerMask() | 0x1; }
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

private:
    void Record(IProcessTracker* tracker);

    Math::Matrix<Float> mTransform;
    Math::Vector<Float> mPosition{0.0f, 0.0f, 0.0f, 1.0f};
    SInt32 mDepthOrder = 0;
    UInt32 mLogicInputStamp = 0xFFFFFFFF;
    UInt32 mOutputStamp = 0xFFFFFFFF;
};
} // namespace Vesk::Graph

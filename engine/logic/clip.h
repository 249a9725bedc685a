// Vesk::Graph::Clip: a node that groups one animation state: the timeline nodes that play it and the blendable
// nodes whose blend factor 0 is the clip's weight (at most 32 of each). Triggering the clip in starts its
// timelines and ramps the weight by +1 over a duration; triggering it out ramps it by -1, and once the last ramp has
// ended its timelines are stopped. Ramps add up, so an out ramp that starts while the in ramp runs meets it halfway.
// The weight reaches the blendables, clamped to 0 to 1, in every logic pass. The clip sequencer asks how long the
// timelines still need.
#pragma once

#include "engine/base/array.h"
#include "engine/base/interface_access.h"
#include "engine/graph/i_blendable.h"
#include "engine/graph/i_timeline.h"
#include "engine/graph/node.h"
#include "engine/graph/node_target.h"

namespace Vesk::Graph
{
class IClip
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() = 0;
    virtual const IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() const = 0;
    virtual IGenericNodeTarget<IBlendable>* GetBlendableNodeTarget() = 0;
    virtual const IGenericNodeTarget<IBlendable>* GetBlendableNodeTarget() const = 0;
    // Stops the timelines, drops every ramp and sets weight and direction to 0 (out); true.
    virtual Bool Reset() = 0;
    // Only alternating triggers are accepted: false, with an error line, for a second in or out in a row.
    virtual Bool TriggerInTransition(Double time, Double duration) = 0;
    virtual Bool TriggerOutTransition(Double time, Double duration) = 0;
    virtual Bool IsInTransitionFinished() const = 0;
    virtual Bool IsOutTransitionFinished() const = 0;
    // The longest time, over the timelines, to their end or to the end of their current loop, in controller
    // seconds (divided by each timeline's scale); +infinity for an endlessly looping timeline's end.
    virtual Double GetRemainingDuration() const = 0;
    virtual Double GetRemainingLoopDuration() const = 0;
    virtual ~IClip() = default;
};

class Clip : public Node, public IClip
{
public:
    static constexpr UInt32 kMaxNodes = 32;

    explicit Clip(const IFactory* factory) : Node(factory) {}
    ~Clip() override;
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    // The node's defaults and both targets emptied; weight, direction and ramps stay.
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() override { return &mTimelines; }
    const IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() const override { return &mTimelines; }
    IGenericNodeTarget<IBlendable>* GetBlendableNodeTarget() override { return &mBlendables; }
    const IGenericNodeTarget<IBlendable>* GetBlendableNodeTarget() const override { return &mBlendables; }
    Bool Reset() override;
    Bool TriggerInTransition(Double time, Double duration) override;
    Bool TriggerOutTransition(Double time, Double duration) override;
    Bool IsInTransitionFinished() const override { return mRamps.GetCount() == 0 && mDirection == 1.0f; }
    Bool IsOutTransitionFinished() const override { return mRamps.GetCount() == 0 && mDirection == 0.0f; }
    Double GetRemainingDuration() const override;
    Double GetRemainingLoopDuration() const override;

    UInt32 GetNumberOfRamps() const { return static_cast<UInt32>(mRamps.GetCount()); }
    UInt32 GetNumberOfSpareRamps() const { return static_cast<UInt32>(mSpareRamps.GetCount()); }

protected:
    struct Ramp
    {
        Double startTime = 0.0;
        Double endTime = 0.0;
        Float from = 0.0f;
        Float to = 0.0f;
    };

    UInt32 GetLogicControllerMask() const override { return Node::GetLogicControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool InitChildren(IInitTracker* tracker) override;
    Bool DeInitChildren(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override;

    // Rewinds and starts every timeline that is not running.
    virtual Bool StartTimelines();
    virtual Bool StopTimelines();
    // Clamped to 0 to 1, into blend factor 0 of every blendable; true.
    virtual Bool ApplyBlendFactor(Float weight);
    // From the spare list (last first), else new; null when memory is short.
    virtual Ramp* AcquireRamp();
    virtual void ReleaseRamp(Ramp* ramp);

private:
    Bool Trigger(Float direction, Double time, Double duration);
    Bool HasBlendables() const { return mBlendables.GetNumberOfNodes() != 0; }

    NodeArrayTarget<ITimeline, 0, kMaxNodes, 0> mTimelines;
    NodeArrayTarget<IBlendable, 0, kMaxNodes, 0> mBlendables;
    Float mBaseWeight = 0.0f;
    Float mDirection = 0.0f;
    Array<Ramp*> mRamps;
    Array<Ramp*> mSpareRamps;
};
} // namespace Vesk::Graph

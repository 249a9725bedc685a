// Vesk::Graph::MultiTimeline: a list of timelines that stands in for one timeline: its sub-timelines are its
// members, and a stall request reaches every present member. It has no time of its own. With children it binds
// itself at its timeline unit of the logic pass for them and puts the previous timeline back after them.
#pragma once

#include "engine/graph/group_members.h"
#include "engine/graph/i_state_slot.h"
#include "engine/graph/i_timeline.h"
#include "engine/graph/node.h"

namespace Vesk::Graph
{
class MultiTimeline : public Node, public ITimeline, public IStateUnit
{
public:
    static constexpr UInt32 kMaxUnit = 15;

    explicit MultiTimeline(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override;
    INode* GetNodeInterface() override { return this; }
    const INode* GetNodeInterface() const override { return this; }

    Bool SetUnit(UInt32 unit) override;
    UInt32 GetUnit() const override { return mUnit; }

    IEnums::AnimationState GetState() const override { return IEnums::AnimationState::STOPPED; }
    Double GetCurrentTime() const override { return 0.0; }
    UInt32 GetNumberOfSubTimelines() const override { return mMembers.GetCount(); }
    ITimeline* GetSubTimeline(UInt32 index) override { return mMembers.Get(index); }
    IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() override { return &mMembers.GetTarget(); }
    const IGenericNodeTarget<ITimeline>* GetTimelineNodeTarget() const override { return &mMembers.GetTarget(); }
    Bool RequestStall() override;

protected:
    UInt32 GetLogicControllerMask() const override { return Node::GetLogicControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override;

private:
    GroupMembers<ITimeline, 1, 1024> mMembers;
    UInt32 mUnit = 0;
    INode* mSaved = nullptr;
};
} // namespace Vesk::Graph

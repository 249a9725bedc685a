// Vesk::Graph::ClipTransition and Vesk::Graph::ClipSequencer: a state machine over clips. The sequencer plays its
// child clips so that exactly one is current; its transition children describe the edges between them (from clip,
// to clip, the conditions that fire the edge and the out and in timing). Each logic pass the sequencer fires the
// first transition of the current clip whose conditions hold, triggers the current clip out and the target clip in,
// and follows further transitions within the same pass until it reaches a clip already evaluated at this time or
// one that nothing leaves. Clips triggered out stay active, and processed, until their out ramp has ended.
#pragma once

#include "engine/base/array.h"
#include "engine/base/interface_access.h"
#include "engine/graph/node.h"
#include "engine/graph/node_target.h"
#include "engine/logic/clip.h"
#include "engine/logic/i_variable.h"

namespace Vesk::Graph
{
class IClipTransition
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // Sets or clears the bits of IEnums::TriggerCondition values; refused once initialised.
    virtual Bool SetTriggerConditionEnabled(UInt32 mask, Bool enabled) = 0;
    // True when any bit of the mask is enabled.
    virtual Bool IsTriggerConditionEnabled(UInt32 mask) const = 0;
    virtual IGenericNodeTarget<IVariable>* GetTriggerVariableNodeTarget() = 0;
    virtual const IGenericNodeTarget<IVariable>* GetTriggerVariableNodeTarget() const = 0;
    virtual IGenericNodeTarget<IClip>* GetFromClipNodeTarget() = 0;
    virtual const IGenericNodeTarget<IClip>* GetFromClipNodeTarget() const = 0;
    virtual IGenericNodeTarget<IClip>* GetToClipNodeTarget() = 0;
    virtual const IGenericNodeTarget<IClip>* GetToClipNodeTarget() const = 0;
    virtual Bool SetOutDuration(Double duration) = 0;
    virtual Double GetOutDuration() const = 0;
    virtual Bool SetOutOffset(Double offset) = 0;
    virtual Double GetOutOffset() const = 0;
    virtual Bool SetInDuration(Double duration) = 0;
    virtual Double GetInDuration() const = 0;
    virtual Bool SetInOffset(Double offset) = 0;
    virtual Double GetInOffset() const = 0;
    virtual ~IClipTransition() = default;
};

class ClipTransition : public Node, public IClipTransition
{
public:
    static constexpr UInt32 kMaxVariables = 16;

    explicit ClipTransition(const IFactory* factory);
    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    Bool SetTriggerConditionEnabled(UInt32 mask, Bool enabled) override;
    Bool IsTriggerConditionEnabled(UInt32 mask) const override { return (mTriggerConditions & mask) != 0; }
    UInt32 GetTriggerConditions() const { return mTriggerConditions; }
    IGenericNodeTarget<IVariable>* GetTriggerVariableNodeTarget() override { return &mVariables; }
    const IGenericNodeTarget<IVariable>* GetTriggerVariableNodeTarget() const override { return &mVariables; }
    IGenericNodeTarget<IClip>* GetFromClipNodeTarget() override { return &mFrom; }
    const IGenericNodeTarget<IClip>* GetFromClipNodeTarget() const override { return &mFrom; }
    IGenericNodeTarget<IClip>* GetToClipNodeTarget() override { return &mTo; }
    const IGenericNodeTarget<IClip>* GetToClipNodeTarget() const override { return &mTo; }
    Bool SetOutDuration(Double duration) override { return mOutDuration = duration, true; }
    Double GetOutDuration() const override { return mOutDuration; }
    Bool SetOutOffset(Double offset) override { return mOutOffset = offset, true; }
    Double GetOutOffset() const override { return mOutOffset; }
    Bool SetInDuration(Double duration) override { return mInDuration = duration, true; }
    Double GetInDuration() const override { return mInDuration; }
    Bool SetInOffset(Double offset) override { return mInOffset = offset, true; }
    Double GetInOffset() const override { return mInOffset; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;

private:
    void SetDefaults();

    UInt32 mTriggerConditions = 0;
    NodeArrayTarget<IVariable, 0, kMaxVariables, 0> mVariables;
    NodeTarget<IClip, 1> mFrom;
    NodeTarget<IClip, 1> mTo;
    Double mOutDuration = 0.0;
    Double mOutOffset = 0.0;
    Double mInDuration = 0.0;
    Double mInOffset = 0.0;
};

class IClipSequencer
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual IGenericNodeTarget<IClip>* GetStartClipNodeTarget() = 0;
    virtual const IGenericNodeTarget<IClip>* GetStartClipNodeTarget() const = 0;
    // The current clip; null when none is.
    virtual IClip* GetCurrentClip() = 0;
    virtual const IClip* GetCurrentClip() const = 0;
    // Resets and hides the active clips and enters the start clip again; false when it has no item.
    virtual Bool Reset() = 0;
    virtual ~IClipSequencer() = default;
};

class ClipSequencer : public Node, public IClipSequencer
{
public:
    explicit ClipSequencer(const IFactory* factory) : Node(factory) {}
    ~ClipSequencer() override;
    ClipSequencer(const ClipSequencer&) = delete;
    ClipSequencer& operator=(const ClipSequencer&) = delete;

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    // The child operations mark the clip items for rebuilding in the next logic pass; a removed child is dropped
    // from the items at once, as its owner may destroy it before that pass (the input pass of the next tick comes
    // first).
    Bool AddChild(INode* child) override;
    Bool InsertChild(INode* child, UInt32 index) override;
    INode* RemoveChild(UInt32 index) override;
    INode* RemoveChild(INode* child) override;

    IGenericNodeTarget<IClip>* GetStartClipNodeTarget() override { return &mStartClip; }
    const IGenericNodeTarget<IClip>* GetStartClipNodeTarget() const override { return &mStartClip; }
    IClip* GetCurrentClip() override { return mCurrent == nullptr ? nullptr : mCurrent->clip; }
    const IClip* GetCurrentClip() const override { return mCurrent == nullptr ? nullptr : mCurrent->clip; }
    Bool Reset() override;

    // The clips still processed: the current one and those ramping out, in the order they were entered.
    UInt32 GetNumberOfActiveClips() const { return static_cast<UInt32>(mActive.GetCount()); }
    IClip* GetActiveClip(UInt32 index) const;

    // Fires transitions at time; false without a current clip or when leaving or entering fails.
    virtual Bool Evaluate(Double time);

protected:
    struct Item
    {
        UInt32 index = 0;
        Double lastEvaluatedTime = -1.0;
        IClip* clip = nullptr;
        Array<IClipTransition*> transitions;
    };

    UInt32 GetLogicControllerMask() const override { return Node::GetLogicControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool InitChildren(IInitTracker* tracker) override;
    Bool DeInitChildren(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override;
    Bool ProcessInputChildren(IProcessInputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

    virtual Bool EnterClip(IClipTransition* transition, Double time);
    virtual Bool LeaveClip(IClipTransition* transition, Double time);
    // Builds the items from the children and enters the start clip; failures go to the tracker.
    virtual Bool InitClipItems(ITracker* tracker);
    virtual Bool DeInitClipItems();

private:
    Item* FindItem(const IClip* clip) const;
    Bool Holds(const IClipTransition* transition, const IClip* clip) const;
    void Activate(Item* item);
    void ForgetChild(const INode* child);

    NodeTarget<IClip, 1> mStartClip;
    Array<Item*> mItems; // owned, in child order
    Array<Item*> mActive;
    Item* mCurrent = nullptr;
    Double mLastEvaluatedTime = -1.0;
    Bool mRebuild = true;
};
} // namespace Vesk::Graph

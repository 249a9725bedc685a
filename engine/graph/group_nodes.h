// Group nodes: a list of nodes of one kind that stands in for one node of that kind. Vesk::Graph::MultiCuller
// answers its sub-cullers from its members; Vesk::Graph::MultiParameters answers one parameters object per member.
// The members are named by id and held in a node list target; the group neither owns nor processes them. A
// parameters group with children also binds itself at its slot for its subtree and puts the previous occupant back
// after it. The camera, light, material, texture and timeline groups have files of their own; BindGroupClasses binds
// all seven.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/group_members.h"
#include "engine/graph/i_culler.h"
#include "engine/graph/i_parameters.h"
#include "engine/graph/node.h"

namespace Vesk::Graph
{
class MultiCuller : public Node, public ICuller
{
public:
    explicit MultiCuller(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    IGenericNodeTarget<ICuller>* GetSubCullerNodeTarget() override { return &mMembers.GetTarget(); }
    const IGenericNodeTarget<ICuller>* GetSubCullerNodeTarget() const override { return &mMembers.GetTarget(); }
    IGenericNodeTarget<ISubject>* GetSubjectNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<ISubject>* GetSubjectNodeTarget() const override { return nullptr; }
    IGenericNodeTarget<ICuller>* GetParentCullerNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<ICuller>* GetParentCullerNodeTarget() const override { return nullptr; }
    // The group has no verdict of its own: the pass asks the members.
    UInt32 Cull(const IBoundingVolume*, UInt32) override { return 0; }
    UInt32 GetNumberOfSubCullers() const override { return mMembers.GetTarget().GetNumberOfNodes(); }
    ICuller* GetSubCuller(UInt32 index) override { return mMembers.GetTarget().GetNode(index); }

protected:
    UInt32 GetOutputControllerMask() const override { return Node::GetOutputControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;

private:
    GroupMembers<ICuller, 1, 16> mMembers;
};

class MultiParameters : public Node, public IParameters
{
public:
    static constexpr SInt32 kMaxSlot = 255;

    explicit MultiParameters(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    // False, nothing changed, above the last slot; negative slots are stored (the trackers ignore them).
    Bool SetSlot(SInt32 slot) override;
    SInt32 GetSlot() const override { return mSlot; }
    IGenericNodeTarget<IParameters>* GetParametersNodeTarget() override { return &mMembers.GetTarget(); }
    const IGenericNodeTarget<IParameters>* GetParametersNodeTarget() const override { return &mMembers.GetTarget(); }
    // One set; one object per member entry: object 0 of that member, null for an empty entry.
    UInt32 GetNumberOfParametersSets() const override { return 1; }
    UInt32 GetNumberOfParametersObjects() const override { return mMembers.GetTarget().GetNumberOfNodes(); }
    Video::IObject* GetParametersObject(UInt32 selector, UInt32 index) const override;

protected:
    UInt32 GetOutputControllerMask() const override { return Node::GetOutputControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    GroupMembers<IParameters, 1, 1024> mMembers;
    SInt32 mSlot = 0;
    IParameters* mSaved = nullptr;
};

// Binds the create functions of the group nodes into the class tree.
Bool BindGroupClasses();
} // namespace Vesk::Graph

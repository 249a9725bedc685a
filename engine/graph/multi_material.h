// Vesk::Graph::MultiMaterial: a list of materials that stands in for one material: one detail level whose material
// objects are those of all members (detail level 0) in member order, each with the values its member answers for
// it, recorded at Init. The material object itself is asked from its member when asked for, as a member set up again
// makes a new one. With children it binds itself at its material slot for them and puts the previous material
// back after them.
#pragma once

#include "engine/base/array.h"
#include "engine/base/interface_access.h"
#include "engine/graph/group_members.h"
#include "engine/graph/i_material.h"
#include "engine/graph/i_state_slot.h"
#include "engine/graph/node.h"

namespace Vesk::Graph
{
class MultiMaterial : public Node, public IMaterial, public IStateSlot
{
public:
    static constexpr SInt32 kMaxSlot = 255;

    explicit MultiMaterial(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    Bool SetSlot(SInt32 slot) override;
    SInt32 GetSlot() const override { return mSlot; }

    UInt32 GetNumberOfDetailLevels() const override { return 1; }
    UInt32 GetNumberOfMaterialObjects(UInt32) const override { return static_cast<UInt32>(mObjects.GetCount()); }
    Video::IMaterial* GetMaterialObject(UInt32 index) const override;
    SInt32 GetCameraSlot(UInt32 index) const override;
    SInt32 GetLayerOffset(UInt32 index) const override;
    // -1 beyond the objects, as for the texture stages.
    SInt32 GetParametersStage(UInt32 index) const override;
    SInt32 GetTextureStage(UInt32 index, UInt32 unit) const override;
    SInt32 GetLightStageUnit(UInt32 index) const override;
    Bool IsLightMaskEnabled(UInt32 index) const override;
    UInt32 GetMinNumberOfLightStages(UInt32 index) const override;
    UInt32 GetMaxNumberOfLightStages(UInt32 index) const override;
    UInt32 ClampNumberOfLightStages(UInt32 index, UInt32 count) const override;
    IGenericNodeTarget<IMaterial>* GetMaterialNodeTarget() override { return &mMembers.GetTarget(); }
    const IGenericNodeTarget<IMaterial>* GetMaterialNodeTarget() const override { return &mMembers.GetTarget(); }

protected:
    UInt32 GetOutputControllerMask() const override { return Node::GetOutputControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    // What a member answered for one of its material objects.
    struct Record
    {
        GroupObjectSource<IMaterial> mSource;
        SInt32 mCameraSlot = 0;
        SInt32 mLayerOffset = 0;
        SInt32 mParametersStage = -1;
        SInt32 mTextureStages[kNumberOfTextureStages] = {-1, -1, -1, -1, -1, -1, -1, -1};
        SInt32 mLightStageUnit = 0;
        Bool mLightMask = false;
        UInt32 mMinLightStages = 0;
        UInt32 mMaxLightStages = 0;
    };
    const Record* Find(UInt32 index) const;
    void RecordObjects();

    GroupMembers<IMaterial, 1, 1024> mMembers;
    SInt32 mSlot = 0;
    Array<Record> mObjects;
    IMaterial* mSaved = nullptr;
};
} // namespace Vesk::Graph

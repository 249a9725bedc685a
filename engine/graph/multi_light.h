// Vesk::Graph::MultiLight: a list of lights that stands in for one light. It answers the video lights of all its
// members in member order (with each member's shadow texture of that light); which member light stands at which
// entry is rebuilt at Init and whenever its member target reports a change, and the lights themselves are asked from
// the members when needed, as a member set up again makes them anew. An empty list is allowed. With children it binds
// itself at its light unit for them and puts the previous light back after them.
#pragma once

#include "engine/base/array.h"
#include "engine/base/interface_access.h"
#include "engine/graph/group_members.h"
#include "engine/graph/i_light.h"
#include "engine/graph/i_state_slot.h"
#include "engine/graph/i_subject.h"
#include "engine/graph/node.h"
#include "engine/graph/world_transform_record.h"

namespace Vesk::Graph
{
class MultiLight : public Node, public ISubject, public ILight, public IStateUnit
{
public:
    static constexpr UInt32 kMaxUnit = 3;

    explicit MultiLight(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    const Math::Matrix<Float>& GetTransform() const override { return mWorld.Get(); }
    Bool SetTransform(const Math::Matrix<Float>& transform) override;

    // False, nothing changed, above unit 3.
    Bool SetUnit(UInt32 unit) override;
    UInt32 GetUnit() const override { return mUnit; }

    UInt32 GetNumberOfLightObjects() const override { return static_cast<UInt32>(mSources.GetCount()); }
    Video::ILight* GetLightObject(UInt32 index) const override;
    Video::ITexture* GetShadowTextureObject(UInt32 index) const override;
    UInt32 SelectLights(const ILitObject* object, Array<UInt32>& indices, UInt32 maximum) const override;
    IGenericNodeTarget<ILight>* GetLightNodeTarget() override { return &mMembers.GetTarget(); }
    const IGenericNodeTarget<ILight>* GetLightNodeTarget() const override { return &mMembers.GetTarget(); }

    // Both mark the node changed.
    Bool UpdateLightObjects();
    void ClearLightObjects();

protected:
    UInt32 GetOutputControllerMask() const override { return Node::GetOutputControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    GroupMembers<ILight, 0, 1024> mMembers;
    UInt32 mUnit = 0;
    // Where each entry comes from: the member and its entry index there.
    Array<GroupObjectSource<ILight>> mSources;
    // The entries' light objects as the members answer them now, filled for each light selection.
    mutable Array<Video::ILight*> mLights;
    ILight* mSaved = nullptr;
    WorldTransformRecord mWorld;
};
} // namespace Vesk::Graph

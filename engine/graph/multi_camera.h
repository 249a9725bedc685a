// Vesk::Graph::MultiCamera: a list of cameras that stands in for one camera. It answers the (video camera,
// companion) pairs of all its members in member order; which member pair stands at which index is rebuilt at Init and
// in every input and output step so that it follows changed members, and the objects themselves are asked from the
// members when asked for, as a member set up again makes them anew. It has no projection of its own. With children it
// binds itself at its camera slot for them and puts the previous camera back after them.
#pragma once

#include "engine/base/array.h"
#include "engine/base/interface_access.h"
#include "engine/graph/group_members.h"
#include "engine/graph/i_camera.h"
#include "engine/graph/i_state_slot.h"
#include "engine/graph/node.h"

namespace Vesk::Graph
{
class MultiCamera : public Node, public ICamera, public IStateSlot
{
public:
    static constexpr SInt32 kMaxSlot = 7;

    explicit MultiCamera(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    // False, nothing changed, above slot 7; negative slots are stored (the trackers ignore them).
    Bool SetSlot(SInt32 slot) override;
    SInt32 GetSlot() const override { return mSlot; }

    Bool IsAutoDeactivationEnabled() const override { return false; }
    UInt32 GetNumberOfCameraObjects() const override { return static_cast<UInt32>(mSources.GetCount()); }
    Video::ICamera* GetCameraObject(UInt32 index) const override;
    Video::IView* GetCompanionObject(UInt32 index) const override;
    // Picking sees the group through its first present member that has a projection.
    Input::IProjection* GetProjectionObject() const override;
    Input::IScreenArea* GetScreenAreaObject() const override;
    IGenericNodeTarget<ICamera>* GetCameraNodeTarget() override { return &mMembers.GetTarget(); }
    const IGenericNodeTarget<ICamera>* GetCameraNodeTarget() const override { return &mMembers.GetTarget(); }
    // The group has no projection: the setters refuse and the getters answer neutral values.
    Bool SetProjectionType(IEnums::ProjectionType) override { return false; }
    IEnums::ProjectionType GetProjectionType() const override { return IEnums::ProjectionType{}; }
    Bool SetAspectRatio(Float) override { return false; }
    Float GetAspectRatio() const override { return 1.0f; }
    Bool SetFieldOfViewX(Float) override { return false; }
    Float GetFieldOfViewX() const override { return 0.0f; }
    Bool SetFieldOfViewY(Float) override { return false; }
    Float GetFieldOfViewY() const override { return 0.0f; }
    Bool SetUnitSizeX(Float) override { return false; }
    Float GetUnitSizeX() const override { return 1.0f; }
    Bool SetUnitSizeY(Float) override { return false; }
    Float GetUnitSizeY() const override { return 1.0f; }
    Bool SetNearPlane(Float) override { return false; }
    Float GetNearPlane() const override { return 0.0f; }
    Bool SetFarPlane(Float) override { return false; }
    Float GetFarPlane() const override { return 0.0f; }

    // Collects where the pairs of the present members stand; storage grows only when the total does.
    Bool UpdateCameraObjects();
    void ClearCameraObjects();

protected:
    UInt32 GetInputControllerMask() const override { return Node::GetInputControllerMask() | 0x1; }
    UInt32 GetOutputControllerMask() const override { return Node::GetOutputControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override;
    Bool ProcessInputChildren(IProcessInputTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    void BindScope(IViewTracker* tracker);
    void RestoreScope(IViewTracker* tracker);

    GroupMembers<ICamera, 1, 16> mMembers;
    SInt32 mSlot = 0;
    Array<GroupObjectSource<ICamera>> mSources;
    ICamera* mSaved = nullptr;
};
} // namespace Vesk::Graph

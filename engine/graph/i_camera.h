// Vesk::Graph::ICamera: a view that the geometry drawn after it is seen through while it is bound at a camera slot.
// The scene-graph base holds cameras in node targets and in the slots of the input and output trackers.
//
// A camera offers a list of (video camera, companion) pairs: a plain camera one pair, its video camera and the video
// view of the view it draws into; group nodes answer for their members. The projection setters store the value and
// mark the projection changed, so that the camera hands a new projection to its video camera in the next output pass.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"

namespace Vesk::Video
{
class ICamera;
class IView;
} // namespace Vesk::Video

namespace Vesk::Input
{
class IProjection;
class IScreenArea;
} // namespace Vesk::Input

namespace Vesk::Graph
{
class INode;
template <class I> class IGenericNodeTarget;

class ICamera
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // A camera with automatic deactivation is only bound by a camera state; any other is made current at once.
    virtual Bool IsAutoDeactivationEnabled() const = 0;

    virtual UInt32 GetNumberOfCameraObjects() const = 0;
    // Null beyond the list, and before Init.
    virtual Video::ICamera* GetCameraObject(UInt32 index) const = 0;
    virtual Video::IView* GetCompanionObject(UInt32 index) const = 0;
    // The members of a group node; null for a single camera.
    virtual IGenericNodeTarget<ICamera>* GetCameraNodeTarget() = 0;
    virtual const IGenericNodeTarget<ICamera>* GetCameraNodeTarget() const = 0;

    virtual Bool SetProjectionType(IEnums::ProjectionType type) = 0;
    virtual IEnums::ProjectionType GetProjectionType() const = 0;
    virtual Bool SetAspectRatio(Float ratio) = 0;
    virtual Float GetAspectRatio() const = 0;
    // A perspective camera's field of view: the full width (X) and height (Y) it sees at its near plane, in scene
    // units.
    virtual Bool SetFieldOfViewX(Float extent) = 0;
    virtual Float GetFieldOfViewX() const = 0;
    virtual Bool SetFieldOfViewY(Float extent) = 0;
    virtual Float GetFieldOfViewY() const = 0;
    virtual Bool SetUnitSizeX(Float size) = 0;
    virtual Float GetUnitSizeX() const = 0;
    virtual Bool SetUnitSizeY(Float size) = 0;
    virtual Float GetUnitSizeY() const = 0;
    virtual Bool SetNearPlane(Float distance) = 0;
    virtual Float GetNearPlane() const = 0;
    virtual Bool SetFarPlane(Float distance) = 0;
    virtual Float GetFarPlane() const = 0;
    // What picking sees of the camera: the projection it keeps up to date in every input pass, and the screen area
    // of its view (null: the whole screen). Null before Init and without a touchable handler.
    virtual Input::IProjection* GetProjectionObject() const { return nullptr; }
    virtual Input::IScreenArea* GetScreenAreaObject() const { return nullptr; }
    virtual ~ICamera() = default;
};
} // namespace Vesk::Graph

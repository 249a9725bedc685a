// Vesk::Graph::Camera: the node of a camera. It draws into the view it names, inside a rectangle that four border
// edges (an anchor on the view's rectangle and a pixel offset each) cut from the view's rectangle, with its clear
// settings, its projection and the world transform at which the output pass meets it. At Init it creates one video
// camera and hands it the settings; in every output pass it hands over its transform, and a new projection and
// rectangle whenever they changed. A camera with children makes itself the current camera of its slot while they are
// processed.
//
// The projection: fieldOfViewX and fieldOfViewY of a perspective camera are the full width and height of what it sees
// at nearPlane, in scene units (not angles), so the tangent of half its opening is the extent / (2 x nearPlane): 60
// degrees upward with nearPlane 0.1 is fieldOfViewY = 2 x 0.1 x tan(30 degrees) = 0.11547. Where one is 0 it follows
// from the other and the width-to-height ratio of its rectangle (or aspectRatio while the rectangle is empty), where
// both are 0 (or nearPlane is not above 0) it sees a quarter turn vertically. An orthographic camera with a field of
// view sees that width or height in scene units (the other side again from the ratio); without one it sees its
// rectangle with unitSizeX and unitSizeY pixels to the unit (1 where they are 0), or the square -1 to 1 stretched by
// aspectRatio while the rectangle is empty. centerX and centerY move the picture's centre on the screen, in the -1
// to 1 units of the rectangle. Both map nearPlane to farPlane onto the depth range -1 to 1.
//
// For picking, the camera keeps a projection of the touchable handler (made at Init when the engine has a handler):
// in every input pass it hands over its world transform and, when its projection or rectangle changed, the projection
// type, the inverse of its projection with the near and far planes and its depth order. With children it is also the
// current camera of its slot in the input pass.
//
// Ownership: the node owns its video camera and its projection; the view's video object stays the view node's.
#pragma once

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/matrix.h"
#include "engine/graph/i_camera.h"
#include "engine/graph/i_subject.h"
#include "engine/graph/i_view.h"
#include "engine/graph/node.h"
#include "engine/graph/node_target.h"
#include "engine/graph/world_transform_record.h"

namespace Vesk::Video
{
class IObject;
}

namespace Vesk::Input
{
class ITouchableHandler;
}

namespace Vesk::Graph
{
class Camera : public Node, public ICamera, public ISubject
{
public:
    static constexpr SInt32 kMaxSlot = 7;

    explicit Camera(const IFactory* factory);

    VESK_GRAPH_DECLARE_CREATE();

    // The six planes (a, b, c, d) of the frustum of a projection or view-projection matrix, each normalised to a
    // normal of length 1, in the order left, right, top, bottom, near, far.
    static void ExtractFrustumPlanes(Math::Vector<Float> (&planes)[6], const Math::Matrix<Float>& m);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    const Math::Matrix<Float>& GetTransform() const override { return mWorld.Get(); }
    Bool SetTransform(const Math::Matrix<Float>& transform) override;

    Bool IsAutoDeactivationEnabled() const override { return mAutoDeactivation; }
    UInt32 GetNumberOfCameraObjects() const override { return 1; }
    Video::ICamera* GetCameraObject(UInt32 index) const override { return index == 0 ? mVideoCamera : nullptr; }
    Video::IView* GetCompanionObject(UInt32 index) const override;
    Input::IProjection* GetProjectionObject() const override { return mProjection; }
    IGenericNodeTarget<ICamera>* GetCameraNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<ICamera>* GetCameraNodeTarget() const override { return nullptr; }

    Bool SetProjectionType(IEnums::ProjectionType type) override { return SetProjectionValue(mProjectionType, type); }
    IEnums::ProjectionType GetProjectionType() const override { return mProjectionType; }
    Bool SetAspectRatio(Float ratio) override { return SetProjectionValue(mAspectRatio, ratio); }
    Float GetAspectRatio() const override { return mAspectRatio; }
    Bool SetFieldOfViewX(Float extent) override { return SetProjectionValue(mFieldOfViewX, extent); }
    Float GetFieldOfViewX() const override { return mFieldOfViewX; }
    Bool SetFieldOfViewY(Float extent) override { return SetProjectionValue(mFieldOfViewY, extent); }
    Float GetFieldOfViewY() const override { return mFieldOfViewY; }
    Bool SetUnitSizeX(Float size) override { return SetProjectionValue(mUnitSizeX, size); }
    Float GetUnitSizeX() const override { return mUnitSizeX; }
    Bool SetUnitSizeY(Float size) override { return SetProjectionValue(mUnitSizeY, size); }
    Float GetUnitSizeY() const override { return mUnitSizeY; }
    Bool SetNearPlane(Float distance) override { return SetProjectionValue(mNearPlane, distance); }
    Float GetNearPlane() const override { return mNearPlane; }
    Bool SetFarPlane(Float distance) override { return SetProjectionValue(mFarPlane, distance); }
    Float GetFarPlane() const override { return mFarPlane; }

    Bool IsProjectionChanged() const { return mProjectionChanged; }
    // The colour the camera clears its picture with; the video camera takes it at once.
    Bool SetColorClearValue(const Color& color);
    const Color& GetColorClearValue() const { return mColorClearValue; }
    SInt32 GetSlot() const { return mSlot; }
    // The clip plane (a, b, c, d); the normal and a point of it, each with w = 1 once one of its components was read.
    const Math::Vector<Float>& GetClipPlane() const { return mClipPlane; }
    const Math::Vector<Float>& GetClipPlaneNormal() const { return mClipPlaneNormal; }
    const Math::Vector<Float>& GetClipPlanePos() const { return mClipPlanePos; }
    // The projection for a rectangle of the given pixel size (0 while unknown).
    Math::Matrix<Float> ComputeProjection(SInt32 sizeX, SInt32 sizeY) const;
    // The camera's rectangle (left, right, bottom, top) inside its view's.
    void GetScreenRect(SInt32 (&rect)[4]) const;

protected:
    UInt32 GetInputControllerMask() const override;
    UInt32 GetOutputControllerMask() const override;
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override;
    Bool ProcessInputChildren(IProcessInputTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    template <class T> Bool SetProjectionValue(T& field, T value)
    {
        field = value;
        mProjectionChanged = true;
        mPickingChanged = true;
        return true;
    }
    void SetDefaults();
    // Hands the rectangle and projection to the video camera when they changed.
    void UpdateProjection();
    // Hands the picking projection a new inverse projection when the projection or the rectangle changed.
    void UpdatePicking();

    NodeTarget<IView, 1> mView;
    IEnums::ProjectionType mProjectionType{};
    IEnums::ScreenOrientation mScreenOrientation{};
    SInt32 mDepthOrder = 0;
    IEnums::DepthSortMode mDepthSortMode{};
    IEnums::VertexOrder mFrontFacingVertexOrder{};
    Bool mAutoDeactivation = false;
    Bool mClearColorBuffer = true;
    Bool mClearDepthBuffer = true;
    Bool mClearStencilBuffer = false;
    Color mColorClearValue{0.0f, 0.0f, 0.0f, 1.0f};
    Float mDepthClearValue = 1.0f;
    UInt32 mStencilClearValue = 0;
    // Left, right, top, bottom.
    SInt32 mBorderCoords[4]{};
    IEnums::AlignmentX mLeftAnchor{};
    IEnums::AlignmentX mRightAnchor{};
    IEnums::AlignmentY mTopAnchor{};
    IEnums::AlignmentY mBottomAnchor{};
    Bool mEnableBorderMask = false;
    Bool mEnableAspectClipping = false;
    Float mAspectRatio = 1.0f;
    Float mFieldOfViewX = 0.0f;
    Float mFieldOfViewY = 0.0f;
    Float mUnitSizeX = 0.0f;
    Float mUnitSizeY = 0.0f;
    Float mCenterX = 0.0f;
    Float mCenterY = 0.0f;
    Float mShearX = 0.0f;
    Float mShearY = 0.0f;
    Float mPosX = 0.0f;
    Float mPosY = 0.0f;
    Float mSizeX = 1.0f;
    Float mSizeY = 1.0f;
    Float mNearPlane = 1.0f;
    Float mFarPlane = 1000.0f;
    Math::Vector<Float> mClipPlane{0.0f, 0.0f, 0.0f, 0.0f};
    Math::Vector<Float> mClipPlaneNormal{0.0f, 0.0f, 0.0f, 0.0f};
    Math::Vector<Float> mClipPlanePos{0.0f, 0.0f, 0.0f, 0.0f};
    SInt32 mSlot = 0;
    Bool mProjectionChanged = true;
    SInt32 mRect[4]{};
    Video::IObject* mVideoObject = nullptr;
    Video::ICamera* mVideoCamera = nullptr;
    // The view's video object handed to the video camera, followed in the output pass.
    Video::IView* mVideoView = nullptr;
    ICamera* mSavedCamera = nullptr;
    Input::ITouchableHandler* mTouchableHandler = nullptr;
    Input::IProjection* mProjection = nullptr;
    Bool mPickingChanged = true;
    SInt32 mPickingRect[4]{};
    ICamera* mSavedInputCamera = nullptr;
    WorldTransformRecord mWorld;
};
} // namespace Vesk::Graph

#include "engine/graph/camera.h"

#include "engine/base/frustum.h"
#include "engine/base/math_functions.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/video_object_steps.h"
#include "engine/graph/view.h"
#include "engine/input/i_touch_objects.h"
#include "engine/input/i_touchable_handler.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_object.h"

#include <cmath>
#include <new>

namespace Vesk::Graph
{
namespace
{
namespace CameraAttribute
{
enum : UInt32
{
    VIEW_ID,
    PROJECTION_TYPE,
    SCREEN_ORIENTATION,
    DEPTH_ORDER,
    FRONT_FACING_VERTEX_ORDER,
    AUTO_DEACTIVATION,
    CLEAR_COLOR_BUFFER,
    CLEAR_DEPTH_BUFFER,
    CLEAR_STENCIL_BUFFER,
    COLOR_CLEAR_VALUE,
    DEPTH_CLEAR_VALUE,
    STENCIL_CLEAR_VALUE,
    LEFT_BORDER_COORD,
    RIGHT_BORDER_COORD,
    TOP_BORDER_COORD,
    BOTTOM_BORDER_COORD,
    LEFT_BORDER_ANCHOR,
    RIGHT_BORDER_ANCHOR,
    TOP_BORDER_ANCHOR,
    BOTTOM_BORDER_ANCHOR,
    ENABLE_BORDER_MASK,
    ENABLE_ASPECT_CLIPPING,
    ASPECT_RATIO,
    FIELD_OF_VIEW_X,
    FIELD_OF_VIEW_Y,
    UNIT_SIZE_X,
    UNIT_SIZE_Y,
    CENTER_X,
    CENTER_Y,
    SHEAR_X,
    SHEAR_Y,
    POS_X,
    POS_Y,
    SIZE_X,
    SIZE_Y,
    NEAR_PLANE,
    FAR_PLANE,
    DEPTH_SORT_MODE,
    CLIP_PLANE_A,
    CLIP_PLANE_B,
    CLIP_PLANE_C,
    CLIP_PLANE_D,
    CLIP_PLANE_NORMAL_X,
    CLIP_PLANE_NORMAL_Y,
    CLIP_PLANE_NORMAL_Z,
    CLIP_PLANE_POS_X,
    CLIP_PLANE_POS_Y,
    CLIP_PLANE_POS_Z,
    SLOT,
};
} // namespace CameraAttribute

constexpr Float kQuarterTurn = 1.5707964f;

// A component of a point or direction given by its parts: reading one of them makes the vector a point (w = 1).
Bool DeserializeComponent(Math::Vector<Float>& vector, Float& component, IDeserializeAttributeTracker* tracker)
{
    DeserializeValue(component, tracker);
    vector.w = 1.0f;
    return true;
}

// The tangent of half the opening angle of a field of view given as the full extent of the view at the near plane
// (the host logic sets it as tan(angle) x near plane); 0 where the extent or the near plane gives no opening.
Float HalfOpeningTangent(Float extent, Float nearPlane)
{
    return extent > 0.0f && nearPlane > 0.0f ? extent / (2.0f * nearPlane) : 0.0f;
}
} // namespace

Camera::Camera(const IFactory* factory) : Node(factory)
{
    SetDefaults();
}

VESK_GRAPH_DEFINE_CLASS_INFO(Camera)

void Camera::ExtractFrustumPlanes(Math::Vector<Float> (&planes)[6], const Math::Matrix<Float>& m)
{
    Math::ExtractFrustumPlanes(planes, m);
}

void Camera::SetDefaults()
{
    mView.SetNumberOfNodes(1);
    mView.SetNodeId(String(), 0);
    mProjectionType = IEnums::ProjectionType::PERSPECTIVE;
    mScreenOrientation = IEnums::ScreenOrientation::DEFAULT;
    mDepthOrder = 0;
    mDepthSortMode = IEnums::DepthSortMode::WORLD_Z;
    mFrontFacingVertexOrder = IEnums::VertexOrder::COUNTER_CLOCKWISE;
    mAutoDeactivation = false;
    mClearColorBuffer = true;
    mClearDepthBuffer = true;
    mClearStencilBuffer = false;
    mColorClearValue = Color(0.0f, 0.0f, 0.0f, 1.0f);
    mDepthClearValue = 1.0f;
    mStencilClearValue = 0;
    for (SInt32& coord : mBorderCoords)
    {
        coord = 0;
    }
    mLeftAnchor = IEnums::AlignmentX::LEFT;
    mRightAnchor = IEnums::AlignmentX::RIGHT;
    mTopAnchor = IEnums::AlignmentY::TOP;
    mBottomAnchor = IEnums::AlignmentY::BOTTOM;
    mEnableBorderMask = false;
    mEnableAspectClipping = false;
    mAspectRatio = 1.0f;
    mFieldOfViewX = 0.0f;
    mFieldOfViewY = 0.0f;
    mUnitSizeX = 0.0f;
    mUnitSizeY = 0.0f;
    mCenterX = 0.0f;
    mCenterY = 0.0f;
    mShearX = 0.0f;
    mShearY = 0.0f;
    mPosX = 0.0f;
    mPosY = 0.0f;
    mSizeX = 1.0f;
    mSizeY = 1.0f;
    mNearPlane = 1.0f;
    mFarPlane = 1000.0f;
    mClipPlane = Math::Vector<Float>(0.0f, 0.0f, 0.0f, 0.0f);
    mClipPlaneNormal = Math::Vector<Float>(0.0f, 0.0f, 0.0f, 0.0f);
    mClipPlanePos = Math::Vector<Float>(0.0f, 0.0f, 0.0f, 0.0f);
    mSlot = 0;
    mProjectionChanged = true;
}

void Camera::ResetToDefaults()
{
    Node::ResetToDefaults();
    SetDefaults();
}

Video::IView* Camera::GetCompanionObject(UInt32 index) const
{
    const IView* view = mView.GetNode(0);
    return index == 0 && view != nullptr ? view->GetViewObject() : nullptr;
}

UInt32 Camera::GetInputControllerMask() const
{
    return Node::GetInputControllerMask() | 0x1;
}

UInt32 Camera::GetOutputControllerMask() const
{
    return Node::GetOutputControllerMask() | 0x1;
}

Bool Camera::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    using namespace IEnums;
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::Camera>::GetAttributeInfoTable());
    switch (id)
    {
    case CameraAttribute::VIEW_ID:
        return DeserializeNodeTargetId(mView, tracker);
    case CameraAttribute::PROJECTION_TYPE:
        return DeserializeEnumValue<ProjectionType>(mProjectionType, tracker);
    case CameraAttribute::SCREEN_ORIENTATION:
        return DeserializeEnumValue<ScreenOrientation>(mScreenOrientation, tracker);
    case CameraAttribute::DEPTH_ORDER:
        return DeserializeValue(mDepthOrder, tracker);
    case CameraAttribute::FRONT_FACING_VERTEX_ORDER:
        return DeserializeEnumValue<VertexOrder>(mFrontFacingVertexOrder, tracker);
    case CameraAttribute::AUTO_DEACTIVATION:
        return DeserializeValue(mAutoDeactivation, tracker);
    case CameraAttribute::CLEAR_COLOR_BUFFER:
        return DeserializeValue(mClearColorBuffer, tracker);
    case CameraAttribute::CLEAR_DEPTH_BUFFER:
        return DeserializeValue(mClearDepthBuffer, tracker);
    case CameraAttribute::CLEAR_STENCIL_BUFFER:
        return DeserializeValue(mClearStencilBuffer, tracker);
    case CameraAttribute::COLOR_CLEAR_VALUE:
        return DeserializeValue(mColorClearValue, tracker);
    case CameraAttribute::DEPTH_CLEAR_VALUE:
        return DeserializeValue(mDepthClearValue, tracker);
    case CameraAttribute::STENCIL_CLEAR_VALUE:
        return DeserializeValue(mStencilClearValue, tracker);
    case CameraAttribute::LEFT_BORDER_COORD:
    case CameraAttribute::RIGHT_BORDER_COORD:
    case CameraAttribute::TOP_BORDER_COORD:
    case CameraAttribute::BOTTOM_BORDER_COORD:
        return DeserializeValue(mBorderCoords[id - CameraAttribute::LEFT_BORDER_COORD], tracker);
    case CameraAttribute::LEFT_BORDER_ANCHOR:
        return DeserializeEnumValue<AlignmentX>(mLeftAnchor, tracker);
    case CameraAttribute::RIGHT_BORDER_ANCHOR:
        return DeserializeEnumValue<AlignmentX>(mRightAnchor, tracker);
    case CameraAttribute::TOP_BORDER_ANCHOR:
        return DeserializeEnumValue<AlignmentY>(mTopAnchor, tracker);
    case CameraAttribute::BOTTOM_BORDER_ANCHOR:
        return DeserializeEnumValue<AlignmentY>(mBottomAnchor, tracker);
    case CameraAttribute::ENABLE_BORDER_MASK:
        return DeserializeValue(mEnableBorderMask, tracker);
    case CameraAttribute::ENABLE_ASPECT_CLIPPING:
        return DeserializeValue(mEnableAspectClipping, tracker);
    case CameraAttribute::ASPECT_RATIO:
        return DeserializeValue(mAspectRatio, tracker);
    case CameraAttribute::FIELD_OF_VIEW_X:
        return DeserializeValue(mFieldOfViewX, tracker);
    case CameraAttribute::FIELD_OF_VIEW_Y:
        return DeserializeValue(mFieldOfViewY, tracker);
    case CameraAttribute::UNIT_SIZE_X:
        return DeserializeValue(mUnitSizeX, tracker);
    case CameraAttribute::UNIT_SIZE_Y:
        return DeserializeValue(mUnitSizeY, tracker);
    case CameraAttribute::CENTER_X:
        return DeserializeValue(mCenterX, tracker);
    case CameraAttribute::CENTER_Y:
        return DeserializeValue(mCenterY, tracker);
    case CameraAttribute::SHEAR_X:
        return DeserializeValue(mShearX, tracker);
    case CameraAttribute::SHEAR_Y:
        return DeserializeValue(mShearY, tracker);
    case CameraAttribute::POS_X:
        return DeserializeValue(mPosX, tracker);
    case CameraAttribute::POS_Y:
        return DeserializeValue(mPosY, tracker);
    case CameraAttribute::SIZE_X:
        return DeserializeValue(mSizeX, tracker);
    case CameraAttribute::SIZE_Y:
        return DeserializeValue(mSizeY, tracker);
    case CameraAttribute::NEAR_PLANE:
        return DeserializeValue(mNearPlane, tracker);
    case CameraAttribute::FAR_PLANE:
        return DeserializeValue(mFarPlane, tracker);
    case CameraAttribute::DEPTH_SORT_MODE:
        return DeserializeEnumValue<DepthSortMode>(mDepthSortMode, tracker);
    case CameraAttribute::CLIP_PLANE_A:
        return DeserializeValue(mClipPlane.x, tracker);
    case CameraAttribute::CLIP_PLANE_B:
        return DeserializeValue(mClipPlane.y, tracker);
    case CameraAttribute::CLIP_PLANE_C:
        return DeserializeValue(mClipPlane.z, tracker);
    case CameraAttribute::CLIP_PLANE_D:
        return DeserializeValue(mClipPlane.w, tracker);
    case CameraAttribute::CLIP_PLANE_NORMAL_X:
        return DeserializeComponent(mClipPlaneNormal, mClipPlaneNormal.x, tracker);
    case CameraAttribute::CLIP_PLANE_NORMAL_Y:
        return DeserializeComponent(mClipPlaneNormal, mClipPlaneNormal.y, tracker);
    case CameraAttribute::CLIP_PLANE_NORMAL_Z:
        return DeserializeComponent(mClipPlaneNormal, mClipPlaneNormal.z, tracker);
    case CameraAttribute::CLIP_PLANE_POS_X:
        return DeserializeComponent(mClipPlanePos, mClipPlanePos.x, tracker);
    case CameraAttribute::CLIP_PLANE_POS_Y:
        return DeserializeComponent(mClipPlanePos, mClipPlanePos.y, tracker);
    case CameraAttribute::CLIP_PLANE_POS_Z:
        return DeserializeComponent(mClipPlanePos, mClipPlanePos.z, tracker);
    case CameraAttribute::SLOT:
        return DeserializeValue(mSlot, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Math::Matrix<Float> Camera::ComputeProjection(SInt32 sizeX, SInt32 sizeY) const
{
    const Bool sized = sizeX > 0 && sizeY > 0;
    const Float aspect = sized ? static_cast<Float>(sizeX) / static_cast<Float>(sizeY) : mAspectRatio;
    const Float depth = mFarPlane - mNearPlane;
    Math::Matrix<Float> projection(Math::Matrix<Float>::kZero);
    if (mProjectionType == IEnums::ProjectionType::ORTHOGRAPHIC)
    {
        Float halfX = sized ? sizeX / (2.0f * (mUnitSizeX > 0.0f ? mUnitSizeX : 1.0f)) : aspect;
        Float halfY = sized ? sizeY / (2.0f * (mUnitSizeY > 0.0f ? mUnitSizeY : 1.0f)) : 1.0f;
        if (mFieldOfViewX > 0.0f || mFieldOfViewY > 0.0f)
        {
            // A field of view gives the extent seen in scene units; the other side follows from the aspect.
            halfX = mFieldOfViewX > 0.0f ? mFieldOfViewX / 2.0f : mFieldOfViewY / 2.0f * aspect;
            halfY = mFieldOfViewY > 0.0f ? mFieldOfViewY / 2.0f : halfX / aspect;
        }
        projection.Set(0, 0, 1.0f / halfX);
        projection.Set(1, 1, 1.0f / halfY);
        projection.Set(2, 2, -2.0f / depth);
        projection.Set(0, 3, mCenterX);
        projection.Set(1, 3, mCenterY);
        projection.Set(2, 3, -(mFarPlane + mNearPlane) / depth);
        projection.Set(3, 3, 1.0f);
        return projection;
    }
    Float tanX = HalfOpeningTangent(mFieldOfViewX, mNearPlane);
    Float tanY = HalfOpeningTangent(mFieldOfViewY, mNearPlane);
    if (tanX == 0.0f && tanY == 0.0f)
    {
        tanY = std::tan(kQuarterTurn / 2.0f);
    }
    tanX = tanX > 0.0f ? tanX : tanY * aspect;
    tanY = tanY > 0.0f ? tanY : tanX / aspect;
    projection.Set(0, 0, 1.0f / tanX);
    projection.Set(1, 1, 1.0f / tanY);
    projection.Set(0, 2, -mCenterX);
    projection.Set(1, 2, -mCenterY);
    projection.Set(2, 2, -(mFarPlane + mNearPlane) / depth);
    projection.Set(3, 2, -1.0f);
    projection.Set(2, 3, -2.0f * mFarPlane * mNearPlane / depth);
    return projection;
}

void Camera::GetScreenRect(SInt32 (&rect)[4]) const
{
    const IView* view = mView.GetNode(0);
    const SInt32 left = view == nullptr ? 0 : view->GetScreenRectLeft();
    const SInt32 right = view == nullptr ? 0 : view->GetScreenRectRight();
    const SInt32 bottom = view == nullptr ? 0 : view->GetScreenRectBottom();
    const SInt32 top = view == nullptr ? 0 : view->GetScreenRectTop();
    rect[0] = PlaceEdge(mLeftAnchor, mBorderCoords[0], left, right);
    rect[1] = PlaceEdge(mRightAnchor, mBorderCoords[1], left, right);
    rect[2] = PlaceEdge(mBottomAnchor, mBorderCoords[3], bottom, top);
    rect[3] = PlaceEdge(mTopAnchor, mBorderCoords[2], bottom, top);
}

void Camera::UpdateProjection()
{
    SInt32 rect[4];
    GetScreenRect(rect);
    Bool moved = false;
    for (int i = 0; i < 4; ++i)
    {
        moved = moved || rect[i] != mRect[i];
        mRect[i] = rect[i];
    }
    if (!moved && !mProjectionChanged)
    {
        return;
    }
    mVideoCamera->SetScreenRect(mRect[0], mRect[1], mRect[2], mRect[3]);
    mVideoCamera->SetProjection(ComputeProjection(mRect[1] - mRect[0], mRect[3] - mRect[2]), mNearPlane, mFarPlane,
                                mProjectionType == IEnums::ProjectionType::ORTHOGRAPHIC);
    mProjectionChanged = false;
}

Bool Camera::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Slot index {0} out of range (max. {1})", mSlot, kMaxSlot))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mView.Init(tracker), common, "Failed to init view target"))
    {
        return false;
    }
    mTouchableHandler = tracker->GetTouchableHandler();
    if (mTouchableHandler != nullptr && mProjection == nullptr)
    {
        mProjection = mTouchableHandler->CreateProjection();
        if (mProjection == nullptr)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create projection object");
            return false;
        }
    }
    mPickingChanged = true;
    mVideoCamera = CreateVideoObject<Video::ICamera>(tracker, this, String("Camera"), mVideoObject);
    if (mVideoCamera == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create camera object");
        return false;
    }
    mVideoView = GetCompanionObject(0);
    mVideoCamera->SetView(mVideoView);
    mVideoCamera->SetClearColorBuffer(mClearColorBuffer);
    mVideoCamera->SetClearDepthBuffer(mClearDepthBuffer);
    mVideoCamera->SetClearStencilBuffer(mClearStencilBuffer);
    mVideoCamera->SetColorClearValue(mColorClearValue);
    mVideoCamera->SetDepthClearValue(mDepthClearValue);
    mVideoCamera->SetStencilClearValue(static_cast<UInt8>(mStencilClearValue));
    mVideoCamera->SetDepthOrder(mDepthOrder);
    mVideoCamera->SetDepthSortMode(mDepthSortMode);
    mVideoCamera->SetFrontFacingVertexOrder(mFrontFacingVertexOrder);
    mProjectionChanged = true;
    UpdateProjection();
    return VESK_GRAPH_CHECK(mVideoObject->Init(), common, "Failed to initialize camera object");
}

Bool Camera::DeInitSelf(IDeInitTracker* tracker)
{
    DestroyVideoObject(tracker, mVideoObject);
    mVideoCamera = nullptr;
    mVideoView = nullptr;
    if (mProjection != nullptr)
    {
        mTouchableHandler->DestroyProjection(mProjection);
        mProjection = nullptr;
    }
    mTouchableHandler = nullptr;
    Bool succeeded = true;
    if (!mView.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed to de-init view target");
        succeeded = false;
    }
    return Node::DeInitSelf(tracker) && succeeded;
}

void Camera::UpdatePicking()
{
    SInt32 rect[4];
    GetScreenRect(rect);
    Bool moved = false;
    for (int i = 0; i < 4; ++i)
    {
        moved = moved || rect[i] != mPickingRect[i];
        mPickingRect[i] = rect[i];
    }
    if (!moved && !mPickingChanged)
    {
        return;
    }
    const Math::Matrix<Float> projection = ComputeProjection(rect[1] - rect[0], rect[3] - rect[2]);
    mProjection->SetProjectionType(mProjectionType);
    mProjection->SetInverseProjection(projection.GetFullInverse(), mNearPlane, mFarPlane);
    mProjection->SetDepthOrder(mDepthOrder);
    mPickingChanged = false;
}

Bool Camera::ProcessInputSelf(IProcessInputTracker* tracker)
{
    if (mProjection != nullptr)
    {
        mProjection->SetCameraTransform(tracker->GetWorldTransform());
        UpdatePicking();
    }
    if (GetNumberOfChildren() != 0)
    {
        mSavedInputCamera = tracker->GetCamera(mSlot);
        tracker->SetCamera(this, mSlot);
    }
    return true;
}

Bool Camera::ProcessInputChildren(IProcessInputTracker* tracker)
{
    if (!Node::ProcessInputChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() != 0)
    {
        tracker->SetCamera(mSavedInputCamera, mSlot);
    }
    return true;
}

Bool Camera::SetTransform(const Math::Matrix<Float>& transform)
{
    mWorld.Set(transform);
    return true;
}

Bool Camera::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    const Math::Matrix<Float>& world = mWorld.Take(tracker->GetWorldTransform());
    if (mVideoCamera != nullptr)
    {
        // A view node set up again has another video object; the one handed over went with the old one.
        if (Video::IView* current = GetCompanionObject(0); current != mVideoView)
        {
            mVideoView = current;
            mVideoCamera->SetView(current);
        }
        mVideoCamera->SetTransform(world);
        UpdateProjection();
    }
    if (GetNumberOfChildren() != 0)
    {
        mSavedCamera = tracker->GetCamera(mSlot);
        tracker->SetCamera(this, mSlot);
    }
    return true;
}

Bool Camera::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() != 0)
    {
        tracker->SetCamera(mSavedCamera, mSlot);
    }
    return true;
}
Bool Camera::SetColorClearValue(const Color& color)
{
    mColorClearValue = color;
    if (mVideoCamera != nullptr)
    {
        mVideoCamera->SetColorClearValue(color);
    }
    return true;
}
} // namespace Vesk::Graph

#include "engine/graph/view.h"

#include "engine/audio/i_object.h"
#include "engine/audio/i_renderer.h"
#include "engine/audio/i_view.h"
#include "engine/core/i_app_configuration.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/video_object_steps.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_object.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
namespace ViewAttribute
{
enum : UInt32
{
    DEPTH_ORDER,
    FRAME_BUFFER_ID,
    LEFT_MASK_COORD,
    RIGHT_MASK_COORD,
    TOP_MASK_COORD,
    BOTTOM_MASK_COORD,
    LEFT_MASK_ANCHOR,
    RIGHT_MASK_ANCHOR,
    TOP_MASK_ANCHOR,
    BOTTOM_MASK_ANCHOR,
    FIELD_OF_VIEW_X,
    FIELD_OF_VIEW_Y,
    UNIT_MEASURE_X,
    UNIT_MEASURE_Y,
};
} // namespace ViewAttribute

// Offsets come from descriptions and may be anything; edges are placed in 64 bits and kept within this many pixels
// of the origin, so that no sum overflows and the width or height of any rectangle of them still fits in 32 bits.
constexpr SInt64 kMaxEdge = SInt64(1) << 29;

SInt32 Edge(SInt64 position)
{
    return static_cast<SInt32>(position < -kMaxEdge ? -kMaxEdge : (position > kMaxEdge ? kMaxEdge : position));
}

SInt32 PlaceEdgeAt(Bool center, Bool high, SInt32 offset, SInt32 low, SInt32 highEdge)
{
    const SInt64 base = center ? low + (SInt64(highEdge) - low) / 2 : (high ? highEdge : low);
    return Edge(base + offset);
}
} // namespace

SInt32 PlaceEdge(IEnums::AlignmentX anchor, SInt32 offset, SInt32 low, SInt32 high)
{
    return PlaceEdgeAt(anchor == IEnums::AlignmentX::CENTER, anchor == IEnums::AlignmentX::RIGHT, offset, low, high);
}

SInt32 PlaceEdge(IEnums::AlignmentY anchor, SInt32 offset, SInt32 low, SInt32 high)
{
    return PlaceEdgeAt(anchor == IEnums::AlignmentY::CENTER, anchor == IEnums::AlignmentY::TOP, offset, low, high);
}

View::View(const IFactory* factory) : Node(factory)
{
    SetDefaults();
}

VESK_GRAPH_DEFINE_CLASS_INFO(View)

void View::SetDefaults()
{
    mFrameBuffer.SetNumberOfNodes(0);
    mDepthOrder = 0;
    for (SInt32& coord : mMaskCoords)
    {
        coord = 0;
    }
    mLeftAnchor = IEnums::AlignmentX::LEFT;
    mRightAnchor = IEnums::AlignmentX::RIGHT;
    mTopAnchor = IEnums::AlignmentY::TOP;
    mBottomAnchor = IEnums::AlignmentY::BOTTOM;
    mFieldOfViewX = 1.0f;
    mFieldOfViewY = 1.0f;
    mUnitMeasureX = IEnums::LengthMeasure::PIXELS;
    mUnitMeasureY = IEnums::LengthMeasure::PIXELS;
}

void View::ResetToDefaults()
{
    Node::ResetToDefaults();
    SetDefaults();
}

void View::SetTargetSize(UInt32 sizeX, UInt32 sizeY)
{
    mScreenSizeX = sizeX;
    mScreenSizeY = sizeY;
    mTargetSizeGiven = true;
}

void View::FollowDisplaySize(ITracker* tracker)
{
    const IAppConfiguration* app = tracker != nullptr ? tracker->GetAppConfiguration() : nullptr;
    if (mTargetSizeGiven || app == nullptr)
    {
        return;
    }
    // The renderer's viewport for the screen is the display size: without it the rectangle, and with it the
    // scissor box and the cameras' projections, would be empty.
    mScreenSizeX = app->GetDisplaySizeX();
    mScreenSizeY = app->GetDisplaySizeY();
}

UInt32 View::GetOutputControllerMask() const
{
    return Node::GetOutputControllerMask() | 0x1;
}

Bool View::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::View>::GetAttributeInfoTable()))
    {
    case ViewAttribute::DEPTH_ORDER:
        return DeserializeValue(mDepthOrder, tracker);
    case ViewAttribute::FRAME_BUFFER_ID:
        return DeserializeNodeTargetId(mFrameBuffer, tracker);
    case ViewAttribute::LEFT_MASK_COORD:
        return DeserializeValue(mMaskCoords[0], tracker);
    case ViewAttribute::RIGHT_MASK_COORD:
        return DeserializeValue(mMaskCoords[1], tracker);
    case ViewAttribute::TOP_MASK_COORD:
        return DeserializeValue(mMaskCoords[2], tracker);
    case ViewAttribute::BOTTOM_MASK_COORD:
        return DeserializeValue(mMaskCoords[3], tracker);
    case ViewAttribute::LEFT_MASK_ANCHOR:
        return DeserializeEnumValue<IEnums::AlignmentX>(mLeftAnchor, tracker);
    case ViewAttribute::RIGHT_MASK_ANCHOR:
        return DeserializeEnumValue<IEnums::AlignmentX>(mRightAnchor, tracker);
    case ViewAttribute::TOP_MASK_ANCHOR:
        return DeserializeEnumValue<IEnums::AlignmentY>(mTopAnchor, tracker);
    case ViewAttribute::BOTTOM_MASK_ANCHOR:
        return DeserializeEnumValue<IEnums::AlignmentY>(mBottomAnchor, tracker);
    case ViewAttribute::FIELD_OF_VIEW_X:
        return DeserializeValue(mFieldOfViewX, tracker);
    case ViewAttribute::FIELD_OF_VIEW_Y:
        return DeserializeValue(mFieldOfViewY, tracker);
    case ViewAttribute::UNIT_MEASURE_X:
        return DeserializeEnumValue<IEnums::LengthMeasure>(mUnitMeasureX, tracker);
    case ViewAttribute::UNIT_MEASURE_Y:
        return DeserializeEnumValue<IEnums::LengthMeasure>(mUnitMeasureY, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool View::UpdateRect()
{
    const IFrameBuffer* frameBuffer = mFrameBuffer.GetNode(0);
    const SInt32 sizeX = Edge(frameBuffer != nullptr ? frameBuffer->GetSizeX() : mScreenSizeX);
    const SInt32 sizeY = Edge(frameBuffer != nullptr ? frameBuffer->GetSizeY() : mScreenSizeY);
    const SInt32 rect[4] = {
        PlaceEdge(mLeftAnchor, mMaskCoords[0], 0, sizeX),
        PlaceEdge(mRightAnchor, mMaskCoords[1], 0, sizeX),
        PlaceEdge(mBottomAnchor, mMaskCoords[3], 0, sizeY),
        PlaceEdge(mTopAnchor, mMaskCoords[2], 0, sizeY),
    };
    Bool changed = false;
    for (int i = 0; i < 4; ++i)
    {
        changed = changed || rect[i] != mRect[i];
        mRect[i] = rect[i];
    }
    return changed;
}

Bool View::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mFrameBuffer.Init(tracker), common, "Failed to init frame buffer target"))
    {
        return false;
    }
    mVideoView = CreateVideoObject<Video::IView>(tracker, this, String("View"), mVideoObject);
    if (mVideoView == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create view object");
        return false;
    }
    mVideoFrameBuffer = CurrentFrameBufferObject();
    mVideoView->SetFrameBuffer(mVideoFrameBuffer);
    mVideoView->SetDepthOrder(mDepthOrder);
    FollowDisplaySize(common);
    UpdateRect();
    mVideoView->SetScreenRect(mRect[0], mRect[1], mRect[2], mRect[3]);
    if (!VESK_GRAPH_CHECK(mVideoObject->Init(), common, "Failed to initialize view object"))
    {
        return false;
    }
    return InitAudioView(tracker);
}

Bool View::InitAudioView(IInitTracker* tracker)
{
    Audio::IRenderer* renderer = tracker->GetAudioRenderer();
    if (renderer == nullptr)
    {
        return true;
    }
    mAudioObject = renderer->CreateObject(String("View"));
    mAudioView = dynamic_cast<Audio::IView*>(mAudioObject);
    if (mAudioView == nullptr)
    {
        renderer->DestroyObject(mAudioObject);
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed to create audio view object");
        return false;
    }
    mAudioView->SetDepthOrder(mDepthOrder);
    return VESK_GRAPH_CHECK(mAudioObject->Init(), tracker->GetTracker(), "Failed to initialize audio view object");
}

Bool View::DeInitSelf(IDeInitTracker* tracker)
{
    DestroyVideoObject(tracker, mVideoObject);
    mVideoView = nullptr;
    mVideoFrameBuffer = nullptr;
    Bool succeeded = true;
    if (mAudioObject != nullptr)
    {
        // An object whose Init failed is not initialised; it is destroyed all the same.
        mAudioObject->DeInit();
        if (tracker->GetAudioRenderer() != nullptr)
        {
            tracker->GetAudioRenderer()->DestroyObject(mAudioObject);
        }
        mAudioObject = nullptr;
        mAudioView = nullptr;
    }
    if (!mFrameBuffer.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed to de-init frame buffer target");
        succeeded = false;
    }
    return Node::DeInitSelf(tracker) && succeeded;
}

Video::IFrameBuffer* View::CurrentFrameBufferObject() const
{
    const IFrameBuffer* frameBuffer = mFrameBuffer.GetNode(0);
    return frameBuffer == nullptr ? nullptr : frameBuffer->GetFrameBufferObject(0);
}

Bool View::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    FollowDisplaySize(tracker->GetTracker());
    // A frame buffer node set up again has another video object; the one handed over went with the old one.
    if (Video::IFrameBuffer* current = CurrentFrameBufferObject();
        mVideoView != nullptr && current != mVideoFrameBuffer)
    {
        mVideoFrameBuffer = current;
        mVideoView->SetFrameBuffer(current);
    }
    if (mVideoView != nullptr && UpdateRect())
    {
        mVideoView->SetScreenRect(mRect[0], mRect[1], mRect[2], mRect[3]);
    }
    return true;
}
} // namespace Vesk::Graph

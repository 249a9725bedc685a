#include "engine/graph/frame_buffer.h"

#include "engine/base/enum_sizes.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/suspend_bits.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/video_object_steps.h"
#include "engine/input/i_device_objects.h"
#include "engine/input/i_screen_area.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_frame_buffer.h"
#include "engine/video/i_object.h"
#include "engine/video/i_renderer.h"
#include "engine/video/i_texture.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
namespace FrameBufferAttribute
{
enum : UInt32
{
    COLOR_TEXTURE_ID,
    DEPTH_TEXTURE_ID,
    STENCIL_TEXTURE_ID,
    DEPTH_BUFFER_FORMAT,
    STENCIL_BUFFER_FORMAT,
    RENDERER_ORIENTATION,
    USE_DELINEARIZATION,
    USE_MIP_MAP_GENERATION,
    TARGET_LAYER,
    TARGET_MIP_LEVEL,
    NUMBER_OF_SAMPLES,
    SORT_ORDER,
    IN_COORD_SIZE,
    IN_COORD_SIZE_X,
    IN_COORD_SIZE_Y,
    IN_COORD_X1,
    IN_COORD_Y1,
    IN_COORD_X2,
    IN_COORD_Y2,
};
} // namespace FrameBufferAttribute

// A shift by 32 or more gives 0.
UInt32 ShiftRight(UInt32 value, UInt32 shift)
{
    return shift >= 32 ? 0 : value >> shift;
}

String NodeIdOf(const ITexture* texture)
{
    return texture->GetNodeInterface()->GetId();
}
} // namespace

FrameBuffer::FrameBuffer(const IFactory* factory) : Node(factory) {}

FrameBuffer::~FrameBuffer() = default;

VESK_GRAPH_DEFINE_CLASS_INFO(FrameBuffer)

void FrameBuffer::SetDefaults()
{
    mColor.SetNumberOfNodes(0);
    mDepth.SetNumberOfNodes(0);
    mStencil.SetNumberOfNodes(0);
    mDepthFormat = IEnums::DepthBufferFormat::D16;
    mStencilFormat = IEnums::StencilBufferFormat::NONE;
    mOrientation = IEnums::Orientation::ROTATE_0;
    mDelinearization = false;
    mMipMapGeneration = false;
    mTargetLayer = 0;
    mTargetMipLevel = 0;
    mNumberOfSamples = 1;
    mSortOrder = 0;
    mInCoordSizeX = 1.0f;
    mInCoordSizeY = 1.0f;
    mX1 = -1.0f;
    mY1 = 1.0f;
    mX2 = 1.0f;
    mY2 = -1.0f;
}

void FrameBuffer::ResetToDefaults()
{
    Node::ResetToDefaults();
    SetDefaults();
}

Bool FrameBuffer::SetRendererOrientation(IEnums::Orientation orientation)
{
    mOrientation = orientation;
    return true;
}

Bool FrameBuffer::SetInCoordSize(Float sizeX, Float sizeY)
{
    mInCoordSizeX = sizeX;
    mInCoordSizeY = sizeY;
    return UpdateScreenArea();
}

Bool FrameBuffer::SetInCoordSizeX(Float sizeX)
{
    mInCoordSizeX = sizeX;
    return UpdateScreenArea();
}

Bool FrameBuffer::SetInCoordSizeY(Float sizeY)
{
    mInCoordSizeY = sizeY;
    return UpdateScreenArea();
}

Bool FrameBuffer::SetInCoord(Float x1, Float y1, Float x2, Float y2)
{
    mX1 = x1;
    mY1 = y1;
    mX2 = x2;
    mY2 = y2;
    return UpdateScreenArea();
}

Bool FrameBuffer::SetInCoord1(Float x1, Float y1)
{
    mX1 = x1;
    mY1 = y1;
    return UpdateScreenArea();
}

Bool FrameBuffer::SetInCoord2(Float x2, Float y2)
{
    mX2 = x2;
    mY2 = y2;
    return UpdateScreenArea();
}

Bool FrameBuffer::SetInCoordX1(Float x1)
{
    mX1 = x1;
    return UpdateScreenArea();
}

Bool FrameBuffer::SetInCoordY1(Float y1)
{
    mY1 = y1;
    return UpdateScreenArea();
}

Bool FrameBuffer::SetInCoordX2(Float x2)
{
    mX2 = x2;
    return UpdateScreenArea();
}

Bool FrameBuffer::SetInCoordY2(Float y2)
{
    mY2 = y2;
    return UpdateScreenArea();
}

Bool FrameBuffer::UpdateScreenArea()
{
    if (mScreenArea != nullptr)
    {
        mScreenArea->SetCoords(mX1 / mInCoordSizeX, mY2 / mInCoordSizeY, mX2 / mInCoordSizeX, mY1 / mInCoordSizeY);
    }
    return true;
}

UInt32 FrameBuffer::GetOutputControllerMask() const
{
    return Node::GetOutputControllerMask() | 0x1;
}

Bool FrameBuffer::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::FrameBuffer>::GetAttributeInfoTable()))
    {
    case FrameBufferAttribute::COLOR_TEXTURE_ID:
        return DeserializeNodeTargetId(mColor, tracker);
    case FrameBufferAttribute::DEPTH_TEXTURE_ID:
        return DeserializeNodeTargetId(mDepth, tracker);
    case FrameBufferAttribute::STENCIL_TEXTURE_ID:
        return DeserializeNodeTargetId(mStencil, tracker);
    case FrameBufferAttribute::DEPTH_BUFFER_FORMAT:
        return DeserializeEnumValue<IEnums::DepthBufferFormat>(mDepthFormat, tracker);
    case FrameBufferAttribute::STENCIL_BUFFER_FORMAT:
        return DeserializeEnumValue<IEnums::StencilBufferFormat>(mStencilFormat, tracker);
    case FrameBufferAttribute::RENDERER_ORIENTATION:
        return DeserializeEnumValue<IEnums::Orientation>(mOrientation, tracker);
    case FrameBufferAttribute::USE_DELINEARIZATION:
        return DeserializeValue(mDelinearization, tracker);
    case FrameBufferAttribute::USE_MIP_MAP_GENERATION:
        return DeserializeValue(mMipMapGeneration, tracker);
    case FrameBufferAttribute::TARGET_LAYER:
        return DeserializeValue(mTargetLayer, tracker);
    case FrameBufferAttribute::TARGET_MIP_LEVEL:
        return DeserializeValue(mTargetMipLevel, tracker);
    case FrameBufferAttribute::NUMBER_OF_SAMPLES:
        return DeserializeValue(mNumberOfSamples, tracker);
    case FrameBufferAttribute::SORT_ORDER:
        return DeserializeValue(mSortOrder, tracker);
    case FrameBufferAttribute::IN_COORD_SIZE:
        DeserializeValue(mInCoordSizeX, tracker);
        mInCoordSizeY = mInCoordSizeX;
        return true;
    case FrameBufferAttribute::IN_COORD_SIZE_X:
        return DeserializeValue(mInCoordSizeX, tracker);
    case FrameBufferAttribute::IN_COORD_SIZE_Y:
        return DeserializeValue(mInCoordSizeY, tracker);
    case FrameBufferAttribute::IN_COORD_X1:
        return DeserializeValue(mX1, tracker);
    case FrameBufferAttribute::IN_COORD_Y1:
        return DeserializeValue(mY1, tracker);
    case FrameBufferAttribute::IN_COORD_X2:
        return DeserializeValue(mX2, tracker);
    case FrameBufferAttribute::IN_COORD_Y2:
        return DeserializeValue(mY2, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool FrameBuffer::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mColor.Init(tracker), common, "Failed to init color texture target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mDepth.Init(tracker), common, "Failed to init depth texture target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mStencil.Init(tracker), common, "Failed to init stencil texture target"))
    {
        return false;
    }
    const IEngineConfiguration* configuration = common->GetEngineConfiguration();
    if (mNumberOfSamples == 0)
    {
        mNumberOfSamples = configuration == nullptr ? 1 : configuration->GetFrameBufferDefault();
    }
    mPrescaleFactor = configuration == nullptr ? 1 : configuration->GetPrescaleFactor();
    if (mPrescaleFactor == 0)
    {
        mPrescaleFactor = 1;
    }
    Video::IRenderer* renderer = tracker->GetVideoRenderer();
    mVideoFrameBuffer = CreateVideoObject<Video::IFrameBuffer>(tracker, this, String("FrameBuffer"), mVideoObject);
    if (mVideoFrameBuffer == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create frame buffer object");
        return false;
    }
    if (Input::ITouchableHandler* handler = tracker->GetTouchableHandler(); handler != nullptr)
    {
        mScreenArea = handler->CreateScreenArea();
    }
    UpdateScreenArea();
    return InitFrameBufferObject(common, renderer);
}

void FrameBuffer::GetTextureSize(const ITexture* texture, UInt32& sizeX, UInt32& sizeY) const
{
    sizeX = texture->GetSizeX();
    sizeY = texture->GetSizeY();
    if (texture->IsPrescaleEnabled())
    {
        sizeX /= mPrescaleFactor;
        sizeY /= mPrescaleFactor;
    }
}

Video::ITexture* FrameBuffer::GetAttachedObject(ITracker* tracker, ITexture* texture, const Char* kind)
{
    const String id = NodeIdOf(texture);
    if (texture->GetNumberOfDetailLevels() != 1)
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                              (String(kind) + " texture node \"{0}\" must have exactly one detail level").Begin(),
                              ResultArguments(id));
        return nullptr;
    }
    Video::ITexture* object = texture->GetNumberOfTextureObjects(0) >= 1 ? texture->GetTextureObject(0, 0) : nullptr;
    if (object == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                              (String(kind) + " texture node \"{0}\" has no display object").Begin(),
                              ResultArguments(id));
    }
    return object;
}

Bool FrameBuffer::CheckMipMaps(ITracker* tracker, ITexture* texture, const Char* kind)
{
    const String id = NodeIdOf(texture);
    if (mMipMapGeneration && !texture->IsMipMapsEnabled())
    {
        VESK_GRAPH_ADD_RESULT(
            tracker, ITrackerResult::kError,
            (String(kind) +
             " texture \"{0}\" must have MIP mapping enabled in order to use automatic MIP map generation")
                .Begin(),
            ResultArguments(id));
        return false;
    }
    if (mTargetMipLevel > 0 && !texture->IsMipMapsEnabled())
    {
        VESK_GRAPH_ADD_RESULT(
            tracker, ITrackerResult::kError,
            (String(kind) + " texture \"{0}\" must have MIP mapping enabled in order to render to MIP level {1}")
                .Begin(),
            ResultArguments(id, UInt32ToArgument(mTargetMipLevel)));
        return false;
    }
    return true;
}

Bool FrameBuffer::InitFrameBufferObject(ITracker* tracker, Video::IRenderer* renderer)
{
    RecordWatched();
    ITexture* color = mColor.GetNode(0);
    ITexture* depth = mDepth.GetNode(0);
    ITexture* stencil = mStencil.GetNode(0);
    Bool usable = color != nullptr || depth != nullptr || stencil != nullptr;
    for (const ITexture* texture : {color, depth, stencil})
    {
        if (texture != nullptr && (texture->GetSizeX() == 0 || texture->GetSizeY() == 0))
        {
            usable = false;
        }
    }
    if (!usable)
    {
        mVideoFrameBuffer->SetColorTexture(nullptr, 0);
        mVideoFrameBuffer->SetDepthTexture(nullptr);
        mVideoFrameBuffer->SetStencilTexture(nullptr);
    }
    else
    {
        UInt32 referenceType = 0;
        Bool sized = false;
        if (color != nullptr)
        {
            mColorObject = GetAttachedObject(tracker, color, "Color");
            if (mColorObject == nullptr)
            {
                return false;
            }
            mColorGeneration = color->GetTextureObjectGeneration(0, 0);
            GetTextureSize(color, mSizeX, mSizeY);
            sized = true;
            referenceType = static_cast<UInt32>(mColorObject->GetType());
            if (mSizeX == 0 || mSizeY == 0)
            {
                VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                                      "Color texture \"{0}\" cannot have zero dimensions",
                                      ResultArguments(NodeIdOf(color)));
                return false;
            }
            if (!CheckMipMaps(tracker, color, "Color"))
            {
                return false;
            }
        }
        struct Attachment
        {
            ITexture* mTexture;
            Video::ITexture** mObject;
            UInt64* mGeneration;
            const Char* mKind;
            const Char* mOthers;
        };
        const Attachment attachments[] = {
            {depth, &mDepthObject, &mDepthGeneration, "Depth", "color"},
            {stencil, &mStencilObject, &mStencilGeneration, "Stencil", "color and/or depth"}};
        for (const Attachment& attachment : attachments)
        {
            if (attachment.mTexture == nullptr)
            {
                continue;
            }
            const String id = NodeIdOf(attachment.mTexture);
            *attachment.mObject = GetAttachedObject(tracker, attachment.mTexture, attachment.mKind);
            if (*attachment.mObject == nullptr)
            {
                return false;
            }
            *attachment.mGeneration = attachment.mTexture->GetTextureObjectGeneration(0, 0);
            UInt32 sizeX = 0;
            UInt32 sizeY = 0;
            GetTextureSize(attachment.mTexture, sizeX, sizeY);
            const UInt32 type = static_cast<UInt32>((*attachment.mObject)->GetType());
            if (sized && mSizeX != 0 && mSizeY != 0)
            {
                if (sizeX != mSizeX || sizeY != mSizeY)
                {
                    VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                                          (String(attachment.mKind) + " texture \"{0}\" must have same dimensions as " +
                                           attachment.mOthers + " texture")
                                              .Begin(),
                                          ResultArguments(id));
                    return false;
                }
                if (referenceType != 0 && type != referenceType)
                {
                    VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                                          (String(attachment.mKind) + " texture \"{0}\" must have same type as " +
                                           attachment.mOthers + " texture")
                                              .Begin(),
                                          ResultArguments(id));
                    return false;
                }
            }
            else
            {
                mSizeX = sizeX;
                mSizeY = sizeY;
                sized = true;
                referenceType = type;
                if (sizeX == 0 || sizeY == 0)
                {
                    VESK_GRAPH_ADD_RESULT(
                        tracker, ITrackerResult::kError,
                        (String(attachment.mKind) + " texture \"{0}\" cannot have zero dimensions").Begin(),
                        ResultArguments(id));
                    return false;
                }
            }
            if (!CheckMipMaps(tracker, attachment.mTexture, attachment.mKind))
            {
                return false;
            }
        }
        auto formatArguments = [](const ITexture* texture) {
            return ResultArguments(NodeIdOf(texture), UInt32ToArgument(static_cast<UInt32>(texture->GetPixelFormat())));
        };
        if (color != nullptr && !IEnums::IsPixelFormatColor(color->GetPixelFormat()))
        {
            VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                                  "Texture \"{0}\" has invalid pixel format {1} for color output.",
                                  formatArguments(color));
            return false;
        }
        if (depth != nullptr && depth == stencil)
        {
            if (depth->GetPixelFormat() != IEnums::PixelFormat::D24_S8)
            {
                VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                                      "Texture \"{0}\" has invalid pixel format {1} for combined depth/stencil output, "
                                      "must be IEnums::PIXEL_FORMAT_D24_S8.",
                                      formatArguments(depth));
                return false;
            }
        }
        else
        {
            if (depth != nullptr && !IEnums::IsPixelFormatDepth(depth->GetPixelFormat()))
            {
                VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                                      "Texture \"{0}\" has invalid pixel format {1} for depth output.",
                                      formatArguments(depth));
                return false;
            }
            if (stencil != nullptr && !IEnums::IsPixelFormatStencil(stencil->GetPixelFormat()))
            {
                VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                                      "Texture \"{0}\" has invalid pixel format {1} for stencil output.",
                                      formatArguments(stencil));
                return false;
            }
        }
        if (mColorObject != nullptr && mDepthObject == nullptr && mStencilObject == nullptr)
        {
            IEnums::PixelFormat colorFormat = color->GetPixelFormat();
            if (renderer == nullptr || !renderer->ValidateFrameBufferFormat(colorFormat, mDepthFormat, mStencilFormat))
            {
                VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "No valid frame buffer format found");
                return false;
            }
        }
        if (mColorObject != nullptr)
        {
            mVideoFrameBuffer->SetColorTexture(mColorObject, 0);
        }
        if (mDepthObject != nullptr)
        {
            mVideoFrameBuffer->SetDepthTexture(mDepthObject);
        }
        else
        {
            mVideoFrameBuffer->SetDepthBufferFormat(mDepthFormat);
        }
        if (mStencilObject != nullptr)
        {
            mVideoFrameBuffer->SetStencilTexture(mStencilObject);
        }
        else
        {
            mVideoFrameBuffer->SetStencilBufferFormat(mStencilFormat);
        }
    }
    if (mTargetMipLevel > 0)
    {
        const UInt32 sizeX = ShiftRight(mSizeX, mTargetMipLevel);
        const UInt32 sizeY = ShiftRight(mSizeY, mTargetMipLevel);
        if (sizeX == 0 && sizeY == 0)
        {
            VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "MIP level {0} out of range",
                                  ResultArguments(UInt32ToArgument(mTargetMipLevel)));
            return false;
        }
        mSizeX = sizeX == 0 ? 1 : sizeX;
        mSizeY = sizeY == 0 ? 1 : sizeY;
    }
    mVideoFrameBuffer->SetTargetLayer(mTargetLayer);
    mVideoFrameBuffer->SetTargetMipLevel(mTargetMipLevel);
    mVideoFrameBuffer->SetNumberOfSamples(mNumberOfSamples);
    mVideoFrameBuffer->SetSortOrder(mSortOrder);
    mVideoFrameBuffer->SetDelinearizationEnabled(mDelinearization);
    mVideoFrameBuffer->SetMipMapGenerationEnabled(mMipMapGeneration);
    return VESK_GRAPH_CHECK(mVideoObject->Init(), tracker, "Failed to initialize frame buffer object");
}

Bool FrameBuffer::DeInitFrameBufferObject(ITracker*)
{
    mSizeX = 0;
    mSizeY = 0;
    mColorObject = nullptr;
    mDepthObject = nullptr;
    mStencilObject = nullptr;
    mColorGeneration = 0;
    mDepthGeneration = 0;
    mStencilGeneration = 0;
    if (mVideoFrameBuffer != nullptr)
    {
        mVideoFrameBuffer->SetColorTexture(nullptr, 0);
        mVideoFrameBuffer->SetDepthTexture(nullptr);
        mVideoFrameBuffer->SetStencilTexture(nullptr);
    }
    return mVideoObject == nullptr || mVideoObject->DeInit();
}

Bool FrameBuffer::DeInitSelf(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!DeInitFrameBufferObject(common))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "failed to deinitialize frame buffer object.");
    }
    if (Input::ITouchableHandler* handler = tracker->GetTouchableHandler();
        handler != nullptr && mScreenArea != nullptr)
    {
        handler->DestroyScreenArea(mScreenArea);
    }
    mScreenArea = nullptr;
    if (mVideoObject != nullptr)
    {
        if (Video::IRenderer* renderer = tracker->GetVideoRenderer(); renderer != nullptr)
        {
            renderer->DestroyObject(mVideoObject);
        }
    }
    mVideoObject = nullptr;
    mVideoFrameBuffer = nullptr;
    Bool succeeded = true;
    if (!mColor.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to de-init color texture target");
        succeeded = false;
    }
    if (!mDepth.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to de-init depth texture target");
        succeeded = false;
    }
    if (!mStencil.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to de-init stencil texture target");
        succeeded = false;
    }
    return Node::DeInitSelf(tracker) && succeeded;
}

Bool FrameBuffer::SuspendSelf(IDeInitTracker* tracker)
{
    return SuspendVideoObject(tracker->GetTracker(), this, mVideoObject, kSuspendFrameBuffersBit,
                              "Failed to deinitialize frame buffer object") &&
           Node::SuspendSelf(tracker);
}

Bool FrameBuffer::ResumeSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(Node::ResumeSelf(tracker), common, "ResumeSelf() of superclass failed"))
    {
        return false;
    }
    return ResumeVideoObject(common, this, mVideoObject, kSuspendFrameBuffersBit,
                             "Failed to initialize frame buffer object");
}

void FrameBuffer::GetWatchedSize(const ITexture* texture, UInt32& sizeX, UInt32& sizeY) const
{
    GetTextureSize(texture, sizeX, sizeY);
    sizeX = ShiftRight(sizeX, mTargetMipLevel);
    sizeY = ShiftRight(sizeY, mTargetMipLevel);
}

void FrameBuffer::RecordWatched()
{
    IGenericNodeTarget<ITexture>* const targets[] = {&mColor, &mDepth, &mStencil};
    for (UInt32 i = 0; i < 3; ++i)
    {
        const ITexture* texture = targets[i]->GetNumberOfNodes() == 0 ? nullptr : targets[i]->GetNode(0);
        Watched& watched = mWatched[i];
        watched = Watched();
        if (texture != nullptr)
        {
            GetWatchedSize(texture, watched.mSizeX, watched.mSizeY);
        }
    }
}

Bool FrameBuffer::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    Node::ProcessOutputSelf(tracker);
    if (!mRebuildPending)
    {
        const struct
        {
            IGenericNodeTarget<ITexture>* mTarget;
            UInt64 mAttached;
            const Watched& mWatched;
        } attachments[] = {{&mColor, mColorGeneration, mWatched[0]},
                           {&mDepth, mDepthGeneration, mWatched[1]},
                           {&mStencil, mStencilGeneration, mWatched[2]}};
        for (const auto& attachment : attachments)
        {
            IGenericNodeTarget<ITexture>* target = attachment.mTarget;
            if (target->IsChanged())
            {
                // FinishOutput takes the change up (and clears the mark) when it resolves the new id.
                mRebuildPending = true;
                break;
            }
            const ITexture* texture = target->GetNumberOfNodes() == 0 ? nullptr : target->GetNode(0);
            if (texture == nullptr)
            {
                continue;
            }
            // A texture node set up again has another video texture: the one attached went with the old one. The
            // generation tells them apart; the new object may well have the freed one's address.
            if (attachment.mAttached != 0 && texture->GetTextureObjectGeneration(0, 0) != attachment.mAttached)
            {
                mRebuildPending = true;
                break;
            }
            // Only a size other than the one the last build saw asks for another build: a texture that has no size
            // yet, or one that cannot be attached, is tried again when its size changes, not in every frame.
            UInt32 sizeX = 0;
            UInt32 sizeY = 0;
            GetWatchedSize(texture, sizeX, sizeY);
            if (sizeX != attachment.mWatched.mSizeX || sizeY != attachment.mWatched.mSizeY)
            {
                // The new size holds from this step on: views drawn into this frame buffer in the same output
                // pass take their rectangle from it, and the rebuild behind the pass makes the object that size.
                mSizeX = sizeX == 0 ? 1 : sizeX;
                mSizeY = sizeY == 0 ? 1 : sizeY;
                mRebuildPending = true;
                break;
            }
        }
    }
    if (mRebuildPending)
    {
        tracker->AddFinishOutputNode(this);
    }
    return true;
}

Bool FrameBuffer::FinishOutput(IFinishOutputTracker* tracker)
{
    Node::FinishOutput(tracker);
    if (!mRebuildPending)
    {
        return true;
    }
    mRebuildPending = false;
    ITracker* common = tracker->GetTracker();
    // A target given another id at run time is resolved now, in the namespace its id was read in at Init.
    Bool built = true;
    const struct
    {
        NodeTarget<ITexture, 0>* mTarget;
        const Char* mKind;
    } targets[] = {{&mColor, "color"}, {&mDepth, "depth"}, {&mStencil, "stencil"}};
    for (const auto& entry : targets)
    {
        if (!entry.mTarget->IsChanged())
        {
            continue;
        }
        entry.mTarget->SetChanged(false);
        if (!entry.mTarget->ResolveChangedId(GetNamespace(), common->GetEngineConfiguration()))
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError,
                                  (String("Failed to resolve ") + entry.mKind + " texture \"{0}\"").Begin(),
                                  ResultArguments(entry.mTarget->GetNodeId(0)));
            built = false;
        }
    }
    DeInitFrameBufferObject(common);
    // A build that fails says so once: its messages reach the tracker, the step fails, and the next build comes
    // only with the next change.
    return InitFrameBufferObject(common, tracker->GetProcessOutputTracker()->GetVideoRenderer()) && built;
}
} // namespace Vesk::Graph

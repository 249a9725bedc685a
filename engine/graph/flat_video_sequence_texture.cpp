#include "engine/graph/flat_video_sequence_texture.h"

#include "engine/base/error_output.h"
#include "engine/base/text_conversions.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_timeline.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/suspend_bits.h"
#include "engine/graph/tracker_result.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_object.h"
#include "engine/video/i_texture.h"

#include <cmath>
#include <new>

namespace Vesk::Graph
{
namespace
{
// The rows after the two of the source list (kGroupMemberIdsAttribute, kGroupMemberIdAttribute).
enum FlatVideoSequenceTextureAttribute : UInt32
{
    ENABLE_TIMELINE_STALLING = kGroupSlotAttribute,
    ENDLESS_LOOP,
};

// The run state of a timeline that runs forward, and the one the node gives its stream when the timeline stops.
constexpr UInt32 kRunning = 2;
constexpr UInt32 kStopped = 0;
constexpr UInt32 kPlaybackStarted = 2;
constexpr UInt32 kPlaybackStopped = 1;

const char* IdText(const String& id)
{
    return id.GetLength() == 0 ? "" : id.Begin();
}
} // namespace

FlatVideoSequenceTexture::FlatVideoSequenceTexture(const IFactory* factory) : SourcelessTexture(factory) {}

FlatVideoSequenceTexture::~FlatVideoSequenceTexture()
{
    // DeInit hands the stream back to its source; a node destroyed without it may outlive the source, and a source
    // only deletes what it is handed.
    delete mStream;
}

VESK_GRAPH_DEFINE_CLASS_INFO(FlatVideoSequenceTexture)

void FlatVideoSequenceTexture::ResetToDefaults()
{
    Texture::ResetToDefaults();
    mSources.Reset();
    mSources.GetTarget().SetChanged(false);
    mTimelineStalling = false;
}

Bool FlatVideoSequenceTexture::SetEndlessLoopEnabled(Bool)
{
    VESK_PRINT_ERROR("ID=%s, currently not supported", IdText(GetId()));
    return false;
}

Bool FlatVideoSequenceTexture::SetTimelineStallingEnabled(Bool enabled)
{
    mTimelineStalling = enabled;
    return true;
}

Double FlatVideoSequenceTexture::GetDuration() const
{
    Double duration = 0.0;
    for (UInt32 i = 0; i < mSources.GetCount(); ++i)
    {
        if (const IVideoSource* source = mSources.Get(i); source != nullptr)
        {
            duration += source->GetDuration();
        }
    }
    return duration;
}

UInt32 FlatVideoSequenceTexture::GetLogicControllerMask() const
{
    return Texture::GetLogicControllerMask() | 0x1;
}

Bool FlatVideoSequenceTexture::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::FlatVideoSequenceTexture>::GetAttributeInfoTable());
    switch (id)
    {
    case ENABLE_TIMELINE_STALLING:
        return DeserializeValue(mTimelineStalling, tracker);
    case ENDLESS_LOOP:
        // Not read, so that the factory reports it as unknown too.
        VESK_PRINT_ERROR("Endless loop currently not supported");
        return false;
    default:
        break;
    }
    Bool known = false;
    const Bool read = mSources.Deserialize(id, tracker, known);
    return known ? read : Texture::DeserializeBaseAttribute(tracker);
}

Bool FlatVideoSequenceTexture::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    // "videoSourceIds.<n>" sets the id of entry n.
    if (tracker->GetParentAttributeId(ClassRecord<ClassId::FlatVideoSequenceTexture>::GetAttributeInfoTable()) !=
        kGroupMemberIdsAttribute)
    {
        return Texture::DeserializeIndexedAttribute(tracker);
    }
    UInt32 index = 0;
    if (!Util::StringToUInt32(tracker->GetAttributeName(), index) || index >= kMaxSources)
    {
        return false;
    }
    return DeserializeNodeTargetIdAt(mSources.GetTarget(), index, tracker);
}

Bool FlatVideoSequenceTexture::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Texture::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mSources.GetTarget().Init(tracker), common, "Failed to init video source targets"))
    {
        return false;
    }
    if (mSources.GetCount() != 1)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Currently, only exactly 1 video source is supported.");
        return false;
    }
    IVideoSource* source = mSources.Get(0);
    if (source == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Video source not defined.");
        return false;
    }
    // Frames are shown as they are: no repetition, no mip levels.
    SetWrapModeX(IEnums::TextureWrapMode::CLAMP_TO_EDGE);
    SetWrapModeY(IEnums::TextureWrapMode::CLAMP_TO_EDGE);
    SetMagFilter(IEnums::TextureFilter::LINEAR);
    SetMinFilter(IEnums::TextureFilter::LINEAR);
    SetMipFilter(IEnums::TextureFilter::NONE);
    Video::ITexture* played = source->GetVideoTexture(tracker->GetVideoRenderer());
    if (played != nullptr && played->GetObjectInterface() != nullptr)
    {
        AdoptTextureObject(played);
        mVideoObject->SetSuspended(IsSwapped());
        mVideoObject->SetAutomaticallySuspendable(IsAutomaticSwappingEnabled());
        mVideoObject->SetManuallySuspendable(IsManualSwappingEnabled());
    }
    else if (!CreateTextureObject(tracker))
    {
        return false;
    }
    return InitTextureObject(common);
}

Bool FlatVideoSequenceTexture::InitTextureObject(ITracker* tracker)
{
    if (!Texture::InitTextureObject(tracker))
    {
        return false;
    }
    mVideoTexture->SetMipMapsEnabled(false);
    mVideoTexture->SetType(IEnums::TextureType::FLAT);
    mVideoTexture->SetVideoStream(0, mStream);
    UpdateTextureObjectSettings(tracker->GetEngineConfiguration());
    return VESK_GRAPH_CHECK(InitVideoObject(), tracker, "failed to initialize texture object");
}

Bool FlatVideoSequenceTexture::DeInitTextureObject(ITracker* tracker)
{
    if (mVideoObject != nullptr && !mVideoObject->DeInit())
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "failed to deinitialize texture object");
        return false;
    }
    return Texture::DeInitTextureObject(tracker);
}

void FlatVideoSequenceTexture::ReleaseStream()
{
    if (mStream == nullptr)
    {
        return;
    }
    // The video texture must not keep showing (or upload from) a stream that is about to be deleted; the next new
    // frame sets the stream that follows.
    if (mVideoTexture != nullptr && mVideoTexture->GetVideoStream(0) == mStream)
    {
        mVideoTexture->SetVideoStream(0, nullptr);
    }
    mStream->Close();
    // Back to the source that made it, which may have been replaced at index 0 since.
    if (mStreamSource != nullptr)
    {
        mStreamSource->ReleaseVideoStream(mStream);
    }
    else
    {
        delete mStream;
    }
    mStream = nullptr;
    mStreamSource = nullptr;
}

void FlatVideoSequenceTexture::RefreshStream()
{
    ReleaseStream();
    mStreamSource = mSources.Get(0);
    mStream = mStreamSource == nullptr ? nullptr : mStreamSource->CreateVideoStream();
    mTimelineState = 0;
    mPreviousTimelineState = 0;
    mTime = -1.0f;
    mPreviousTime = -1.0f;
    mStreamRefreshPending = true;
    mSources.GetTarget().SetChanged(false);
}

Bool FlatVideoSequenceTexture::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!Texture::ProcessLogicSelf(tracker))
    {
        return false;
    }
    if (mStreamRefreshPending || mSources.GetTarget().IsChanged())
    {
        RefreshStream();
    }
    mPreviousTimelineState = mTimelineState;
    mPreviousTime = mTime;
    INode* node = mStream == nullptr ? nullptr : tracker->GetTimeline(0);
    ITimeline* timeline = node == nullptr ? nullptr : dynamic_cast<ITimeline*>(node->GetNodeInterface());
    if (timeline != nullptr)
    {
        if (mTimelineStalling && !mStream->IsFrameReady())
        {
            timeline->SkipNextTimeStep();
            mStalled = true;
        }
        mTimelineState = static_cast<UInt32>(timeline->GetState());
        mTime = static_cast<Float>(timeline->GetCurrentTime());
    }
    else
    {
        mTimelineState = 0;
        mTime = 0.0f;
    }
    return true;
}

Bool FlatVideoSequenceTexture::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    if (mStream != nullptr)
    {
        const UInt32 sizeX = mStream->GetMipSizeX(0);
        const UInt32 sizeY = mStream->GetMipSizeY(0);
        if (sizeX != mStreamSizeX || sizeY != mStreamSizeY)
        {
            mStreamSizeX = sizeX;
            mStreamSizeY = sizeY;
            AddChangeBits(kRecreate);
        }
        Bool newFrame = mStalled;
        const Bool moved = !(mTime == mPreviousTime);
        if (moved && mTime >= 0.0f && mStream->SetTime(mTime))
        {
            newFrame = true;
        }
        if (mTimelineState == kRunning && mPreviousTimelineState == kStopped &&
            mStream->SetPlaybackState(kPlaybackStarted))
        {
            newFrame = true;
        }
        if (mTimelineState == kStopped && mPreviousTimelineState == kRunning &&
            mStream->SetPlaybackState(kPlaybackStopped))
        {
            newFrame = true;
        }
        if (newFrame && mVideoTexture != nullptr)
        {
            mVideoTexture->SetVideoStream(0, mStream);
            mVideoTexture->InvalidateTarget(0);
            AddChangeBits(kContentUpdate);
        }
    }
    mStreamRefreshPending = false;
    return Texture::ProcessOutputSelf(tracker);
}

Bool FlatVideoSequenceTexture::DeInitSelf(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!DeInitTextureObject(common))
    {
        return false;
    }
    DestroyTextureObject(tracker);
    ReleaseStream();
    if (!VESK_GRAPH_CHECK(mSources.GetTarget().DeInit(tracker), common, "Failed to de-init video source targets"))
    {
        return false;
    }
    // A node initialised again takes a new stream in its first logic step and re-creates its texture object for it.
    mStreamRefreshPending = true;
    mStreamSizeX = 0;
    mStreamSizeY = 0;
    return Texture::DeInitSelf(tracker);
}

Bool FlatVideoSequenceTexture::SuspendSelf(IDeInitTracker* tracker)
{
    return SuspendTextureObject(tracker, kSuspendDeviceObjectsBit);
}

Bool FlatVideoSequenceTexture::ResumeSelf(IInitTracker* tracker)
{
    return ResumeTextureObject(tracker, kSuspendDeviceObjectsBit);
}
} // namespace Vesk::Graph

#include "engine/audio/graph/audio_sequence.h"

#include "engine/audio/i_buffer.h"
#include "engine/audio/i_object.h"
#include "engine/audio/i_playable.h"
#include "engine/audio/i_renderer.h"
#include "engine/base/error_output.h"
#include "engine/base/float_limits.h"
#include "engine/core/i_app_configuration.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_timeline.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/i_audio_stream.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
// The rows after the two of the source list (kGroupMemberIdsAttribute, kGroupMemberIdAttribute).
namespace AudioSequenceAttribute
{
enum : UInt32
{
    TIMELINE_UNIT = kGroupSlotAttribute,
    VOLUME,
    REFERENCE_DISTANCE,
    ROLLOFF_FACTOR,
    MAX_DISTANCE,
    SAMPLE_FORMAT,
    ENDLESS_LOOP,
    MAX_NUMBER_OF_STREAM_BUFFERS,
};
} // namespace AudioSequenceAttribute

// The formats the back ends have tables for; other values (an unknown name in a description leaves the enum's
// count) never reach the playable, which then keeps the first buffer's format.
Bool IsPlayableFormat(IEnums::SampleFormat format)
{
    return format == IEnums::SampleFormat::MONO_8_BIT || format == IEnums::SampleFormat::MONO_16_BIT ||
           format == IEnums::SampleFormat::STEREO_8_BIT || format == IEnums::SampleFormat::STEREO_16_BIT;
}

const char* IdText(const String& id)
{
    return id.GetLength() == 0 ? "" : id.Begin();
}
} // namespace

AudioSequence::AudioSequence(const IFactory* factory) : Transform(factory) {}

AudioSequence::~AudioSequence()
{
    // DeInit releases the renderer objects; a node destroyed without it only forgets them.
    DestroyBoundingVolume(mBoundingVolume);
}

VESK_GRAPH_DEFINE_CLASS_INFO(AudioSequence)

void AudioSequence::SetDefaults()
{
    mSources.Reset();
    mSources.GetTarget().SetChanged(false);
    mTimelineUnit = 0;
    mVolume = 1.0f;
    mReferenceDistance = 1.0f;
    mRolloffFactor = 1.0f;
    mMaxDistance = 1.0e37f;
    mSampleFormat = IEnums::SampleFormat::DEFAULT;
    mEndlessLoop = false;
    mMaxNumberOfStreamBuffers = 3;
}

void AudioSequence::ResetToDefaults()
{
    Transform::ResetToDefaults();
    SetDefaults();
}

Double AudioSequence::GetDuration() const
{
    Double duration = 0.0;
    for (UInt32 i = 0; i < mSources.GetCount(); ++i)
    {
        if (const IAudioSource* source = mSources.Get(i); source != nullptr)
        {
            duration += source->GetDuration();
        }
    }
    return duration;
}

Bool AudioSequence::SetTimelineUnit(UInt32 unit)
{
    if (IsInitialized() || unit > kMaxTimelineUnit)
    {
        return false;
    }
    mTimelineUnit = unit;
    return true;
}

Audio::IBuffer* AudioSequence::GetBuffer(UInt32 index) const
{
    return index < GetNumberOfBuffers() ? mBuffers[static_cast<SInt32>(index)] : nullptr;
}

UInt32 AudioSequence::GetConfigChangedControllerMask() const
{
    return Transform::GetConfigChangedControllerMask() | 0x4;
}

UInt32 AudioSequence::GetLogicControllerMask() const
{
    return Transform::GetLogicControllerMask() | (0x100u << (mTimelineUnit % 32));
}

UInt32 AudioSequence::GetOutputControllerMask() const
{
    return Transform::GetOutputControllerMask() | (mOutputPass ? TraversalMask::kEveryStep : 0u);
}

Bool AudioSequence::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::AudioSequence>::GetAttributeInfoTable());
    switch (id)
    {
    case AudioSequenceAttribute::TIMELINE_UNIT:
        return DeserializeValue(mTimelineUnit, tracker);
    case AudioSequenceAttribute::VOLUME:
        return DeserializeValue(mVolume, tracker);
    case AudioSequenceAttribute::REFERENCE_DISTANCE:
        return DeserializeValue(mReferenceDistance, tracker);
    case AudioSequenceAttribute::ROLLOFF_FACTOR:
        return DeserializeValue(mRolloffFactor, tracker);
    case AudioSequenceAttribute::MAX_DISTANCE:
        return DeserializeValue(mMaxDistance, tracker);
    case AudioSequenceAttribute::SAMPLE_FORMAT:
        return DeserializeEnumValue<IEnums::SampleFormat>(mSampleFormat, tracker);
    case AudioSequenceAttribute::ENDLESS_LOOP:
        return DeserializeValue(mEndlessLoop, tracker);
    case AudioSequenceAttribute::MAX_NUMBER_OF_STREAM_BUFFERS:
        return DeserializeValue(mMaxNumberOfStreamBuffers, tracker);
    default:
        break;
    }
    Bool known = false;
    const Bool read = mSources.Deserialize(id, tracker, known);
    return known ? read : Transform::DeserializeBaseAttribute(tracker);
}

Bool AudioSequence::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    Bool known = false;
    const Bool read =
        mSources.DeserializeIndexed(ClassRecord<ClassId::AudioSequence>::GetAttributeInfoTable(), tracker, known);
    return known ? read : Transform::DeserializeIndexedAttribute(tracker);
}

void AudioSequence::SendParameters(Bool withVolume)
{
    mPlayable->SetNumberOfStreamBuffers(mMaxNumberOfStreamBuffers);
    mPlayable->SetEndlessLoopEnabled(mEndlessLoop);
    if (withVolume)
    {
        mPlayable->SetVolume(mVolume);
    }
    mPlayable->SetReferenceDistance(mReferenceDistance);
    mPlayable->SetRolloffFactor(mRolloffFactor);
    mPlayable->SetMaxDistance(mMaxDistance);
    if (IsPlayableFormat(mSampleFormat))
    {
        mPlayable->SetSampleFormat(mSampleFormat);
    }
}

Bool AudioSequence::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Transform::InitSelf(tracker), common))
    {
        return false;
    }
    if (!mSources.Init(tracker, this, __PRETTY_FUNCTION__, "Failed to init sound targets"))
    {
        return false;
    }
    if (mTimelineUnit > kMaxTimelineUnit)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Timeline unit index {0} out of range (max. {1})",
                              ResultArguments(UInt32ToArgument(mTimelineUnit), UInt32ToArgument(kMaxTimelineUnit)));
        return false;
    }
    if (mMaxNumberOfStreamBuffers == 0)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Max number of stream buffers cannot be 0.");
        return false;
    }
    Audio::IRenderer* renderer = tracker->GetAudioRenderer();
    if (mAudioObject == nullptr && renderer != nullptr)
    {
        mAudioObject = renderer->CreateObject(String("Playable"));
        mPlayable = dynamic_cast<Audio::IPlayable*>(mAudioObject);
        if (mPlayable == nullptr && mAudioObject != nullptr)
        {
            renderer->DestroyObject(mAudioObject);
        }
    }
    if (mPlayable == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create audio playable");
        return false;
    }
    SendParameters(false);
    mAudioObject->SetSwapped(IsSwapped());
    mAudioObject->SetAutomaticSwappingEnabled(IsAutomaticSwappingEnabled());
    mAudioObject->SetManualSwappingEnabled(IsManualSwappingEnabled());
    if (!VESK_GRAPH_CHECK(mAudioObject->Init(), common, "Failed to initialize audio playable object"))
    {
        return false;
    }
    if (mBoundingVolume == nullptr)
    {
        mBoundingVolume = CreateBoundingVolume();
    }
    return true;
}

Bool AudioSequence::DeInitSelf(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    DestroyBoundingVolume(mBoundingVolume);
    Audio::IRenderer* renderer = tracker->GetAudioRenderer();
    if (mPlayable != nullptr)
    {
        // De-initialised before its buffers go: the loader thread takes nodes down while the renderer's own thread
        // may still be stopping or playing this playable, and DeInit waits until the renderer has let go of it.
        if (!VESK_GRAPH_CHECK(mAudioObject->DeInit(), common, "Failed to deinitialize audio playable object"))
        {
            return false;
        }
        mPlayable->RemoveAllBuffers();
        if (renderer != nullptr)
        {
            renderer->DestroyObject(mAudioObject);
        }
        mAudioObject = nullptr;
        mPlayable = nullptr;
    }
    if (!VESK_GRAPH_CHECK(DestroyAudioBuffers(renderer), common, "failed to destroy audio buffer objects"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mSources.GetTarget().DeInit(tracker), common, "Failed to de-init sound targets"))
    {
        return false;
    }
    mRebuild = true;
    mParametersChanged = true;
    mOutputPass = false;
    mCurrentTime = -1.0f;
    mLastTime = -1.0f;
    return Transform::DeInitSelf(tracker);
}

Bool AudioSequence::CreateAudioBuffers(Audio::IRenderer* renderer)
{
    if (renderer == nullptr)
    {
        return false;
    }
    for (UInt32 i = 0; i < mSources.GetCount(); ++i)
    {
        IAudioSource* source = mSources.Get(i);
        IAudioStream* stream = source == nullptr ? nullptr : source->GetAudioStream();
        if (stream == nullptr)
        {
            continue;
        }
        Audio::IObject* object = renderer->CreateObject(String("Buffer"));
        auto* buffer = dynamic_cast<Audio::IBuffer*>(object);
        if (buffer == nullptr)
        {
            if (object != nullptr)
            {
                renderer->DestroyObject(object);
            }
            VESK_PRINT_ERROR("ID=%s, Failed to create audio buffer %d", IdText(GetId()), static_cast<int>(i));
            return false;
        }
        buffer->SetBufferType(source->GetBufferType());
        buffer->SetReservedValue(1);
        buffer->SetSampleFormat(stream->GetSampleFormat());
        buffer->SetSampleRate(static_cast<UInt32>(stream->GetSampleRate()));
        buffer->SetNumberOfSamples(stream->GetNumberOfSamples());
        buffer->SetStream(stream);
        if (!object->Init())
        {
            // In neither list, so nothing else would ever destroy it.
            object->DeInit();
            renderer->DestroyObject(object);
            VESK_PRINT_ERROR("ID=%s, Failed to initialize audio buffer object %d", IdText(GetId()),
                             static_cast<int>(i));
            return false;
        }
        mBufferSources.Add(source);
        mBuffers.Add(buffer);
    }
    return true;
}

Bool AudioSequence::DestroyAudioBuffers(Audio::IRenderer* renderer)
{
    for (SInt32 i = 0; i < mBuffers.GetCount(); ++i)
    {
        Audio::IBuffer* buffer = mBuffers[i];
        mBufferSources[i]->ReleaseAudioStream(buffer->GetStream());
        Audio::IObject* object = buffer->GetObjectInterface();
        if (!object->DeInit())
        {
            VESK_PRINT_ERROR("ID=%s, failed to de-init audio buffer object %d", IdText(GetId()), static_cast<int>(i));
            return false;
        }
        if (renderer != nullptr)
        {
            renderer->DestroyObject(object);
        }
    }
    mBuffers.Clear();
    mBufferSources.Clear();
    return true;
}

Bool AudioSequence::SuspendSelf(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (common->MatchesEngineMask(kSuspendMask))
    {
        if (mAudioObject != nullptr && !mAudioObject->DeInit())
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to deinitialize audio playable object");
            return false;
        }
        for (SInt32 i = 0; i < mBuffers.GetCount(); ++i)
        {
            if (!mBuffers[i]->GetObjectInterface()->DeInit())
            {
                VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "failed to de-init audio buffer object {0}",
                                      ResultArguments(UInt32ToArgument(static_cast<UInt32>(i))));
                return false;
            }
        }
    }
    return Transform::SuspendSelf(tracker);
}

Bool AudioSequence::ResumeSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(Transform::ResumeSelf(tracker), common, "ResumeSelf() of superclass failed"))
    {
        return false;
    }
    if (!common->MatchesEngineMask(kSuspendMask))
    {
        return true;
    }
    for (SInt32 i = 0; i < mBuffers.GetCount(); ++i)
    {
        if (!mBuffers[i]->GetObjectInterface()->Init())
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "failed to init audio buffer object {0}",
                                  ResultArguments(UInt32ToArgument(static_cast<UInt32>(i))));
            return false;
        }
    }
    if (mAudioObject != nullptr && !mAudioObject->Init())
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to initialize audio playable object");
        return false;
    }
    mRebuild = true;
    mCurrentTime = -1.0f;
    mLastTime = -1.0f;
    return true;
}

Bool AudioSequence::ConfigChangedOutputSelf(IConfigChangedTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(Transform::ConfigChangedOutputSelf(tracker), common,
                          "ConfigChangedOutputSelf() of superclass failed"))
    {
        return false;
    }
    const IAppConfiguration* app = common->GetAppConfiguration();
    if (app != nullptr && app->HasLanguageChanged(mLanguageCount))
    {
        // The sources may hold streams of other language variants now.
        mRebuild = true;
    }
    return true;
}

Bool AudioSequence::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!Transform::ProcessLogicSelf(tracker))
    {
        return false;
    }
    INode* node = tracker->GetTimeline(static_cast<SInt32>(mTimelineUnit));
    const ITimeline* timeline = node == nullptr ? nullptr : dynamic_cast<const ITimeline*>(node->GetNodeInterface());
    if (timeline != nullptr && timeline->GetState() == IEnums::AnimationState::RUNNING_FORWARD)
    {
        mCurrentTime = static_cast<Float>(timeline->GetCurrentTime());
        if (!mOutputPass)
        {
            // The node's own output pass: the node and its ancestors take the every-step bit at once, and the next
            // recomputation of the node's mask keeps it through GetOutputControllerMask while the flag is set.
            mOutputPass = true;
            MergeChildOutputMask(TraversalMask::kEveryStep);
        }
        return true;
    }
    mCurrentTime = -1.0f;
    mLastTime = -1.0f;
    return true;
}

Bool AudioSequence::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    if (!Transform::ProcessOutputSelf(tracker))
    {
        return false;
    }
    if (mPlayable == nullptr)
    {
        return true;
    }
    tracker->AddFinishOutputNode(this);
    if (mCurrentTime >= 0.0f && !(mCurrentTime == mLastTime))
    {
        mPlayable->SetVolume(mVolume);
        tracker->ApplyCurrentTransform();
        tracker->SelectListenerSlot(0);
        if (Audio::IRenderer* renderer = tracker->GetAudioRenderer(); renderer != nullptr)
        {
            renderer->AddPlayable(mPlayable, mCurrentTime);
        }
        mLastTime = mCurrentTime;
    }
    else if (mCurrentTime < 0.0f && mOutputPass)
    {
        mOutputPass = false;
        MarkOutputMaskDirty();
    }
    return true;
}

Bool AudioSequence::FinishOutput(IFinishOutputTracker* tracker)
{
    if (mPlayable == nullptr)
    {
        return true;
    }
    GenericNodeTarget<IAudioSource>& sources = mSources.GetTarget();
    if (mRebuild || sources.IsChanged())
    {
        mPlayable->RemoveAllBuffers();
        Audio::IRenderer* renderer = tracker->GetProcessOutputTracker()->GetAudioRenderer();
        // A failed rebuild was printed; the playable plays the buffers that were made.
        DestroyAudioBuffers(renderer);
        CreateAudioBuffers(renderer);
        for (Audio::IBuffer* buffer : mBuffers)
        {
            mPlayable->AddBuffer(buffer);
        }
        mRebuild = false;
        sources.SetChanged(false);
    }
    if (mParametersChanged)
    {
        SendParameters(true);
        mParametersChanged = false;
    }
    return true;
}
} // namespace Vesk::Graph

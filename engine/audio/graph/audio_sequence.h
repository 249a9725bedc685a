// Vesk::Graph::AudioSequence: a placed node that plays a list of audio source nodes one after the other. At Init it
// creates one audio playable of the audio renderer; at its first finish-output step (and after a change of the list,
// a language change or a resume) it makes one audio buffer per source that has a stream and queues them on the
// playable. While the timeline of its timeline unit runs forward, every output pass in which the timeline time moved
// sends a play request at that time from the node's world transform, heard by the listener of listener slot 0. A
// paused, stopped or backward-running timeline sends nothing, and the renderer then stops the sound.
//
// Ownership: the node creates and destroys its playable and buffers through the renderer; the buffers borrow the
// sources' streams. The sources must be initialised before the sequence's first finish-output step.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/group_members.h"
#include "engine/graph/i_audible.h"
#include "engine/graph/i_audio_sequence.h"
#include "engine/graph/i_audio_source.h"
#include "engine/graph/transform.h"

namespace Vesk::Audio
{
class IBuffer;
class IObject;
class IPlayable;
class IRenderer;
} // namespace Vesk::Audio

namespace Vesk::Graph
{
class AudioSequence : public Transform, public IAudioSequence, public IAudible
{
public:
    static constexpr UInt32 kMaxSources = 256;
    // The engine configuration's suspendable-resources bit of audio objects.
    static constexpr UInt32 kSuspendMask = 512;

    explicit AudioSequence(const IFactory* factory);
    ~AudioSequence() override;

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    IBoundingVolume* GetBoundingVolume() override { return mBoundingVolume; }
    const IBoundingVolume* GetBoundingVolume() const override { return mBoundingVolume; }

    Bool SetEndlessLoopEnabled(Bool enabled) override { return SetParameter(mEndlessLoop, enabled); }
    Bool IsEndlessLoopEnabled() const override { return mEndlessLoop; }
    Bool SetTimelineStallingEnabled(Bool) override { return false; }
    Bool IsTimelineStallingEnabled() const override { return false; }
    // The sum of the listed sources' durations; empty entries count nothing.
    Double GetDuration() const override;

    IGenericNodeTarget<IAudioSource>* GetAudioSourceNodeTarget() override { return &mSources.GetTarget(); }
    const IGenericNodeTarget<IAudioSource>* GetAudioSourceNodeTarget() const override { return &mSources.GetTarget(); }
    Bool SetTimelineUnit(UInt32 unit) override;
    UInt32 GetTimelineUnit() const override { return mTimelineUnit; }

    Bool SetSampleFormat(IEnums::SampleFormat format) override { return SetParameter(mSampleFormat, format); }
    IEnums::SampleFormat GetSampleFormat() const override { return mSampleFormat; }
    Bool SetMaxNumberOfStreamBuffers(UInt32 count) override { return SetParameter(mMaxNumberOfStreamBuffers, count); }
    UInt32 GetMaxNumberOfStreamBuffers() const override { return mMaxNumberOfStreamBuffers; }
    Bool SetVolume(Float volume) override { return SetParameter(mVolume, volume); }
    Float GetVolume() const override { return mVolume; }
    Bool SetReferenceDistance(Float distance) override { return SetParameter(mReferenceDistance, distance); }
    Float GetReferenceDistance() const override { return mReferenceDistance; }
    Bool SetRolloffFactor(Float factor) override { return SetParameter(mRolloffFactor, factor); }
    Float GetRolloffFactor() const override { return mRolloffFactor; }
    Bool SetMaxDistance(Float distance) override { return SetParameter(mMaxDistance, distance); }
    Float GetMaxDistance() const override { return mMaxDistance; }

    Bool FinishOutput(IFinishOutputTracker* tracker) override;

    // The renderer objects, for diagnostics and tests.
    Audio::IPlayable* GetPlayable() const { return mPlayable; }
    UInt32 GetNumberOfBuffers() const { return static_cast<UInt32>(mBuffers.GetCount()); }
    Audio::IBuffer* GetBuffer(UInt32 index) const;

protected:
    UInt32 GetConfigChangedControllerMask() const override;
    UInt32 GetLogicControllerMask() const override;
    UInt32 GetOutputControllerMask() const override;
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool SuspendSelf(IDeInitTracker* tracker) override;
    Bool ResumeSelf(IInitTracker* tracker) override;
    Bool ConfigChangedOutputSelf(IConfigChangedTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

    // One initialised buffer per listed source with a stream, in list order; false (printed) when a buffer cannot
    // be made, keeping those made before.
    virtual Bool CreateAudioBuffers(Audio::IRenderer* renderer);
    // De-initialises and destroys the buffers; false (printed) at the first that cannot be de-initialised, with
    // the lists kept.
    virtual Bool DestroyAudioBuffers(Audio::IRenderer* renderer);

private:
    void SetDefaults();
    // Marks the parameters for sending when the value differs from the field's (a NaN on either side counts as a
    // change).
    template <class T> Bool SetParameter(T& field, T value)
    {
        if (!(field == value))
        {
            mParametersChanged = true;
        }
        field = value;
        return true;
    }
    // Sends the parameters to the playable; the volume only when asked, as Init leaves it to the first update.
    void SendParameters(Bool withVolume);

    GroupMembers<IAudioSource, 0, kMaxSources> mSources;
    UInt32 mTimelineUnit = 0;
    Float mVolume = 1.0f;
    Float mReferenceDistance = 1.0f;
    Float mRolloffFactor = 1.0f;
    Float mMaxDistance = 1.0e37f;
    IEnums::SampleFormat mSampleFormat = IEnums::SampleFormat::DEFAULT;
    Bool mEndlessLoop = false;
    UInt32 mMaxNumberOfStreamBuffers = 3;
    Audio::IObject* mAudioObject = nullptr;
    Audio::IPlayable* mPlayable = nullptr;
    Array<Audio::IBuffer*> mBuffers;
    Array<IAudioSource*> mBufferSources;
    IBoundingVolume* mBoundingVolume = nullptr;
    Bool mRebuild = true;
    Bool mParametersChanged = true;
    Bool mOutputPass = false;
    Float mCurrentTime = -1.0f;
    Float mLastTime = -1.0f;
    UInt32 mLanguageCount = 0;
};
} // namespace Vesk::Graph

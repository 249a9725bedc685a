#include "engine/audio/graph/audio_source.h"

#include "engine/core/i_app_configuration.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/i_audio_stream.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
enum AudioSourceAttribute : UInt32
{
    AUDIO_RESOURCE_ID,
    BUFFER_TYPE,
};
} // namespace

AudioSource::AudioSource(const IFactory* factory) : Node(factory) {}

AudioSource::~AudioSource()
{
    DestroyAudioStream();
}

VESK_GRAPH_DEFINE_CLASS_INFO(AudioSource)

void AudioSource::ResetToDefaults()
{
    Node::ResetToDefaults();
    mAudio.SetResourceIdField(String());
    mAudio.SetChanged(false);
    mBufferType = IEnums::BufferType::DEFAULT;
}

Bool AudioSource::SetBufferType(IEnums::BufferType type)
{
    return SetBeforeInit(mBufferType, type);
}

Bool AudioSource::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::AudioSource>::GetAttributeInfoTable()))
    {
    case AUDIO_RESOURCE_ID:
        return mAudio.DeserializeResourceId(tracker);
    case BUFFER_TYPE:
        return DeserializeEnumValue<IEnums::BufferType>(mBufferType, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool AudioSource::CreateAudioStream(const Resource::IAudio* audio)
{
    if (mStream != nullptr)
    {
        DestroyAudioStream();
    }
    if (audio == nullptr)
    {
        return false;
    }
    mStream = audio->CreateAudioStream(0, audio->GetSampleFormat(0));
    if (mStream == nullptr)
    {
        return false;
    }
    if (mBufferType == IEnums::BufferType::STATIC)
    {
        // A counted request: the stream decodes the whole sound now and keeps it until DestroyAudioStream.
        mStream->AcquireData();
    }
    // A damaged resource may claim a rate of 0; such a sound lasts nothing rather than for ever.
    const Double rate = mStream->GetSampleRate();
    mDuration = rate > 0.0 ? static_cast<Double>(mStream->GetNumberOfSamples()) / rate : 0.0;
    return true;
}

Bool AudioSource::DestroyAudioStream()
{
    if (mStream == nullptr)
    {
        return true;
    }
    if (mBufferType == IEnums::BufferType::STATIC)
    {
        mStream->ReleaseData();
    }
    delete mStream;
    mStream = nullptr;
    mDuration = 0.0;
    return true;
}

Bool AudioSource::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mAudio.Init(tracker), common, "Failed to init audio resource target"))
    {
        return false;
    }
    return VESK_GRAPH_CHECK(CreateAudioStream(mAudio.GetResource(0)), common, "Failed to create audio stream");
}

Bool AudioSource::DeInitSelf(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(DestroyAudioStream(), common, "Failed to destroy audio stream"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mAudio.DeInit(tracker), common, "Failed to de-init audio resource target"))
    {
        return false;
    }
    return Node::DeInitSelf(tracker);
}

Bool AudioSource::ConfigChangedOutputSelf(IConfigChangedTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(Node::ConfigChangedOutputSelf(tracker), common,
                          "ConfigChangedOutputSelf() of superclass failed"))
    {
        return false;
    }
    const IAppConfiguration* app = common->GetAppConfiguration();
    if (app == nullptr || !app->HasLanguageChanged(mLanguageCount))
    {
        return true;
    }
    Bool changed = false;
    if (!VESK_GRAPH_CHECK(mAudio.ConfigChanged(tracker, &changed), common,
                          "ConfigChanged() of audio resource target failed"))
    {
        return false;
    }
    if (!changed)
    {
        return true;
    }
    if (!VESK_GRAPH_CHECK(DestroyAudioStream(), common, "Failed to destroy audio stream"))
    {
        return false;
    }
    return VESK_GRAPH_CHECK(CreateAudioStream(mAudio.GetResource(0)), common, "Failed to create audio stream");
}
} // namespace Vesk::Graph

// Vesk::Graph::AudioSource: the node of one audio resource ("audioResourceId", required). From Init to DeInit it owns
// one decoding stream of the resource, which audio sequences queue as buffers; it plays nothing by itself. A STATIC
// source has its stream decode the whole sound once, when the stream is made. After a language change the source
// looks its resource up again and makes a new stream when the look-up yields another resource.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_audio_source.h"
#include "engine/graph/node.h"
#include "engine/graph/resource_target.h"
#include "engine/resource/i_audio.h"

namespace Vesk::Graph
{
class AudioSource : public Node, public IAudioSource
{
public:
    explicit AudioSource(const IFactory* factory);
    ~AudioSource() override;

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    IGenericResourceTarget<Resource::IAudio>* GetAudioResourceTarget() override { return &mAudio; }
    const IGenericResourceTarget<Resource::IAudio>* GetAudioResourceTarget() const override { return &mAudio; }
    Bool SetBufferType(IEnums::BufferType type) override;
    IEnums::BufferType GetBufferType() const override { return mBufferType; }
    Double GetDuration() const override { return mDuration; }
    IAudioStream* GetAudioStream() const override { return mStream; }
    Bool ReleaseAudioStream(IAudioStream*) override { return true; }
    Audio::IObject* GetRendererObject() const override { return nullptr; }

protected:
    UInt32 GetConfigChangedControllerMask() const override { return Node::GetConfigChangedControllerMask() | 0x4; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ConfigChangedOutputSelf(IConfigChangedTracker* tracker) override;

    // Makes the stream of the resource (replacing one that exists) and takes its duration; false without a resource
    // or when the resource gives no stream.
    virtual Bool CreateAudioStream(const Resource::IAudio* audio);
    virtual Bool DestroyAudioStream();

private:
    ResourceTarget<Resource::IAudio, 1> mAudio;
    IEnums::BufferType mBufferType = IEnums::BufferType::DEFAULT;
    IAudioStream* mStream = nullptr;
    Double mDuration = 0.0;
    UInt32 mLanguageCount = 0;
};
} // namespace Vesk::Graph

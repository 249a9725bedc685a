// Vesk::Resource::Audio: the resource class of every sound. A sound is one stream: its sample rate, its length in
// sample frames, its sample format and its stored data, either PCM frames (stream format RAW) or a list of Ogg
// Vorbis packets (VORBIS, laid out as in sound_layout.h), handed out as IAudioStream objects that convert or decode
// on demand. The kinds keep these values and a view of the data in the base; each kind decides where the data
// live. Vesk::Resource::NativeAudio reads the "SNDS" chunk file in place and writes those bytes back unchanged; the
// importers of Ogg and WAV files write the same form with WriteSoundBinary.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/resource/i_audio.h"
#include "engine/resource/object.h"

namespace Vesk::Resource
{
class Audio : public Object, public IAudio
{
public:
    using Object::Object;
    VESK_RESOURCE_ABSTRACT_RECORD(Audio)
    static Bool IsTypeCompatible(IEnums::ResourceType requested);

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    IEnums::ResourceType GetType() const override { return IEnums::ResourceType::AUDIO; }

    UInt32 GetNumberOfStreams() const override { return 1; }
    UInt32 GetSampleRate(UInt32 stream) const override { return stream == 0 ? mSampleRate : 0; }
    UInt32 GetNumberOfSamples(UInt32 stream) const override { return stream == 0 ? mNumberOfSamples : 0; }
    IEnums::SampleFormat GetSampleFormat(UInt32 stream) const override;
    IEnums::AudioStreamFormat GetStreamFormat(UInt32 stream) const override;
    IAudioStream* CreateAudioStream(UInt32 stream, IEnums::SampleFormat sampleFormat) const override;
    IAudioStream* CreateAudioStream(UInt32 stream) const override;

    // The stored data: the PCM frames or the packet list.
    const ConstData& GetPayload() const { return mPayload; }

protected:
    // The "SNDS" form of the sound's values and payload.
    Bool WriteSoundBinary(Data& out) const;

    UInt32 mSampleRate = 0;
    UInt32 mNumberOfSamples = 0;
    IEnums::SampleFormat mSampleFormat = IEnums::SampleFormat::MONO_8_BIT;
    IEnums::AudioStreamFormat mStreamFormat = IEnums::AudioStreamFormat::RAW;
    ConstData mPayload;
    // Whether a new Vorbis stream readies its decoder (and is refused when that fails) before it is handed out;
    // otherwise it is only opened and a broken packet list shows as a stream that reads nothing.
    Bool mCheckDecoderOnCreate = false;
};

class NativeAudio : public Audio
{
public:
    using Audio::Audio;
    VESK_RESOURCE_READ_KIND(GetObjectInfo)
    Bool CreateBinary(Data& out) const override { return CopyFileBytes(out); }
};
} // namespace Vesk::Resource

// The null back end's audio objects: they keep what the graph needs to read back (a buffer's length and rate, a
// listener's settings, a playable's buffer list and its timing) and answer every other call neutrally (setters
// true without storing, getters 0, false or null, Render and Stop true).
#pragma once

#include "engine/audio/i_buffer.h"
#include "engine/audio/i_playable.h"
#include "engine/audio/i_view.h"
#include "engine/audio/listener_base.h"
#include "engine/base/array.h"

namespace Vesk::Audio::Dummy
{
class Buffer final : public ObjectKind<IBuffer>
{
public:
    using ObjectKind::ObjectKind;
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    Bool SetBufferType(IEnums::BufferType type) override { return true; }
    IEnums::BufferType GetBufferType() const override { return IEnums::BufferType::DEFAULT; }
    Bool SetReservedValue(SInt32 value) override { return true; }
    SInt32 GetReservedValue() const override { return 1; }
    Bool SetSampleFormat(IEnums::SampleFormat format) override { return true; }
    IEnums::SampleFormat GetSampleFormat() const override { return IEnums::SampleFormat::DEFAULT; }
    Bool SetSampleRate(UInt32 rate) override;
    UInt32 GetSampleRate() const override { return mSampleRate; }
    Bool SetNumberOfSamples(UInt32 count) override;
    UInt32 GetNumberOfSamples() const override { return mNumberOfSamples; }
    Bool SetStream(IAudioStream* stream) override { return true; }
    IAudioStream* GetStream() const override { return nullptr; }

    Double GetDuration() const;

private:
    UInt32 mSampleRate = 0;
    UInt32 mNumberOfSamples = 0;
};

class Listener final : public ListenerBase
{
public:
    using ListenerBase::ListenerBase;
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool Activate() override { return true; }
    Bool IsSupported() const override { return false; }
};

class Playable final : public ObjectKind<IPlayable>
{
public:
    using ObjectKind::ObjectKind;
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    Bool Render(const Matrix& transform, Double time) override { return true; }
    Bool Stop() override { return true; }
    Bool SetEndlessLoopEnabled(Bool enable) override { return true; }
    Bool IsEndlessLoopEnabled() const override { return false; }
    Bool SetSampleFormat(IEnums::SampleFormat format) override { return true; }
    IEnums::SampleFormat GetSampleFormat() const override { return IEnums::SampleFormat::DEFAULT; }
    Bool SetNumberOfStreamBuffers(UInt32 count) override { return true; }
    UInt32 GetNumberOfStreamBuffers() const override { return 1; }
    Bool SetVolume(Float volume) override { return true; }
    Float GetVolume() const override { return 0; }
    Bool SetReferenceDistance(Float distance) override { return true; }
    Float GetReferenceDistance() const override { return 0; }
    Bool SetRolloffFactor(Float factor) override { return true; }
    Float GetRolloffFactor() const override { return 0; }
    Bool SetMaxDistance(Float distance) override { return true; }
    Float GetMaxDistance() const override { return 0; }
    Bool RemoveAllBuffers() override;
    Bool AddBuffer(IBuffer* buffer) override;
    UInt32 GetNumberOfBuffers() const override { return static_cast<UInt32>(mEntries.GetCount()); }
    IBuffer* GetBuffer(UInt32 index) const override;
    Double GetBufferStartTime(UInt32 index) const override;
    Bool HasDuration() const override { return mTotalDuration > 0; }

private:
    struct Entry
    {
        IBuffer* buffer;
        Double startTime;
    };

    Array<Entry> mEntries;
    Double mTotalDuration = 0;
};

class View final : public ObjectKind<IView>
{
public:
    using ObjectKind::ObjectKind;
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool SetDepthOrder(SInt32 order) override { return true; }
    SInt32 GetDepthOrder() const override { return 0; }
};
} // namespace Vesk::Audio::Dummy

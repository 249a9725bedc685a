#include "engine/audio/dummy_objects.h"

#include "engine/audio/buffer_duration.h"
#include "engine/audio/renderer.h"

namespace Vesk::Audio::Dummy
{
namespace
{
template <class T> const IObject::ClassInfo& MakeClassInfo(const char* name)
{
    static const IObject::ClassInfo info(name, &CreateObjectFor<T>, &Object::GetStaticClassInfo(), nullptr, nullptr);
    return info;
}
} // namespace

const IObject::ClassInfo& Buffer::GetStaticClassInfo()
{
    return MakeClassInfo<Buffer>("Vesk::Audio::Dummy::Buffer");
}

const IObject::ClassInfo& Listener::GetStaticClassInfo()
{
    return MakeClassInfo<Listener>("Vesk::Audio::Dummy::Listener");
}

const IObject::ClassInfo& Playable::GetStaticClassInfo()
{
    return MakeClassInfo<Playable>("Vesk::Audio::Dummy::Playable");
}

const IObject::ClassInfo& View::GetStaticClassInfo()
{
    return MakeClassInfo<View>("Vesk::Audio::Dummy::View");
}

Bool Buffer::SetSampleRate(UInt32 rate)
{
    mSampleRate = rate;
    return true;
}

Bool Buffer::SetNumberOfSamples(UInt32 count)
{
    mNumberOfSamples = count;
    return true;
}

Double Buffer::GetDuration() const
{
    return GetBufferDuration(mNumberOfSamples, mSampleRate);
}

Bool Playable::RemoveAllBuffers()
{
    mEntries.Clear();
    mTotalDuration = 0;
    return true;
}

Bool Playable::AddBuffer(IBuffer* buffer)
{
    mEntries.Add(Entry{buffer, mTotalDuration});
    if (buffer != nullptr)
    {
        mTotalDuration += GetBufferDuration(*buffer);
    }
    return true;
}

IBuffer* Playable::GetBuffer(UInt32 index) const
{
    return index < GetNumberOfBuffers() ? mEntries[static_cast<SInt32>(index)].buffer : nullptr;
}

Double Playable::GetBufferStartTime(UInt32 index) const
{
    return index < GetNumberOfBuffers() ? mEntries[static_cast<SInt32>(index)].startTime : 0.0;
}
} // namespace Vesk::Audio::Dummy

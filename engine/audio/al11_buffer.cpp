#include "engine/audio/al11_buffer.h"

#include "engine/audio/al11_formats.h"
#include "engine/audio/al11_renderer.h"
#include "engine/audio/buffer_duration.h"
#include "engine/resource/i_audio_stream.h"
#include "engine/resource/sample_conversion.h"

namespace Vesk::Audio::Al11
{
Buffer::Buffer(Audio::Renderer* renderer) : ObjectKind(renderer), mRenderer(dynamic_cast<Renderer*>(renderer)) {}

const Buffer::ClassInfo& Buffer::GetStaticClassInfo()
{
    static const ClassInfo info("Vesk::Audio::Al11::Buffer", &CreateObjectFor<Buffer>, &Object::GetStaticClassInfo(),
                                nullptr, nullptr);
    return info;
}

Bool Buffer::SetBufferType(IEnums::BufferType type)
{
    mBufferType = type;
    return true;
}

Bool Buffer::SetReservedValue(SInt32 value)
{
    mReservedValue = value;
    return true;
}

Bool Buffer::SetSampleFormat(IEnums::SampleFormat format)
{
    mSampleFormat = format;
    return true;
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

Bool Buffer::SetStream(IAudioStream* stream)
{
    mStream = stream;
    return true;
}

Bool Buffer::Init()
{
    if (!mNotCreated)
    {
        return true;
    }
    // Checked before the base's Init: a buffer refused after it would stay initialised (and listed) with nothing
    // that could ever de-initialise it.
    if (mNumberOfSamples == 0 || mRenderer == nullptr)
    {
        return false;
    }
    if (!ObjectKind::Init())
    {
        return false;
    }
    if (mBufferType == IEnums::BufferType::DEFAULT)
    {
        const Bool large = mStream != nullptr && mStream->GetTotalByteSize() > kStaticSizeLimit;
        mBufferType = large ? IEnums::BufferType::STREAM : IEnums::BufferType::STATIC;
    }
    if (mBufferType == IEnums::BufferType::STATIC)
    {
        alGenBuffers(1, &mBufferId);
    }
    Update();
    mContext = mRenderer->GetAudioContext();
    mNotCreated = false;
    return true;
}

Bool Buffer::Update()
{
    if (!mNotCreated || mBufferType != IEnums::BufferType::STATIC || mStream == nullptr)
    {
        return true;
    }
    mStream->AcquireData();
    const ConstData data = mStream->GetData();
    const UInt64 bytes = static_cast<UInt64>(mNumberOfSamples) * Resource::GetSampleFrameSize(mSampleFormat);
    // Never past the stream's own block, whatever the buffer was told its length is.
    const UInt64 size = bytes < data.GetByteSize() ? bytes : data.GetByteSize();
    alBufferData(mBufferId, GetOpenAlFormat(mSampleFormat), data.GetData(), static_cast<ALsizei>(size),
                 static_cast<ALsizei>(mSampleRate));
    mStream->ReleaseData();
    return true;
}

Bool Buffer::DeInit()
{
    if (mNotCreated)
    {
        return true;
    }
    if (mBufferType == IEnums::BufferType::STATIC)
    {
        if (mRenderer->GetAudioContext() == mContext)
        {
            alDeleteBuffers(1, &mBufferId);
        }
        mBufferId = 0;
    }
    if (!ObjectKind::DeInit())
    {
        return false;
    }
    mNotCreated = true;
    return true;
}

ALuint Buffer::GetBufferId()
{
    if (!mNotCreated && mRenderer->GetAudioContext() != mContext)
    {
        DeInit();
        Init();
    }
    return mBufferId;
}

Double Buffer::GetDuration() const
{
    return GetBufferDuration(mNumberOfSamples, mSampleRate);
}

Bool Buffer::IsCompatible(const Buffer& other) const
{
    return &other == this || (other.mSampleFormat == mSampleFormat && other.mSampleRate == mSampleRate);
}
} // namespace Vesk::Audio::Al11

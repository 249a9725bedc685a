#include "engine/resource/iff_stream.h"

#include "engine/resource/iff_tag.h"

namespace Vesk::Util
{
IffStream::IffStream(const ConstData& data) : mData(data) {}

IffStream::IffStream(const ConstData& data, UInt32 type) : mForm(IffTag("VESK")), mType(type), mData(data) {}

IffStream::IffStream(const ConstData& data, UInt32 form, UInt32 type) : mForm(form), mType(type), mData(data) {}

Bool IffStream::Open()
{
    const UInt64 size = mData.GetByteSize();
    if (size == 0 || mData.GetData() == nullptr)
    {
        return false;
    }
    if (!HasHeader())
    {
        return true;
    }
    const UInt8* p = mData.GetData();
    if (size < 12 || LoadBigEndian32(p) != mForm || LoadBigEndian32(p + 8) != mType ||
        static_cast<UInt64>(LoadLittleEndian32(p + 4)) + 8 != size)
    {
        return false;
    }
    mPosition = 12;
    return true;
}

Bool IffStream::Close()
{
    return true;
}

UInt32 IffStream::GetChunkSize(UInt32 tag) const
{
    if (!IsOpened() || mPosition + 8 > mData.GetByteSize())
    {
        return 0;
    }
    const UInt8* chunk = mData.GetData() + mPosition;
    if (tag != 0 && LoadBigEndian32(chunk) != tag)
    {
        return 0;
    }
    const UInt64 total = static_cast<UInt64>(LoadLittleEndian32(chunk + 4)) + 8;
    return total > 0xFFFFFFFFull ? 0 : static_cast<UInt32>(total);
}

Bool IffStream::CheckChunkSize(UInt32 tag, UInt32 fixedSize, UInt32 extraSize) const
{
    const UInt32 size = GetChunkSize(tag);
    return size != 0 && size == AlignUp4(static_cast<UInt64>(fixedSize) + extraSize);
}

const UInt8* IffStream::GetChunk(UInt32 tag) const
{
    const UInt64 size = mData.GetByteSize();
    if (!IsOpened() || mPosition + 8 > size)
    {
        return nullptr;
    }
    const UInt8* chunk = mData.GetData() + mPosition;
    if (mPosition + 8 + LoadLittleEndian32(chunk + 4) > size)
    {
        return nullptr;
    }
    if (tag != 0 && LoadBigEndian32(chunk) != tag)
    {
        return nullptr;
    }
    return chunk;
}

IffChunk IffStream::GetChunkView(UInt32 tag) const
{
    const UInt8* chunk = GetChunk(tag);
    return chunk == nullptr ? IffChunk() : IffChunk(chunk, LoadLittleEndian32(chunk + 4));
}

UInt32 IffStream::GetChunkTag() const
{
    if (!IsOpened() || mPosition + 8 > mData.GetByteSize())
    {
        return 0;
    }
    return LoadBigEndian32(mData.GetData() + mPosition);
}

Bool IffStream::NextChunk()
{
    if (!IsOpened() || mPosition + 8 > mData.GetByteSize())
    {
        return false;
    }
    mPosition += 8 + static_cast<UInt64>(LoadLittleEndian32(mData.GetData() + mPosition + 4));
    return true;
}

Bool IffStream::Rewind()
{
    if (HasHeader())
    {
        if (!IsOpened() || mData.GetByteSize() < 12)
        {
            return false;
        }
        mPosition = 12;
        return true;
    }
    mPosition = 0;
    return true;
}

Bool IffStream::IsAtEnd() const
{
    if (!IsOpened())
    {
        return false;
    }
    return mPosition + 8 > mData.GetByteSize();
}
} // namespace Vesk::Util

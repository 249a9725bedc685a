#include "engine/base/util_file.h"

namespace Vesk
{
namespace Util
{
File::File(const String& path, IEnums::FileAccessMode mode) : mPath(path), mMode(mode) {}

UInt64 File::GetPosition() const
{
    return mFile.GetPosition();
}

Bool File::SetPosition(UInt64 offset)
{
    return mFile.SetPosition(offset);
}

UInt64 File::GetSize() const
{
    return mFile.GetSize();
}

UInt64 File::ReadData(Data& data)
{
    if (!mFile.IsOpen())
    {
        return 0;
    }
    if (data.GetData() == nullptr)
    {
        data.Resize(mFile.GetSize());
    }
    return mFile.Read(data.GetData(), data.GetByteSize());
}

UInt64 File::ReadBytes(void* buffer, UInt64 count)
{
    return mFile.Read(buffer, count);
}

UInt64 File::WriteData(const ConstData& data)
{
    return mFile.Write(data.GetData(), data.GetByteSize());
}

UInt64 File::WriteBytes(const void* buffer, UInt64 count)
{
    return mFile.Write(buffer, count);
}

Bool File::Open()
{
    return mFile.Open(mPath, static_cast<SInt32>(mMode));
}

Bool File::Close()
{
    return mFile.Close();
}
} // namespace Util
} // namespace Vesk

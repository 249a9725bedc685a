// Reading and writing a whole file in one call.
#include "engine/base/file.h"
#include "engine/base/file_system.h"
#include "engine/base/paths.h"

#include <utility>

namespace Vesk
{
namespace Util
{
namespace
{
Bool WriteWholeFile(const String& path, const void* bytes, UInt64 count)
{
    System::File file;
    if (!file.Open(path, System::File::kModeWriteOnly))
    {
        return false;
    }
    const UInt64 written = count == 0 ? 0 : file.Write(bytes, count);
    // A write that fails only when the stream is flushed is a short write too.
    return file.Close() && written == count;
}
} // namespace

Bool ReadFileToData(const String& path, Data& data, UInt64 limit)
{
    System::File file;
    if (!file.Open(path, System::File::kModeReadOnly))
    {
        return false;
    }
    UInt64 size = file.GetSize();
    if (limit != 0 && size >= limit)
    {
        size = limit;
    }
    if (size == 0)
    {
        return false;
    }
    Data block;
    block.Resize(size);
    if (block.GetByteSize() != size || file.Read(block.GetData(), size) != size)
    {
        return false;
    }
    data = std::move(block);
    return true;
}

Bool WriteStringToFile(const String& path, const String& text)
{
    return WriteWholeFile(path, text.Begin(), static_cast<UInt64>(text.GetLength()));
}

Bool WriteDataToFile(const String& path, const ConstData& data)
{
    return WriteWholeFile(path, data.GetData(), data.GetByteSize());
}

Bool EnsureDirectory(const String& path, Bool create)
{
    if (IsDirectory(path))
    {
        return true;
    }
    return create && CreateDirectory(path);
}
} // namespace Util
} // namespace Vesk

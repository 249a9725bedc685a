#include "engine/base/file.h"

#include "engine/base/paths.h"

#include <limits>
#include <sys/stat.h>

namespace Vesk
{
namespace System
{
namespace
{
const char* GetStreamMode(SInt32 mode)
{
    switch (mode)
    {
    case File::kModeWriteOnly:
        return "wb";
    case File::kModeReadAndWrite:
        return "wb+";
    case File::kModeAppendOnly:
        return "ab";
    case File::kModeReadAndAppend:
        return "ab+";
    default:
        return "rb";
    }
}
} // namespace

File::~File()
{
    Close();
}

Bool File::Open(const String& path, SInt32 mode)
{
    if (mStream != nullptr)
    {
        return false;
    }
    if (mode < kModeReadOnly || mode > kModeReadAndAppend)
    {
        mode = kModeReadOnly;
    }
    const String native = Util::BackslashesToSlashes(path);
    // A path with a zero byte inside would open a different, shorter name.
    if (native.FindChar('\0', 0) >= 0)
    {
        return false;
    }
    std::FILE* stream = std::fopen(native.Begin(), GetStreamMode(mode));
    if (stream == nullptr)
    {
        return false;
    }
    // The C library opens a directory for reading; as a file it is unusable, so it is refused here.
    struct stat status;
    if (fstat(fileno(stream), &status) != 0 || S_ISDIR(status.st_mode))
    {
        std::fclose(stream);
        return false;
    }
    mStream = stream;
    mMode = mode;
    return true;
}

Bool File::Close()
{
    if (mStream == nullptr)
    {
        return false;
    }
    const Bool flushed = std::fflush(mStream) == 0;
    const Bool closed = std::fclose(mStream) == 0;
    mStream = nullptr;
    mMode = kModeClosed;
    return flushed && closed;
}

UInt64 File::GetSize() const
{
    if (mStream == nullptr)
    {
        return 0;
    }
    const off_t position = ftello(mStream);
    if (position < 0 || fseeko(mStream, 0, SEEK_END) != 0)
    {
        return 0;
    }
    const off_t size = ftello(mStream);
    fseeko(mStream, position, SEEK_SET);
    return size < 0 ? 0 : static_cast<UInt64>(size);
}

UInt64 File::GetPosition() const
{
    if (mStream == nullptr)
    {
        return 0;
    }
    const off_t position = ftello(mStream);
    return position < 0 ? 0 : static_cast<UInt64>(position);
}

Bool File::SetPosition(UInt64 offset)
{
    if (mStream == nullptr || offset > static_cast<UInt64>(std::numeric_limits<off_t>::max()))
    {
        return false;
    }
    return fseeko(mStream, static_cast<off_t>(offset), SEEK_SET) == 0;
}

UInt64 File::Read(void* buffer, UInt64 count)
{
    if (mStream == nullptr || count == 0)
    {
        return 0;
    }
    return std::fread(buffer, 1, count, mStream);
}

UInt64 File::Write(const void* data, UInt64 count)
{
    if (mStream == nullptr || count == 0)
    {
        return 0;
    }
    return std::fwrite(data, 1, count, mStream);
}
} // namespace System
} // namespace Vesk

#include "platform/pyrolan/e57_paged_file.h"

#include "platform/pyrolan/crc32c.h"
#include "platform/pyrolan/e57_layout.h"

#include <cstring>

namespace Pyrolan
{
namespace
{
std::uint64_t ReadUInt64(const std::uint8_t* p)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
    {
        value = (value << 8) | p[i];
    }
    return value;
}

std::uint32_t ReadUInt32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint32_t ReadStoredChecksum(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}
} // namespace

bool E57PagedFile::Open(const std::uint8_t* bytes, std::size_t size, std::string& error)
{
    using namespace E57Layout;
    if (size < kPageSize || size % kPageSize != 0)
    {
        error = "the file is not a whole number of 1024-byte pages";
        return false;
    }
    for (std::size_t page = 0; page < size / kPageSize; ++page)
    {
        const std::uint8_t* start = bytes + page * kPageSize;
        if (Crc32c(start, kPageData) != ReadStoredChecksum(start + kPageData))
        {
            error = "checksum error on page " + std::to_string(page);
            return false;
        }
    }
    if (std::memcmp(bytes + kSignatureOffset, kSignature, sizeof(kSignature)) != 0)
    {
        error = "not an E57 file";
        return false;
    }
    if (ReadUInt32(bytes + kMajorVersionOffset) != kMajorVersion)
    {
        error = "unsupported E57 version";
        return false;
    }
    if (ReadUInt64(bytes + kPageSizeOffset) != kPageSize || ReadUInt64(bytes + kPhysicalLengthOffset) != size)
    {
        error = "the header's page size or file length does not match the file";
        return false;
    }
    mBytes = bytes;
    mSize = size;
    mLogicalSize = static_cast<std::uint64_t>(size / kPageSize) * kPageData;
    mXmlLogicalLength = ReadUInt64(bytes + kXmlLogicalLengthOffset);
    if (!PhysicalToLogical(ReadUInt64(bytes + kXmlPhysicalOffsetOffset), mXmlLogicalOffset) ||
        mXmlLogicalLength > mLogicalSize - mXmlLogicalOffset)
    {
        error = "the XML section lies outside the file";
        mBytes = nullptr;
        return false;
    }
    return true;
}

bool E57PagedFile::PhysicalToLogical(std::uint64_t physical, std::uint64_t& logical) const
{
    using namespace E57Layout;
    if (physical >= mSize || physical % kPageSize >= kPageData)
    {
        return false;
    }
    logical = physical / kPageSize * kPageData + physical % kPageSize;
    return true;
}

bool E57PagedFile::ReadLogical(std::uint64_t logical, std::size_t length, std::uint8_t* out) const
{
    using namespace E57Layout;
    if (mBytes == nullptr || logical > mLogicalSize || length > mLogicalSize - logical)
    {
        return false;
    }
    while (length > 0)
    {
        const std::uint64_t page = logical / kPageData;
        const std::size_t inPage = static_cast<std::size_t>(logical % kPageData);
        const std::size_t take = length < kPageData - inPage ? length : kPageData - inPage;
        std::memcpy(out, mBytes + page * kPageSize + inPage, take);
        out += take;
        logical += take;
        length -= take;
    }
    return true;
}
} // namespace Pyrolan

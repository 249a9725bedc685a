// The page structure of an E57 file held in memory: the header checked, every page's checksum checked, and reads
// by logical offset (the data bytes without the checksums) that never leave the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Pyrolan
{
class E57PagedFile
{
public:
    // Checks the header and every page of the bytes (not owned; they must outlive the object). False with a reason
    // in `error` when the file is not one this reader can take.
    bool Open(const std::uint8_t* bytes, std::size_t size, std::string& error);

    // Copies `length` bytes from logical offset `logical`; false when the range leaves the file.
    bool ReadLogical(std::uint64_t logical, std::size_t length, std::uint8_t* out) const;
    // The logical offset of a physical one; false when it names a checksum byte or lies past the end.
    bool PhysicalToLogical(std::uint64_t physical, std::uint64_t& logical) const;
    std::uint64_t LogicalSize() const { return mLogicalSize; }

    std::uint64_t XmlLogicalOffset() const { return mXmlLogicalOffset; }
    std::uint64_t XmlLogicalLength() const { return mXmlLogicalLength; }

private:
    const std::uint8_t* mBytes = nullptr;
    std::size_t mSize = 0;
    std::uint64_t mLogicalSize = 0;
    std::uint64_t mXmlLogicalOffset = 0;
    std::uint64_t mXmlLogicalLength = 0;
};
} // namespace Pyrolan

#include "platform/pyrolan/tests/e57_file_builder.h"

#include "platform/pyrolan/crc32c.h"
#include "platform/pyrolan/e57_layout.h"

#include <cstring>

namespace PyrolanTest
{
using namespace Pyrolan::E57Layout;

namespace
{
std::vector<std::uint8_t> Pack(const E57Field& field)
{
    std::vector<std::uint8_t> bytes;
    std::uint64_t bit = 0;
    for (std::uint64_t value : field.raw)
    {
        for (int i = 0; i < field.bits; ++i, ++bit)
        {
            if (bit % 8 == 0)
            {
                bytes.push_back(0);
            }
            if ((value >> i) & 1u)
            {
                bytes.back() |= static_cast<std::uint8_t>(1u << (bit % 8));
            }
        }
    }
    return bytes;
}

void PutUInt16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Align4(std::vector<std::uint8_t>& bytes)
{
    while (bytes.size() % 4 != 0)
    {
        bytes.push_back(0);
    }
}
} // namespace

std::uint64_t Physical(std::uint64_t logical)
{
    return logical / kPageData * kPageSize + logical % kPageData;
}

void PutUInt64(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
    {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint64_t FloatBits(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

std::uint64_t DoubleBits(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

E57Logical BuildLogical(const E57Scan& scan)
{
    E57Logical out;
    out.bytes.assign(kHeaderSize, 0);
    std::memcpy(out.bytes.data(), kSignature, sizeof(kSignature));
    out.bytes[kMajorVersionOffset] = static_cast<std::uint8_t>(kMajorVersion);

    out.sectionStart = out.bytes.size();
    out.bytes.resize(out.bytes.size() + kSectionHeaderSize, 0);
    out.bytes[out.sectionStart] = kCompressedVectorSectionId;
    out.firstPacket = out.bytes.size();
    if (scan.emptyPacketFirst)
    {
        const std::size_t at = out.bytes.size();
        out.bytes.resize(at + 4, 0);
        out.bytes[at] = kEmptyPacket;
        PutUInt16(out.bytes, at + kPacketLengthOffset, 3);
    }
    std::vector<std::vector<std::uint8_t>> streams;
    for (const E57Field& field : scan.fields)
    {
        streams.push_back(Pack(field));
    }
    for (int p = 0; p < scan.packets; ++p)
    {
        const std::size_t at = out.bytes.size();
        out.bytes.resize(at + kDataPacketHeaderSize + 2 * streams.size(), 0);
        out.bytes[at] = kDataPacket;
        PutUInt16(out.bytes, at + kDataPacketStreamCountOffset, streams.size());
        for (std::size_t s = 0; s < streams.size(); ++s)
        {
            const std::size_t begin = streams[s].size() * static_cast<std::size_t>(p) / scan.packets;
            const std::size_t end = streams[s].size() * static_cast<std::size_t>(p + 1) / scan.packets;
            PutUInt16(out.bytes, at + kDataPacketHeaderSize + 2 * s, end - begin);
            out.bytes.insert(out.bytes.end(), streams[s].begin() + static_cast<std::ptrdiff_t>(begin),
                             streams[s].begin() + static_cast<std::ptrdiff_t>(end));
        }
        Align4(out.bytes);
        PutUInt16(out.bytes, at + kPacketLengthOffset, out.bytes.size() - at - 1);
    }
    PutUInt64(out.bytes, out.sectionStart + kSectionLogicalLengthOffset, out.bytes.size() - out.sectionStart);
    PutUInt64(out.bytes, out.sectionStart + kSectionDataPhysicalOffsetOffset, Physical(out.firstPacket));

    std::string prototype;
    for (const E57Field& field : scan.fields)
    {
        prototype += "        " + field.xml + "\n";
    }
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<e57Root type=\"Structure\" xmlns=\"http://www.astm.org/COMMIT/E57/2010-e57-v1.0\">\n"
                            "  <formatName type=\"String\"><![CDATA[ASTM E57 3D Imaging Data File]]></formatName>\n"
                            "  <data3D type=\"Vector\" allowHeterogeneousChildren=\"0\">\n"
                            "    <vectorChild type=\"Structure\">\n" +
                            scan.extraScanXml + "      <points type=\"CompressedVector\" fileOffset=\"" +
                            std::to_string(Physical(out.sectionStart)) + "\" recordCount=\"" +
                            std::to_string(scan.recordCount) + "\">\n      <prototype type=\"Structure\">\n" +
                            prototype +
                            "      </prototype>\n      <codecs type=\"Vector\" allowHeterogeneousChildren=\"1\"/>\n"
                            "      </points>\n    </vectorChild>\n  </data3D>\n</e57Root>\n";
    out.xmlStart = out.bytes.size();
    out.bytes.insert(out.bytes.end(), xml.begin(), xml.end());
    PutUInt64(out.bytes, kXmlPhysicalOffsetOffset, Physical(out.xmlStart));
    PutUInt64(out.bytes, kXmlLogicalLengthOffset, xml.size());
    PutUInt64(out.bytes, kPageSizeOffset, kPageSize);
    return out;
}

std::vector<std::uint8_t> Paginate(E57Logical logical)
{
    const std::size_t pages = (logical.bytes.size() + kPageData - 1) / kPageData;
    logical.bytes.resize(pages * kPageData, 0);
    PutUInt64(logical.bytes, kPhysicalLengthOffset, pages * kPageSize);
    std::vector<std::uint8_t> file;
    for (std::size_t page = 0; page < pages; ++page)
    {
        const std::uint8_t* data = logical.bytes.data() + page * kPageData;
        file.insert(file.end(), data, data + kPageData);
        const std::uint32_t crc = Pyrolan::Crc32c(data, kPageData);
        for (int shift = 24; shift >= 0; shift -= 8)
        {
            file.push_back(static_cast<std::uint8_t>(crc >> shift));
        }
    }
    return file;
}

std::vector<std::uint8_t> BuildFile(const E57Scan& scan)
{
    return Paginate(BuildLogical(scan));
}
} // namespace PyrolanTest

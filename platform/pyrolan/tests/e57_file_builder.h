// Assembles E57 files for the tests from the layout the reader uses: one scan whose fields are packed into
// bytestreams (least significant bit first), split over data packets, followed by the XML section, the whole
// cut into checksummed pages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PyrolanTest
{
struct E57Field
{
    std::string xml; // the prototype's child element, e.g. <cartesianX type="Float" precision="single"/>
    int bits = 0;
    std::vector<std::uint64_t> raw; // one stored value per record
};

struct E57Scan
{
    std::vector<E57Field> fields;
    std::uint64_t recordCount = 0;
    int packets = 2;              // data packets the bytestreams are split over (at byte boundaries)
    std::string extraScanXml;     // further children of the scan (pose, colorLimits)
    bool emptyPacketFirst = true; // an empty packet before the data, which readers skip
};

// The logical bytes (without checksums) and where the parts lie in them.
struct E57Logical
{
    std::vector<std::uint8_t> bytes;
    std::size_t sectionStart = 0;
    std::size_t firstPacket = 0;
    std::size_t xmlStart = 0;
};

E57Logical BuildLogical(const E57Scan& scan);
// The physical file: the header's lengths and offsets filled in, pages cut and checksummed.
std::vector<std::uint8_t> Paginate(E57Logical logical);
std::vector<std::uint8_t> BuildFile(const E57Scan& scan);

std::uint64_t Physical(std::uint64_t logical);
void PutUInt64(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t value);
std::uint64_t FloatBits(float value);
std::uint64_t DoubleBits(double value);
} // namespace PyrolanTest

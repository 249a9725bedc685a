// The binary layout of an E57 file as far as the reader takes it, shared by the reader and by whatever writes such
// files (the tests assemble theirs from these names).
//
// The whole file is a sequence of 1024-byte physical pages; each page holds 1020 bytes of data followed by the
// CRC-32C of those bytes, stored most significant byte first. Offsets in the header and in the XML are physical
// (they count the checksums); lengths of sections are logical (they do not).
#pragma once

#include <cstddef>
#include <cstdint>

namespace Pyrolan::E57Layout
{
inline constexpr std::size_t kPageSize = 1024;
inline constexpr std::size_t kPageData = 1020;
inline constexpr std::size_t kChecksumSize = 4;

// The file header at logical and physical offset 0 (little-endian numbers).
inline constexpr char kSignature[8] = {'A', 'S', 'T', 'M', '-', 'E', '5', '7'};
inline constexpr std::size_t kHeaderSize = 48;
inline constexpr std::size_t kSignatureOffset = 0;
inline constexpr std::size_t kMajorVersionOffset = 8;  // UInt32, 1
inline constexpr std::size_t kMinorVersionOffset = 12; // UInt32
inline constexpr std::size_t kPhysicalLengthOffset = 16;
inline constexpr std::size_t kXmlPhysicalOffsetOffset = 24;
inline constexpr std::size_t kXmlLogicalLengthOffset = 32;
inline constexpr std::size_t kPageSizeOffset = 40;
inline constexpr std::uint32_t kMajorVersion = 1;

// The header of a compressed-vector binary section.
inline constexpr std::size_t kSectionHeaderSize = 32;
inline constexpr std::uint8_t kCompressedVectorSectionId = 1; // byte 0; bytes 1-7 reserved
inline constexpr std::size_t kSectionLogicalLengthOffset = 8;
inline constexpr std::size_t kSectionDataPhysicalOffsetOffset = 16;
inline constexpr std::size_t kSectionIndexPhysicalOffsetOffset = 24;

// Packets inside the section: byte 0 the type, bytes 2-3 the packet's logical length minus 1 (UInt16).
inline constexpr std::uint8_t kIndexPacket = 0;
inline constexpr std::uint8_t kDataPacket = 1;
inline constexpr std::uint8_t kEmptyPacket = 2;
inline constexpr std::size_t kPacketLengthOffset = 2;
// A data packet: byte 1 flags, bytes 4-5 the number of bytestreams, then one UInt16 buffer length per bytestream,
// then the buffers one after the other. Each bytestream carries one field of the prototype, values packed least
// significant bit first and continued from one data packet to the next.
inline constexpr std::size_t kDataPacketStreamCountOffset = 4;
inline constexpr std::size_t kDataPacketHeaderSize = 6;
} // namespace Pyrolan::E57Layout

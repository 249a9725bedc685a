// Builders of small DDS, KTX and PVR files for the decoder tests: little-endian header words written field by
// field as the formats lay them out, followed by the given payload.
#pragma once

#include "engine/imaging/tests/codec_test_support.h"

#include <string>

namespace Vesk::Testing
{
inline void PutWord(Bytes& bytes, size_t offset, UInt32 value)
{
    if (bytes.size() < offset + 4)
    {
        bytes.resize(offset + 4);
    }
    for (UInt32 i = 0; i < 4; ++i)
    {
        bytes[offset + i] = static_cast<UInt8>(value >> (8 * i));
    }
}

inline UInt32 FourCc(const char* text)
{
    return static_cast<UInt8>(text[0]) | static_cast<UInt8>(text[1]) << 8 | static_cast<UInt8>(text[2]) << 16 |
           static_cast<UInt32>(static_cast<UInt8>(text[3])) << 24;
}

struct DdsHeader
{
    UInt32 width = 4;
    UInt32 height = 4;
    UInt32 flags = 0x1007;
    UInt32 mipCount = 0;
    UInt32 pixelFlags = 0x41;
    UInt32 fourCc = 0;
    UInt32 bitCount = 32;
    UInt32 masks[4] = {0xFF, 0xFF00, 0xFF0000, 0xFF000000};
    UInt32 caps = 0x1000;
    UInt32 caps2 = 0;
    Bool dx10 = false;
    UInt32 dxgiFormat = 0;
    UInt32 arraySize = 1;
};

inline Bytes DdsFile(const DdsHeader& h, const Bytes& payload)
{
    Bytes file(h.dx10 ? 148 : 128, 0);
    PutWord(file, 0, FourCc("DDS "));
    PutWord(file, 4, 124);
    PutWord(file, 8, h.flags);
    PutWord(file, 12, h.height);
    PutWord(file, 16, h.width);
    PutWord(file, 28, h.mipCount);
    PutWord(file, 76, 32);
    PutWord(file, 80, h.dx10 ? 4 : h.pixelFlags);
    PutWord(file, 84, h.dx10 ? FourCc("DX10") : h.fourCc);
    PutWord(file, 88, h.bitCount);
    for (UInt32 i = 0; i < 4; ++i)
    {
        PutWord(file, 92 + 4 * i, h.masks[i]);
    }
    PutWord(file, 108, h.caps);
    PutWord(file, 112, h.caps2);
    if (h.dx10)
    {
        PutWord(file, 128, h.dxgiFormat);
        PutWord(file, 132, 3);
        PutWord(file, 140, h.arraySize);
    }
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}

struct KtxHeader
{
    UInt32 endianness = 0x04030201;
    UInt32 glType = 0x1401;
    UInt32 glFormat = 0x1908;
    UInt32 glInternalFormat = 0x8058;
    UInt32 width = 2;
    UInt32 height = 2;
    UInt32 depth = 0;
    UInt32 elements = 0;
    UInt32 faces = 1;
    UInt32 mipLevels = 1;
    UInt32 keyValueBytes = 0;
};

// The header; the caller appends the levels (image size word, then the data padded to 4 bytes).
inline Bytes KtxFile(const KtxHeader& h)
{
    Bytes file = {0xAB, 0x4B, 0x54, 0x58, 0x20, 0x31, 0x31, 0xBB, 0x0D, 0x0A, 0x1A, 0x0A};
    const UInt32 words[] = {h.endianness, h.glType, 1,          h.glFormat, h.glInternalFormat, h.glFormat,     h.width,
                            h.height,     h.depth,  h.elements, h.faces,    h.mipLevels,        h.keyValueBytes};
    for (UInt32 word : words)
    {
        PutWord(file, file.size(), word);
    }
    file.resize(file.size() + h.keyValueBytes);
    return file;
}

inline void AppendKtxLevel(Bytes& file, UInt32 imageSize, const Bytes& data)
{
    PutWord(file, file.size(), imageSize);
    file.insert(file.end(), data.begin(), data.end());
    while (file.size() % 4 != 0)
    {
        file.push_back(0);
    }
}
} // namespace Vesk::Testing

// The layout of a native shader file, shared by its reader (shader_reader.cpp) and the chunk writers of the shader
// base (shader.cpp). A chunk file of type "SHDR"; numbers are little-endian 32-bit at offsets counted from the
// chunk's data. A string is an offset and a length that counts its terminating zero (0: no string); a name list is
// a count, an offset and a total size, filled exactly by that many zero-terminated names. The writer puts strings
// right after the fixed fields, each padded to 4; a name list's stored size is unpadded.
//
// Version "1.02" (written); "1.00" and "1.01" are read. Fields per chunk, "1.02" first:
//   HEAD  0 version | 4 type | 8 language | 12 prior language | 16 data offset (24) | 20 data length | 24 data
//         old: 0 version | 4 language | 8 type | 12 data offset | 16 data length
//   DATA  0 sub shader index | 4 offset of the nested file (12) | 8 its size | 12 a whole "SHDR" file
//   CNST  0 type | 4 second value | 8, 12 reserved | 16 value offset, 20 length | 24 name offset, 28 length (all)
//   CBUF  0 location | 4 item | 8, 12 reserved | 16 names count, 20 offset (28), 24 size
//         1.01: 0 location | 4 item | 8 names;  1.00: 0 location | 4 names (item stays CUSTOM)
//   UNIF  0 location | 4 constant buffer | 8 item | 12 type | 16 fifth | 20 reserved | 24 seventh |
//         28 value offset (48), 32 length | 36 names count, 40 offset, 44 size
//         old: 0 location | 4 item | 8 type | 12 names
//   ATTR  0 location | 4 item | 8 type | 12 fourth | 16, 20 reserved | 24 names (offset 36)
//         old: 0 location | 4 item | 8 type | 12 names
//   VRYN  0 location | 4 type | 8 third | 12, 16 reserved | 20 name offset (28), 24 length
//         old: 0 location | 4 type | 8 name offset, 12 length
//   TXTR  0 unit | 4 type | 8 third | 12 flags | 16 reserved | 20 four default values (Float bits) |
//         36 four semantics | 52 four semantic indices | 68 names (offset 80)
//         old: 0 unit | 4 type | 8 defaults | 24 semantics | 40 semantic indices | 56 names
//   PRFX, CODE  0 text offset (8) | 4 text length with its zero
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource::ShaderLayout
{
enum class Version
{
    V100,
    V101,
    V102,
};

struct HeadFields
{
    UInt32 type;
    UInt32 language;
    UInt32 prior; // none before "1.02"
    UInt32 dataOffset;
    UInt32 dataLength;
    UInt32 size; // of the fixed fields
};
inline constexpr HeadFields kHead102 = {4, 8, 12, 16, 20, 24};
inline constexpr HeadFields kHeadOld = {8, 4, 0, 12, 16, 20};

struct SubShaderChunk
{
    static constexpr UInt32 kIndex = 0;
    static constexpr UInt32 kOffset = 4;
    static constexpr UInt32 kSize = 8;
    static constexpr UInt32 kData = 12;
};

struct ConstantChunk
{
    static constexpr UInt32 kType = 0;
    static constexpr UInt32 kSecond = 4;
    static constexpr UInt32 kReserved = 8;
    static constexpr UInt32 kValue = 16;
    static constexpr UInt32 kName = 24;
    static constexpr UInt32 kSize = 32;
};

// Offsets of one chunk kind in one version; kNone marks a field the version lacks.
inline constexpr UInt32 kNone = 0xFFFFFFFFu;

struct ConstantBufferFields
{
    UInt32 location, item, reserved, names, size;
};
inline constexpr ConstantBufferFields kConstantBuffer102 = {0, 4, 8, 16, 28};
inline constexpr ConstantBufferFields kConstantBuffer101 = {0, 4, kNone, 8, 20};
inline constexpr ConstantBufferFields kConstantBuffer100 = {0, kNone, kNone, 4, 16};

struct UniformFields
{
    UInt32 location, constantBuffer, item, type, fifth, reserved, seventh, value, names, size;
};
inline constexpr UniformFields kUniform102 = {0, 4, 8, 12, 16, 20, 24, 28, 36, 48};
inline constexpr UniformFields kUniformOld = {0, kNone, 4, 8, kNone, kNone, kNone, kNone, 12, 24};

struct AttributeFields
{
    UInt32 location, item, type, fourth, reserved, names, size;
};
inline constexpr AttributeFields kAttribute102 = {0, 4, 8, 12, 16, 24, 36};
inline constexpr AttributeFields kAttributeOld = {0, 4, 8, kNone, kNone, 12, 24};

struct VaryingFields
{
    UInt32 location, type, third, reserved, name, size;
};
inline constexpr VaryingFields kVarying102 = {0, 4, 8, 12, 20, 28};
inline constexpr VaryingFields kVaryingOld = {0, 4, kNone, kNone, 8, 16};

struct TextureFields
{
    UInt32 unit, type, third, flags, reserved, defaults, semantics, semanticIndices, names, size;
};
inline constexpr TextureFields kTexture102 = {0, 4, 8, 12, 16, 20, 36, 52, 68, 80};
inline constexpr TextureFields kTextureOld = {0, 4, kNone, kNone, kNone, 8, 24, 40, 56, 68};

struct TextChunk
{
    static constexpr UInt32 kOffset = 0;
    static constexpr UInt32 kLength = 4;
    static constexpr UInt32 kSize = 8;
};
} // namespace Vesk::Resource::ShaderLayout

// The layout of the code blobs that D3DCompile hands out, shared by the writer (D3DCompile), the reader
// (D3DReflect) and the callers that walk the constant table (the HLSL shader resource, the Direct3D 9 device).
//
// A blob is a sequence of little-endian 32-bit tokens:
//   version token    0xFFFE0000 (vertex) or 0xFFFF0000 (pixel) | major << 8 | minor (shader model 2_a and 2_b: minor
//                    0 as for 2_0; the 4_0 levels: 4.0)
//   comment tokens   low 16 bits 0xFFFE, bits 16..30 the number of data tokens that follow; the first data token is
//                    a four-character tag:
//     "CTAB"         shader models 2 and 3 only: the constant table (below)
//     "KRFL"         every model: the reflection records (below)
//   end token        0x0000FFFF
//
// Constant table (the bytes after the "CTAB" tag; offsets count from the table's start):
//   header, 28 bytes: size (28), creator offset (a zero-ended string), version (the version token), constant count,
//                     constant-info offset, flags (0), target offset (a zero-ended string such as "vs_2_0")
//   constant info, 20 bytes each: name offset (u32), register set (u16: 0 bool, 1 int4, 2 float4, 3 sampler),
//                     register index (u16), register count (u16), reserved (u16), type-info offset (u32), default
//                     value offset (u32, 0: none)
//   type info, 16 bytes: class (u16, D3D_SHADER_VARIABLE_CLASS), type (u16: 1 bool, 2 int, 3 float, 10 sampler,
//                     12 sampler2D, 14 samplerCUBE), rows (u16), columns (u16), elements (u16), struct members
//                     (u16, 0), struct member info offset (u32, 0)
//   Registers: bool, int and float constants each count from register 0 of their set in the order the source
//   declares them; a matrix takes one register per column (column-major), an array one element after the other.
//   Samplers take the register that "register(sN)" gives, else the lowest free one.
//
// Reflection records (the bytes after the "KRFL" tag; every field a u32; offsets count from the first header
// field; names are offsets into the string area, each zero-ended):
//   header, 13 fields:  record version (1), shader desc version (D3D11_SHADER_DESC::Version), constant-buffer
//                       count, its offset, variable count, its offset, resource count, its offset, input count, its
//                       offset, string-area offset, string-area size, flags (0)
//   constant buffer, 5: name, variable count, first variable index, size in bytes, register
//   variable, 11:       name, start offset, size, class, type, rows, columns, elements, register set, register
//                       index, register count (the last three as in the constant table; for shader model 4 the
//                       set is the float4 set and the register the offset's 16-byte row)
//   resource, 6:        name, input type (D3D_SHADER_INPUT_TYPE), bind point, bind count, dimension, return type
//   input, 7:           semantic name, semantic index, register, system value, component type, mask, read-write mask
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace D3dLayer::BlobLayout
{
constexpr std::uint32_t kVertexVersion = 0xFFFE0000u;
constexpr std::uint32_t kPixelVersion = 0xFFFF0000u;
constexpr std::uint32_t kVersionKindMask = 0xFFFF0000u;
constexpr std::uint32_t kEndToken = 0x0000FFFFu;
constexpr std::uint32_t kCommentToken = 0xFFFEu;
constexpr std::uint32_t kCommentLengthShift = 16;
constexpr std::uint32_t kCommentLengthMask = 0x7FFFu;

constexpr std::uint32_t Tag(const char (&text)[5])
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[3])) << 24;
}
constexpr std::uint32_t kConstantTableTag = Tag("CTAB");
constexpr std::uint32_t kReflectionTag = Tag("KRFL");

// Whether the bytes hold a whole token stream: a version token, comments that stay inside the bytes and the end
// token. The Direct3D 9 shader calls take code without a size and walk it to the end token, so code that came from
// outside is measured with this first.
inline bool IsCompleteTokenStream(const void* code, std::size_t bytes)
{
    const auto* base = static_cast<const unsigned char*>(code);
    const std::size_t count = bytes / 4;
    const auto at = [base](std::size_t index)
    {
        std::uint32_t token = 0;
        std::memcpy(&token, base + index * 4, 4);
        return token;
    };
    if (base == nullptr || count < 2 || bytes % 4 != 0)
    {
        return false;
    }
    for (std::size_t index = 1; index < count;)
    {
        const std::uint32_t token = at(index);
        if (token == kEndToken)
        {
            return true;
        }
        if ((token & 0xFFFFu) != kCommentToken)
        {
            return false;
        }
        index += 1 + ((token >> kCommentLengthShift) & kCommentLengthMask);
    }
    return false;
}

namespace ConstantTable
{
constexpr std::uint32_t kHeaderSize = 28;
constexpr std::uint32_t kCountOffset = 12;
constexpr std::uint32_t kInfoOffset = 16;
constexpr std::uint32_t kInfoSize = 20;
constexpr std::uint32_t kTypeInfoSize = 16;
// Byte positions inside a constant info.
constexpr std::uint32_t kName = 0;
constexpr std::uint32_t kRegisterSet = 4;
constexpr std::uint32_t kRegisterIndex = 6;
constexpr std::uint32_t kRegisterCount = 8;
constexpr std::uint32_t kTypeInfo = 12;
constexpr std::uint32_t kDefaultValue = 16;
// Byte positions inside a type info.
constexpr std::uint32_t kClass = 0;
constexpr std::uint32_t kType = 2;
constexpr std::uint32_t kRows = 4;
constexpr std::uint32_t kColumns = 6;
constexpr std::uint32_t kElements = 8;

enum RegisterSet : std::uint16_t
{
    kBool = 0,
    kInt4 = 1,
    kFloat4 = 2,
    kSampler = 3,
};
enum ParameterType : std::uint16_t
{
    kTypeBool = 1,
    kTypeInt = 2,
    kTypeFloat = 3,
    kTypeSampler = 10,
    kTypeSampler2D = 12,
    kTypeSamplerCube = 14,
};
} // namespace ConstantTable

namespace Reflection
{
constexpr std::uint32_t kRecordVersion = 1;
enum Header : std::uint32_t
{
    kVersion,
    kShaderVersion,
    kBufferCount,
    kBufferOffset,
    kVariableCount,
    kVariableOffset,
    kResourceCount,
    kResourceOffset,
    kInputCount,
    kInputOffset,
    kStringOffset,
    kStringSize,
    kFlags,
    kHeaderFields
};
enum Buffer : std::uint32_t
{
    kBufferName,
    kBufferVariables,
    kBufferFirstVariable,
    kBufferSize,
    kBufferRegister,
    kBufferFields
};
enum Variable : std::uint32_t
{
    kVariableName,
    kVariableOffsetInBuffer,
    kVariableSize,
    kVariableClass,
    kVariableType,
    kVariableRows,
    kVariableColumns,
    kVariableElements,
    kVariableRegisterSet,
    kVariableRegister,
    kVariableRegisterCount,
    kVariableFields
};
enum Resource : std::uint32_t
{
    kResourceName,
    kResourceType,
    kResourceBindPoint,
    kResourceBindCount,
    kResourceDimension,
    kResourceReturnType,
    kResourceFields
};
enum Input : std::uint32_t
{
    kInputSemantic,
    kInputSemanticIndex,
    kInputRegister,
    kInputSystemValue,
    kInputComponentType,
    kInputMask,
    kInputReadWriteMask,
    kInputFields
};
} // namespace Reflection
} // namespace D3dLayer::BlobLayout

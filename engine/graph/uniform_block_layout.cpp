#include "engine/graph/uniform_block_layout.h"

#include "engine/base/enum_sizes.h"
#include "engine/graph/i_uniform.h"

#include <cstring>

namespace Vesk::Graph
{
namespace
{
constexpr SInt32 kRegisterBytes = 16;

SInt32 RoundUp(SInt32 value, SInt32 alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

// Matrices are the only types with more than one column: 2, 3 or 4 columns of as many components.
SInt32 ColumnsOf(IEnums::UniformType type)
{
    switch (type)
    {
    case IEnums::UniformType::FLOAT_MATRIX_2:
        return 2;
    case IEnums::UniformType::FLOAT_MATRIX_3:
        return 3;
    case IEnums::UniformType::FLOAT_MATRIX_4:
        return 4;
    default:
        return 1;
    }
}
} // namespace

Bool UniformBlockLayout::Add(IEnums::UniformType type, SInt32 packedOffset, UniformBlockRules rules)
{
    // Samplers have a size but no place in a block.
    if (type < IEnums::UniformType::SINT32 || type > IEnums::UniformType::FLOAT_MATRIX_4)
    {
        return false;
    }
    const SInt32 bytes = static_cast<SInt32>(IEnums::GetUniformTypeByteSize(type));
    const SInt32 columns = ColumnsOf(type);
    const SInt32 columnBytes = bytes / columns;
    SInt32 offset = mByteSize;
    SInt32 size = bytes;
    if (columns > 1)
    {
        // Each column of a matrix takes a register of its own under both rules; std140 pads the last one as well.
        offset = RoundUp(offset, kRegisterBytes);
        size = rules == UniformBlockRules::STD140 ? columns * kRegisterBytes
                                                  : (columns - 1) * kRegisterBytes + columnBytes;
    }
    else if (rules == UniformBlockRules::STD140)
    {
        offset = RoundUp(offset, bytes == 12 ? kRegisterBytes : bytes);
    }
    else if (offset % kRegisterBytes + bytes > kRegisterBytes)
    {
        offset = RoundUp(offset, kRegisterBytes);
    }
    mEntries.push_back(Entry{packedOffset, offset, columns, columnBytes, kRegisterBytes});
    mByteSize = offset + size;
    return true;
}

Bool UniformBlockLayout::Build(std::span<const IEnums::UniformType> types, UniformBlockRules rules)
{
    mEntries.clear();
    mByteSize = 0;
    SInt32 packed = 0;
    for (IEnums::UniformType type : types)
    {
        if (!Add(type, packed, rules))
        {
            mEntries.clear();
            mByteSize = 0;
            return false;
        }
        packed += static_cast<SInt32>(IEnums::GetUniformTypeByteSize(type));
    }
    mByteSize = RoundUp(mByteSize, kRegisterBytes);
    return true;
}

Bool UniformBlockLayout::Build(const IConstantBuffer& buffer, UniformBlockRules rules)
{
    mEntries.clear();
    mByteSize = 0;
    for (SInt32 i = 0; i < buffer.GetNumberOfUniforms(); ++i)
    {
        if (!Add(buffer.GetUniformType(i), buffer.GetUniformByteOffset(i), rules))
        {
            mEntries.clear();
            mByteSize = 0;
            return false;
        }
    }
    mByteSize = RoundUp(mByteSize, kRegisterBytes);
    return true;
}

SInt32 UniformBlockLayout::GetByteOffset(SInt32 index) const
{
    return index >= 0 && index < GetNumberOfUniforms() ? mEntries[static_cast<size_t>(index)].mOffset : -1;
}

void UniformBlockLayout::Copy(const void* packed, void* block) const
{
    const auto* from = static_cast<const unsigned char*>(packed);
    auto* to = static_cast<unsigned char*>(block);
    std::memset(to, 0, static_cast<size_t>(mByteSize));
    for (const Entry& entry : mEntries)
    {
        for (SInt32 column = 0; column < entry.mColumns; ++column)
        {
            const SInt32 shift = entry.mColumns > 1 ? column * entry.mColumnStride : 0;
            std::memcpy(to + entry.mOffset + shift, from + entry.mPackedOffset + column * entry.mColumnBytes,
                        static_cast<size_t>(entry.mColumnBytes));
        }
    }
}
} // namespace Vesk::Graph

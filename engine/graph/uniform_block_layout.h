// Vesk::Graph::UniformBlockLayout: where the uniforms of a constant-buffer group lie in a uniform block of the
// back ends' rules. A group packs its uniforms one after another without gaps (constant_buffer_parameter_group.h);
// OpenGL uniform blocks (std140) and Direct3D constant buffers want them on their 16-byte rules instead. The back
// ends build one layout per buffer from its uniform types and copy the packed data into a block of that layout.
//
// std140: scalars lie on 4 bytes, two-component vectors on 8, three- and four-component vectors on 16; a matrix is
// its columns, each on 16 bytes with a stride of 16.
// Direct3D: the block is a row of 16-byte registers; a scalar or vector lies on 4 bytes but never across a register
// boundary; a matrix starts a register and puts each column into its own register, and what follows may use the
// rest of its last one.
// Both round the block size up to a multiple of 16. Matrices keep the column order in which the group holds them.
#pragma once

#include "engine/base/enums.h"

#include <span>
#include <vector>

namespace Vesk::Graph
{
class IConstantBuffer;

enum class UniformBlockRules
{
    STD140,
    DIRECT3D,
};

class UniformBlockLayout
{
public:
    // False, with an empty layout, for a type that has no place in a block (undefined or a sampler).
    Bool Build(std::span<const IEnums::UniformType> types, UniformBlockRules rules);
    // The layout of the buffer's uniforms in their order.
    Bool Build(const IConstantBuffer& buffer, UniformBlockRules rules);

    SInt32 GetNumberOfUniforms() const { return static_cast<SInt32>(mEntries.size()); }
    // The uniform's byte offset in the block; -1 when out of range.
    SInt32 GetByteOffset(SInt32 index) const;
    SInt32 GetByteSize() const { return mByteSize; }

    // Writes the packed values (the group's data block, in the order of the types) into a block of GetByteSize
    // bytes; the gaps become zeros.
    void Copy(const void* packed, void* block) const;

private:
    Bool Add(IEnums::UniformType type, SInt32 packedOffset, UniformBlockRules rules);

    struct Entry
    {
        SInt32 mPackedOffset;
        SInt32 mOffset;
        SInt32 mColumns;
        SInt32 mColumnBytes;
        SInt32 mColumnStride;
    };

    std::vector<Entry> mEntries;
    SInt32 mByteSize = 0;
};
} // namespace Vesk::Graph

// The uniform block layouts of the back ends: the offsets and block sizes of the std140 rules and of Direct3D
// constant-buffer packing, and the copy of a group's packed values into such a block.
#include "engine/graph/generic_parameters.h"
#include "engine/graph/uniform_block_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace Vesk::Graph
{
namespace
{
using IEnums::UniformType;

struct LayoutCase
{
    const char* what;
    UniformBlockRules rules;
    std::vector<UniformType> types;
    std::vector<SInt32> offsets;
    SInt32 size;
};

TEST(UniformBlockLayoutTest, OffsetsFollowTheRulesOfEachBackEnd)
{
    constexpr UniformBlockRules kGl = UniformBlockRules::STD140;
    constexpr UniformBlockRules kDx = UniformBlockRules::DIRECT3D;
    const LayoutCase cases[] = {
        {"std140: a vector of two lies on 8, of three on 16, a scalar may follow a vector of three",
         kGl,
         {UniformType::FLOAT, UniformType::FLOAT_VECTOR_2, UniformType::FLOAT_VECTOR_3, UniformType::FLOAT},
         {0, 8, 16, 28},
         32},
        {"std140: a vector of four after a scalar starts the next 16 bytes",
         kGl,
         {UniformType::SINT32, UniformType::SINT32_VECTOR_4},
         {0, 16},
         32},
        {"std140: matrix columns take 16 bytes each, the last one too",
         kGl,
         {UniformType::FLOAT, UniformType::FLOAT_MATRIX_3, UniformType::SINT32_VECTOR_2},
         {0, 16, 64},
         80},
        {"std140: a scalar after a matrix of two", kGl, {UniformType::FLOAT_MATRIX_2, UniformType::FLOAT}, {0, 32}, 48},
        {"std140: matrix of four", kGl, {UniformType::FLOAT_VECTOR_4, UniformType::FLOAT_MATRIX_4}, {0, 16}, 80},
        {"std140: a lone scalar fills a block of 16", kGl, {UniformType::FLOAT}, {0}, 16},
        {"Direct3D: two vectors of two share a register after a vector of four",
         kDx,
         {UniformType::FLOAT_VECTOR_4, UniformType::FLOAT_VECTOR_2, UniformType::FLOAT_VECTOR_2},
         {0, 16, 24},
         32},
        {"Direct3D: a vector of four never shares a register with what comes before",
         kDx,
         {UniformType::FLOAT_VECTOR_2, UniformType::FLOAT_VECTOR_4, UniformType::FLOAT_VECTOR_2},
         {0, 16, 32},
         48},
        {"Direct3D: a scalar after a vector of three",
         kDx,
         {UniformType::FLOAT_VECTOR_3, UniformType::FLOAT},
         {0, 12},
         16},
        {"Direct3D: a vector of three after a scalar",
         kDx,
         {UniformType::FLOAT, UniformType::FLOAT_VECTOR_3},
         {0, 4},
         16},
        {"Direct3D: a vector of three that would cross a register moves to the next",
         kDx,
         {UniformType::FLOAT_VECTOR_2, UniformType::FLOAT_VECTOR_3},
         {0, 16},
         32},
        {"Direct3D: matrices start a register, their last column is not padded",
         kDx,
         {UniformType::FLOAT, UniformType::FLOAT_MATRIX_3, UniformType::SINT32_VECTOR_2},
         {0, 16, 64},
         80},
        {"Direct3D: a scalar uses the rest of a matrix's last register",
         kDx,
         {UniformType::FLOAT_MATRIX_2, UniformType::FLOAT},
         {0, 24},
         32},
        {"no uniforms", kDx, {}, {}, 0},
    };
    for (const LayoutCase& row : cases)
    {
        SCOPED_TRACE(row.what);
        UniformBlockLayout layout;
        ASSERT_TRUE(layout.Build(row.types, row.rules));
        ASSERT_EQ(layout.GetNumberOfUniforms(), static_cast<SInt32>(row.offsets.size()));
        for (size_t i = 0; i < row.offsets.size(); ++i)
        {
            EXPECT_EQ(layout.GetByteOffset(static_cast<SInt32>(i)), row.offsets[i]) << "uniform " << i;
        }
        EXPECT_EQ(layout.GetByteSize(), row.size);
        EXPECT_EQ(layout.GetByteOffset(layout.GetNumberOfUniforms()), -1);
    }
}

TEST(UniformBlockLayoutTest, TypesWithoutABlockSizeAreRefused)
{
    UniformBlockLayout layout;
    const UniformType sampler[] = {UniformType::FLOAT, UniformType::SAMPLER_FLAT};
    EXPECT_FALSE(layout.Build(sampler, UniformBlockRules::STD140));
    EXPECT_EQ(layout.GetNumberOfUniforms(), 0);
    EXPECT_EQ(layout.GetByteSize(), 0);
    const UniformType undefined[] = {UniformType::UNDEFINED};
    EXPECT_FALSE(layout.Build(undefined, UniformBlockRules::DIRECT3D));
}

// A group with a matrix of three (values 1 to 9, column by column) and a scalar 10 after it, copied into the blocks
// of both rules: columns land on 16-byte strides, the gaps are zero.
TEST(UniformBlockLayoutTest, ACopyPlacesAGroupsPackedValuesAtTheMappedOffsets)
{
    GenericParameterGroup group(nullptr);
    SInt32 offset = 0;
    ASSERT_EQ(group.AddCustomUniform(String("rotation"), UniformType::FLOAT_MATRIX_3, offset), 0);
    ASSERT_EQ(group.AddCustomUniform(String("weight"), UniformType::FLOAT, offset), 1);
    ASSERT_EQ(group.GetByteSize(), 40);
    const float packed[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::memcpy(group.GetData(), packed, sizeof(packed));

    struct
    {
        const char* what;
        UniformBlockRules rules;
        std::vector<float> block;
    } cases[] = {
        {"std140", UniformBlockRules::STD140, {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 0, 0, 0}},
        {"Direct3D", UniformBlockRules::DIRECT3D, {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 10}},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        UniformBlockLayout layout;
        ASSERT_TRUE(layout.Build(group, row.rules));
        ASSERT_EQ(layout.GetByteSize(), static_cast<SInt32>(row.block.size() * sizeof(float)));
        std::vector<float> block(row.block.size(), -1.0f);
        layout.Copy(group.GetData(), block.data());
        EXPECT_EQ(block, row.block);
    }
}
} // namespace
} // namespace Vesk::Graph

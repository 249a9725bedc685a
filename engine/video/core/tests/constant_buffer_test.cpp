#include "engine/video/core/constant_buffer.h"

#include "engine/video/core/constants.h"
#include "engine/video/core/item_constant_buffer.h"
#include "engine/video/core/tests/plain_objects.h"
#include "engine/video/core/tests/test_renderer.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace Vesk::Video
{
namespace
{
using Testing::PlainConstantBuffer;

// Records the uniform values handed to it.
class UniformProgram final : public Testing::PlainProgram
{
public:
    using PlainProgram::PlainProgram;
    Bool SetPredefinedFloatUniform(IEnums::ShaderType stage, IEnums::UniformItem item, UInt32 arrayIndex,
                                   const Float* values) override
    {
        mCalls.push_back({stage, static_cast<UInt32>(item), arrayIndex, values});
        return true;
    }
    Bool SetPredefinedFloatVector4Uniform(IEnums::ShaderType stage, IEnums::UniformItem item, UInt32 arrayIndex,
                                          const Float* values) override
    {
        mCalls.push_back({stage, static_cast<UInt32>(item), arrayIndex, values});
        return true;
    }
    Bool SetFloatMatrix3Uniform(IEnums::ShaderType stage, UInt32 nameId, UInt32 arrayIndex,
                                const Float* values) override
    {
        mCalls.push_back({stage, nameId, arrayIndex, values});
        return true;
    }

    struct Call
    {
        IEnums::ShaderType mStage;
        UInt32 mItemOrId;
        UInt32 mArrayIndex;
        const Float* mValues;
    };
    std::vector<Call> mCalls;
};

// Bytes around the buffer's data that nothing may touch.
constexpr UInt32 kGuard = 16;
constexpr UInt8 kGuardByte = 0xCD;

class ConstantBufferTest : public ::testing::Test
{
protected:
    Testing::TestRenderer mRenderer;
    PlainConstantBuffer mBuffer{&mRenderer};
};

// The renderer's default material buffer: four colours and the shininess, values set through the typed items.
TEST_F(ConstantBufferTest, DefaultRecipeWritesTheExpectedBytesInsideItsGuards)
{
    const IEnums::UniformItem colors[] = {
        IEnums::UniformItem::MATERIAL_COLOR_AMBIENT, IEnums::UniformItem::MATERIAL_COLOR_DIFFUSE,
        IEnums::UniformItem::MATERIAL_COLOR_SPECULAR, IEnums::UniformItem::MATERIAL_COLOR_EMISSIVE};
    UInt32 offset = 0;
    SInt32 indices[5];
    for (int i = 0; i < 4; ++i)
    {
        indices[i] = mBuffer.AddPredefinedItem(colors[i], IEnums::UniformType::FLOAT_VECTOR_4, offset);
    }
    indices[4] = mBuffer.AddPredefinedItem(IEnums::UniformItem::MATERIAL_SHININESS, IEnums::UniformType::FLOAT, offset);
    ASSERT_EQ(offset, 68u);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(indices[i], i);
    }

    std::vector<UInt8> bytes(kGuard + offset + kGuard, kGuardByte);
    UInt8* data = bytes.data() + kGuard;
    ASSERT_TRUE(mBuffer.SetMutableData(data, offset));
    ASSERT_TRUE(mBuffer.SetSize(offset));
    const Float values[4][4] = {{0.2f, 0.2f, 0.2f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {}};
    for (int i = 0; i < 4; ++i)
    {
        IFloatVector4Uniform* color = mBuffer.GetFloatVector4Item(static_cast<UInt32>(indices[i]));
        ASSERT_NE(color, nullptr);
        ASSERT_TRUE(color->SetValue(values[i]));
    }
    EXPECT_EQ(mBuffer.GetFloatVector4Item(4), nullptr) << "the shininess is a scalar";
    ASSERT_NE(mBuffer.GetFloatItem(4), nullptr);
    ASSERT_TRUE(mBuffer.GetFloatItem(4)->SetValue(1.0f));

    Float expected[17];
    std::memcpy(expected, values, sizeof(values));
    expected[16] = 1.0f;
    EXPECT_EQ(std::memcmp(data, expected, sizeof(expected)), 0);
    for (UInt32 i = 0; i < kGuard; ++i)
    {
        EXPECT_EQ(bytes[i], kGuardByte) << "guard byte " << i << " before";
        EXPECT_EQ(bytes[kGuard + offset + i], kGuardByte) << "guard byte " << i << " after";
    }

    ASSERT_TRUE(mBuffer.Init());
    ASSERT_NE(mBuffer.GetStore(), nullptr);
    EXPECT_EQ(std::memcmp(mBuffer.GetStore(), expected, sizeof(expected)), 0) << "Init copies the bytes";
    EXPECT_EQ(mBuffer.GetChanges().GetFlags(), 0u);
    EXPECT_NE(mBuffer.GetSignatureId(), 0u);

    Constants constants(&mRenderer);
    EXPECT_EQ(constants.AddPredefinedConstantBuffer(IEnums::ConstantBufferItem::MATERIAL, &mBuffer), 0);
    EXPECT_EQ(constants.GetConstantBufferIndex(String("cbMaterial")), 0);
    EXPECT_EQ(constants.AddPredefinedConstantBuffer(IEnums::ConstantBufferItem::MATERIAL, &mBuffer), -1);
    EXPECT_EQ(constants.AddCustomConstantBuffer(String("cbMaterial"), &mBuffer), -1) << "the name is taken";
    ASSERT_TRUE(constants.Init());

    UniformProgram program(&mRenderer);
    ASSERT_TRUE(constants.ApplyToProgram(&program));
    ASSERT_EQ(program.mCalls.size(), 5u);
    EXPECT_EQ(program.mCalls[4].mStage, IEnums::ShaderType::ALL);
    EXPECT_EQ(program.mCalls[4].mItemOrId, 101u);
    EXPECT_EQ(program.mCalls[4].mValues, reinterpret_cast<const Float*>(mBuffer.GetStore() + 64));
    EXPECT_EQ(*program.mCalls[4].mValues, 1.0f);

    ASSERT_TRUE(constants.DeInit());
    ASSERT_TRUE(mBuffer.DeInit());
    EXPECT_EQ(mBuffer.GetStore(), nullptr);
    EXPECT_TRUE(mBuffer.GetChanges().Has(BufferChanges::kNotCreated));
}

TEST_F(ConstantBufferTest, UniformsWriteWhereTheyLieAndCompareWithoutOffsets)
{
    UInt32 offset = 16;
    const SInt32 matrix = mBuffer.AddCustomItem(String("uTurn"), IEnums::UniformType::FLOAT_MATRIX_3, offset);
    ASSERT_EQ(matrix, 0);
    EXPECT_EQ(offset, 52u);
    std::vector<UInt8> bytes(kGuard + 64 + kGuard, kGuardByte);
    ASSERT_TRUE(mBuffer.SetMutableData(bytes.data() + kGuard, 64));
    Float nine[9];
    for (int i = 0; i < 9; ++i)
    {
        nine[i] = static_cast<Float>(i + 1);
    }
    ASSERT_TRUE(mBuffer.GetFloatMatrix3Item(0)->SetValue(nine));
    EXPECT_EQ(std::memcmp(bytes.data() + kGuard + 16, nine, 36), 0);
    for (UInt32 i = 0; i < 16; ++i)
    {
        EXPECT_EQ(bytes[kGuard + i], kGuardByte) << "byte " << i << " before the uniform";
    }
    for (UInt32 i = kGuard + 52; i < bytes.size(); ++i)
    {
        EXPECT_EQ(bytes[i], kGuardByte) << "byte " << i << " after the uniform";
    }

    auto* first = static_cast<Uniform*>(mBuffer.GetItem(0));
    Uniform* moved = CreateUniform(&mBuffer, first->GetCustomIndex(), IEnums::UniformItem::CUSTOM,
                                   IEnums::UniformType::FLOAT_MATRIX_3, 128);
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(first->IsEqual(*moved));
    UniformProgram program(&mRenderer);
    ASSERT_TRUE(first->ApplyToProgram(&program, 2, bytes.data() + kGuard));
    ASSERT_EQ(program.mCalls.size(), 1u);
    EXPECT_EQ(program.mCalls[0].mItemOrId, static_cast<UInt32>(first->GetCustomIndex()));
    EXPECT_EQ(program.mCalls[0].mArrayIndex, 2u);
    EXPECT_EQ(program.mCalls[0].mValues, reinterpret_cast<const Float*>(bytes.data() + kGuard + 16));

    // A uniform that would reach past the buffer's capacity writes nothing.
    std::unique_ptr<Uniform> outside(
        CreateUniform(&mBuffer, -1, IEnums::UniformItem::MATERIAL_SHININESS, IEnums::UniformType::FLOAT_VECTOR_4, 56));
    EXPECT_FALSE(dynamic_cast<IFloatVector4Uniform*>(outside.get())->SetValue(nine));
    EXPECT_EQ(bytes[kGuard + 64], kGuardByte);
    delete moved;
}

TEST_F(ConstantBufferTest, UpdateCopiesOnlyWhatItMay)
{
    std::vector<UInt8> first(32, 1);
    ASSERT_TRUE(mBuffer.SetData(first.data(), 32));
    ASSERT_TRUE(mBuffer.Update(0.0f));
    EXPECT_EQ(mBuffer.GetStore(), nullptr) << "size 0: nothing copied";
    EXPECT_TRUE(mBuffer.IsDataChanged()) << "and the marks stay";

    ASSERT_TRUE(mBuffer.SetSize(32));
    ASSERT_TRUE(mBuffer.Update(0.0f));
    ASSERT_NE(mBuffer.GetStore(), nullptr);
    EXPECT_EQ(mBuffer.GetStore()[31], 1);
    EXPECT_FALSE(mBuffer.IsDataChanged());

    std::vector<UInt8> larger(48, 2);
    ASSERT_TRUE(mBuffer.SetData(larger.data(), 48));
    ASSERT_TRUE(mBuffer.SetSize(48));
    ASSERT_TRUE(mBuffer.Update(0.0f));
    EXPECT_EQ(mBuffer.GetStore()[47], 2) << "a larger capacity gives a new store";

    // A size beyond the capacity copies no more than the store holds.
    ASSERT_TRUE(mBuffer.SetSize(4096));
    ASSERT_TRUE(mBuffer.Invalidate());
    ASSERT_TRUE(mBuffer.Update(0.0f));
    EXPECT_EQ(mBuffer.GetChanges().GetRangeStart(), BufferChanges::kCleanStart);
}

// The item buffer of the back ends, which keeps its bytes in the store.
class StoredItemBuffer final : public ItemConstantBuffer
{
public:
    using ItemConstantBuffer::ItemConstantBuffer;
    Bool ApplyToProgram(IProgram*, UInt32, const ConstantBufferEntry*) override { return true; }
};

// A buffer given a larger capacity and size keeps its smaller store until its next Update; comparing it then reads
// no byte beyond either store.
TEST_F(ConstantBufferTest, ItemBuffersCompareOnlyTheBytesTheirStoresHold)
{
    StoredItemBuffer grown(&mRenderer);
    StoredItemBuffer full(&mRenderer);
    std::vector<UInt8> small(16, 7);
    std::vector<UInt8> large(64, 7);
    std::vector<UInt8> fullBytes(64, 7);
    ASSERT_TRUE(grown.SetData(small.data(), 16));
    ASSERT_TRUE(grown.SetSize(16));
    ASSERT_TRUE(grown.Update(0.0f));
    ASSERT_TRUE(full.SetData(fullBytes.data(), 64));
    ASSERT_TRUE(full.SetSize(64));
    ASSERT_TRUE(full.Update(0.0f));

    ASSERT_TRUE(grown.SetData(large.data(), 64));
    ASSERT_TRUE(grown.SetSize(64));
    EXPECT_FALSE(grown.IsCompatible(&full)) << "16 bytes stored against 64";
    EXPECT_FALSE(full.IsCompatible(&grown));
    ASSERT_TRUE(grown.Update(0.0f));
    EXPECT_TRUE(grown.IsCompatible(&full));
    EXPECT_TRUE(full.IsCompatible(&grown));
    fullBytes[63] = 8;
    ASSERT_TRUE(full.Invalidate());
    ASSERT_TRUE(full.Update(0.0f));
    EXPECT_FALSE(grown.IsCompatible(&full));
}

TEST_F(ConstantBufferTest, ConstantsNamesAndState)
{
    PlainConstantBuffer other(&mRenderer);
    Constants constants(&mRenderer);
    EXPECT_EQ(constants.GetPredefinedConstantBufferIndex(IEnums::ConstantBufferItem::CAMERA), -1);
    EXPECT_EQ(constants.AddPredefinedConstantBuffer(IEnums::ConstantBufferItem::LIGHT_0, &mBuffer), 0);
    EXPECT_EQ(constants.GetConstantBufferIndex(String("cbLight0")), 0);
    EXPECT_EQ(constants.GetConstantBufferIndex(String("cbLight[0]")), 0) << "the second name";
    EXPECT_EQ(constants.AddCustomConstantBuffer(String("cbLight[0]"), &other), -1);
    EXPECT_EQ(constants.AddCustomConstantBuffer(String("cbWind"), &other), 1);
    EXPECT_EQ(constants.GetConstantBufferItem(1), IEnums::ConstantBufferItem::CUSTOM);
    EXPECT_EQ(constants.GetConstantBuffer(1), &other);
    EXPECT_EQ(constants.GetConstantBuffer(2), nullptr);
    EXPECT_EQ(constants.GetPredefinedConstantBufferIndex(IEnums::ConstantBufferItem::LIGHT_0), 0);

    State& state = mRenderer.mState;
    Constants previous(&mRenderer);
    ASSERT_TRUE(previous.Enable());
    ASSERT_TRUE(constants.Enable());
    EXPECT_EQ(state.mCurrentConstants, &constants);
    EXPECT_EQ(state.mPreviousConstants, &previous);
    ASSERT_TRUE(constants.Disable());
    EXPECT_EQ(state.mCurrentConstants, nullptr);
    EXPECT_EQ(state.mPreviousConstants, &constants);

    ASSERT_TRUE(constants.RemoveAllConstantBuffers());
    EXPECT_EQ(constants.GetNumberOfConstantBuffers(), 0u);
    EXPECT_EQ(constants.AddCustomConstantBuffer(String("cbWind"), &other), 0) << "the names are free again";
}

TEST_F(ConstantBufferTest, ConstantsCompareTheirBuffersInOrder)
{
    std::vector<UInt8> a(8, 3);
    std::vector<UInt8> b(8, 3);
    PlainConstantBuffer other(&mRenderer);
    for (PlainConstantBuffer* buffer : {&mBuffer, &other})
    {
        ASSERT_TRUE(buffer->SetData(buffer == &mBuffer ? a.data() : b.data(), 8));
        ASSERT_TRUE(buffer->SetSize(8));
        ASSERT_TRUE(buffer->Init());
    }
    Constants first(&mRenderer);
    Constants second(&mRenderer);
    first.AddConstantBuffer(&mBuffer);
    second.AddConstantBuffer(&other);
    EXPECT_TRUE(first.IsCompatible(&second));
    b[0] = 4;
    ASSERT_TRUE(other.Invalidate());
    ASSERT_TRUE(other.Update(0.0f));
    EXPECT_FALSE(first.IsCompatible(&second));
    second.AddCustomConstantBuffer(String("cbMore"), &other);
    EXPECT_FALSE(first.IsCompatible(&second)) << "a different number of buffers";
}

// The diffuse colour the fixed programs read: the item's four floats; no item, nothing read; an item whose bytes the
// data does not hold reads as a red of 0, so that the colour never counts as white.
TEST(DiffuseMaterialColorTest, ReadsTheItemOrAColourThatIsNeverWhite)
{
    struct Case
    {
        const char* what;
        Bool withItem;
        UInt32 dataBytes;
        Bool found;
        Float expected[4];
    };
    const Case cases[] = {
        {"no diffuse item", false, 32, false, {9.0f, 9.0f, 9.0f, 9.0f}},
        {"the item's four floats", true, 32, true, {0.5f, 0.25f, 0.125f, 1.0f}},
        {"the data ends inside the item", true, 24, true, {0.0f, 9.0f, 9.0f, 9.0f}},
        {"no data at all", true, 0, true, {0.0f, 9.0f, 9.0f, 9.0f}},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Testing::TestRenderer renderer;
                                 PlainConstantBuffer buffer{&renderer};
                                 UInt32 offset = 0;
                                 buffer.AddPredefinedItem(IEnums::UniformItem::MATERIAL_COLOR_AMBIENT,
                                                          IEnums::UniformType::FLOAT_VECTOR_4, offset);
                                 if (c.withItem)
                                 {
                                     buffer.AddPredefinedItem(IEnums::UniformItem::MATERIAL_COLOR_DIFFUSE,
                                                              IEnums::UniformType::FLOAT_VECTOR_4, offset);
                                 }
                                 Float data[8] = {0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.25f, 0.125f, 1.0f};
                                 if (c.dataBytes != 0)
                                 {
                                     ASSERT_TRUE(buffer.SetMutableData(data, c.dataBytes));
                                 }
                                 Float color[4] = {9.0f, 9.0f, 9.0f, 9.0f};
                                 EXPECT_EQ(ReadDiffuseMaterialColor(&buffer, color), c.found);
                                 for (int i = 0; i < 4; ++i)
                                 {
                                     EXPECT_EQ(color[i], c.expected[i]) << "component " << i;
                                 }
                             });
}
} // namespace
} // namespace Vesk::Video

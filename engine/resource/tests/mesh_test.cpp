// Hand-made MESH files read by NativeMesh through the native object factory: every part served in place from the
// file bytes, the parts a file may leave out, and the files it must refuse (with and without a message).
#include "engine/resource/mesh.h"
#include "engine/resource/tests/kind_reader.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
using Words = std::vector<UInt32>;
using IEnums::AttributeItem;
using IEnums::AttributeType;

Words Join(Words a, const Words& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Words Floats(std::initializer_list<Float> values)
{
    Words words;
    for (Float value : values)
    {
        words.push_back(FloatBits(value));
    }
    return words;
}

// HEAD of version "1.01": bones, box (-1, -2, -3) to (4, 5, 6), reserved.
Words MeshHead(const char* version = "1.01")
{
    return Head(version, Join(Join({3}, Floats({-1, -2, -3, 4, 5, 6})), {0, 0, 0, 0}));
}

// A vertex buffer of the given id holding vertices of stride 12 (three Floats each).
Words VertexBuffer(UInt32 id, std::initializer_list<Float> positions, UInt32 vertices)
{
    return Join({id, 1, 0, 0, 8, vertices, 12, 32}, Floats(positions));
}

// An index buffer of three UINT16 indices 0, 1, 2 drawn as triangles from group 0, material slot 5.
Words IndexBuffer()
{
    return {0, 2, 0, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 2, 7, 3, 68, 0x00010000, 0x00000002};
}

const WordChunk kHead = {"HEAD", MeshHead()};
const WordChunk kVertices = {"VBUF", VertexBuffer(7, {0, 0, 0, 1, 0, 0, 0, 1, 0}, 3)};
const WordChunk kIndices = {"IBUF", IndexBuffer()};

class MeshTest : public KindReadTest<IMesh, IEnums::ResourceType::MESH>
{
protected:
    // The file bytes at a pointer the mesh serves, as words.
    UInt32 WordAt(const UInt8* pointer, UInt32 index) const
    {
        EXPECT_GE(pointer, mFile.GetData());
        EXPECT_LE(pointer + 4 * index + 4, mFile.GetData() + mFile.GetByteSize());
        return Util::LoadLittleEndian32(pointer + 4 * index);
    }
};

TEST_F(MeshTest, EveryPartIsServedInPlaceFromTheFile)
{
    const IMesh* mesh = Read(WordFile("MESH", {kHead,
                                               kVertices,
                                               {"VATT", {7, 0, 3, 0}},
                                               {"VATT", {99, 1, 3, 0}},
                                               {"VBUF", VertexBuffer(7, {9, 9, 9}, 1)},
                                               {"VATT", {7, 5, 2, 4}},
                                               kIndices,
                                               {"ISEG", {0, 2, 0, 0xA, 0xB}},
                                               {"ADJV", {0, 0, 0xC}},
                                               {"ADJI", {0, 0, 0xD}},
                                               {"ADJI", {0, 0, 0xE}},
                                               {"MBUF", Join({0, 2, 1, 12, 77, 28, 40}, Join(Floats({1, 2, 3}), {2}))},
                                               {"MBUF", {0, 0, 0, 0, 55, 99, 99}},
                                               {"MATT", {0, 2, 1, 3, 0}},
                                               {"CSRF", {0, 4}},
                                               {"CSRF", {0, 9}},
                                               {"PPLN", {2, 8, 0x11, 0x12}},
                                               {"PPLN", {1, 8, 0x13}},
                                               {"PVIS", {6, 8, 12, 0x21}},
                                               {"BVRT", Join({1, 8}, Floats({1, 2, 3}))},
                                               {"XTRA", {1, 2, 3}}}));
    ASSERT_NE(mesh, nullptr) << testing::PrintToString(ErrorTexts(mResult));
    EXPECT_TRUE(mResult.IsClean());
    EXPECT_FALSE(mReleasable);
    EXPECT_EQ(mObject->GetType(), IEnums::ResourceType::MESH);
    EXPECT_EQ(mesh->GetObjectInterface(), mObject);
    EXPECT_EQ(mesh->GetNumberOfBones(), 3u);
    EXPECT_EQ(mesh->GetBoundingBoxMin().x, -1);
    EXPECT_EQ(mesh->GetBoundingBoxMin().z, -3);
    EXPECT_EQ(mesh->GetBoundingBoxMin().w, 1);
    EXPECT_EQ(mesh->GetBoundingBoxMax().y, 5);
    EXPECT_EQ(mesh->GetBoundingBoxMax().w, 1);

    // Both buffers of id 7 take both of its attributes, in file order; the attribute of id 99 belongs to none.
    ASSERT_EQ(mesh->GetNumberOfVertexBuffers(), 2u);
    for (UInt32 vb = 0; vb < 2; ++vb)
    {
        ASSERT_EQ(mesh->GetNumberOfVertexAttributes(vb), 2u);
        EXPECT_EQ(mesh->GetVertexAttributeItem(vb, 1), AttributeItem::TEXCOORD_0);
        EXPECT_EQ(mesh->GetVertexAttributeType(vb, 1), AttributeType::FLOAT_VECTOR_2);
        EXPECT_EQ(mesh->GetVertexAttributeOffset(vb, 1), 4u);
        EXPECT_EQ(mesh->GetVertexStride(vb), 12u);
    }
    EXPECT_EQ(mesh->GetVertexAttributeItem(0, 0), AttributeItem::COORD);
    EXPECT_EQ(mesh->GetNumberOfVertices(0), 3u);
    EXPECT_EQ(mesh->GetNumberOfVertices(1), 1u);
    EXPECT_EQ(mesh->GetVertexBufferMode(0), 1u);
    EXPECT_EQ(WordAt(mesh->GetVertexData(0), 3), FloatBits(1));
    EXPECT_EQ(WordAt(mesh->GetVertexData(1), 0), FloatBits(9));

    ASSERT_EQ(mesh->GetNumberOfIndexBuffers(), 1u);
    EXPECT_EQ(mesh->GetNumberOfIndices(0), 3u);
    EXPECT_EQ(mesh->GetIndexType(0), IEnums::IndexType::UINT16);
    EXPECT_EQ(mesh->GetPrimitiveType(0), IEnums::PrimitiveType::TRIANGLES);
    EXPECT_EQ(mesh->GetIndexBufferMode(0), 2u);
    EXPECT_EQ(mesh->GetMaterialSlot(0), 5u);
    EXPECT_EQ(mesh->GetParametersSlot(0), 6u);
    EXPECT_EQ(mesh->GetTextureSlot(0, 0), 10u);
    EXPECT_EQ(mesh->GetTextureSlot(0, 7), 17u);
    EXPECT_EQ(WordAt(mesh->GetIndexData(0), 0), 0x00010000u);
    EXPECT_EQ(mesh->GetNumberOfIndexSegments(0), 2u);
    EXPECT_EQ(WordAt(mesh->GetIndexSegmentData(0), 0), 0xAu);
    EXPECT_EQ(WordAt(mesh->GetAdjacencyVertexData(0), 0), 0xCu);
    EXPECT_EQ(WordAt(mesh->GetAdjacencyIndexData(0), 0), 0xEu) << "a later chunk replaces the earlier one";

    // Frames 0 and 2 without frame 1: three frames, the missing one answers nothing.
    EXPECT_EQ(mesh->GetNumberOfMorphFrames(0), 3u);
    EXPECT_EQ(mesh->GetNumberOfMorphFrames(1), 0u);
    EXPECT_EQ(mesh->GetNumberOfMorphVertices(0, 2), 1u);
    EXPECT_EQ(mesh->GetMorphStride(0, 2), 12u);
    EXPECT_EQ(mesh->GetMorphFrameValue(0, 2), 77u);
    EXPECT_EQ(WordAt(mesh->GetMorphData(0, 2), 2), FloatBits(3));
    EXPECT_EQ(WordAt(mesh->GetMorphVertexData(0, 2), 0), 2u);
    ASSERT_EQ(mesh->GetNumberOfMorphAttributes(0, 2), 1u);
    EXPECT_EQ(mesh->GetMorphAttributeItem(0, 2, 0), AttributeItem::NORMAL);
    EXPECT_EQ(mesh->GetMorphAttributeType(0, 2, 0), AttributeType::FLOAT_VECTOR_3);
    EXPECT_EQ(mesh->GetMorphAttributeItem(0, 2, 1), AttributeItem::CUSTOM);
    EXPECT_EQ(mesh->GetMorphFrameValue(0, 0), 55u);
    EXPECT_EQ(mesh->GetMorphData(0, 0), nullptr) << "offsets beyond the chunk give no data";
    EXPECT_EQ(mesh->GetMorphVertexData(0, 0), nullptr);
    EXPECT_EQ(mesh->GetNumberOfMorphVertices(0, 1), 0u);
    EXPECT_EQ(mesh->GetMorphData(0, 1), nullptr);
    EXPECT_EQ(mesh->GetMorphAttributeItem(0, 1, 0), AttributeItem::CUSTOM);
    EXPECT_EQ(mesh->GetMorphFrameValue(0, 3), 0u);

    EXPECT_EQ(mesh->GetNumberOfSurfaceValues(), 2u);
    EXPECT_EQ(mesh->GetSurfaceValue(1), 9u);
    EXPECT_EQ(mesh->GetSurfaceValue(2), 0xFFFFFFFFu);

    // Of the single kinds the last chunk wins; absent ones answer 0 and null.
    EXPECT_EQ(mesh->GetNumberOfBspPlanes(), 1u);
    EXPECT_EQ(WordAt(mesh->GetBspPlaneData(), 0), 0x13u);
    EXPECT_EQ(mesh->GetBspVisibilityValue1(), 6u);
    EXPECT_EQ(mesh->GetBspVisibilityValue2(), 8u);
    EXPECT_EQ(WordAt(mesh->GetBspVisibilityData(), 0), 0x21u);
    EXPECT_EQ(mesh->GetNumberOfBspNodes(), 0u);
    EXPECT_EQ(mesh->GetBspNodeData(), nullptr);
    EXPECT_EQ(mesh->GetNumberOfSecondaryVertices(), 1u);
    EXPECT_EQ(mesh->GetSecondaryVertexByteSize(), 12u);
    EXPECT_EQ(WordAt(mesh->GetSecondaryVertexData(), 1), FloatBits(2));
    EXPECT_EQ(mesh->GetNumberOfSecondaryNodes(), 0u);
    EXPECT_EQ(mesh->GetSecondaryLeafData(), nullptr);

    Data written;
    ASSERT_TRUE(mObject->CreateBinary(written));
    EXPECT_EQ(Bytes(written), Bytes(mFile));
}

TEST_F(MeshTest, AMeshWithoutSurfaceValuesHasOneOfValueZero)
{
    const IMesh* mesh = Read(WordFile("MESH", {kHead, kVertices, kIndices}));
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetNumberOfSurfaceValues(), 1u);
    EXPECT_EQ(mesh->GetSurfaceValue(0), 0u);
    EXPECT_EQ(mesh->GetSurfaceValue(5), 0u);
    EXPECT_EQ(mesh->GetNumberOfVertexAttributes(0), 0u);
    EXPECT_EQ(mesh->GetNumberOfIndexSegments(0), 0u);
    EXPECT_EQ(mesh->GetAdjacencyVertexData(0), nullptr);
}

TEST_F(MeshTest, DamagedFilesAreRefused)
{
    constexpr SInt32 parsing = static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR);
    constexpr SInt32 version = static_cast<SInt32>(IEnums::ResultCode::VERSION_ERROR);
    struct Case
    {
        const char* what;
        Data file;
        SInt32 code;         // of the result, NONE for no message
        std::string message; // the result's text; also printed for the morph faults
        Bool printed;
    };
    const char* file = "in file 'r.bin'";
    const Case cases[] = {
        {"vertex buffers without an index buffer", WordFile("MESH", {kHead, kVertices}), 0, "", false},
        {"no vertex buffer", WordFile("MESH", {kHead, kIndices}), 0, "", false},
        {"another kind", WordFile("FONT", {kHead, kVertices, kIndices}), 0, "", false},
        {"no header chunk", WordFile("MESH", {kVertices, kHead, kIndices}), parsing, "Missing header chunk.", false},
        {"version 1.00", WordFile("MESH", {{"HEAD", MeshHead("1.00")}, kVertices, kIndices}), version,
         "Unsupported resource version.", false},
        {"adjacency of a missing index buffer", WordFile("MESH", {kHead, kVertices, kIndices, {"ADJI", {1, 0, 0}}}), 0,
         "", false},
        {"segments of a missing index buffer", WordFile("MESH", {kHead, kVertices, kIndices, {"ISEG", {4, 0, 0}}}), 0,
         "", false},
        {"a morph frame twice",
         WordFile("MESH",
                  {kHead, kVertices, kIndices, {"MBUF", {0, 1, 0, 0, 0, 0, 0}}, {"MBUF", {0, 1, 0, 0, 0, 0, 0}}}),
         parsing, std::string("Duplicate morph frame 1 for vertex buffer 0 ") + file, true},
        {"a morph frame of a missing vertex buffer",
         WordFile("MESH", {kHead, kVertices, kIndices, {"MBUF", {1, 0, 0, 0, 0, 0, 0}}}), parsing,
         std::string("Vertex buffer index out of range in morph buffer chunk ") + file, true},
        {"a morph attribute of a buffer without frames",
         WordFile("MESH", {kHead, kVertices, kIndices, {"MATT", {0, 0, 0, 1, 0}}}), parsing,
         std::string("Vertex buffer index out of range in morph attribute chunk ") + file, true},
        {"a morph attribute beyond the frames",
         WordFile("MESH", {kHead, kVertices, kIndices, {"MBUF", {0, 0, 0, 0, 0, 0, 0}}, {"MATT", {0, 1, 0, 1, 0}}}),
         parsing, std::string("Morph buffer index out of range in morph attribute chunk ") + file, true},
        {"a morph attribute of an empty frame",
         WordFile("MESH", {kHead, kVertices, kIndices, {"MBUF", {0, 2, 0, 0, 0, 0, 0}}, {"MATT", {0, 1, 0, 1, 0}}}),
         parsing, std::string("Morph frame 1 for vertex buffer 0 not found ") + file, true},
        // Counts and offsets that do not fit their chunk.
        {"more vertices than the chunk holds",
         WordFile("MESH", {kHead, {"VBUF", VertexBuffer(7, {0, 0, 0}, 2)}, kIndices}), parsing,
         std::string("Corrupt VBUF chunk ") + file, false},
        {"a vertex count that wraps", WordFile("MESH", {kHead, {"VBUF", VertexBuffer(7, {}, 0x40000000)}, kIndices}),
         parsing, std::string("Corrupt VBUF chunk ") + file, false},
        {"more indices than the chunk holds",
         WordFile("MESH", {kHead, kVertices, {"IBUF", {0, 2, 0, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 3, 7, 3, 68, 0}}}),
         parsing, std::string("Corrupt IBUF chunk ") + file, false},
        {"an unknown index type",
         WordFile("MESH", {kHead, kVertices, {"IBUF", {0, 2, 0, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 9, 7, 0, 68}}}), parsing,
         std::string("Corrupt IBUF chunk ") + file, false},
        {"an attribute outside its vertex", WordFile("MESH", {kHead, kVertices, {"VATT", {7, 0, 3, 4}}, kIndices}),
         parsing, std::string("Corrupt VATT chunk ") + file, false},
        {"an unknown attribute type", WordFile("MESH", {kHead, kVertices, {"VATT", {7, 0, 37, 0}}, kIndices}), parsing,
         std::string("Corrupt VATT chunk ") + file, false},
        {"a morph frame number near 2^32",
         WordFile("MESH", {kHead, kVertices, kIndices, {"MBUF", {0, 0xFFFFFFFF, 0, 0, 0, 0, 0}}}), parsing,
         std::string("Corrupt MBUF chunk ") + file, false},
        {"morph data beyond the chunk",
         WordFile("MESH", {kHead, kVertices, kIndices, {"MBUF", {0, 0, 5, 12, 0, 24, 0}}}), parsing,
         std::string("Corrupt MBUF chunk ") + file, false},
        {"tree nodes beyond the chunk", WordFile("MESH", {kHead, kVertices, kIndices, {"BNOD", {1, 8, 0, 0, 0}}}),
         parsing, std::string("Corrupt BNOD chunk ") + file, false},
        {"planes beyond the chunk", WordFile("MESH", {kHead, kVertices, kIndices, {"PPLN", {9, 8, 0}}}), parsing,
         std::string("Corrupt PPLN chunk ") + file, false},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            Result result;
            Bool releasable = false;
            IObject* object = nullptr;
            const std::string printed = TestSupport::PrintedToStderr(
                [&] { object = mReader.Create(IEnums::ResourceType::MESH, c.file, result, releasable); });
            EXPECT_EQ(object, nullptr);
            EXPECT_TRUE(releasable);
            if (c.code == 0)
            {
                EXPECT_TRUE(result.IsClean()) << testing::PrintToString(ErrorTexts(result));
            }
            else
            {
                ASSERT_EQ(result.GetNumberOfErrors(), 1u) << testing::PrintToString(ErrorTexts(result));
                EXPECT_EQ(result.GetErrorCode(0), c.code);
                EXPECT_EQ(ErrorTexts(result)[0], c.message);
            }
            EXPECT_EQ(printed.find(c.message) != std::string::npos && !c.message.empty(), c.printed) << printed;
            if (object != nullptr)
            {
                mReader.Destroy(object);
            }
        });
}

TEST(NativeMesh, ProbeAndClassRecords)
{
    const ProbeCase cases[] = {
        {"a mesh as MESH", WordFile("MESH", {kHead}), IEnums::ResourceType::MESH, true, true},
        {"a mesh as DEFAULT", WordFile("MESH", {kHead}), IEnums::ResourceType::DEFAULT, true, true},
        {"a mesh as IMAGE", WordFile("MESH", {kHead}), IEnums::ResourceType::IMAGE, false, false},
        {"version 1.00", WordFile("MESH", {{"HEAD", MeshHead("1.00")}}), IEnums::ResourceType::MESH, false, true},
        {"no header", WordFile("MESH", {kVertices}), IEnums::ResourceType::MESH, false, false},
    };
    ExpectProbes<NativeMesh>(cases);
    ExpectNativeKindRecords<NativeMesh, Mesh>("Vesk::Resource::NativeMesh", "Vesk::Resource::Mesh");
}
} // namespace

// The generic geometry: the attribute container (custom attributes by name, predefined ones by item, offsets and
// stride), the attributes its flags and list make at Init, the data written through a typed attribute reaching the
// vertex buffer, and the counts it refuses.
#include "engine/graph/generic_geometry.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using IEnums::AttributeItem;
using IEnums::AttributeType;

using GenericGeometryTest = RecordedGraphTest<>;

TEST_F(GenericGeometryTest, AttributesAreAddedOnceByNameOrItem)
{
    GenericGeometry geometry(mEnvironment.mFactory);
    const struct
    {
        const char* what;
        const Char* name;
        AttributeItem item;
        AttributeType type;
        SInt32 index;
        SInt32 offsetAfter;
    } cases[] = {
        {"a custom attribute", "aWeight", AttributeItem::CUSTOM, AttributeType::FLOAT, 0, 4},
        {"a predefined attribute", "", AttributeItem::COORD, AttributeType::FLOAT_VECTOR_3, 1, 16},
        {"the same name and type again", "aWeight", AttributeItem::CUSTOM, AttributeType::FLOAT, 0, 16},
        {"the same name, another type", "aWeight", AttributeItem::CUSTOM, AttributeType::FLOAT_VECTOR_2, -1, 16},
        {"the same item, another type", "", AttributeItem::COORD, AttributeType::FLOAT_VECTOR_4, -1, 16},
        {"a type outside the table", "aBad", AttributeItem::CUSTOM, AttributeType::UNDEFINED, -1, 16},
        {"a normalised type", "aShade", AttributeItem::CUSTOM, AttributeType::NORMALIZED_UINT8_VECTOR_4, 2, 20},
    };
    SInt32 offset = 0;
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        const SInt32 index = row.item == AttributeItem::CUSTOM
                                 ? geometry.AddCustomAttribute(String(row.name), row.type, offset)
                                 : geometry.AddPredefinedAttribute(row.item, row.type, offset);
        EXPECT_EQ(index, row.index);
        EXPECT_EQ(offset, row.offsetAfter);
    }
    ASSERT_EQ(geometry.GetNumberOfAttributes(), 3u);
    EXPECT_EQ(geometry.GetVertexStride(), 20u);
    EXPECT_EQ(geometry.GetAttribute(1)->GetItem(), static_cast<SInt32>(AttributeItem::COORD));
    EXPECT_EQ(geometry.GetAttribute(1)->GetByteOffset(), 4);
    EXPECT_TRUE(geometry.GetAttribute(2)->IsNormalized());
    EXPECT_FALSE(geometry.GetAttribute(0)->IsNormalized());
    EXPECT_EQ(geometry.GetAttribute(3), nullptr);
    EXPECT_EQ(geometry.GetVertexData(), nullptr) << "no room for vertices before Init";
}

TEST_F(GenericGeometryTest, TheOwnerWritesVerticesThroughTheAttributes)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(
        scene.Build(Describe("GenericGeometry", {"id", "mesh", "hasCoord", "true", "hasColor", "true",
                                                 "maxNumberOfVertices", "3", "maxNumberOfIndices", "3", "primitiveType",
                                                 "TRIANGLES", "attributes", "TEXCOORD_1; aHeight:FLOAT"})));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    auto* mesh = scene.Get<GenericGeometry>("mesh");
    ASSERT_EQ(mesh->GetNumberOfAttributes(), 4u);
    EXPECT_EQ(mesh->GetVertexStride(), 12u + 16u + 8u + 4u);
    EXPECT_EQ(mesh->FindPredefinedAttribute(AttributeItem::TEXCOORD_1), 2);
    EXPECT_EQ(mesh->FindCustomAttribute(String("aHeight")), 3);

    auto* buffer = mRenderer.Last<RecordedVertexBuffer>();
    ASSERT_NE(buffer, nullptr);
    using Added = RecordedVertexBuffer::Added;
    EXPECT_EQ(buffer->mAdded, (std::vector<Added>{{AttributeItem::COORD, AttributeType::FLOAT_VECTOR_3, 0},
                                                  {AttributeItem::COLOR, AttributeType::FLOAT_VECTOR_4, 12},
                                                  {AttributeItem::TEXCOORD_1, AttributeType::FLOAT_VECTOR_2, 28},
                                                  {AttributeItem::CUSTOM, AttributeType::FLOAT, 36}}));
    EXPECT_EQ(buffer->GetCapacity(), 3u);
    EXPECT_EQ(buffer->GetVertexStride(), 40u);

    auto* coord = dynamic_cast<IFloatVector3Attribute*>(mesh->GetAttribute(0));
    ASSERT_NE(coord, nullptr);
    coord->GetValues(2)[1] = 7.0f;
    const auto* bytes = static_cast<const UInt8*>(buffer->GetMutableData());
    Float written = 0.0f;
    std::memcpy(&written, bytes + 2 * 40 + 4, sizeof(Float));
    EXPECT_EQ(written, 7.0f) << "the attribute writes into the buffer's data";

    EXPECT_FALSE(mesh->SetNumberOfVertices(4));
    EXPECT_TRUE(mesh->SetNumberOfVertices(3));
    EXPECT_TRUE(mesh->SetNumberOfIndices(3));
    EXPECT_TRUE(mesh->IsChanged());
    EXPECT_EQ(mesh->GetIndexType(), IEnums::IndexType::UINT16);
    auto* indices = static_cast<UInt16*>(mesh->GetIndexData());
    ASSERT_NE(indices, nullptr);
    indices[2] = 2;
    EXPECT_EQ(static_cast<const UInt16*>(mRenderer.Last<RecordedIndexBuffer>()->GetMutableData())[2], 2);
}

// An attribute added once the vertices have room widens every vertex: the room grows with it, before and while
// the geometry runs, so the last vertex's new attribute lies inside the data (and inside what the buffer is given).
TEST_F(GenericGeometryTest, AnAttributeAddedAfterTheRoomWasMadeWidensTheRoom)
{
    const auto writeLastNormal = [](GenericGeometry& geometry, UInt32 vertices)
    {
        SInt32 offset = static_cast<SInt32>(geometry.GetVertexStride());
        const SInt32 index =
            geometry.AddPredefinedAttribute(AttributeItem::NORMAL, AttributeType::FLOAT_VECTOR_3, offset);
        ASSERT_GE(index, 0);
        auto* normal = dynamic_cast<IFloatVector3Attribute*>(geometry.GetAttribute(static_cast<UInt32>(index)));
        ASSERT_NE(normal, nullptr);
        Float* values = normal->GetValues(vertices - 1);
        ASSERT_NE(values, nullptr);
        values[2] = 5.0f;
        const auto* data = static_cast<const UInt8*>(geometry.GetVertexData());
        Float written = 0.0f;
        std::memcpy(&written, data + (vertices - 1) * geometry.GetVertexStride() + 12 + 8, sizeof(Float));
        EXPECT_EQ(written, 5.0f);
    };
    {
        SCOPED_TRACE("before Init");
        GenericGeometry geometry(mEnvironment.mFactory);
        SInt32 offset = 0;
        geometry.AddPredefinedAttribute(AttributeItem::COORD, AttributeType::FLOAT_VECTOR_3, offset);
        ASSERT_TRUE(geometry.SetMaxNumberOfVertices(4));
        writeLastNormal(geometry, 4);
        EXPECT_EQ(geometry.GetVertexStride(), 24u);
    }
    {
        SCOPED_TRACE("while it runs");
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("GenericGeometry", {"id", "mesh", "hasCoord", "true", "maxNumberOfVertices",
                                                             "4", "primitiveType", "POINTS"})));
        ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
        auto* mesh = scene.Get<GenericGeometry>("mesh");
        writeLastNormal(*mesh, 4);
        auto* buffer = mRenderer.Last<RecordedVertexBuffer>();
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(buffer->GetMutableData(), mesh->GetVertexData()) << "the buffer is handed the widened data";
        EXPECT_EQ(buffer->GetVertexStride(), 24u);
    }
}

// The maxima of a description make the room at Init: a room no description needs is refused before it is made (it
// could not be allocated); the owner's setters are not bounded.
TEST_F(GenericGeometryTest, DescribedMaximaBeyondTheBoundAreRefused)
{
    const struct
    {
        const Char* vertices;
        const Char* indices;
        const char* failure;
    } cases[] = {
        {"65536", "65536", nullptr},
        {"65537", "3", "Maximum number of vertices 65537 out of range (max. 65536)"},
        {"3", "1000000", "Maximum number of indices 1000000 out of range (max. 65536)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.failure == nullptr ? "at the bound" : c.failure);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("GenericGeometry", {"id", "mesh", "hasCoord", "true", "maxNumberOfVertices",
                                                             c.vertices, "maxNumberOfIndices", c.indices})));
        if (c.failure == nullptr)
        {
            EXPECT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
            continue;
        }
        PrintedToStderr([&] { EXPECT_FALSE(scene.Attach()); });
        EXPECT_EQ(scene.mInitResults, std::vector<std::string>{c.failure});
    }
    GenericGeometry geometry(mEnvironment.mFactory);
    EXPECT_TRUE(geometry.SetMaxNumberOfVertices(70000)) << "the owner's room is its own";
}

TEST_F(GenericGeometryTest, AnUnknownListedAttributeFailsInit)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("GenericGeometry", {"id", "mesh", "attributes", "COORD;aBad:VECTOR"})));
    EXPECT_TRUE(scene.AttachFailsWith("Invalid vertex attribute 'aBad:VECTOR'"));
}
} // namespace
} // namespace Vesk::Graph

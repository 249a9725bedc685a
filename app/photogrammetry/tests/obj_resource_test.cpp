#include "app/photogrammetry/obj_resource.h"

#include "engine/resource/mesh.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{
using Vesk::Resource::ObjResource;

struct ObjVertex
{
    float x, y, z, u, v;
    bool operator==(const ObjVertex&) const = default;
};

void PrintTo(const ObjVertex& v, std::ostream* out)
{
    *out << "(" << v.x << ", " << v.y << ", " << v.z << " | " << v.u << ", " << v.v << ")";
}

std::vector<ObjVertex> VerticesOf(const ObjResource& mesh)
{
    std::vector<ObjVertex> vertices;
    const auto& f = mesh.GetVertices();
    for (int i = 0; i + 7 < f.GetCount(); i += 8)
    {
        vertices.push_back({f[i], f[i + 1], f[i + 2], f[i + 3], f[i + 4]});
    }
    return vertices;
}

std::array<float, 4> Components(const Vesk::Math::Vector<float>& v)
{
    return {v.x, v.y, v.z, v.w};
}

std::vector<unsigned> IndicesOf(const ObjResource& mesh)
{
    return std::vector<unsigned>(mesh.GetIndices().begin(), mesh.GetIndices().end());
}

class ObjResourceTest : public testing::Test
{
protected:
    std::unique_ptr<ObjResource> Load(const std::string& text, std::string* printed = nullptr)
    {
        folder.WriteFile("mesh.obj", text);
        ObjResource* mesh = nullptr;
        const std::string lines = TestSupport::PrintedToStderr(
            [&] { mesh = ObjResource::CreateFromFile(Vesk::String(folder.Path("mesh.obj").c_str())); });
        if (printed != nullptr)
        {
            *printed = lines;
        }
        return std::unique_ptr<ObjResource>(mesh);
    }

    TestSupport::TemporaryFolder folder{"obj-resource"};
};

const char* const kThree = "v 1 2 3\nv 4 5 6\nv 7 8 10\nvt 0.25 0.75\nvt 1 0\nvt 0 1\nvn 0 0 1\n";

TEST_F(ObjResourceTest, ReadsTheSubsetIntoEngineAxes)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::vector<ObjVertex> vertices;
        std::vector<unsigned> indices;
    };
    const ObjVertex a{1, 3, -2, 0.25f, 0.25f}, b{4, 6, -5, 1, 1}, c{7, 10, -8, 0, 0};
    const ObjVertex aBare{1, 3, -2, 0, 0}, bBare{4, 6, -5, 0, 0}, cBare{7, 10, -8, 0, 0};
    const Case cases[] = {
        {"position (1, 2, 3) becomes (1, 3, -2), texture v 0.75 becomes 0.25",
         std::string(kThree) + "f 1/1 2/2 3/3\n",
         {a, b, c},
         {0, 1, 2}},
        {"extra position and texture values are ignored",
         "v 1 2 3 1\nv 4 5 6 1\nv 7 8 10 1\nvt 0.25 0.75 9\nvt 1 0 9\nvt 0 1 9\nf 1/1 2/2 3/3\n",
         {a, b, c},
         {0, 1, 2}},
        {"position//normal gives texture (0, 0)",
         std::string(kThree) + "f 1//1 2//1 3//1\n",
         {aBare, bBare, cBare},
         {0, 1, 2}},
        {"equal tokens share a vertex, unequal ones do not",
         std::string(kThree) + "f 1/1/1 2/2/1 3/3/1\nf 1/1/1 3/3/1 2/1/1\n",
         {a, b, c, ObjVertex{4, 6, -5, 0.25f, 0.25f}},
         {0, 1, 2, 0, 2, 3}},
        {"1/1/1 and 1//1 are two vertices", std::string(kThree) + "f 1/1/1 2//1 1//1\n", {a, bBare, aBare}, {0, 1, 2}},
        {"comments behind values and comment lines",
         "# scan\nv 1 2 3 # first\nv 4 5 6\nv 7 8 10\nf 1 2 3 # face\n",
         {aBare, bBare, cBare},
         {0, 1, 2}},
        {"a keyword followed by a tab is ignored",
         "v 1 2 3\nv 4 5 6\nv 7 8 10\nv\t9 9 9\nf 1 2 3\nf\t1 2 4\n",
         {aBare, bBare, cBare},
         {0, 1, 2}},
        {"CR LF line ends", "v 1 2 3\r\nv 4 5 6\r\nv 7 8 10\r\nf 1 2 3\r\n", {aBare, bBare, cBare}, {0, 1, 2}},
        {"reading stops at a NUL byte",
         std::string("v 1 2 3\nv 4 5 6\nv 7 8 10\nf 1 2 3\n\0f 1 2 4\n", 42),
         {aBare, bBare, cBare},
         {0, 1, 2}},
        {"no faces: no vertices", "v 1 2 3\nv 4 5 6\n", {}, {}},
        {"other keywords are ignored",
         "mtllib a.mtl\nusemtl x\no thing\ng part\ns 1\nv 1 2 3\nv 4 5 6\nv 7 8 10\nf 1 2 3\n",
         {aBare, bBare, cBare},
         {0, 1, 2}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 std::string printed;
                                 const auto mesh = Load(c.text, &printed);
                                 ASSERT_NE(mesh, nullptr) << printed;
                                 EXPECT_EQ(VerticesOf(*mesh), c.vertices);
                                 EXPECT_EQ(IndicesOf(*mesh), c.indices);
                                 const std::string counts = "#vertices:" + std::to_string(c.vertices.size()) +
                                                            " #indices:" + std::to_string(c.indices.size());
                                 EXPECT_NE(printed.find(counts), std::string::npos) << printed;
                             });
}

TEST_F(ObjResourceTest, BadLinesFailTheWholeFile)
{
    struct Case
    {
        const char* what;
        std::string text;
        const char* message;
    };
    const std::string three = kThree;
    const Case cases[] = {
        {"a texture line with one value", three + "vt 0.5\n", "Failed to parse texcoords"},
        {"a position that is no number", "v 1 x 3\n", "Failed to parse coords"},
        {"a normal with two values", "vn 0 1\n", "Failed to parse normals"},
        {"four corners", three + "v 0 0 0\nf 1 2 3 4\n", "Failed to parse faces"},
        {"two corners", three + "f 1 2\n", "Failed to parse faces"},
        {"corner 0", three + "f 0 1 2\n", "Failed to parse faces"},
        {"a negative corner", three + "f -1 1 2\n", "Failed to parse faces"},
        {"four parts in a token", three + "f 1/2/3/4 1 2\n", "Failed to parse faces"},
        {"a position defined on a later line", "v 1 2 3\nv 4 5 6\nf 1 2 3\nv 7 8 9\n", "Failed to parse faces"},
        {"a texture index past the list", three + "f 1/4 2/1 3/1\n", "Failed to parse faces"},
        {"a normal index past the list", three + "f 1//2 2//1 3//1\n", "Failed to parse faces"},
        {"an index beyond 32 bits", three + "f 4294967297 1 2\n", "Failed to parse faces"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 std::string printed;
                                 EXPECT_EQ(Load(c.text, &printed), nullptr);
                                 EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
                                 EXPECT_EQ(printed.find("#vertices"), std::string::npos);
                             });
    std::string printed;
    EXPECT_EQ(Load("v 1 2 abc\n", &printed), nullptr);
    EXPECT_NE(printed.find("Failed to convert string 'abc' to float"), std::string::npos) << printed;
}

// What the person is told about a refused file: the line and the reason, for each kind of refusal.
TEST_F(ObjResourceTest, ARefusedFileSaysWhichLineAndWhy)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::string reason;
    };
    const std::string three = kThree;
    const Case cases[] = {
        {"a quad", three + "f 1 2 3 1\n",
         "Zeile 8: Eine Fläche braucht genau drei Ecken (nur Dreiecke werden gelesen), hier sind es 4."},
        {"a negative index", three + "f -1 -2 -3\n",
         "Zeile 8: Die Ecke '-1' zählt rückwärts (negativer Index); gelesen werden nur positive Indizes."},
        {"a tab after the keyword", "v\t1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 3\n",
         "Zeile 4: Die Ecke '3' verweist auf Nummer 3 der Positionen, gelesen sind davor 2. Zeile 1 wurde übergangen: "
         "hinter ihrem Schlüsselwort steht ein Tabulator statt eines Leerzeichens."},
        {"a number too small for a float", "v 1 2 3\nv 1e-40 0 0\n",
         "Zeile 2: '1e-40' ist keine Zahl, die gelesen werden kann (zu klein, zu groß oder keine Dezimalzahl)."},
        {"too few values", "\n\n# comment\nvt 0.5\n", "Zeile 4: 2 Zahlen erwartet, 1 gefunden."},
        {"corner 0", three + "f 0 1 2\n", "Zeile 8: Die Ecke '0' hat keinen gültigen Index."},
        {"a texture index past the list", three + "f 1/4 2/1 3/1\n",
         "Zeile 8: Die Ecke '1/4' verweist auf Nummer 4 der Texturkoordinaten, gelesen sind davor 3."},
        {"four parts in a token", three + "f 1/2/3/4 1 2\n", "Zeile 8: Die Ecke '1/2/3/4' hat mehr als drei Teile."},
        {"CR LF line ends count once", "v 1 2 3\r\nv 1 2\r\n", "Zeile 2: 3 Zahlen erwartet, 2 gefunden."},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            folder.WriteFile("mesh.obj", c.text);
            Vesk::String reason;
            ObjResource* mesh = nullptr;
            TestSupport::PrintedToStderr(
                [&] { mesh = ObjResource::CreateFromFile(Vesk::String(folder.Path("mesh.obj").c_str()), &reason); });
            EXPECT_EQ(mesh, nullptr);
            delete mesh;
            EXPECT_EQ(std::string(reason.Begin()), c.reason);
        });
}

TEST_F(ObjResourceTest, MissingFileGivesNullSilently)
{
    const std::string printed = TestSupport::PrintedToStderr(
        [&] { EXPECT_EQ(ObjResource::CreateFromFile(Vesk::String(folder.Path("none.obj").c_str())), nullptr); });
    EXPECT_EQ(printed, "");
}

TEST_F(ObjResourceTest, NormalsAreRecomputedToUnitLengthAndTheBoxSpansThePositions)
{
    // A tetrahedron corner with file normals that point anywhere, plus a degenerate triangle of its own vertices.
    const auto mesh = Load("v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\nv 5 5 5\nvn 9 9 9\n"
                           "f 1//1 3//1 2//1\nf 1//1 2//1 4//1\nf 1//1 4//1 3//1\nf 5 5 5\n");
    ASSERT_NE(mesh, nullptr);
    const auto& f = mesh->GetVertices();
    for (int v = 0; v < 4; ++v)
    {
        const float* n = &f[v * 8 + 5];
        EXPECT_NEAR(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1.0f, 1e-6f) << "vertex " << v;
    }
    // Vertex 2 (made by the third token, file position (1, 0, 0)) lies on the faces with normals -z and -y of the
    // file, i.e. engine (0, -1, 0) and (0, 0, 1): its normal is their normalised sum.
    EXPECT_NEAR(f[2 * 8 + 5], 0.0f, 1e-6f);
    EXPECT_NEAR(f[2 * 8 + 6], -std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(f[2 * 8 + 7], std::sqrt(0.5f), 1e-6f);
    // The degenerate triangle's own vertex keeps a zero normal.
    EXPECT_EQ(f[4 * 8 + 5], 0.0f);
    EXPECT_EQ(f[4 * 8 + 6], 0.0f);
    EXPECT_EQ(f[4 * 8 + 7], 0.0f);
    EXPECT_EQ(Components(mesh->GetBoundingBoxMin()), (std::array<float, 4>{0, 0, -5, 0}));
    EXPECT_EQ(Components(mesh->GetBoundingBoxMax()), (std::array<float, 4>{5, 5, 0, 0}));
}

TEST_F(ObjResourceTest, RemoveTrianglesInRadiusDropsOnlyTrianglesWhollyInside)
{
    // Engine (x, y) is the file's (x, z): three triangles around the point (0, 0).
    const std::string text = "v -1 0 1\nv 1 0 1\nv 0 0 2\n"    // above the point, inside a radius of 3
                             "v -1 0 -1\nv 1 0 -1\nv 0 0 -5\n" // below: only |dx| counts, so far down is inside
                             "v 2 0 0\nv 10 0 0\nv 2 0 1\n"    // two corners inside, one outside
                             "f 1 2 3\nf 4 5 6\nf 7 8 9\n";
    const Vesk::Math::Matrix<float> identity;
    struct Case
    {
        const char* what;
        float radius;
        std::vector<unsigned> kept;
    };
    const Case cases[] = {
        {"radius 0 removes nothing", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"a corner at exactly the radius is outside", 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"half disc above, strip below; two corners inside keep a triangle", 3, {6, 7, 8}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 const auto mesh = Load(text);
                                 ASSERT_NE(mesh, nullptr);
                                 EXPECT_TRUE(mesh->RemoveTrianglesInRadius(identity, 0, 0, c.radius));
                                 EXPECT_EQ(IndicesOf(*mesh), c.kept);
                                 EXPECT_EQ(mesh->GetNumberOfVertices(0), 9u);
                             });
    // The transform moves the vertices before the test: shifted 100 to the right nothing is near the point.
    Vesk::Math::Matrix<float> shift;
    shift.SetTranslationComponent(100, 0, 0);
    const auto mesh = Load(text);
    EXPECT_TRUE(mesh->RemoveTrianglesInRadius(shift, 0, 0, 3));
    EXPECT_EQ(mesh->GetNumberOfIndices(0), 9u);
}

TEST_F(ObjResourceTest, NativeFormReadsBackAsTheSameMesh)
{
    const auto mesh = Load(std::string(kThree) + "f 1/1 2/2 3/3\n");
    ASSERT_NE(mesh, nullptr);
    Vesk::Data binary;
    ASSERT_TRUE(mesh->CreateBinary(binary));
    // Chunk sizes of three vertices and three indices: the file header, then HEAD, IBUF, VBUF and three VATT.
    ASSERT_EQ(binary.GetByteSize(), 12u + 56 + 88 + 136 + 3 * 24);
    const Vesk::UInt8* p = binary.GetData();
    const std::string tags[] = {"HEAD", "IBUF", "VBUF", "VATT", "VATT", "VATT"};
    const unsigned sizes[] = {56, 88, 136, 24, 24, 24};
    std::size_t at = 12;
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + at), 4), tags[i]);
        EXPECT_EQ(p[at + 4] + 256u * p[at + 5] + 8, sizes[i]);
        at += sizes[i];
    }

    Vesk::Result result;
    Vesk::Bool releasable = true;
    const std::unique_ptr<Vesk::Resource::IObject> object(Vesk::Resource::NativeMesh::Create(
        nullptr, nullptr, Vesk::IEnums::ResourceType::MESH, nullptr, Vesk::String("Mesh0"), Vesk::String("mesh_0.vesk"),
        Vesk::IEnums::FileCategory::DEFAULT, binary, releasable, result));
    const auto* native = dynamic_cast<const Vesk::Resource::IMesh*>(object.get());
    ASSERT_NE(native, nullptr);
    const Vesk::Resource::IMesh& own = *mesh;
    EXPECT_EQ(native->GetNumberOfVertexBuffers(), own.GetNumberOfVertexBuffers());
    EXPECT_EQ(native->GetNumberOfVertices(0), own.GetNumberOfVertices(0));
    EXPECT_EQ(native->GetVertexStride(0), own.GetVertexStride(0));
    EXPECT_EQ(native->GetVertexBufferMode(0), own.GetVertexBufferMode(0));
    ASSERT_EQ(native->GetNumberOfVertexAttributes(0), own.GetNumberOfVertexAttributes(0));
    for (unsigned i = 0; i < 3; ++i)
    {
        EXPECT_EQ(native->GetVertexAttributeItem(0, i), own.GetVertexAttributeItem(0, i));
        EXPECT_EQ(native->GetVertexAttributeType(0, i), own.GetVertexAttributeType(0, i));
        EXPECT_EQ(native->GetVertexAttributeOffset(0, i), own.GetVertexAttributeOffset(0, i));
    }
    EXPECT_EQ(0, std::memcmp(native->GetVertexData(0), own.GetVertexData(0), 3 * 32));
    EXPECT_EQ(native->GetNumberOfIndexBuffers(), 1u);
    EXPECT_EQ(native->GetNumberOfIndices(0), 3u);
    EXPECT_EQ(native->GetIndexType(0), own.GetIndexType(0));
    EXPECT_EQ(native->GetPrimitiveType(0), own.GetPrimitiveType(0));
    EXPECT_EQ(native->GetIndexBufferMode(0), own.GetIndexBufferMode(0));
    EXPECT_EQ(0, std::memcmp(native->GetIndexData(0), own.GetIndexData(0), 3 * 4));
    // The box's corners (the native reader makes them points, w 1; the OBJ mesh keeps w 0).
    for (const auto& [read, kept] : {std::pair{native->GetBoundingBoxMin(), own.GetBoundingBoxMin()},
                                     std::pair{native->GetBoundingBoxMax(), own.GetBoundingBoxMax()}})
    {
        EXPECT_EQ(read.x, kept.x);
        EXPECT_EQ(read.y, kept.y);
        EXPECT_EQ(read.z, kept.z);
    }
}
} // namespace

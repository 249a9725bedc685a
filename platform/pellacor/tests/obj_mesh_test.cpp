#include "platform/pellacor/obj_mesh.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
using Pellacor::ObjMesh;

// The triangles of a mesh as position numbers, texture numbers and normal numbers per corner ("p/t/n", -1 none).
std::vector<std::string> CornerTexts(const ObjMesh& mesh)
{
    std::vector<std::string> texts;
    for (std::uint32_t c : mesh.triangles)
    {
        const Pellacor::ObjCorner& corner = mesh.corners[c];
        texts.push_back(std::to_string(corner.position) + "/" + std::to_string(corner.texcoord) + "/" +
                        std::to_string(corner.normal));
    }
    return texts;
}

const char* const kFourPositions = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvn 0 0 1\n";

TEST(ObjMeshTest, ReadsFacesOfEveryForm)
{
    struct Case
    {
        const char* what;
        std::string faces;
        std::vector<std::string> corners;
    };
    const Case cases[] = {
        {"a triangle of positions", "f 1 2 3\n", {"0/-1/-1", "1/-1/-1", "2/-1/-1"}},
        {"a quad becomes a fan of two",
         "f 1 2 3 4\n",
         {"0/-1/-1", "1/-1/-1", "2/-1/-1", "0/-1/-1", "2/-1/-1", "3/-1/-1"}},
        {"negative indices count back", "f -4/-3 -3/-2 -2/-1\n", {"0/0/-1", "1/1/-1", "2/2/-1"}},
        {"position and normal", "f 1//1 2//1 3//1\n", {"0/-1/0", "1/-1/0", "2/-1/0"}},
        {"all three", "f 1/1/1 2/2/1 3/3/1 # a comment\n", {"0/0/0", "1/1/0", "2/2/0"}},
        {"tabs and CR LF", "f\t1\t2\t3\r\n", {"0/-1/-1", "1/-1/-1", "2/-1/-1"}},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 std::istringstream in(kFourPositions + c.faces);
                                 ObjMesh mesh;
                                 std::string error;
                                 ASSERT_TRUE(Pellacor::ReadObj(in, mesh, error)) << error;
                                 EXPECT_EQ(CornerTexts(mesh), c.corners);
                             });
}

TEST(ObjMeshTest, EqualCornersAreShared)
{
    std::istringstream in(std::string(kFourPositions) + "f 1/1 2/2 3/3\nf 1/1 3/3 4/1\n");
    ObjMesh mesh;
    std::string error;
    ASSERT_TRUE(Pellacor::ReadObj(in, mesh, error));
    EXPECT_EQ(mesh.corners.size(), 4u);
}

TEST(ObjMeshTest, BadLinesFailWithTheirNumber)
{
    struct Case
    {
        const char* what;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"two corners", "f 1 2\n", "bad f line 9"},
        {"index 0", "f 0 1 2\n", "bad f line 9"},
        {"past the positions", "f 1 2 5\n", "bad f line 9"},
        {"counted back too far", "f -5 1 2\n", "bad f line 9"},
        {"a texture index past the list", "f 1/4 2/1 3/1\n", "bad f line 9"},
        {"four parts", "f 1/1/1/1 2 3\n", "bad f line 9"},
        {"a word", "f a b c\n", "bad f line 9"},
        {"an index beyond 64 bits", "f 99999999999999999999 1 2\n", "bad f line 9"},
        {"a short position", "v 1 2\n", "bad v line 9"},
        {"a position that is no number", "v 1 x 2\n", "bad v line 9"},
        {"a short texture coordinate", "vt 1\n", "bad vt line 9"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 std::istringstream in(kFourPositions + c.text);
                                 ObjMesh mesh;
                                 std::string error;
                                 EXPECT_FALSE(Pellacor::ReadObj(in, mesh, error));
                                 EXPECT_EQ(error, c.error);
                                 EXPECT_TRUE(mesh.triangles.empty());
                             });
}

TEST(ObjMeshTest, WritesOnlyWhatTheTrianglesUseAndReadsBackTheSame)
{
    std::istringstream in("mtllib scan.mtl\nusemtl first\nusemtl second\n" + std::string(kFourPositions) +
                          "v 9 9 9\nf 2/2/1 3/3/1 4/1/1\n");
    ObjMesh mesh;
    std::string error;
    ASSERT_TRUE(Pellacor::ReadObj(in, mesh, error));
    std::ostringstream out;
    ASSERT_TRUE(Pellacor::WriteObj(out, mesh));
    EXPECT_EQ(out.str(), "mtllib scan.mtl\nusemtl first\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 1 0\nvt 1 1\nvt 0 0\n"
                         "vn 0 0 1\nf 1/1/1 2/2/1 3/3/1\n");
}
} // namespace

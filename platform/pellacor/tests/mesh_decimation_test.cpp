#include "platform/pellacor/mesh_decimation.h"

#include "testing/case_table.h"
#include "testing/run_program.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace
{
using Pellacor::ObjMesh;

// A textured, gently curved sheet of n x n quads (2 n^2 faces).
std::string SheetObj(int n)
{
    std::ostringstream out;
    out << "mtllib sheet.mtl\nusemtl sheet\n";
    for (int j = 0; j <= n; ++j)
    {
        for (int i = 0; i <= n; ++i)
        {
            const double x = static_cast<double>(i) / n, y = static_cast<double>(j) / n;
            out << "v " << x << ' ' << y << ' ' << 0.1 * std::sin(3 * x) * std::cos(2 * y) << "\nvt " << x << ' ' << y
                << '\n';
        }
    }
    for (int j = 0; j < n; ++j)
    {
        for (int i = 0; i < n; ++i)
        {
            const int a = j * (n + 1) + i + 1, b = a + 1, c = a + n + 2, d = a + n + 1;
            out << "f " << a << '/' << a << ' ' << b << '/' << b << ' ' << c << '/' << c << ' ' << d << '/' << d
                << '\n';
        }
    }
    return out.str();
}

// The same sheet with texture corners of its own for every face, as an atlas gives them: every edge is a texture
// seam, which stops the edge-collapse simplifier early.
std::string AtlasSheetObj(int n)
{
    std::ostringstream out;
    for (int j = 0; j <= n; ++j)
    {
        for (int i = 0; i <= n; ++i)
        {
            const double x = static_cast<double>(i) / n, y = static_cast<double>(j) / n;
            out << "v " << x << ' ' << y << ' ' << 0.1 * std::sin(3 * x) * std::cos(2 * y) << '\n';
        }
    }
    int texture = 0;
    for (int j = 0; j < n; ++j)
    {
        for (int i = 0; i < n; ++i)
        {
            const int a = j * (n + 1) + i + 1, b = a + 1, c = a + n + 2, d = a + n + 1;
            out << "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n";
            out << "f " << a << '/' << texture + 1 << ' ' << b << '/' << texture + 2 << ' ' << c << '/' << texture + 3
                << ' ' << d << '/' << texture + 4 << '\n';
            texture += 4;
        }
    }
    return out.str();
}

// Small triangles that share nothing, scattered over a square (a splat-like scan): no edge can collapse.
std::string SeparateTrianglesObj(int count)
{
    std::ostringstream out;
    for (int t = 0; t < count; ++t)
    {
        const double x = (t * 37 % 101) / 101.0, y = (t * 61 % 103) / 103.0;
        out << "v " << x << ' ' << y << " 0\nv " << x + 0.004 << ' ' << y << " 0.001\nv " << x << ' ' << y + 0.004
            << " 0\nf -3 -2 -1\n";
    }
    return out.str();
}

ObjMesh ReadText(const std::string& text)
{
    std::istringstream in(text);
    ObjMesh mesh;
    std::string error;
    EXPECT_TRUE(Pellacor::ReadObj(in, mesh, error)) << error;
    return mesh;
}

TEST(MeshDecimationTest, ReachesTheFaceCountWithinOnePercent)
{
    const ObjMesh sheet = ReadText(SheetObj(60));      // 7200 faces
    const ObjMesh atlas = ReadText(AtlasSheetObj(50)); // 5000 faces
    const ObjMesh separate = ReadText(SeparateTrianglesObj(4000));
    struct Case
    {
        const char* what;
        const ObjMesh* mesh;
        std::size_t target;
    };
    const Case cases[] = {{"a half", &sheet, 3600},
                          {"an odd count", &sheet, 2345},
                          {"a tenth", &sheet, 720},
                          {"a hundred", &sheet, 100},
                          {"every edge a seam: a third", &atlas, 1667},
                          {"every edge a seam: a tenth", &atlas, 500},
                          {"triangles that share nothing", &separate, 1000}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 const ObjMesh& original = *c.mesh;
                                 ObjMesh mesh = original;
                                 const std::size_t faces = Pellacor::MeshDecimation::Run(mesh, c.target);
                                 EXPECT_EQ(faces, mesh.FaceCount());
                                 EXPECT_LE(std::abs(static_cast<double>(faces) - static_cast<double>(c.target)),
                                           0.01 * static_cast<double>(c.target));
                                 // The corners kept are corners of the original: positions and texture stay put.
                                 for (std::uint32_t corner : mesh.triangles)
                                 {
                                     ASSERT_LT(corner, original.corners.size());
                                 }
                             });
}

TEST(MeshDecimationTest, AMeshAtOrBelowTheCountIsLeftAsItIs)
{
    const ObjMesh original = ReadText(SheetObj(10)); // 200 faces
    for (std::size_t target : {200u, 1000u})
    {
        ObjMesh mesh = original;
        EXPECT_EQ(Pellacor::MeshDecimation::Run(mesh, target), 200u);
        EXPECT_EQ(mesh.triangles, original.triangles);
    }
}

#ifdef KES_PELLACOR_PROGRAM
int FaceLines(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    int faces = 0;
    while (std::getline(in, line))
    {
        faces += line.rfind("f ", 0) == 0;
    }
    return faces;
}

TEST(PellacorProgramTest, WritesTheDecimatedFileAndFailsWithoutLeavingOne)
{
    TestSupport::TemporaryFolder folder("pellacor");
    folder.WriteFile("sheet.obj", SheetObj(40)); // 3200 faces
    folder.WriteFile("broken.obj", "v 0 0 0\nf 1 2 3\n");
    EXPECT_EQ(TestSupport::RunProgram({KES_PELLACOR_PROGRAM, folder.Path("sheet.obj"), folder.Path("out.obj"), "800"}),
              0);
    EXPECT_NEAR(FaceLines(folder.Path("out.obj")), 800, 8);
    EXPECT_EQ(folder.ReadFile("out.obj").rfind("mtllib sheet.mtl\nusemtl sheet\n", 0), 0u);

    struct Case
    {
        const char* what;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"a bad index", {folder.Path("broken.obj"), folder.Path("bad.obj"), "10"}},
        {"a missing file", {folder.Path("missing.obj"), folder.Path("bad.obj"), "10"}},
        {"a count of 0", {folder.Path("sheet.obj"), folder.Path("bad.obj"), "0"}},
        {"a count that is no number", {folder.Path("sheet.obj"), folder.Path("bad.obj"), "12x"}},
        {"too few arguments", {folder.Path("sheet.obj"), folder.Path("bad.obj")}},
        {"an output folder that does not exist", {folder.Path("sheet.obj"), folder.Path("none/bad.obj"), "10"}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 std::vector<std::string> argv = {KES_PELLACOR_PROGRAM};
                                 argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
                                 EXPECT_EQ(TestSupport::RunProgram(argv), 1);
                                 EXPECT_TRUE(folder.ReadFile("bad.obj").empty());
                             });
}
#endif
} // namespace

#include "platform/pyrolan/reconstruct_mesh.h"
#include "platform/pyrolan/surface_reconstruction.h"
#include "platform/pyrolan/textured_obj_writer.h"

#include "testing/comma_locale.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <png.h>
#include <random>
#include <sstream>

namespace
{
using Pyrolan::CloudPoint;
using Pyrolan::PointCloud;

// A rolling terrain over 3 m x 3 m, sampled on a jittered 40 x 40 grid with up to 1 cm of noise in height.
constexpr double kSide = 3.0;
constexpr int kGrid = 40;
constexpr double kNoise = 0.01;

double Height(double x, double y)
{
    return 0.3 * std::sin(1.3 * x) * std::cos(0.9 * y);
}

PointCloud NoisyTerrain()
{
    std::mt19937 random(47);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    std::uniform_real_distribution<double> noise(-kNoise, kNoise);
    PointCloud cloud;
    const double step = kSide / (kGrid - 1);
    for (int j = 0; j < kGrid; ++j)
    {
        for (int i = 0; i < kGrid; ++i)
        {
            const double x = std::clamp((i + jitter(random)) * step, 0.0, kSide);
            const double y = std::clamp((j + jitter(random)) * step, 0.0, kSide);
            cloud.points.push_back({x, y, Height(x, y) + noise(random), static_cast<std::uint8_t>(6 * i),
                                    static_cast<std::uint8_t>(6 * j),
                                    static_cast<std::uint8_t>(i % 2 == 0 ? 200 : 20)});
        }
    }
    cloud.hasColour = true;
    return cloud;
}

TEST(SurfaceReconstructionTest, ThreePointsGiveNoSurfaceAndAFlatFloorGivesItsPlane)
{
    PointCloud three;
    three.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    EXPECT_TRUE(Pyrolan::SurfaceReconstruction::Run(three).empty());
    // All points in one plane (a level floor scanned without noise): the triangulation of the plane.
    PointCloud flat;
    for (int i = 0; i < 100; ++i)
    {
        flat.points.push_back({static_cast<double>(i % 10), static_cast<double>(i / 10), 2.0});
    }
    double area = 0;
    for (const auto& t : Pyrolan::SurfaceReconstruction::Run(flat))
    {
        const CloudPoint& a = flat.points[t[0]];
        const CloudPoint& b = flat.points[t[1]];
        const CloudPoint& c = flat.points[t[2]];
        area += 0.5 * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    EXPECT_NEAR(area, 81.0, 1e-9);
}

std::string XyzText(const PointCloud& cloud)
{
    std::ostringstream out;
    out.precision(17);
    for (const CloudPoint& p : cloud.points)
    {
        out << p.x << ' ' << p.y << ' ' << p.z << ' ' << int(p.red) << ' ' << int(p.green) << ' ' << int(p.blue)
            << '\n';
    }
    return out.str();
}

// The positions and triangles of an OBJ as the reconstruction writes it ("f a/t b/t c/t").
struct ObjMesh
{
    std::vector<CloudPoint> positions;
    std::vector<std::array<std::size_t, 3>> triangles;
    std::vector<std::array<std::size_t, 3>> corners; // texture coordinate numbers of each triangle's corners
    std::vector<std::array<double, 2>> coordinates;
};

ObjMesh ReadObj(const std::string& path)
{
    ObjMesh mesh;
    for (const std::string& line : TestSupport::ReadLines(path))
    {
        std::istringstream in(line);
        std::string keyword;
        in >> keyword;
        if (keyword == "v")
        {
            CloudPoint p;
            in >> p.x >> p.y >> p.z;
            mesh.positions.push_back(p);
        }
        else if (keyword == "vt")
        {
            std::array<double, 2> uv{};
            in >> uv[0] >> uv[1];
            mesh.coordinates.push_back(uv);
        }
        else if (keyword == "f")
        {
            std::array<std::size_t, 3> t{}, c{};
            for (std::size_t k = 0; k < 3; ++k)
            {
                std::string token;
                in >> token;
                t[k] = std::stoul(token.substr(0, token.find('/'))) - 1;
                c[k] = std::stoul(token.substr(token.find('/') + 1)) - 1;
            }
            mesh.triangles.push_back(t);
            mesh.corners.push_back(c);
        }
    }
    return mesh;
}

TEST(ReconstructMeshTest, NoisyTerrainBecomesATexturedObjWithin15MillimetresOfIt)
{
    TestSupport::TemporaryFolder folder("pyrolan");
    const PointCloud cloud = NoisyTerrain();
    folder.WriteFile("scan.xyz", XyzText(cloud));

    const int triangles = Pyrolan::ReconstructMesh(folder.Path("scan.xyz"), folder.Path("scan.obj"), 0, false);
    ASSERT_GT(triangles, 0);
    const ObjMesh mesh = ReadObj(folder.Path("scan.obj"));
    ASSERT_EQ(mesh.triangles.size(), static_cast<std::size_t>(triangles));
    EXPECT_EQ(mesh.positions.size(), static_cast<std::size_t>(kGrid * kGrid));
    EXPECT_EQ(mesh.coordinates.size(), 3 * mesh.triangles.size());
    EXPECT_EQ(TestSupport::ReadLines(folder.Path("scan.obj")).front(), "mtllib scan.mtl");
    EXPECT_NE(folder.ReadFile("scan.mtl").find("map_Kd scan.png"), std::string::npos);

    double area = 0;
    double worst = 0;
    for (const auto& t : mesh.triangles)
    {
        ASSERT_LT(std::max({t[0], t[1], t[2]}), mesh.positions.size());
        const CloudPoint& a = mesh.positions[t[0]];
        const CloudPoint& b = mesh.positions[t[1]];
        const CloudPoint& c = mesh.positions[t[2]];
        // Points on the triangle (corners, edge middles, centre) against the terrain's height there; the terrain
        // is gentle, so the height difference stands for the distance.
        const double weights[7][3] = {
            {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.5, 0.5, 0}, {0, 0.5, 0.5}, {0.5, 0, 0.5}, {1. / 3, 1. / 3, 1. / 3}};
        for (const auto& w : weights)
        {
            const double x = w[0] * a.x + w[1] * b.x + w[2] * c.x;
            const double y = w[0] * a.y + w[1] * b.y + w[2] * c.y;
            const double z = w[0] * a.z + w[1] * b.z + w[2] * c.z;
            worst = std::max(worst, std::abs(z - Height(x, y)));
        }
        area += 0.5 * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    EXPECT_LT(worst, 0.015) << "the surface strays from the terrain";
    // Covered ground: the whole square but for a margin of about a grid step, and nothing folded over twice.
    EXPECT_GT(area, 0.9 * kSide * kSide);
    EXPECT_LT(area, 1.02 * kSide * kSide);

    // Every triangle has its own cell: each corner's texture coordinate falls on a texel of its point's colour.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, folder.Path("scan.png").c_str()), 0);
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0);
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(triangles))));
    EXPECT_EQ(image.width, static_cast<png_uint_32>(columns * Pyrolan::TexturedObjWriter::kCell));
    int wrong = 0;
    for (std::size_t t = 0; t < mesh.triangles.size(); ++t)
    {
        for (std::size_t k = 0; k < 3; ++k)
        {
            const auto& uv = mesh.coordinates[mesh.corners[t][k]];
            const auto column = static_cast<std::size_t>(uv[0] * image.width);
            const auto row = static_cast<std::size_t>((1.0 - uv[1]) * image.height);
            const std::uint8_t* texel = &pixels[(row * image.width + column) * 3];
            const CloudPoint& expected = cloud.points[mesh.triangles[t][k]];
            wrong += texel[0] != expected.red || texel[1] != expected.green || texel[2] != expected.blue;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(ReconstructMeshTest, FailuresAnswerMinusOneAndLeaveNoObj)
{
    TestSupport::TemporaryFolder folder("pyrolan");
    folder.WriteFile("bad.xyz", "1 2 3\nrubbish\n");
    folder.WriteFile("bad.e57", std::string(1024, 'x'));
    folder.WriteFile("three.xyz", "0 0 0\n1 0 0\n0 1 0\n");
    folder.WriteFile("points.txt", "0 0 0\n");
    for (const char* name : {"bad.xyz", "bad.e57", "three.xyz", "points.txt", "missing.xyz"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(Pyrolan::ReconstructMesh(folder.Path(name), folder.Path("out.obj"), 0, true), -1);
        EXPECT_TRUE(TestSupport::ReadWholeFile(folder.Path("out.obj")).empty());
    }
}

// The program runs with the user's numeric locale once started; the OBJ's numbers keep their '.', or no reader
// would take them.
TEST(TexturedObjWriterTest, NumbersKeepTheirPointUnderACommaLocale)
{
    const TestSupport::CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "locale de_DE.UTF-8 missing";
    TestSupport::TemporaryFolder folder("pyrolan");
    PointCloud cloud;
    cloud.points = {CloudPoint{0.5, 0, 0}, CloudPoint{1.25, 0, 0}, CloudPoint{0, 2.5e-10, 1}};
    std::string error;
    ASSERT_TRUE(Pyrolan::TexturedObjWriter::Write(folder.Path("tri.obj"), cloud, {{0, 1, 2}}, error)) << error;
    const std::vector<std::string> lines = TestSupport::ReadLines(folder.Path("tri.obj"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "v 0.5 0 0"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "v 0 2.5e-10 1"), lines.end());
    for (const std::string& line : lines)
        EXPECT_EQ(line.find(','), std::string::npos) << line;
}
} // namespace

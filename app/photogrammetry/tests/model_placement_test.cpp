#include "app/photogrammetry/model_placement.h"

#include "app/photogrammetry/obj_resource.h"
#include "testing/captured_output.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

namespace
{
using ObjViewer::ModelPlacement;
using Vector = Vesk::Math::Vector<float>;

TEST(ModelPlacementTest, UnturnedUnscaledModelIsTheUniformHundredthAndStandsOnItsFloor)
{
    ModelPlacement placement;
    placement.boxSize[0] = 400;
    placement.boxSize[1] = 150;
    placement.boxSize[2] = 180;
    placement.offset[1] = 20;
    const auto m = placement.GetModelMatrix();
    for (unsigned r = 0; r < 4; ++r)
    {
        for (unsigned c = 0; c < 4; ++c)
        {
            EXPECT_FLOAT_EQ(m.Get(r, c), r != c ? 0.0f : r == 3 ? 1.0f : 0.01f) << r << "," << c;
        }
    }
    Vector minimum(Vector::kZero), maximum(Vector::kZero);
    placement.GetModelBounds(minimum, maximum);
    EXPECT_FLOAT_EQ(maximum.x, 2.0f);
    EXPECT_FLOAT_EQ(minimum.y, -0.75f);
    EXPECT_FLOAT_EQ(maximum.z, 0.9f);
    EXPECT_FLOAT_EQ(placement.GetModelLift(), 75 + 20);
}

TEST(ModelPlacementTest, TurnedAQuarterAboutXTheDepthBecomesTheHeight)
{
    ModelPlacement placement;
    placement.boxSize[0] = 400;
    placement.boxSize[1] = 150;
    placement.boxSize[2] = 180;
    placement.scale[2] = 2;
    placement.offset[1] = 10;
    placement.rotation[0] = 1.5707963267948966;
    EXPECT_NEAR(placement.GetModelLift(), 180 * 2 / 2 + 10, 0.05);
}

// A vehicle's side as a panel of 5 cm squares, 420 cm long and 150 cm high, standing on the floor, written in
// the file's axes (z up), so that after the placement it spans x -210..210 and y 0..150.
std::string SidePanel()
{
    std::ostringstream obj;
    const int columns = 84, rows = 30;
    for (int j = 0; j <= rows; ++j)
    {
        for (int i = 0; i <= columns; ++i)
        {
            obj << "v " << -210 + 5 * i << " 0 " << 5 * j << '\n';
        }
    }
    for (int j = 0; j < rows; ++j)
    {
        for (int i = 0; i < columns; ++i)
        {
            const int a = j * (columns + 1) + i + 1;
            obj << "f " << a << ' ' << a + 1 << ' ' << a + columns + 2 << "\nf " << a << ' ' << a + columns + 2 << ' '
                << a + columns + 1 << '\n';
        }
    }
    return obj.str();
}

TEST(ModelPlacementTest, TheWheelCutOpensBothArchesOfAGeneratedVehicle)
{
    TestSupport::TemporaryFolder folder("wheel-cut");
    folder.WriteFile("car.obj", SidePanel());
    std::unique_ptr<Vesk::Resource::ObjResource> mesh;
    TestSupport::PrintedToStderr(
        [&] { mesh.reset(Vesk::Resource::ObjResource::CreateFromFile(Vesk::String(folder.Path("car.obj").c_str()))); });
    ASSERT_NE(mesh, nullptr);
    ModelPlacement placement;
    const auto& box = mesh->GetBoundingBoxMin();
    const auto& top = mesh->GetBoundingBoxMax();
    for (int k = 0; k < 3; ++k)
    {
        const float low = k == 0 ? box.x : k == 1 ? box.y : box.z;
        const float high = k == 0 ? top.x : k == 1 ? top.y : top.z;
        placement.boxCentre[k] = (low + high) / 2;
        placement.boxSize[k] = high - low;
    }
    // 420 cm long, front overhang 73.3 cm, wheelbase 266 cm: arches around x = 136.7 and x = -129.3.
    const double positions[2] = {73.3, 73.3 + 266};
    const double radii[2] = {31, 31};
    const unsigned before = mesh->GetNumberOfIndices(0) / 3;
    placement.CutWheelCylinders(*mesh, 420, positions, radii);

    // Which squares' triangles are gone, by the square's centre after the placement.
    const auto placed = placement.GetPlacementMatrix();
    const auto& v = mesh->GetVertices();
    const auto& indices = mesh->GetIndices();
    auto kept = [&](float x, float y)
    {
        for (int t = 0; t < indices.GetCount(); t += 3)
        {
            float cx = 0, cy = 0;
            for (int k = 0; k < 3; ++k)
            {
                const float* p = &v[static_cast<int>(indices[t + k] * 8)];
                const Vector moved = placed * Vector(p[0], p[1], p[2], 1);
                cx += moved.x / 3;
                cy += moved.y / 3;
            }
            if (std::fabs(cx - x) < 2.5f && std::fabs(cy - y) < 2.5f)
            {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(kept(137.5f, 32.5f)) << "the front arch around the wheel centre";
    EXPECT_FALSE(kept(-127.5f, 12.5f)) << "the rear arch below the wheel centre";
    EXPECT_FALSE(kept(137.5f, 2.5f)) << "the strip down to the floor";
    EXPECT_TRUE(kept(2.5f, 32.5f)) << "between the axles";
    EXPECT_TRUE(kept(137.5f, 72.5f)) << "above the front arch";
    EXPECT_TRUE(kept(187.5f, 12.5f)) << "in front of the front wheel";
    const unsigned after = mesh->GetNumberOfIndices(0) / 3;
    EXPECT_LT(after, before);
    // A second cut with the same values finds nothing more to remove.
    placement.CutWheelCylinders(*mesh, 420, positions, radii);
    EXPECT_EQ(mesh->GetNumberOfIndices(0) / 3, after);
}
} // namespace

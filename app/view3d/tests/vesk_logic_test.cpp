#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_records.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{
using Vector = Vesk::Math::Vector<float>;

// Angles go through the engine's sine tables, so rotations hold to table precision.
constexpr float kTolerance = 1e-3f;

void ExpectVector(const Vector& actual, const std::array<float, 3>& expected)
{
    EXPECT_NEAR(actual.x, expected[0], kTolerance);
    EXPECT_NEAR(actual.y, expected[1], kTolerance);
    EXPECT_NEAR(actual.z, expected[2], kTolerance);
}

Vector Point(float x, float y, float z)
{
    return {x, y, z, 1.0f};
}

TEST(VeskLogic, StartsWithTheSceneDefaults)
{
    VeskLogic logic(nullptr, nullptr);
    EXPECT_FLOAT_EQ(logic.sunIntensity, 1.0f);
    EXPECT_FLOAT_EQ(logic.diffuseShare, 0.8f);
    EXPECT_FLOAT_EQ(logic.fieldOfView, 50.0f);
    EXPECT_TRUE(logic.skyVisible);
    EXPECT_FALSE(logic.nightSkyVisible);
    EXPECT_TRUE(logic.shadowsVisible);
    EXPECT_FLOAT_EQ(logic.specularColor.green, 0.8f);
    EXPECT_FLOAT_EQ(logic.specularColor.blue, 0.6f);
    EXPECT_EQ(logic.graphRoot, nullptr);
    EXPECT_FALSE(logic.sunLight.IsValid());
    ExpectVector(logic.cameraMatrix * Point(1, 2, 3), {1, 2, 3});
    // Without a logic factory there is no engine processor and so nothing is observed.
    EXPECT_FALSE(logic.GetProcessor());
    EXPECT_FALSE(logic.AreGraphNodesValid());
}

TEST(VeskLogic, TheAmbientPercentageSetsTheDiffuseShareOfTheSun)
{
    struct Row
    {
        const char* what;
        int percent;
        float share;
    };
    const Row rows[] = {
        {"0 makes the sun purely diffuse", 0, 1.0f},
        {"40 gives the initial share", 40, 0.8f},
        {"200 makes it purely ambient", 200, 0.0f},
        {"above 200 the share turns negative and stays so", 300, -0.5f},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        VeskLogic logic(nullptr, nullptr);
        logic.SetAmbientLight(row.percent);
        EXPECT_FLOAT_EQ(logic.diffuseShare, row.share);
    }
}

TEST(VeskLogic, TheSunIntensityIsTwiceThePercentageAndItsDirectionTurnsAboutYThenZ)
{
    VeskLogic logic(nullptr, nullptr);
    logic.SetSunPosition(0, 0, 50);
    EXPECT_FLOAT_EQ(logic.sunIntensity, 1.0f);
    logic.SetSunPosition(90, 0, 100);
    EXPECT_FLOAT_EQ(logic.sunIntensity, 2.0f);
    ExpectVector(logic.sunMatrix * Point(1, 0, 0), {0, 0, -1});
    // Ry(90) . Rz(90): z first takes x to y, which y leaves alone.
    logic.SetSunPosition(90, 90, 100);
    ExpectVector(logic.sunMatrix * Point(1, 0, 0), {0, 1, 0});
}

TEST(VeskLogic, TheFreeCameraStandsAtTheEnginePointOfTheDocumentPosition)
{
    struct Row
    {
        const char* what;
        std::array<double, 6> camera; // x, y, z in metres, angleZ, angleX, angleY
        std::array<float, 3> from;
        std::array<float, 3> to;
    };
    const Row rows[] = {
        {"angle y 90 leaves the camera unturned at the origin", {0, 0, 0, 0, 0, 90}, {1, 2, 3}, {1, 2, 3}},
        {"metres become centimetres, the document's z the engine's y",
         {1, 2, 3, 0, 0, 90},
         {0, 0, 0},
         {100, 300, -200}},
        {"angle y 180 turns about y by 90", {0, 0, 0, 0, 0, 180}, {1, 0, 0}, {0, 0, -1}},
        {"angle y is taken modulo 360 after the 90 are taken off", {0, 0, 0, 0, 0, 450}, {1, 0, 0}, {1, 0, 0}},
        {"angle z turns about z", {0, 0, 0, 90, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {"angle x turns about x", {0, 0, 0, 0, 90, 90}, {0, 1, 0}, {0, 0, 1}},
        {"x turns first, then y, then z", {0, 0, 0, 90, 90, 180}, {0, 0, 1}, {1, 0, 0}},
        {"and the position comes last", {1, 2, 3, 90, 90, 180}, {0, 1, 0}, {100, 301, -200}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        VeskLogic logic(nullptr, nullptr);
        const auto& c = row.camera;
        logic.SetCameraTransform(c[0], c[1], c[2], c[3], c[4], c[5]);
        ExpectVector(logic.cameraMatrix * Point(row.from[0], row.from[1], row.from[2]), row.to);
    }
}

TEST(VeskLogic, TheCameraInAVehicleSitsAtTheEyeOffsetTurnedWithTheVehicle)
{
    struct Row
    {
        const char* what;
        std::array<double, 3> vehicleAngles; // z, x, y
        std::array<float, 3> eye;
    };
    // Eye offset (1, 2, 3) metres is the engine offset (-200, 300, -100); the vehicle at (10, 20, 30) engine units
    // of the document is the engine point (10, 30, -20).
    const Row rows[] = {
        {"angle y 90 leaves the vehicle unturned", {0, 0, 90}, {-190, 330, -120}},
        {"angle y 180 turns the offset about y by 90", {0, 0, 180}, {-90, 330, 180}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        VeskLogic logic(nullptr, nullptr);
        const auto& v = row.vehicleAngles;
        logic.SetVehicleCameraTransform(1, 2, 3, 0, 0, 0, 10, 20, 30, v[0], v[1], v[2]);
        ExpectVector(logic.cameraMatrix * Point(0, 0, 0), row.eye);
    }
    // The eye's own angles turn what the eye sees, not where it is: a view straight ahead turned by 90 about z.
    VeskLogic logic(nullptr, nullptr);
    logic.SetVehicleCameraTransform(0, 0, 0, 0, -90, 0, 0, 0, 0, 0, 0, 90);
    ExpectVector(logic.cameraMatrix * Point(1, 0, 0), {0, 1, 0});
}

TEST(VeskLogic, DocumentPointsBecomeEngineVectorsWithTheUpAxisOnY)
{
    VeskLogic logic(nullptr, nullptr);
    const Vector v = logic.ToEngineVector(1, 2, 3, 0);
    ExpectVector(v, {1, 3, -2});
    EXPECT_EQ(v.w, 0.0f);
    const double point[3] = {1, 2, 3};
    EXPECT_EQ(VeskLogic::ToEngineDirection(point).w, 0.0f);
    EXPECT_EQ(VeskLogic::ToEnginePoint(point).w, 1.0f);
    ExpectVector(VeskLogic::ToEnginePoint(point), {1, 3, -2});
    ExpectVector(VeskLogic::ToEnginePoint(1.0f, 2.0f, 3.0f), {1, 3, -2});
}

TEST(VeskLogic, ModelFilesAreKeptInLowerCaseUnderTheirNameAndTheirNormalisedPackage)
{
    VeskLogic logic(nullptr, nullptr);
    logic.AddModelFile(Vesk::String("PKW.mdl"), Vesk::String("C:\\Kes\\\\Standard3D/PKW.veskpkg"), 0);
    logic.AddModelFile(Vesk::String("pkw.MDL"), Vesk::String("/opt/kes/other.veskpkg"), 1);
    ASSERT_EQ(logic.modelsByName.GetCount(), 2);
    ASSERT_EQ(logic.modelsByPackage.GetCount(), 2);

    // A second record of the same name is added; a look-up finds the first.
    VeskLogic::ModelFile* const* first = logic.modelsByName.FindValue(Vesk::String("pkw.mdl"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string((*first)->packagePath.Begin()), "c:/kes/standard3d/pkw.veskpkg");
    EXPECT_EQ((*first)->wheelModel, 0);
    EXPECT_EQ((*first)->model, nullptr);
    VeskLogic::ModelFile* const* byPackage = logic.modelsByPackage.FindValue(Vesk::String("/opt/kes/other.veskpkg"));
    ASSERT_NE(byPackage, nullptr);
    EXPECT_EQ(std::string((*byPackage)->fileName.Begin()), "pkw.mdl");
    EXPECT_EQ((*byPackage)->wheelModel, 1);
}

} // namespace

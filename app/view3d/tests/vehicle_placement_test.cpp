#include "app/view3d/vehicle_placement.h"

#include "app/view3d/c3d_engine.h"
#include "platform/basilo/ges_mesh.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace PlacementTest
{
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kTolerance = 1e-9;

void ExpectNear(const PlacementVector& actual, const PlacementVector& expected, double tolerance = kTolerance)
{
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
    }
}

PlacementVector PositionOf(const ItemData& item)
{
    return {item.x, item.y, item.z};
}

VehicleRecord Pose(PlacementVector position, PlacementVector angles)
{
    VehicleRecord record;
    record.Pos = position;
    record.Angles = angles;
    return record;
}

// A flat terrain at the given height over a square of 200 metres around the origin.
CGesMesh FlatTerrain(double height)
{
    CGesMesh mesh;
    mesh.AddTriangle({-10000, -10000, height}, {10000, -10000, height}, {10000, 10000, height});
    mesh.AddTriangle({-10000, -10000, height}, {10000, 10000, height}, {-10000, 10000, height});
    return mesh;
}

TEST(VehiclePlacement, RollingAnglesAreCorrectedOnceTowardZeroTo360)
{
    struct Case
    {
        const char* what;
        double degrees;
        double stored;
    };
    const Case cases[] = {
        {"a negative angle gains a turn", -30, 330},
        {"just above a turn loses one", 390, 30},
        {"two turns above lose only one", 750, 390},
        {"far below gains only one", -400, -40},
        {"a whole turn stays", 360, 360},
        {"zero stays", 0, 0},
        {"inside the range stays", 123.5, 123.5},
    };
    TestSupport::ForEachCase(cases, [](const Case& c)
                             { EXPECT_NEAR(RollingAngleDegrees(c.degrees * kDegree), c.stored, 1e-9); });
}

TEST(VehiclePlacement, StoringAPoseFillsTheRecordsByTrailerKind)
{
    auto scene = std::make_unique<C3D_Engine>();
    VehicleTimePose pose;
    pose.position = {100, 200, 30};
    pose.angles = {1 * kDegree, 2 * kDegree, 90 * kDegree};
    pose.speed = 12.5;
    pose.steer = {10 * kDegree, -5 * kDegree, 1 * kDegree, 2 * kDegree};
    pose.rolling[3] = -30 * kDegree;
    pose.wheels[3] = {1, 2, 3};
    pose.trailer1 = {{{1, 1, 1, 0, 0, 10 * kDegree}, {2, 2, 2, 0, 0, 20 * kDegree}}};
    pose.trailer2 = {{{3, 3, 3, 0, 0, 30 * kDegree}, {4, 4, 4, 0, 0, 40 * kDegree}}};
    pose.wheelsReversed = 1.0;
    scene->VehicleWheels[23].Values = {7, 8, 9, 5};

    StoreVehiclePose(*scene, 2, pose, 1, 1);
    const VehicleRecord& vehicle = scene->VehicleRecords[2];
    ExpectNear(vehicle.Pos, {100, 200, 30});
    ExpectNear(vehicle.Angles, {1, 2, 90});
    EXPECT_EQ(vehicle.Speed, 12.5);
    // Drawbar trailers: the first group is the drawbar of the first trailer, but the body of the second one's
    // drawbar sits in the part record.
    EXPECT_EQ(scene->Trailer1Records[2].Pos[0], 1);
    EXPECT_EQ(scene->Trailer1PartRecords[2].Pos[0], 2);
    EXPECT_EQ(scene->Trailer2PartRecords[2].Pos[0], 3);
    EXPECT_EQ(scene->Trailer2Records[2].Pos[0], 4);
    EXPECT_NEAR(scene->Trailer2Records[2].Angles[2], 40, 1e-9);
    const WheelRecord& wheel = scene->VehicleWheels[23];
    ExpectNear(wheel.Pos, {1, 2, 3});
    EXPECT_NEAR(wheel.RollingAngle, 330, 1e-9);
    // The model offset stays; the fourth value is cleared.
    EXPECT_EQ(wheel.Values, (std::array<double, 4>{7, 8, 9, 0}));
    EXPECT_NEAR(scene->SteerAngle1[2], -10, 1e-9);
    EXPECT_NEAR(scene->SteerAngle2[2], 5, 1e-9);
    EXPECT_NEAR(scene->SteerAngle3[2], -1, 1e-9);
    EXPECT_NEAR(scene->SteerAngle4[2], -2, 1e-9);
    EXPECT_EQ(scene->WheelsReversed[2], 1.0);

    // A semi-trailer has only a body pose; no first trailer means no second one either.
    auto other = std::make_unique<C3D_Engine>();
    StoreVehiclePose(*other, 0, pose, 2, 3);
    EXPECT_EQ(other->Trailer1PartRecords[0].Pos[0], 1);
    EXPECT_EQ(other->Trailer1Records[0].Pos[0], 0);
    EXPECT_EQ(other->Trailer2Records[0].Pos[0], 3);
    EXPECT_EQ(other->Trailer2PartRecords[0].Pos[0], 0);
    StoreVehiclePose(*other, 1, pose, 0, 1);
    EXPECT_EQ(other->Trailer2PartRecords[1].Pos[0], 0);
    EXPECT_EQ(other->Trailer2Records[1].Pos[0], 0);

    // Vehicles outside the table are ignored.
    StoreVehiclePose(*other, 16, pose, 0, 0);
    StoreVehiclePose(*other, -1, pose, 0, 0);
}

TEST(VehiclePlacement, BodyFitHeadingOffsetDecidesPitchAndRoll)
{
    struct Case
    {
        const char* what;
        double headingOffset;
        double yaw, pitch, roll;
        double storedOffset;
    };
    // The vehicle rolls 3 degrees and pitches 7 degrees at heading 30.
    const Case cases[] = {
        {"no offset: the vehicle's angles", 0, 30, 7, 3, 0},
        {"a tiny offset counts as none and is cleared", 5e-10, 30, 7, 3, 0},
        {"a crosswise model: pitch and roll exchanged, roll negated", 90, 120, 3, -7, 90},
        {"any other offset only exchanges them", 45, 75, 3, 7, 45},
        {"a model turned round exchanges them too", 180, 210, 3, 7, 180},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 ItemData body;
                                 VehicleBodyFit fit;
                                 fit.headingOffset = c.headingOffset;
                                 PlaceBody(body, Pose({0, 0, 0}, {3, 7, 30}), 4.0, fit);
                                 EXPECT_NEAR(body.yaw, c.yaw, 1e-9);
                                 EXPECT_NEAR(body.pitch, c.pitch, 1e-9);
                                 EXPECT_NEAR(body.roll, c.roll, 1e-9);
                                 EXPECT_EQ(fit.headingOffset, c.storedOffset);
                                 EXPECT_EQ(body.speed, 4.0);
                             });
}

TEST(VehiclePlacement, BodyOffsetTurnsWithTheVehicle)
{
    struct Case
    {
        const char* what;
        PlacementVector angles; // roll, pitch, heading (degrees)
        PlacementVector position;
    };
    // A fit offset 1 metre ahead and 20 centimetres up on a vehicle standing at (1000, 2000, 50).
    const Case cases[] = {
        {"heading 0: ahead is +x", {0, 0, 0}, {1100, 2000, 70}},
        {"heading 90: ahead is +y", {0, 0, 90}, {1000, 2100, 70}},
        {"pitch 90 lifts the front", {0, 90, 0}, {980, 2000, 150}},
        {"roll 90 tips the top toward -y", {90, 0, 0}, {1100, 1980, 50}},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 ItemData body;
                                 VehicleBodyFit fit;
                                 fit.offset = {100, 0, 20};
                                 PlaceBody(body, Pose({1000, 2000, 50}, c.angles), 0, fit);
                                 ExpectNear(PositionOf(body), c.position, 1e-9);
                             });
}

TEST(VehiclePlacement, WheelsSteerRollAndTurnRoundWhenReversed)
{
    struct Case
    {
        const char* what;
        int k;
        double reversed;
        double yaw, roll;
    };
    // Stored steering angles 11, 22, 33, 44 degrees; the vehicle heads 30 and rolls 2.
    const Case cases[] = {
        {"wheel 1 steers with the first angle", 1, 0, 19, 2},
        {"wheel 9 too", 9, 0, 19, 2},
        {"wheels 0 and 8 with the second", 8, 0, 8, 2},
        {"wheel 3 with the third", 3, 0, -3, 2},
        {"wheel 2 with the fourth", 2, 0, -14, 2},
        {"wheel 5 does not steer", 5, 0, 30, 2},
        {"reversed wheels turn round about both axes", 0, 1.0, 188, 182},
        {"only exactly 1.0 reverses", 0, 0.999, 8, 2},
        {"2.0 does not reverse either", 0, 2.0, 8, 2},
    };
    const std::array<double, 4> steer{11, 22, 33, 44};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 WheelRecord record;
                                 record.Pos = {10, 20, 30};
                                 record.RollingAngle = 270;
                                 ItemData wheel;
                                 const VehicleRecord vehicle = Pose({0, 0, 0}, {2, 0, 30});
                                 PlaceWheel(wheel, record, vehicle, BodyAnglesOf(vehicle), WheelSteerAngle(steer, c.k),
                                            c.reversed);
                                 EXPECT_NEAR(wheel.yaw, c.yaw, 1e-9);
                                 EXPECT_NEAR(wheel.roll, c.roll, 1e-9);
                                 EXPECT_EQ(wheel.pitch, 270);
                             });
    // The model offset turns with the body: 50 centimetres ahead at heading 90 is +y.
    WheelRecord record;
    record.Pos = {10, 20, 30};
    record.Values = {50, 0, 0, 0};
    ItemData wheel;
    const VehicleRecord vehicle = Pose({0, 0, 0}, {0, 0, 90});
    PlaceWheel(wheel, record, vehicle, BodyAnglesOf(vehicle), 0, 0);
    ExpectNear(PositionOf(wheel), {10, 70, 30});
}

TEST(VehiclePlacement, TrailerOffsetsFollowTheirPose)
{
    struct Case
    {
        const char* what;
        PlacementVector angles;
        PlacementVector expected;
    };
    // Offset (100, 20, 5) on a pose at (1000, 2000, 30); the trailer formula counts its sideways offset toward -y.
    const Case cases[] = {
        {"no angles", {0, 0, 0}, {1100, 1980, 35}},
        {"heading 90", {0, 0, 90}, {1020, 2100, 35}},
        {"roll 90", {90, 0, 0}, {1100, 1995, 10}},
        {"pitch 90", {0, 90, 0}, {995, 1980, 35}},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 const VehicleRecord pose = Pose({1000, 2000, 30}, c.angles);
                                 ExpectNear(PlaceOnPose(pose, {100, 20, 5}), c.expected, 1e-9);
                             });

    ItemData drawbar;
    PlaceDrawbar(drawbar, Pose({0, 0, 0}, {1, 2, 3}), {0, 0, 0});
    EXPECT_EQ(drawbar.yaw, 3);
    EXPECT_EQ(drawbar.pitch, 2);
    EXPECT_EQ(drawbar.roll, 1);
    ItemData body;
    VehicleBodyFit straight;
    PlaceTrailerBody(body, Pose({0, 0, 0}, {1, 2, 3}), straight);
    EXPECT_EQ(body.yaw, 3);
    EXPECT_EQ(body.pitch, 2);
    EXPECT_EQ(body.roll, 1);
    VehicleBodyFit crosswise;
    crosswise.headingOffset = 90;
    PlaceTrailerBody(body, Pose({0, 0, 0}, {1, 2, 3}), crosswise);
    EXPECT_EQ(body.yaw, 93);
    EXPECT_EQ(body.pitch, 1);
    EXPECT_EQ(body.roll, 2);
}

TEST(VehiclePlacement, TrailerWheelsExistAsTheirAxlesSay)
{
    struct Case
    {
        const char* what;
        int k;
        int vehicleKind;
        double wheelbase, wheelbase2;
        int axle1, axle2, axle3;
        bool exists;
    };
    const Case cases[] = {
        {"front axle without its flag", 0, 0, 3, 0, 1, 0, 1, false},
        {"front axle with its flag", 1, 0, 3, 0, 1, 1, 1, true},
        {"an articulated bus always has the front axle", 0, 16, 3, 0, 1, 0, 1, true},
        {"second axle without wheelbase", 2, 0, 0, 0, 1, 1, 1, false},
        {"second axle without its flag", 3, 0, 3, 0, 0, 1, 1, false},
        {"a double-articulated bus always has the second axle", 2, 20, 0, 0, 0, 1, 1, true},
        {"third axle without second spacing", 4, 0, 3, 0, 1, 1, 1, false},
        {"third axle with spacing and flag", 5, 0, 3, 1.3, 1, 1, 1, true},
        {"no wheels beyond 5", 6, 0, 3, 1.3, 1, 1, 1, false},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 TrailerAxles t;
                                 t.vehicleKind = c.vehicleKind;
                                 t.wheelbase = c.wheelbase;
                                 t.wheelbase2 = c.wheelbase2;
                                 t.axle1 = c.axle1;
                                 t.axle2 = c.axle2;
                                 t.axle3 = c.axle3;
                                 EXPECT_EQ(HasTrailerWheel(t, c.k), c.exists);
                                 ItemData wheel;
                                 wheel.x = -1;
                                 const bool placed = PlaceTrailerWheel(wheel, t, c.k, WheelRecord{}, VehicleRecord{},
                                                                       VehicleRecord{}, 0, 0, 0, nullptr);
                                 EXPECT_EQ(placed, c.exists);
                                 if (!c.exists)
                                 {
                                     EXPECT_EQ(wheel.x, -1);
                                 }
                             });
}

TEST(VehiclePlacement, TrailerWheelsStandBehindTheCouplingAndFollowTheTerrain)
{
    // A semi-trailer: drawbar 5 m, overhang 1 m, wheelbase 3 m, second spacing 1.3 m, rear track 2 m, radius 0.5 m;
    // the wheel model offset lowers the wheel by 40 cm.
    TrailerAxles semi;
    semi.kind = 2;
    semi.drawbar = 5;
    semi.overhang = 1;
    semi.wheelbase = 3;
    semi.wheelbase2 = 1.3;
    semi.rearTrack = 2;
    semi.rearRadius = 0.5;
    semi.axle1 = semi.axle3 = 1;
    WheelRecord record;
    record.Values = {0, 0, -40, 0};
    const VehicleRecord body = Pose({1000, 2000, 60}, {0, 0, 0});
    ItemData wheel;
    ASSERT_TRUE(PlaceTrailerWheel(wheel, semi, 2, record, VehicleRecord{}, body, 0, 1.5, 77, nullptr));
    // 4 m ahead of the pose (drawbar - overhang), on the left side of the trailer's own axes (toward -y), lowered.
    ExpectNear(PositionOf(wheel), {1400, 1900, 20});
    EXPECT_EQ(wheel.roll, 1.5);
    EXPECT_EQ(wheel.pitch, 77);
    ASSERT_TRUE(PlaceTrailerWheel(wheel, semi, 5, record, VehicleRecord{}, body, 0, 0, 0, nullptr));
    ExpectNear(PositionOf(wheel), {1270, 2100, 20});

    // On a terrain the wheel stands on the ground with its radius.
    const CGesMesh terrain = FlatTerrain(300);
    ASSERT_TRUE(PlaceTrailerWheel(wheel, semi, 2, record, VehicleRecord{}, body, 0, 0, 0, &terrain));
    EXPECT_NEAR(wheel.z, 350, 1e-9);

    // A drawbar trailer's front axle turns with the drawbar and follows the terrain only for a semi-trailer flag.
    TrailerAxles drawbarTrailer;
    drawbarTrailer.kind = 1;
    drawbarTrailer.drawbar = 2;
    drawbarTrailer.wheelbase = 4;
    drawbarTrailer.frontTrack = 1.8;
    drawbarTrailer.frontRadius = 0.4;
    drawbarTrailer.rearRadius = 0.45;
    drawbarTrailer.axle1 = drawbarTrailer.axle2 = 1;
    const VehicleRecord drawbarPose = Pose({0, 0, 50}, {0, 6, 90});
    const VehicleRecord trailerBody = Pose({-500, 0, 50}, {0, 0, 0});
    ASSERT_TRUE(PlaceTrailerWheel(wheel, drawbarTrailer, 0, record, drawbarPose, trailerBody, 0, 0, 0, &terrain));
    // Heading 90 of the drawbar minus its second angle.
    EXPECT_NEAR(wheel.yaw, 84, 1e-9);
    EXPECT_NEAR(wheel.x, 90 * std::sin(90 * kDegree), 1e-9);
    EXPECT_GT(std::fabs(wheel.z - 340), 1.0);
    drawbarTrailer.semiTrailer = true;
    ASSERT_TRUE(PlaceTrailerWheel(wheel, drawbarTrailer, 0, record, drawbarPose, trailerBody, 0, 0, 0, &terrain));
    EXPECT_NEAR(wheel.z, 340, 1e-9);
    // Its rear axle stands on the body pose and follows the terrain always.
    drawbarTrailer.semiTrailer = false;
    ASSERT_TRUE(PlaceTrailerWheel(wheel, drawbarTrailer, 3, record, drawbarPose, trailerBody, 0, 0, 0, &terrain));
    EXPECT_NEAR(wheel.x, -900, 1e-9);
    EXPECT_NEAR(wheel.z, 345, 1e-9);
    EXPECT_NEAR(wheel.yaw, 0, 1e-9);
}

TEST(VehiclePlacement, LampMarkersSitAtTheCornersOfTheBody)
{
    struct Case
    {
        const char* what;
        LampMarker marker;
        PlacementVector local;
        double yaw;
    };
    // Half length 200, half width 80; the lamp group is shifted by (10, 20, 30) and turned by 5 degrees.
    const Case cases[] = {
        {"first brake light: rear, side +y", LampMarker::Brake1, {-190, 60, 30}, 95},
        {"second brake light: rear, side -y", LampMarker::Brake2, {-190, -60, 30}, 105},
        {"front signal of side B", LampMarker::SignalB1, {190, 60, -30}, 105},
        {"rear signal of side B", LampMarker::SignalB2, {-190, 60, 30}, 95},
        {"front signal of side A", LampMarker::SignalA1, {190, -60, -30}, 95},
        {"rear signal of side A", LampMarker::SignalA2, {-190, -60, 30}, 105},
    };
    const LampShift group{10, 20, 30, 5, 1};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 const MarkerPlacement m = LampMarkerPlacement(c.marker, group, 200, 80, 100);
                                 ExpectNear(m.local, c.local);
                                 EXPECT_EQ(m.yaw, c.yaw);
                             });
}

TEST(VehiclePlacement, LampsSwitchModelLampsAndStandInMarkers)
{
    struct Case
    {
        const char* what;
        int brakeOn;
        bool modelHasBrakeLights;
        bool secondMarker;
        bool lit;
        Vesk::SInt32 markerFlags;
    };
    const Case cases[] = {
        {"braking, the model has no lamps: markers shown", 1, false, true, true, 0},
        {"braking, the model has lamps: markers hidden", 1, true, true, true, ItemData::kHidden},
        {"not braking: hidden", 0, false, true, false, ItemData::kHidden},
        {"a brake state other than 1 is off", 2, false, true, false, ItemData::kHidden},
        {"only one marker: the lamps stay off", 1, false, false, false, ItemData::kHidden},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 ItemData body, trailer, brake1, brake2;
                                 body.x = 1000;
                                 body.yaw = 90;
                                 body.brakeLightsPresent = c.modelHasBrakeLights;
                                 VehicleLamps lamps;
                                 lamps.BrakePresent = 1;
                                 lamps.BrakeOn = c.brakeOn;
                                 lamps.BrakeLight = {0, 0, 0, 0, 1};
                                 LampItems items;
                                 items.trailer1 = &trailer;
                                 items.brake1 = &brake1;
                                 items.brake2 = c.secondMarker ? &brake2 : nullptr;
                                 SwitchLamps(body, items, lamps, 200, 80, BodyAngles{0, 0, 90 * kDegree});
                                 EXPECT_EQ(body.brakeLightsOn, c.lit);
                                 EXPECT_EQ(trailer.brakeLightsOn, c.lit);
                                 EXPECT_EQ(brake1.flags, c.markerFlags);
                                 if (c.lit)
                                 {
                                     // Placed at the rear of a body heading +y: behind it is -y.
                                     ExpectNear(PositionOf(brake1), {1000 - 80, -200, 0});
                                     EXPECT_EQ(brake1.yaw, 90);
                                 }
                                 else
                                 {
                                     ExpectNear(PositionOf(brake1), {0, 0, 0});
                                 }
                             });

    // Side B blinks the even lamp entries of the body and the trailers, side A the odd ones.
    ItemData body, trailer2, b1, b2;
    VehicleLamps lamps;
    lamps.SignalBPresent = lamps.SignalAPresent = 1;
    lamps.SignalBOn = 1;
    lamps.SignalAOn = 1;
    lamps.RearSignalB.On = 1;
    LampItems items;
    items.trailer2 = &trailer2;
    items.signalB1 = &b1;
    items.signalB2 = &b2;
    SwitchLamps(body, items, lamps, 200, 80, BodyAngles{});
    EXPECT_EQ(body.blinkerLamps, (std::array<bool, 6>{true, false, true, false, true, false}));
    EXPECT_EQ(trailer2.blinkerLamps, body.blinkerLamps);
    EXPECT_EQ(b1.flags, 0);
    // A model with a lamp of side B shows its own and hides the markers.
    body.blinkerLampsPresent[4] = true;
    SwitchLamps(body, items, lamps, 200, 80, BodyAngles{});
    EXPECT_EQ(b1.flags, ItemData::kHidden);
    EXPECT_EQ(b2.flags, ItemData::kHidden);
}

TEST(VehiclePlacement, SidewaysMirroredModelsBlinkOnTheOtherSide)
{
    struct Case
    {
        const char* what;
        bool mirrorX, mirrorY;
        int sideB, sideA;
    };
    const Case cases[] = {
        {"not mirrored", false, false, 1, 0},
        {"mirrored sideways only", false, true, 0, 1},
        {"mirrored lengthwise only", true, false, 1, 0},
        {"mirrored both ways", true, true, 1, 0},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 VehicleLamps lamps;
                                 lamps.SignalBOn = LampState(1, 1);
                                 lamps.SignalAOn = LampState(1, 0);
                                 MirrorSignals(lamps, c.mirrorX, c.mirrorY);
                                 EXPECT_EQ(lamps.SignalBOn, c.sideB);
                                 EXPECT_EQ(lamps.SignalAOn, c.sideA);
                             });
}

TEST(VehiclePlacement, RiderCameraTurnsTowardTheTargetAndKeepsItsOffset)
{
    const VehicleRecord rider = Pose({0, 0, 0}, {1, 2, 0});
    const VehicleRecord target = Pose({0, 1000, 0}, {0, 0, 0});

    LookAtInput free;
    RiderPose pose = RiderCameraPose(rider, target, free, nullptr);
    EXPECT_EQ(pose.heading, 0);
    EXPECT_EQ(pose.roll, 1);
    EXPECT_EQ(pose.pitch, 2);

    LookAtInput self;
    self.lookAt = true;
    self.sameVehicle = true;
    self.previousHeading = 42;
    EXPECT_EQ(RiderCameraPose(rider, rider, self, nullptr).heading, 42);

    // The camera sits 2 metres ahead of the rider (heading 0) and 1.5 metres up.
    LookAtInput look;
    look.lookAt = true;
    look.cameraX = 2;
    look.cameraZ = 1.5;
    look.riderAngles = BodyAnglesOf(rider);
    pose = RiderCameraPose(rider, target, look, nullptr);
    EXPECT_NEAR(pose.heading, 90, 1e-9);
    // The eye (pose plus the offset turned by the new heading) stays 2 metres ahead of the rider.
    const double eyeX = pose.x + 200 * std::cos(pose.heading * kDegree);
    const double eyeY = pose.y + 200 * std::sin(pose.heading * kDegree);
    EXPECT_NEAR(eyeX, 200, 1e-9);
    EXPECT_NEAR(eyeY, 0, 1e-9);
    EXPECT_NEAR(pose.pitch, std::atan2(-150.0, 1000.0) / kDegree, 1e-9);

    // The look-at point turns with the target, and the terrain under the camera lifts it: a ground that rises
    // 0.1 per unit toward +x is 50 high under the camera of a rider at x = 300 (offset 200).
    look.lookAtPoint = {100, 0, 0};
    look.targetAngles = {0, 0, 90 * kDegree};
    CGesMesh slope;
    slope.AddTriangle({-10000, -10000, -1000}, {10000, -10000, 1000}, {10000, 10000, 1000});
    slope.AddTriangle({-10000, -10000, -1000}, {10000, 10000, 1000}, {-10000, 10000, -1000});
    const VehicleRecord movedRider = Pose({300, 0, 0}, {1, 2, 0});
    const VehicleRecord movedTarget = Pose({300, 1000, 0}, {0, 0, 0});
    pose = RiderCameraPose(movedRider, movedTarget, look, &slope);
    EXPECT_NEAR(pose.heading, 90, 1e-9);
    EXPECT_NEAR(pose.pitch, std::atan2(-(150.0 + 50.0), 1100.0) / kDegree, 1e-9);
}
} // namespace PlacementTest

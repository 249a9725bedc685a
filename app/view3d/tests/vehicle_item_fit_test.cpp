// The vehicles' item IDs, wheel and trailer models, imported-model packages and the fit of body and wheel models to
// the vehicle's dimensions, each against values worked out by hand from the rules.
#include "app/view3d/vehicle_item_fit.h"

#include "app/view3d/c3d_engine.h"
#include "platform/basilo/directories.h"

#include <gtest/gtest.h>

namespace
{
TEST(VehicleItemFit, ItemIdsOfVehiclesAndTheirWheels)
{
    EXPECT_EQ(GetVehicleItemId(0), 1000u);
    EXPECT_EQ(GetVehicleItemId(15), 1015u);
    struct Row
    {
        const char* what;
        std::int64_t n, k, id;
    };
    const Row rows[] = {
        {"first wheel of vehicle 0", 0, 0, 1060},        {"wheel 3 of vehicle 7", 7, 3, 1091},
        {"vehicle 8 starts a second block", 8, 0, 4020}, {"wheel 3 of vehicle 15", 15, 3, 4051},
        {"wheel 4: the axle block", 0, 4, 4301},         {"wheel 9 of vehicle 15", 15, 9, 4396},
        {"wheel 10: the third block", 0, 10, 3800},      {"wheel 11 of vehicle 15", 15, 11, 3981},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(GetVehiclePartItemId(row.n, row.k), row.id) << row.what;
    }
}

TEST(VehicleItemFit, WheelAndTrailerModelsByVehicleKind)
{
    struct Row
    {
        int kind;
        const char* vehicleWheel;
        const char* trailerWheel;
    };
    const Row rows[] = {
        {0, "\\RadPKW.mdl", "Rad.mdl"},
        {3, "\\RadLkw.mdl", "RadLkw.mdl"},
        {4, "\\Rad.mdl", "Rad.mdl"},
        {5, "\\RadFahrrad.mdl", "RadFahrrad.mdl"},
        {24, "\\Vespa_Reifen.mdl", "Vespa_Reifen.mdl"},
        {7, "\\RadMotorrad.mdl", "RadMotorrad.mdl"},
        {20, "\\RadBus.mdl", "RadBus.mdl"},
        {9, "\\RadTraktor.mdl", "RadTraktor.mdl"},
        {15, "\\RadPKW.mdl", "Rad.mdl"},
        {21, "\\RadStrassenbahn.mdl", "RadStrassenbahn.mdl"},
        {22, "\\Rad.mdl", "Rad.mdl"},
    };
    for (const Row& row : rows)
    {
        EXPECT_STREQ(VehicleWheelModel(row.kind), row.vehicleWheel) << "kind " << row.kind;
        EXPECT_STREQ(TrailerWheelModel(row.kind), row.trailerWheel) << "kind " << row.kind;
    }

    struct TrailerRow
    {
        const char* what;
        int kind, which;
        bool tandem, semi;
        const char* model;
    };
    const TrailerRow trailers[] = {
        {"double-articulated bus", 20, 1, false, false, "\\Standard3D/Gelenkbus_Mitte.veskpkg"},
        {"its rear section", 20, 2, false, false, "\\Standard3D/Gelenkbus_Hinten.veskpkg"},
        {"articulated bus", 16, 1, false, false, "\\Standard3D/Gelenkbus_Hinten.veskpkg"},
        {"behind it by the flags", 16, 2, false, true, "\\Standard3D/Sattelauflieger.veskpkg"},
        {"double-articulated tram", 21, 2, true, true, "\\Standard3D/Strassenbahn_Hinten.veskpkg"},
        {"lorry", 1, 2, true, false, "\\Standard3D/Zughaenger.veskpkg"},
        {"tandem before semi-trailer", 0, 1, true, true, "\\Standard3D/Tandemanhaenger.veskpkg"},
        {"semi-trailer", 3, 1, false, true, "\\Standard3D/Sattelauflieger.veskpkg"},
        {"car trailer", 0, 1, false, false, "\\Standard3D/pkw_anhaenger.veskpkg"},
    };
    for (const TrailerRow& row : trailers)
    {
        EXPECT_EQ(DefaultTrailerModel(row.kind, row.which, row.tandem, row.semi), row.model) << row.what;
    }
}

TEST(VehicleItemFit, TheSceneObjectsOfVehiclesChooseTheirWheelAndTrailerModels)
{
    struct WheelRow
    {
        int kind;
        const char* model;
    };
    const WheelRow wheels[] = {{0, "\\RadPKW.mdl"},
                               {11, "\\RadPKW.mdl"},
                               {2, "\\RadLkw.mdl"},
                               {5, "\\RadFahrrad.mdl"},
                               {23, "\\Vespa_Reifen.mdl"},
                               {7, "\\RadMotorrad.mdl"},
                               {12, "\\RadStrassenbahn.mdl"},
                               {21, "\\RadStrassenbahn.mdl"},
                               {8, "\\Rad.mdl"},
                               {9, "\\Rad.mdl"}};
    for (const WheelRow& row : wheels)
    {
        EXPECT_STREQ(ObjectWheelModel(row.kind), row.model) << "kind " << row.kind;
    }
    struct TrailerRow
    {
        const char* what;
        int kind;
        bool semi, car, tandem;
        const char* model;
    };
    const TrailerRow trailers[] = {
        {"a truck's car trailer", 2, false, true, false, "\\Standard3D/Zughaenger.veskpkg"},
        {"a car's car trailer", 0, false, true, false, "\\Standard3D/pkw_anhaenger.veskpkg"},
        {"a tram's middle section", 21, true, false, false, "\\Standard3D/Strassenbahn_Mitte.veskpkg"},
        {"an articulated bus's rear", 16, true, false, false, "\\Standard3D/Gelenkbus_Hinten.veskpkg"},
        {"a tractor unit's semi-trailer", 3, true, false, false, "\\Standard3D/Sattelauflieger.veskpkg"},
        {"the semi-trailer switch comes first", 0, true, true, true, "\\Standard3D/Sattelauflieger.veskpkg"},
        {"a tandem trailer", 0, false, false, true, "\\Standard3D/Tandemanhaenger.veskpkg"},
        {"no trailer", 0, false, false, false, ""},
    };
    for (const TrailerRow& row : trailers)
    {
        EXPECT_STREQ(ObjectTrailerModel(row.kind, row.semi, row.car, row.tandem), row.model) << row.what;
    }
}

TEST(VehicleItemFit, EveryVehicleKindHasItsDefaultModel)
{
    struct Row
    {
        int kind, person, animal;
        const char* model;
        int itemKind;
    };
    const Row rows[] = {
        {0, 0, 0, "\\Standard3D/PKW.veskpkg", 1},
        {15, 0, 0, "\\Standard3D/PKW.veskpkg", 1},
        {2, 0, 0, "\\Standard3D/LKW.veskpkg", 1},
        {3, 0, 0, "\\Standard3D/ZUGM.veskpkg", 1},
        {4, 0, 0, "\\Standard3D/male.veskpkg", 4},
        {4, 1, 0, "\\Standard3D/female.veskpkg", 5},
        {4, 2, 0, "\\Standard3D/boy.veskpkg", 6},
        {4, 3, 0, "", 4},
        {5, 0, 0, "\\Standard3D/Fahrrad_Male.veskpkg", 1},
        {7, 0, 0, "\\Standard3D/MOTORRAD.veskpkg", 1},
        {14, 0, 0, "\\Standard3D/Cube.mdl", 3},
        {17, 0, 0, "\\Standard3D/Zylinder.mdl", 3},
        {19, 0, 0, "\\Standard3D/Leitplanke.veskpkg", 3},
        {20, 0, 0, "\\Standard3D/Gelenkbus_Vorne.veskpkg", 1},
        {22, 0, 3, "\\Standard3D/deer.veskpkg", 20},
        {22, 0, 4, "", 17},
        {24, 0, 0, "\\Standard3D/SENIOR.veskpkg", 1},
        {10, 0, 0, "", 1},
        {25, 0, 0, "", 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(::testing::Message()
                     << "kind " << row.kind << ", person " << row.person << ", animal " << row.animal);
        EXPECT_EQ(DefaultModelFile(row.kind, row.person, row.animal), row.model);
        EXPECT_EQ(DefaultBodyItemKind(row.kind, row.person, row.animal), row.itemKind);
        const CString path = C3D_Engine::DefaultModelPath(row.kind, row.person, row.animal);
        EXPECT_EQ(std::string(path.GetString()),
                  row.model[0] == 0 ? std::string() : std::string(GetRootDirectory().GetString()) + row.model);
    }
}

TEST(VehicleItemFit, AnImportedModelIsShownFromItsPackage)
{
    struct Row
    {
        const char* name;
        bool converted;
        const char* shown;
    };
    const Row rows[] = {
        {"C:\\Modelle\\x.obj", true, "C:\\Modelle\\x.veskpkg"},
        {"x.a3d", true, "x.veskpkg"},
        {"x.OBJ", false, "x.OBJ"},
        {"x.veskpkg", false, "x.veskpkg"},
        {"obj", false, "obj"},
        {"", false, ""},
    };
    for (const Row& row : rows)
    {
        std::string name = row.name;
        EXPECT_EQ(ToConvertedModelPackage(name), row.converted) << row.name;
        EXPECT_EQ(name, row.shown);
    }
}

// A car 4.4 m long, 1.8 m wide and 1.45 m high, its model a box of 400 x 180 x 140 units standing on -10.
BodyFitInput Car()
{
    BodyFitInput car;
    car.length = 4.4;
    car.width = 1.8;
    car.height = 1.45;
    car.refHeight = 0.3;
    car.overhang = 0.9;
    car.turnPoint = 1.2;
    car.wheelbase = 2.65;
    car.frontRadius = 0.3;
    car.rearRadius = 0.3;
    car.headingOffset = 12;
    car.boundsMin = {-200, -90, -10};
    car.boundsMax = {200, 90, 130};
    return car;
}

TEST(VehicleItemFit, ABodyModelIsFittedToTheVehicle)
{
    struct Row
    {
        const char* what;
        BodyFitInput input;
        std::array<double, 3> scale, offset;
    };
    BodyFitInput variant = Car();
    variant.plainModel = false;
    variant.modelVariant = 9;
    BodyFitInput collision = Car();
    collision.source = 1;
    BodyFitInput measuredWidth = variant;
    measuredWidth.widthCorrection = -0.1;
    measuredWidth.dataLength = 4.4;
    measuredWidth.dataWidth = 1.8;
    BodyFitInput defaultWidth = Car();
    defaultWidth.widthCorrection = -0.1;
    const Row rows[] = {
        // x: 4.4e4 / 400; (0.6 + 0.9 - 2.2) x 100. z: (1.45 - 0.15) x 1e4 / 140; 115 + (-60 - 70) x scale / 100.
        {"a plain model sits on its wheels", Car(), {110, 100, 92.857142857}, {-70, 0, -5.714285714}},
        {"a variant model keeps its height", variant, {110, 100, 103.571428571}, {-70, 0, -30}},
        {"the collision view turns about the wheelbase", collision, {110, 100, 92.857142857}, {2.5, 0, -5.714285714}},
        // e = 400 / 4.4; w = (180 - 1.8 e) / e = 0.18.
        {"a variant model's own width", measuredWidth, {110, 110, 103.571428571}, {-70, 0, -30}},
        {"the default width addition", defaultWidth, {110, 105.555555556, 92.857142857}, {-70, 0, -5.714285714}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        BodyFitInput input = row.input;
        VehicleBodyFit fit;
        const BodyFitResult result = FitVehicleBody(input, fit);
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_NEAR(fit.scale[axis], row.scale[axis], 1e-6) << "scale " << axis;
            EXPECT_NEAR(fit.offset[axis], row.offset[axis], 1e-6) << "offset " << axis;
        }
        EXPECT_EQ(fit.headingOffset, 12);
        EXPECT_EQ(result.driverVisible, 1);
        EXPECT_FALSE(result.twoWheelerLamps);
    }

    BodyFitInput flat = Car();
    flat.boundsMax[2] = flat.boundsMin[2];
    VehicleBodyFit kept;
    kept.offset = {1, 2, 3};
    FitVehicleBody(flat, kept);
    EXPECT_EQ(kept.scale, (std::array<double, 3>{100, 100, 100})) << "a flat box leaves the fit";
    EXPECT_EQ(kept.offset, (std::array<double, 3>{1, 2, 3}));
    EXPECT_EQ(kept.headingOffset, 0);
}

TEST(VehicleItemFit, KindsAdjustTheirBodyFit)
{
    VehicleBodyFit plainCar;
    BodyFitInput car = Car();
    FitVehicleBody(car, plainCar);

    BodyFitInput motorcycle = Car();
    motorcycle.kind = 7;
    VehicleBodyFit fit;
    BodyFitResult result = FitVehicleBody(motorcycle, fit);
    EXPECT_NEAR(motorcycle.length, 4.35, 1e-12) << "the cache is lowered";
    EXPECT_NEAR(motorcycle.overhang, 0.85, 1e-12);
    EXPECT_NEAR(fit.scale[0], 4.35e4 / 400 * 1.06, 1e-9);
    // (0.6 + 0.85 - 2.175) x 100 - 5; z lowered by 0.6 x 15 - (30 - 30) - (165 - 145) x 0.2 = 5.
    EXPECT_NEAR(fit.offset[0], -77.5, 1e-9);
    EXPECT_NEAR(fit.offset[2], plainCar.offset[2] - 5, 1e-9);
    EXPECT_EQ(result.driverVisible, 0);
    EXPECT_TRUE(result.twoWheelerLamps);
    EXPECT_FALSE(result.fitByWheelNodes);

    struct Row
    {
        const char* what;
        int kind;
        bool variant;
        bool scalesReset;
        bool byWheelNodes;
        int driverVisible;
    };
    const Row rows[] = {
        {"a scooter of a variant model", 6, true, true, true, 1},
        {"a scooter model of the 23rd kind", 23, true, false, false, 1},
        {"a motorcycle of a variant model", 7, true, true, true, 1},
        {"a bicycle of a variant model", 5, true, false, false, 1},
        {"a plain bicycle", 5, false, false, false, 0},
        {"a plain senior scooter", 24, false, false, false, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        BodyFitInput input = Car();
        input.kind = row.kind;
        input.modelVariant = row.variant ? 9 : 0;
        VehicleBodyFit kindFit;
        const BodyFitResult kindResult = FitVehicleBody(input, kindFit);
        EXPECT_EQ(kindFit.scale == (std::array<double, 3>{100, 100, 100}), row.scalesReset);
        EXPECT_EQ(kindResult.fitByWheelNodes, row.byWheelNodes);
        EXPECT_EQ(kindResult.driverVisible, row.driverVisible);
    }

    BodyFitInput obstacle = Car();
    obstacle.kind = 14;
    VehicleBodyFit obstacleFit;
    FitVehicleBody(obstacle, obstacleFit);
    EXPECT_NEAR(obstacleFit.offset[2], 72.5 - 60 * obstacleFit.scale[2] / 100, 1e-9) << "half its height up";
    BodyFitInput guardRail = Car();
    guardRail.kind = 19;
    VehicleBodyFit railFit;
    FitVehicleBody(guardRail, railFit);
    EXPECT_EQ(railFit.headingOffset, 0);
    BodyFitInput bus = Car();
    bus.kind = 8;
    VehicleBodyFit busFit;
    FitVehicleBody(bus, busFit);
    EXPECT_NEAR(busFit.offset[0], plainCar.offset[0] + 20, 1e-9);
    EXPECT_NEAR(busFit.offset[2], plainCar.offset[2] - 10, 1e-9);
}

TEST(VehicleItemFit, WheelsAreMadeForTheAxlesThatExist)
{
    struct Row
    {
        const char* what;
        int k;
        double axle3, axle4, front2;
        bool twoWheeler;
        double rearTrack;
        bool made;
    };
    const Row rows[] = {
        {"a car's front wheel", 0, 0, 0, 0, false, 1.5, true},
        {"no third axle", 4, 0, 0, 0, false, 1.5, false},
        {"a third axle", 5, 1.3, 0, 0, false, 1.5, true},
        {"no fourth axle", 7, 1.3, 0, 0, false, 1.5, false},
        {"no second front axle", 8, 1.3, 1.3, 0, false, 1.5, false},
        {"a two-wheeler has no wheel 1", 1, 0, 0, 0, true, 1.5, false},
        {"nor wheel 3 without rear track", 3, 0, 0, 0, true, 0.05, false},
        {"but with one", 3, 0, 0, 0, true, 0.1, true},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(HasVehicleWheel(row.k, row.axle3, row.axle4, row.front2, row.twoWheeler, row.rearTrack), row.made)
            << row.what;
    }
}

TEST(VehicleItemFit, AWheelModelIsFittedToTheTyre)
{
    WheelFitInput input;
    input.frontRadius = 0.4;
    input.frontWidth = 0.25;
    input.rearRadius = 0.5;
    input.rearWidth = 0.3;
    input.axle3Width = 0.35;
    input.twins = {true, false, true};
    input.boundsMin = {-30, -10, -30};
    input.boundsMax = {30, 10, 30};
    struct Row
    {
        const char* what;
        int k;
        std::array<double, 3> scale, offset;
    };
    const Row rows[] = {
        {"a front wheel", 0, {80.0 / 60, 25.0 / 20, 80.0 / 60}, {0, 0, 40}},
        {"a twin rear wheel, outer side", 2, {100.0 / 60, 60.0 / 20, 100.0 / 60}, {0, 15, 50}},
        {"its partner", 3, {100.0 / 60, 60.0 / 20, 100.0 / 60}, {0, -15, 50}},
        {"a single third axle", 4, {100.0 / 60, 30.0 / 20, 100.0 / 60}, {0, 0, 50}},
        {"a twin fourth axle", 7, {100.0 / 60, 70.0 / 20, 100.0 / 60}, {0, -17.5, 50}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const WheelFit fit = FitVehicleWheel(row.k, input);
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_NEAR(fit.scale[axis], row.scale[axis], 1e-12) << "scale " << axis;
            EXPECT_NEAR(fit.offset[axis], row.offset[axis], 1e-12) << "offset " << axis;
        }
    }
    WheelFitInput shifted = input;
    shifted.boundsMin = {-20, -10, 0};
    shifted.boundsMax = {40, 10, 60};
    const WheelFit off = FitVehicleWheel(0, shifted);
    // The centre (10, 0, 30 model units) scaled by 80 / 60 to centimetres.
    EXPECT_NEAR(off.offset[0], -40.0 / 3, 1e-12) << "the model's centre moved onto the axle";
    EXPECT_NEAR(off.offset[1], -40, 1e-12);
    WheelFitInput flat = input;
    flat.boundsMax[1] = flat.boundsMin[1];
    EXPECT_EQ(FitVehicleWheel(0, flat).scale[1], 1.0) << "no extent, no scale";
}
// A trailer 3 m long, 1.6 m wide, 1 m high on wheels of 0.35 m, behind a vehicle whose reference point is 0.5 m up;
// its model a box of 300 x 160 x 100 units on the ground.
TrailerFitInput Trailer(int kind)
{
    TrailerFitInput trailer;
    trailer.trailerKind = kind;
    trailer.length = 3;
    trailer.width = 1.6;
    trailer.height = 1;
    trailer.frontTrack = 1.4;
    trailer.overhang = 0.5;
    trailer.drawbar = 1.2;
    trailer.coupling = 0.3;
    trailer.frontRadius = 0.35;
    trailer.rearRadius = 0.35;
    trailer.frontWidth = 0.2;
    trailer.refHeight = 0.5;
    trailer.boundsMin = {-150, -80, 0};
    trailer.boundsMax = {150, 80, 100};
    return trailer;
}

TEST(VehicleItemFit, ATrailerModelIsFittedByItsKind)
{
    struct Row
    {
        const char* what;
        TrailerFitInput input;
        std::array<double, 3> scale, offset;
    };
    TrailerFitInput withWheelbase = Trailer(3);
    withWheelbase.wheelbase = 2;
    TrailerFitInput variant = Trailer(2);
    variant.modelVariant = 9;
    TrailerFitInput section = Trailer(2);
    section.vehicleKind = 20;
    section.vehicleFit.scale[2] = 80;
    section.vehicleFit.offset[2] = -12;
    // z of a plain model: (1 - 0.35) x 100 / 100 and (0.35 - 0.5) x 100.
    const Row rows[] = {
        {"a drawbar trailer drawn with its drawbar", Trailer(1), {370.0 / 300, 1, 0.65}, {-80, 0, -15}},
        {"a semi-trailer", Trailer(2), {1, 1, 0.65}, {-30, 0, -15}},
        {"a variant model keeps its height", variant, {1, 1, 1}, {-30, 0, -50}},
        {"a section takes the vehicle's height", section, {1, 1, 0.8}, {-30, 0, -12}},
        {"another trailer without wheelbase", Trailer(3), {370.0 / 300, 1, 0.65}, {-185, 0, -15}},
        {"with a wheelbase", withWheelbase, {1.4, 1, 0.65}, {-210, 0, -15}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        VehicleBodyFit trailer;
        trailer.headingOffset = 7;
        VehicleBodyFit drawbar;
        FitTrailerBody(row.input, trailer, drawbar);
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_NEAR(trailer.scale[axis], row.scale[axis], 1e-9) << "scale " << axis;
            EXPECT_NEAR(trailer.offset[axis], row.offset[axis], 1e-9) << "offset " << axis;
        }
        EXPECT_EQ(trailer.headingOffset, 0);
        EXPECT_EQ(drawbar.scale, (std::array<double, 3>{100, 100, 100})) << "no drawbar item";
    }

    // A drawbar item 216 x 8 x 8 units: 120 of them stretch over the 1.2 m drawbar.
    TrailerFitInput separate = Trailer(1);
    separate.hasDrawbarItem = true;
    separate.drawbarMin = {-60, -4, -4};
    separate.drawbarMax = {156, 4, 4};
    VehicleBodyFit trailer;
    VehicleBodyFit drawbar;
    FitTrailerBody(separate, trailer, drawbar);
    EXPECT_NEAR(trailer.scale[0], 1, 1e-12);
    EXPECT_NEAR(trailer.offset[0], (0.5 - 1.5 + 0.3) * 100, 1e-12);
    EXPECT_NEAR(drawbar.scale[0], 1, 1e-12);
    EXPECT_NEAR(drawbar.scale[1], 140.0 / 8, 1e-12);
    EXPECT_NEAR(drawbar.scale[2], (-15 - 35 - 17) / 8.0, 1e-12);
    EXPECT_NEAR(drawbar.offset[0], (-48 - 48) * 1.0 - 60, 1e-12);
    EXPECT_NEAR(drawbar.offset[1], 0, 1e-12);
    EXPECT_NEAR(drawbar.offset[2], (4 - 8.5) * (-67 / 8.0) + 35 - 50, 1e-12);

    TrailerFitInput flat = Trailer(2);
    flat.boundsMax[0] = flat.boundsMin[0];
    VehicleBodyFit kept;
    FitTrailerBody(flat, kept, drawbar);
    EXPECT_EQ(kept.scale[0], 100) << "no length to fit";
    EXPECT_NEAR(kept.scale[2], 0.65, 1e-12) << "the height still fits";
}

TEST(VehicleItemFit, AVariantTwoWheelerIsFittedByItsWheelNodes)
{
    TwoWheelerFitInput bike;
    bike.hasWheelNodes = true;
    bike.frontWheelX = 70;
    bike.rearWheelX = -50;
    bike.wheelbase = 1.3;
    bike.width = 0.8;
    bike.height = 1.1;
    bike.refHeight = 0.4;
    bike.boundsMin = {-100, -30, 0};
    bike.boundsMax = {100, 30, 110};
    VehicleBodyFit fit;
    FitTwoWheelerByWheelNodes(bike, fit);
    EXPECT_NEAR(fit.scale[0], 13000.0 / 120, 1e-9) << "the wheels' spacing stretched to the wheelbase";
    EXPECT_NEAR(fit.offset[0], -13000.0 / 120 / 200 * 20, 1e-9);
    EXPECT_NEAR(fit.scale[1], 8000.0 / 60, 1e-9);
    EXPECT_NEAR(fit.scale[2], 100, 1e-9);
    EXPECT_NEAR(fit.offset[2], 70 - 110, 1e-9);

    bike.frontWheelX = bike.rearWheelX;
    VehicleBodyFit sameX;
    FitTwoWheelerByWheelNodes(bike, sameX);
    EXPECT_EQ(sameX.scale[0], 100) << "wheels at one place give no length";
    EXPECT_NEAR(sameX.scale[2], 100, 1e-9);

    bike.hasWheelNodes = false;
    VehicleBodyFit without;
    FitTwoWheelerByWheelNodes(bike, without);
    EXPECT_EQ(without.scale, (std::array<double, 3>{100, 100, 100}));
}
} // namespace

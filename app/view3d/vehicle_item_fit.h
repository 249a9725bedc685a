// The vehicles' 3D items as the 3D view makes them from the vehicle data: the object IDs of a vehicle's 2D object
// and its wheel objects, the models that a vehicle kind's wheels and trailers use, the package that stands in for
// an imported model, and how a body model and a wheel model are fitted to the vehicle's dimensions.
//
// Units: vehicle dimensions in metres, model bounds in model units (centimetres), fit offsets in centimetres, body
// scales in percent, wheel scales as factors. Free functions without state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The object ID of vehicle n's 2D vehicle object.
unsigned GetVehicleItemId(unsigned n);
// The object ID of wheel k in vehicle n's list of wheel objects.
std::int64_t GetVehiclePartItemId(std::int64_t n, std::int64_t k);

// The default model package of a vehicle kind below the installation root folder (with a leading backslash):
// persons (kind 4) by person kind 0 to 2, animals (kind 22) by animal kind 0 to 3; empty for kinds without one.
std::string DefaultModelFile(int vehicleKind, int personKind, int animalKind);
// The item kind with which a vehicle's body shows its default model: figures 4 to 6 by person kind, animals 17 to
// 20 by animal kind, static models 3 for obstacles, trees and guard rails, else 1 (a vehicle model).
int DefaultBodyItemKind(int vehicleKind, int personKind, int animalKind);

// The wheel models of a vehicle kind: the vehicle's own wheels (below the model root folder, with a leading
// backslash) and a trailer's wheels (a registered model name).
const char* VehicleWheelModel(int vehicleKind);
const char* TrailerWheelModel(int vehicleKind);
// The model of the first (which 1) or second (which 2) trailer when the vehicle data names none, below the model
// root folder.
std::string DefaultTrailerModel(int vehicleKind, int which, bool tandemTrailer, bool semiTrailer);
// The same two choices for the scene's vehicle objects (a 2D vehicle shown as an object of its own), which have
// tables of their own: the wheel model of the vehicle's wheels, and the trailer model by the trailer switch that is
// on (semi-trailer first, then car trailer, then tandem trailer; "" with none), below the installation root folder.
const char* ObjectWheelModel(int vehicleKind);
const char* ObjectTrailerModel(int vehicleKind, bool semiTrailer, bool carTrailer, bool tandemTrailer);
// An imported model (extension "obj" or "a3d", three characters compared) is shown from the package of the same
// name: the name with its last four characters replaced by ".veskpkg". False, name unchanged, for other names.
bool ToConvertedModelPackage(std::string& modelFile);

// What the body fit reads of the vehicle (the view's caches and the vehicle data). The fit lowers `length` and
// `overhang` of plain two-wheeler models, as the caches are.
struct BodyFitInput
{
    int kind = 0;
    int modelVariant = 0; // above 0: a vehicle-variant package
    bool plainModel = true;
    int source = 0; // the 2D view that drives the 3D view: 0 the movie view
    double length = 0;
    double width = 0;
    double height = 0;
    double refHeight = 0;
    double overhang = 0;
    double turnPoint = 0;
    double wheelbase = 0;
    double frontRadius = 0;
    double rearRadius = 0;
    double widthCorrection = 0; // the vehicle data's width-correction value
    bool designationEmpty = true;
    double dataLength = 0; // the vehicle data's length and width
    double dataWidth = 0;
    double headingOffset = 0; // degrees
    std::array<double, 3> boundsMin{};
    std::array<double, 3> boundsMax{};
};

// The fit of a body model: scales in percent, offsets in centimetres, heading offset in degrees.
struct VehicleBodyFit
{
    std::array<double, 3> scale{100, 100, 100};
    std::array<double, 3> offset{};
    double headingOffset = 0;
};

struct BodyFitResult
{
    int driverVisible = 1;
    // A vehicle-variant two-wheeler is fitted again by its model's wheel nodes.
    bool fitByWheelNodes = false;
    // Kinds 6, 23 and 7 bring the positions of their lamp groups.
    bool twoWheelerLamps = false;
};

// Fits the body model's box to the vehicle. A box with an extent of 0 leaves scales and offsets as they were; the
// kind's adjustments follow either way.
BodyFitResult FitVehicleBody(BodyFitInput& input, VehicleBodyFit& fit);

// Whether vehicle wheel k (0 to 9) gets an item: axles 3 and 4 and the second front axle only when present, a
// two-wheeler has no wheel 1 and wheel 3 only with a rear track of 0.1 m or more.
bool HasVehicleWheel(int k, double axle3Distance, double axle4Distance, double frontAxle2Distance, bool twoWheeler,
                     double rearTrack);

// What the wheel fit reads: radii and widths (metres) and the twin-tyre flags of axles 2 to 4.
struct WheelFitInput
{
    double frontRadius = 0;
    double frontWidth = 0;
    double rearRadius = 0;
    double rearWidth = 0;
    double axle3Width = 0;
    std::array<bool, 3> twins{}; // axles 2, 3, 4
    std::array<double, 3> boundsMin{};
    std::array<double, 3> boundsMax{};
};

// The wheel item's scales (factors; 1 where the model has no extent) and the wheel record's model offset
// (centimetres).
struct WheelFit
{
    std::array<double, 3> scale{1, 1, 1};
    std::array<double, 3> offset{};
};
WheelFit FitVehicleWheel(int k, const WheelFitInput& input);

// What the fit of a trailer body (and of a drawbar trailer's separate drawbar) reads: the trailer's dimensions
// (metres), the towing vehicle's reference height and body fit, and the model boxes.
struct TrailerFitInput
{
    int vehicleKind = 0;
    int trailerKind = 0; // 1 drawbar trailer with wheelbase, 2 semi-trailer or section, 3 other trailer
    int modelVariant = 0;
    double length = 0;
    double width = 0;
    double height = 0;
    double frontTrack = 0;
    double overhang = 0;
    double drawbar = 0;
    double coupling = 0;
    double wheelbase = 0;
    double frontRadius = 0;
    double rearRadius = 0;
    double frontWidth = 0;
    double refHeight = 0;      // of the towing vehicle
    VehicleBodyFit vehicleFit; // the towing vehicle's body fit (percent)
    std::array<double, 3> boundsMin{};
    std::array<double, 3> boundsMax{};
    bool hasDrawbarItem = false;
    std::array<double, 3> drawbarMin{};
    std::array<double, 3> drawbarMax{};
};

// Fits a trailer body model (scales as factors) and, for a drawbar trailer with a drawbar item, the drawbar model.
// Extents of 0 leave the values that depend on them as they were.
void FitTrailerBody(const TrailerFitInput& input, VehicleBodyFit& trailer, VehicleBodyFit& drawbar);

// A vehicle-variant two-wheeler fitted by its model's wheel nodes: front and rear wheel x (model units), the vehicle
// data's wheelbase, width, height and reference height (metres). Scales in percent; a model without both wheel
// nodes keeps its fit.
struct TwoWheelerFitInput
{
    bool hasWheelNodes = false;
    double frontWheelX = 0;
    double rearWheelX = 0;
    double wheelbase = 0;
    double width = 0;
    double height = 0;
    double refHeight = 0;
    std::array<double, 3> boundsMin{};
    std::array<double, 3> boundsMax{};
};
void FitTwoWheelerByWheelNodes(const TwoWheelerFitInput& input, VehicleBodyFit& fit);

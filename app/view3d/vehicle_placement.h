// Placement of a vehicle's 3D items at one time step: what the scene object keeps of the pose that the driving 2D
// view hands over, and how a stored pose becomes the position and angles of the body, the wheels, the trailer
// bodies, the drawbars, the trailer wheels and the lamp markers; the lamp switching; the pose of the camera that
// rides with a vehicle and may look at another.
//
// Units: positions in centimetres along the document axes (x, y on the ground, z up); angles passed in are
// radians, angles stored in records and written into items are degrees. Free functions without state; the item
// records they write are borrowed.
#pragma once

#include "app/view3d/item_data.h"
#include "app/view3d/vehicle_item_fit.h"
#include "app/view3d/vehicle_record.h"
#include "app/view3d/wheel_record.h"

#include <array>

class C3D_Engine;
class CGesMesh;

using PlacementVector = std::array<double, 3>;

// A rolling angle in radians as degrees, brought toward 0 to 360 by one correction only: below 0 gains 360, above
// 360 loses 360.
double RollingAngleDegrees(double radians);

// One vehicle's pose at one time step as the driving 2D view computes it.
struct VehicleTimePose
{
    PlacementVector position{}; // centimetres
    PlacementVector angles{};   // roll, pitch, heading (radians)
    double speed = 0;           // m/s
    std::array<PlacementVector, 10> wheels{};
    std::array<double, 4> steer{}; // radians
    std::array<double, 10> rolling{};
    // Per trailer two pose groups: x, y, z (centimetres) and roll, pitch, heading (radians).
    std::array<std::array<double, 6>, 2> trailer1{};
    std::array<std::array<double, 6>, 2> trailer2{};
    double wheelsReversed = 0;
};

// Stores vehicle n's pose in the scene object: the vehicle record (degrees), the trailer records by trailer kind
// (0 none, 1 drawbar trailer: drawbar pose then body pose, 2 and 3: body pose only; the second trailer only with a
// first), the ten wheel records and the steering angles (negated). Nothing for n outside 0 to 15.
void StoreVehiclePose(C3D_Engine& scene, int n, const VehicleTimePose& pose, int trailer1Kind, int trailer2Kind);

// A drawbar trailer without a wheelbase keeps its one model from the coupling to the body's rear (kind 3), but the
// driving view turns its body on the turntable about the turning point of the vehicle data (the vehicle dialog puts
// it at the drawbar's length when the wheelbase is missing). The model therefore lies on the body's pose group (the
// turntable, in the body's heading) with its coupling a drawbar length (metres) ahead of the turntable, so that the
// body and the axle under the turntable stand where the 2D draws them.
void StoreDrawbarTrailerBodyPose(VehicleRecord& body, const std::array<double, 6>& bodyGroup, double drawbar);

// The body's angles in radians as the wheel, marker and camera placements use them.
struct BodyAngles
{
    double roll = 0;
    double pitch = 0;
    double heading = 0;
};
BodyAngles BodyAnglesOf(const VehicleRecord& record);

// `local` turned by the body's angles (roll, -pitch, heading) and moved to `origin`.
PlacementVector PlaceOnBody(const PlacementVector& origin, const PlacementVector& local, const BodyAngles& angles);

// Position, speed and angles of the body item on the model's fit (its offset, centimetres, and heading offset,
// degrees). A heading offset below 1e-9 counts as none (and is set to 0);
// any other heading offset exchanges pitch and roll, and one of 90 degrees negates the roll as well.
void PlaceBody(ItemData& body, const VehicleRecord& record, double speed, VehicleBodyFit& fit);

// Steering angle of wheel k from the stored steering angles (degrees): wheels 1 and 9 the first, 0 and 8 the
// second, 3 the third, 2 the fourth, every other wheel none.
double WheelSteerAngle(const std::array<double, 4>& steer, int k);

// Wheel k of the vehicle: position from its record and model offset, yaw from the heading and the steering, roll
// from the body, pitch the rolling angle; a reversed-wheels value of exactly 1.0 turns yaw and roll by 180.
void PlaceWheel(ItemData& wheel, const WheelRecord& record, const VehicleRecord& vehicle, const BodyAngles& angles,
                double steer, double wheelsReversed);

// An offset (centimetres) on a trailer or drawbar pose whose angles are degrees (roll, pitch, heading).
PlacementVector PlaceOnPose(const VehicleRecord& pose, const PlacementVector& offset);

// A drawbar on its pose: position from its fit offset, angles those of the pose.
void PlaceDrawbar(ItemData& drawbar, const VehicleRecord& pose, const PlacementVector& fitOffset);
// A trailer body on its pose; the heading offset of its fit is added to the yaw, and a non-zero one exchanges pitch
// and roll.
void PlaceTrailerBody(ItemData& body, const VehicleRecord& pose, VehicleBodyFit& fit);

// What a trailer wheel placement reads of the trailer (metres, flags as ints).
struct TrailerAxles
{
    int kind = 0; // 1 drawbar trailer with wheelbase, 2 semi-trailer or section, 3 other trailer
    int vehicleKind = 0;
    double drawbar = 0;
    double overhang = 0;
    double wheelbase = 0;
    double wheelbase2 = 0;
    double frontTrack = 0;
    double rearTrack = 0;
    double frontRadius = 0;
    double rearRadius = 0;
    int axle1 = 0;
    int axle2 = 0;
    int axle3 = 0;
    bool semiTrailer = false; // the vehicle data's semi-trailer flag: a drawbar's front wheels follow the terrain
};

// Whether trailer wheel k has an item at all (the creation's skip rules).
bool HasTrailerWheel(const TrailerAxles& trailer, int k);

// Trailer wheel k: on the drawbar pose (front wheels of a drawbar trailer) or the body pose, lifted onto the
// terrain when the mesh has points; yaw from the pose heading (minus the drawbar's pitch entry for the front
// axle), roll the trailer body item's, pitch the towing vehicle's rolling angle of wheel k. False, and nothing
// written, when the trailer has no such wheel. `terrain` may be null.
bool PlaceTrailerWheel(ItemData& wheel, const TrailerAxles& trailer, int k, const WheelRecord& record,
                       const VehicleRecord& drawbarPose, const VehicleRecord& bodyPose, double vehicleRollDegrees,
                       double trailerBodyRoll, double rollingAngle, const CGesMesh* terrain);

// The lamp markers of a vehicle body.
enum class LampMarker
{
    Brake1,
    Brake2,
    SignalB1,
    SignalB2,
    SignalA1,
    SignalA2,
};

// Where a lamp group sits on the body model (centimetres, degrees), as the lamp dialogs set it.
struct LampShift
{
    double ShiftX = 0;
    double ShiftY = 0;
    double ShiftZ = 0;
    double Orientation = 0;
    int On = 0;
};

// The local point of a marker on the body and its yaw, from its lamp group, the body's half length and half width
// (centimetres) and the body's yaw.
struct MarkerPlacement
{
    PlacementVector local{};
    double yaw = 0;
};
MarkerPlacement LampMarkerPlacement(LampMarker marker, const LampShift& group, double halfLength, double halfWidth,
                                    double bodyYaw);

// The lamps of one vehicle as the view keeps them and the items they switch.
struct VehicleLamps
{
    int BrakePresent = 0;
    int BrakeOn = 0;
    int SignalBPresent = 0;
    int SignalBOn = 0;
    int SignalAPresent = 0;
    int SignalAOn = 0;
    LampShift BrakeLight;
    LampShift FrontSignalA;
    LampShift RearSignalA;
    LampShift FrontSignalB;
    LampShift RearSignalB;
};
struct LampItems
{
    ItemData* trailer1 = nullptr;
    ItemData* trailer2 = nullptr;
    ItemData* brake1 = nullptr;
    ItemData* brake2 = nullptr;
    ItemData* signalB1 = nullptr;
    ItemData* signalB2 = nullptr;
    ItemData* signalA1 = nullptr;
    ItemData* signalA2 = nullptr;
};

// Switches the brake lights and both turn-signal sides of the body and the trailer bodies, shows the markers that
// stand in for lamps that the model lacks, and places the lit markers on the placed body.
void SwitchLamps(ItemData& body, const LampItems& items, const VehicleLamps& lamps, double halfLength, double halfWidth,
                 const BodyAngles& angles);

// A turn-signal side lit from the 2D vehicle's lamp state and the display parameters' flag.
int LampState(int objectState, int displayFlag);
// A model mirrored sideways only blinks on the other side: the two turn-signal states exchanged.
void MirrorSignals(VehicleLamps& lamps, bool mirrorX, bool mirrorY);

// The camera that rides with vehicle v (`rider`) and looks at vehicle w (`target`): x, y, z (centimetres), roll,
// pitch, heading (degrees).
struct RiderPose
{
    double x = 0;
    double y = 0;
    double z = 0;
    double roll = 0;
    double pitch = 0;
    double heading = 0;
};

// The rider's pose, turned toward the target's look-at point (local, centimetres) when `lookAt` is set; the
// camera's vehicle-relative offset (metres, `cameraX`, `cameraY`, `cameraZ`) keeps its place while it turns.
// `sameVehicle` keeps `previousHeading`. The terrain (may be null) under the camera lifts the camera height.
struct LookAtInput
{
    bool lookAt = false;
    bool sameVehicle = false;
    PlacementVector lookAtPoint{};
    BodyAngles targetAngles;
    BodyAngles riderAngles;
    double cameraX = 0;
    double cameraY = 0;
    double cameraZ = 0;
    double previousHeading = 0;
};
RiderPose RiderCameraPose(const VehicleRecord& rider, const VehicleRecord& target, const LookAtInput& input,
                          const CGesMesh* terrain);

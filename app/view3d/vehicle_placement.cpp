#include "app/view3d/vehicle_placement.h"

#include "app/view3d/c3d_engine.h"
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/scene_units.h"
#include "platform/basilo/ges_mesh.h"

#include <cmath>

namespace
{
constexpr int kWheelsPerVehicle = 10;

void StorePoseGroup(VehicleRecord& record, const std::array<double, 6>& group)
{
    record.Pos = {group[0], group[1], group[2]};
    record.Angles = {group[3] * kDegreesPerRadian, group[4] * kDegreesPerRadian, group[5] * kDegreesPerRadian};
}

bool TerrainHasPoints(const CGesMesh* terrain)
{
    return terrain != nullptr && !terrain->IsEmpty();
}

// A plane point turned by alpha radians.
std::array<double, 2> Turn(double x, double y, double alpha)
{
    const double c = std::cos(alpha);
    const double s = std::sin(alpha);
    return {x * c - y * s, x * s + y * c};
}

void SetAngles(ItemData& item, double yaw, double pitch, double roll)
{
    item.yaw = yaw;
    item.pitch = pitch;
    item.roll = roll;
}

void SetPosition(ItemData& item, const PlacementVector& position)
{
    item.x = position[0];
    item.y = position[1];
    item.z = position[2];
}
} // namespace

double RollingAngleDegrees(double radians)
{
    double degrees = radians * kDegreesPerRadian;
    if (degrees < 0)
    {
        degrees += 360.0;
    }
    if (degrees > 360.0)
    {
        degrees -= 360.0;
    }
    return degrees;
}

void StoreVehiclePose(C3D_Engine& scene, int n, const VehicleTimePose& pose, int trailer1Kind, int trailer2Kind)
{
    if (n < 0 || n >= C3D_Engine::kVehicles)
    {
        return;
    }
    const auto v = static_cast<size_t>(n);
    VehicleRecord& record = scene.VehicleRecords[v];
    record.Speed = pose.speed;
    record.Pos = pose.position;
    record.Angles = {pose.angles[0] * kDegreesPerRadian, pose.angles[1] * kDegreesPerRadian,
                     pose.angles[2] * kDegreesPerRadian};
    if (trailer1Kind > 0)
    {
        if (trailer1Kind == 1)
        {
            StorePoseGroup(scene.Trailer1Records[v], pose.trailer1[0]);
            StorePoseGroup(scene.Trailer1PartRecords[v], pose.trailer1[1]);
        }
        else
        {
            StorePoseGroup(scene.Trailer1PartRecords[v], pose.trailer1[0]);
        }
        if (trailer2Kind == 1)
        {
            StorePoseGroup(scene.Trailer2PartRecords[v], pose.trailer2[0]);
            StorePoseGroup(scene.Trailer2Records[v], pose.trailer2[1]);
        }
        else if (trailer2Kind > 0)
        {
            StorePoseGroup(scene.Trailer2Records[v], pose.trailer2[0]);
        }
    }
    for (size_t k = 0; k < kWheelsPerVehicle; ++k)
    {
        WheelRecord& wheel = scene.VehicleWheels[v * kWheelsPerVehicle + k];
        wheel.Pos = pose.wheels[k];
        wheel.Values[3] = 0;
        wheel.RollingAngle = RollingAngleDegrees(pose.rolling[k]);
    }
    scene.SteerAngle1[v] = -pose.steer[0] * kDegreesPerRadian;
    scene.SteerAngle2[v] = -pose.steer[1] * kDegreesPerRadian;
    scene.SteerAngle3[v] = -pose.steer[2] * kDegreesPerRadian;
    scene.SteerAngle4[v] = -pose.steer[3] * kDegreesPerRadian;
    scene.WheelsReversed[v] = pose.wheelsReversed;
}

void StoreDrawbarTrailerBodyPose(VehicleRecord& body, const std::array<double, 6>& bodyGroup, double drawbar)
{
    StorePoseGroup(body, bodyGroup);
    body.Pos = PlaceOnBody(body.Pos, {drawbar * kCentimetresPerMetre, 0.0, 0.0}, BodyAnglesOf(body));
}

BodyAngles BodyAnglesOf(const VehicleRecord& record)
{
    return {record.Angles[0] * kRadiansPerDegree, record.Angles[1] * kRadiansPerDegree,
            record.Angles[2] * kRadiansPerDegree};
}

PlacementVector PlaceOnBody(const PlacementVector& origin, const PlacementVector& local, const BodyAngles& angles)
{
    PlacementVector turned;
    RotateVector(turned, local, angles.roll, -angles.pitch, angles.heading);
    return {origin[0] + turned[0], origin[1] + turned[1], origin[2] + turned[2]};
}

void PlaceBody(ItemData& body, const VehicleRecord& record, double speed, VehicleBodyFit& fit)
{
    SetPosition(body, PlaceOnBody(record.Pos, fit.offset, BodyAnglesOf(record)));
    body.speed = speed;
    const double roll = record.Angles[0];
    const double pitch = record.Angles[1];
    body.yaw = fit.headingOffset + record.Angles[2];
    if (IsNearlyZero(fit.headingOffset))
    {
        body.pitch = pitch;
        body.roll = roll;
        return;
    }
    // A model turned across the vehicle sees the vehicle's roll as its pitch.
    double fromCrosswise = fit.headingOffset - 90.0;
    body.pitch = roll;
    body.roll = IsNearlyZero(fromCrosswise) ? -pitch : pitch;
}

double WheelSteerAngle(const std::array<double, 4>& steer, int k)
{
    switch (k)
    {
    case 1:
    case 9:
        return steer[0];
    case 0:
    case 8:
        return steer[1];
    case 3:
        return steer[2];
    case 2:
        return steer[3];
    default:
        return 0;
    }
}

void PlaceWheel(ItemData& wheel, const WheelRecord& record, const VehicleRecord& vehicle, const BodyAngles& angles,
                double steer, double wheelsReversed)
{
    SetPosition(wheel, PlaceOnBody(record.Pos, {record.Values[0], record.Values[1], record.Values[2]}, angles));
    wheel.yaw = vehicle.Angles[2] - steer;
    wheel.roll = vehicle.Angles[0];
    if (wheelsReversed == 1.0)
    {
        wheel.yaw += 180.0;
        wheel.roll += 180.0;
    }
    wheel.pitch = record.RollingAngle;
}

PlacementVector PlaceOnPose(const VehicleRecord& pose, const PlacementVector& offset)
{
    const double r = pose.Angles[0] * kRadiansPerDegree;
    const double p = pose.Angles[1] * kRadiansPerDegree;
    const double h = pose.Angles[2] * kRadiansPerDegree;
    const double dx = offset[0];
    const double dy = offset[1];
    const double dz = offset[2];
    const double u = std::sin(h) * dx - std::cos(h) * dy;
    return {std::cos(p) * (std::cos(h) * dx + std::sin(h) * dy) - std::sin(p) * dz + pose.Pos[0],
            std::cos(r) * u - std::sin(r) * dz + pose.Pos[1], std::cos(r) * dz + std::sin(r) * u + pose.Pos[2]};
}

void PlaceDrawbar(ItemData& drawbar, const VehicleRecord& pose, const PlacementVector& fitOffset)
{
    SetPosition(drawbar, PlaceOnPose(pose, fitOffset));
    SetAngles(drawbar, pose.Angles[2], pose.Angles[1], pose.Angles[0]);
}

void PlaceTrailerBody(ItemData& body, const VehicleRecord& pose, VehicleBodyFit& fit)
{
    SetPosition(body, PlaceOnPose(pose, fit.offset));
    body.yaw = pose.Angles[2] + fit.headingOffset;
    if (IsNearlyZero(fit.headingOffset))
    {
        body.pitch = pose.Angles[1];
        body.roll = pose.Angles[0];
    }
    else
    {
        body.pitch = pose.Angles[0];
        body.roll = pose.Angles[1];
    }
}

bool HasTrailerWheel(const TrailerAxles& trailer, int k)
{
    // Articulated buses carry their section's axles whatever the flags say.
    constexpr int kArticulatedBus = 16;
    constexpr int kDoubleArticulatedBus = 20;
    switch (k)
    {
    case 0:
    case 1:
        return trailer.axle2 != 0 || trailer.vehicleKind == kArticulatedBus;
    case 2:
    case 3:
        return (trailer.wheelbase != 0 && trailer.axle1 != 0) || trailer.vehicleKind == kDoubleArticulatedBus;
    case 4:
    case 5:
        return trailer.wheelbase2 != 0 && trailer.axle3 != 0;
    default:
        return false;
    }
}

bool PlaceTrailerWheel(ItemData& wheel, const TrailerAxles& trailer, int k, const WheelRecord& record,
                       const VehicleRecord& drawbarPose, const VehicleRecord& bodyPose, double vehicleRollDegrees,
                       double trailerBodyRoll, double rollingAngle, const CGesMesh* terrain)
{
    if (!HasTrailerWheel(trailer, k))
    {
        return false;
    }
    const bool frontAxle = k == 0 || k == 1;
    double base = 0;
    switch (trailer.kind)
    {
    case 1:
        base = frontAxle ? -trailer.drawbar : 0.0;
        break;
    case 2:
        base = trailer.drawbar - trailer.overhang + trailer.wheelbase;
        break;
    case 3:
        base = trailer.wheelbase > 0 ? -trailer.drawbar - trailer.overhang + trailer.wheelbase : -trailer.drawbar;
        break;
    default:
        break;
    }
    double side = 0;
    double radius = trailer.rearRadius;
    if (frontAxle)
    {
        side = (k == 0 ? 1.0 : -1.0) * trailer.frontTrack * kHalfCentimetresPerMetre;
        radius = trailer.frontRadius;
    }
    else if (k == 2 || k == 3)
    {
        base -= trailer.wheelbase;
        side = (k == 2 ? 1.0 : -1.0) * trailer.rearTrack * kHalfCentimetresPerMetre;
    }
    else
    {
        base -= trailer.wheelbase + trailer.wheelbase2;
        side = (k == 4 ? 1.0 : -1.0) * trailer.rearTrack * kHalfCentimetresPerMetre;
    }
    // The front axle of a drawbar trailer turns with the drawbar.
    const bool onDrawbar = trailer.kind == 1 && frontAxle;
    const VehicleRecord& pose = onDrawbar ? drawbarPose : bodyPose;
    const double r = pose.Angles[0] * kRadiansPerDegree;
    const double p = pose.Angles[1] * kRadiansPerDegree;
    const double h = pose.Angles[2] * kRadiansPerDegree;
    const double along = base * kCentimetresPerMetre + record.Values[0];
    const double down = -record.Values[2] - record.Values[3];
    const double f = std::cos(p) * along + std::sin(p) * down;
    const double g = std::sin(p) * along - std::cos(p) * down;
    const double m = std::cos(r) * (side + record.Values[1]);
    wheel.x = std::cos(h) * f + std::sin(h) * m + pose.Pos[0];
    wheel.y = std::sin(h) * f - std::cos(h) * m + pose.Pos[1];
    wheel.z = std::sin(vehicleRollDegrees * kRadiansPerDegree) * -side + g + pose.Pos[2];
    if (TerrainHasPoints(terrain) && (!onDrawbar || trailer.semiTrailer))
    {
        wheel.z = terrain->Calc_z(wheel.x, wheel.y, -1, 0) + radius * kCentimetresPerMetre;
    }
    wheel.yaw = pose.Angles[2];
    if (frontAxle)
    {
        wheel.yaw -= drawbarPose.Angles[1];
    }
    wheel.roll = trailerBodyRoll;
    wheel.pitch = rollingAngle;
    return true;
}

MarkerPlacement LampMarkerPlacement(LampMarker marker, const LampShift& g, double halfLength, double halfWidth,
                                    double bodyYaw)
{
    const double l = halfLength;
    const double w = halfWidth;
    switch (marker)
    {
    case LampMarker::Brake1:
        return {{g.ShiftX - l, w - g.ShiftY, g.ShiftZ}, bodyYaw - g.Orientation};
    case LampMarker::Brake2:
        return {{g.ShiftX - l, g.ShiftY - w, g.ShiftZ}, bodyYaw + g.Orientation};
    case LampMarker::SignalB1:
        return {{l - g.ShiftX, w - g.ShiftY, -g.ShiftZ}, bodyYaw + g.Orientation};
    case LampMarker::SignalB2:
        return {{g.ShiftX - l, w - g.ShiftY, g.ShiftZ}, bodyYaw - g.Orientation};
    case LampMarker::SignalA1:
        return {{l - g.ShiftX, g.ShiftY - w, -g.ShiftZ}, bodyYaw - g.Orientation};
    case LampMarker::SignalA2:
        return {{g.ShiftX - l, g.ShiftY - w, g.ShiftZ}, bodyYaw + g.Orientation};
    }
    return {};
}

namespace
{
void PlaceMarker(ItemData& marker, const ItemData& body, const MarkerPlacement& placement, const BodyAngles& angles)
{
    SetPosition(marker, PlaceOnBody({body.x, body.y, body.z}, placement.local, angles));
    SetAngles(marker, placement.yaw, body.pitch, body.roll);
}

// Places and shows or hides the two markers of one lamp group: shown only while lit and the model has no lamp of
// its own there.
void SwitchMarkerPair(ItemData* front, LampMarker frontKind, const LampShift& frontGroup, ItemData* rear,
                      LampMarker rearKind, const LampShift& rearGroup, bool lit, bool modelHasLamp,
                      const ItemData& body, double halfLength, double halfWidth, const BodyAngles& angles)
{
    const Vesk::SInt32 flags = lit && !modelHasLamp ? 0 : ItemData::kHidden;
    struct
    {
        ItemData* item;
        LampMarker kind;
        const LampShift& group;
    } const markers[] = {{front, frontKind, frontGroup}, {rear, rearKind, rearGroup}};
    for (const auto& m : markers)
    {
        if (m.item == nullptr)
        {
            continue;
        }
        if (lit)
        {
            PlaceMarker(*m.item, body, LampMarkerPlacement(m.kind, m.group, halfLength, halfWidth, body.yaw), angles);
        }
        m.item->flags = flags;
    }
}

void SetSignalSide(ItemData* item, int first, bool lit)
{
    if (item == nullptr)
    {
        return;
    }
    for (int i = first; i < ItemData::kBlinkerLamps; i += 2)
    {
        item->blinkerLamps[static_cast<size_t>(i)] = lit;
    }
}

bool HasSignalSide(const ItemData& body, int first)
{
    for (int i = first; i < ItemData::kBlinkerLamps; i += 2)
    {
        if (body.blinkerLampsPresent[static_cast<size_t>(i)])
        {
            return true;
        }
    }
    return false;
}
} // namespace

void SwitchLamps(ItemData& body, const LampItems& items, const VehicleLamps& lamps, double halfLength, double halfWidth,
                 const BodyAngles& angles)
{
    // Turn-signal lamp entries of side B are 0, 2 and 4, those of side A 1, 3 and 5.
    constexpr int kSideB = 0;
    constexpr int kSideA = 1;
    if (lamps.BrakePresent != 0)
    {
        const bool lit = lamps.BrakeOn == 1 && items.brake1 != nullptr && items.brake2 != nullptr;
        for (ItemData* item : {&body, items.trailer1, items.trailer2})
        {
            if (item != nullptr)
            {
                item->brakeLightsOn = lit;
            }
        }
        SwitchMarkerPair(items.brake1, LampMarker::Brake1, lamps.BrakeLight, items.brake2, LampMarker::Brake2,
                         lamps.BrakeLight, lit, body.brakeLightsPresent, body, halfLength, halfWidth, angles);
    }
    // Each turn-signal side is lit while switched on with its front or its rear group on.
    struct
    {
        int first;
        int present;
        int on;
        const LampShift& front;
        const LampShift& rear;
        ItemData* frontMarker;
        LampMarker frontKind;
        ItemData* rearMarker;
        LampMarker rearKind;
    } const sides[] = {{kSideB, lamps.SignalBPresent, lamps.SignalBOn, lamps.FrontSignalB, lamps.RearSignalB,
                        items.signalB1, LampMarker::SignalB1, items.signalB2, LampMarker::SignalB2},
                       {kSideA, lamps.SignalAPresent, lamps.SignalAOn, lamps.FrontSignalA, lamps.RearSignalA,
                        items.signalA1, LampMarker::SignalA1, items.signalA2, LampMarker::SignalA2}};
    for (const auto& side : sides)
    {
        if (side.present == 0)
        {
            continue;
        }
        const bool lit = side.on != 0 && (side.front.On == 1 || side.rear.On == 1);
        const bool modelHasLamp = HasSignalSide(body, side.first);
        for (ItemData* item : {&body, items.trailer1, items.trailer2})
        {
            SetSignalSide(item, side.first, lit);
        }
        SwitchMarkerPair(side.frontMarker, side.frontKind, side.front, side.rearMarker, side.rearKind, side.rear, lit,
                         modelHasLamp, body, halfLength, halfWidth, angles);
    }
}

int LampState(int objectState, int displayFlag)
{
    return objectState != 0 && displayFlag != 0 ? 1 : 0;
}

void MirrorSignals(VehicleLamps& lamps, bool mirrorX, bool mirrorY)
{
    if (mirrorY && !mirrorX)
    {
        std::swap(lamps.SignalBOn, lamps.SignalAOn);
    }
}

RiderPose RiderCameraPose(const VehicleRecord& rider, const VehicleRecord& target, const LookAtInput& input,
                          const CGesMesh* terrain)
{
    RiderPose pose{rider.Pos[0], rider.Pos[1], rider.Pos[2], rider.Angles[0], rider.Angles[1], rider.Angles[2]};
    if (!input.lookAt)
    {
        return pose;
    }
    if (input.sameVehicle)
    {
        pose.heading = input.previousHeading;
        return pose;
    }
    PlacementVector q;
    RotateVector(q, {input.lookAtPoint[0], input.lookAtPoint[1], 0.0}, input.targetAngles.roll,
                 -input.targetAngles.pitch, input.targetAngles.heading);
    const double dx = q[0] + target.Pos[0] - rider.Pos[0];
    const double dy = q[1] + target.Pos[1] - rider.Pos[1];
    const double a = std::atan2(dy, dx);
    pose.heading = a * kDegreesPerRadian;
    // The camera's offset from the vehicle turns toward the target instead of with the vehicle.
    const double cx = input.cameraX * kCentimetresPerMetre;
    const double cy = input.cameraY * kCentimetresPerMetre;
    const auto offset = Turn(cx, cy, input.riderAngles.heading);
    const auto turned = Turn(-cx, -cy, a);
    pose.x += turned[0] + offset[0];
    pose.y += turned[1] + offset[1];
    double height = input.cameraZ * kCentimetresPerMetre;
    if (TerrainHasPoints(terrain))
    {
        // The ground under the camera: the rider's position plus the camera's offset.
        height += terrain->Calc_z(rider.Pos[0] + offset[0], rider.Pos[1] + offset[1], -1, 0);
    }
    pose.pitch = std::atan2(target.Pos[2] - height, std::hypot(dx, dy)) * kDegreesPerRadian;
    return pose;
}

// The document's sight-line object: where each vehicle's driver looks from. It keeps, per vehicle, the camera that
// the 3D view takes when it rides in that vehicle (the driver's view), and sets it up from the vehicle's data.
//
// The camera sits at the vehicle's eye point, the point its sight lines start from (CKesData::mAugpunkt), at the
// height of a driver's eye, and looks straight ahead: the 3D view turns the vehicle's camera with the vehicle, and
// aims it at another vehicle itself when asked to. The camera dialog of the 3D view edits the same values.
#pragma once

#include "platform/win32/windows.h"

class CKesData;

class CSichtLin
{
public:
    static constexpr int kFahrzeuge = 16;
    static constexpr double kBlickwinkel = 50.0; // degrees, the 3D view's usual field of view

    explicit CSichtLin(CKesData* pData) : mData(pData) {}
    CSichtLin(const CSichtLin&) = delete;
    CSichtLin& operator=(const CSichtLin&) = delete;

    // The eye point (cm, vehicle coordinates: x forward, y left) a vehicle of this kind gets when it has none:
    // drivers of trucks and buses sit over the front axle, pedestrians, riders and animals look from their middle,
    // everyone else from just behind the middle, a quarter of the width to the left.
    static void DefaultAugpunkt(int kind, double wheelbase, double width, double point[2]);
    // Height of the driver's eye above the ground, m: riders, pedestrians and animals stand or sit upright at
    // 1.6 m; in a closed vehicle the eye is at four fifths of the vehicle's height (at least 0.8 m).
    static double AugHoehe(int kind, double height);

    // Sets vehicle n's eye point and 3D camera from its data (kind and dimensions): called whenever the vehicle
    // became another one (a new kind, its kind's defaults, a database import), so the old vehicle's eye point goes.
    // n outside 0 to 15 changes nothing.
    void Init3DKameraVars(INT_PTR n);

    template <class Visitor> void VisitMembers(Visitor&& visit, int since)
    {
        visit(VehicleCameraX, since);
        visit(VehicleCameraY, since);
        visit(VehicleCameraZ, since);
        visit(VehicleCameraRot, since);
        visit(VehicleCameraViewAngle, since);
    }

    // Per vehicle, the camera of the driver's view: place in centimetres in the vehicle's coordinates (x forward,
    // y left, z up from the ground), turn about x, y and z in degrees (0: straight ahead), field of view in degrees.
    double VehicleCameraX[kFahrzeuge] = {};
    double VehicleCameraY[kFahrzeuge] = {};
    double VehicleCameraZ[kFahrzeuge] = {};
    double VehicleCameraRot[kFahrzeuge][3] = {};
    double VehicleCameraViewAngle[kFahrzeuge] = {
        kBlickwinkel, kBlickwinkel, kBlickwinkel, kBlickwinkel, kBlickwinkel, kBlickwinkel, kBlickwinkel, kBlickwinkel,
        kBlickwinkel, kBlickwinkel, kBlickwinkel, kBlickwinkel, kBlickwinkel, kBlickwinkel, kBlickwinkel, kBlickwinkel};

private:
    CKesData* mData;
};

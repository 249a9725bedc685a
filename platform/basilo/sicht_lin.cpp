#include "platform/basilo/sicht_lin.h"

#include "platform/basilo/kes_data.h"

#include <algorithm>

namespace
{
// Pedestrians, animals and the riders of two-wheelers see from their own eyes, not from a driver's seat.
bool SeesFromOwnEyes(int kind)
{
    switch (kind)
    {
    case CKfzDaten::Fussgaenger:
    case CKfzDaten::Fahrrad:
    case CKfzDaten::Motorroller:
    case CKfzDaten::Motorrad:
    case CKfzDaten::Tier:
    case CKfzDaten::RollerScooter:
        return true;
    default:
        return false;
    }
}
} // namespace

void CSichtLin::DefaultAugpunkt(int kind, double wheelbase, double width, double point[2])
{
    if (SeesFromOwnEyes(kind))
    {
        point[0] = 10.0;
        point[1] = 0.0;
        return;
    }
    switch (kind)
    {
    case CKfzDaten::Lkw:
    case CKfzDaten::LkwZug:
    case CKfzDaten::Sattelschlepper:
    case CKfzDaten::Bus:
    case CKfzDaten::Gelenkbus:
    case CKfzDaten::DoppelGelenkBus:
    case CKfzDaten::DoppelGelenkTram:
        point[0] = 50.0 * wheelbase;
        point[1] = 25.0 * width;
        break;
    default:
        point[0] = -5.0 * wheelbase;
        point[1] = 25.0 * width;
        break;
    }
}

double CSichtLin::AugHoehe(int kind, double height)
{
    return SeesFromOwnEyes(kind) ? 1.6 : std::max(0.8, 0.8 * height);
}

void CSichtLin::Init3DKameraVars(INT_PTR n)
{
    if (mData == nullptr || n < 0 || n >= kFahrzeuge)
    {
        return;
    }
    const CKfzDaten& kfz = mData->KfzDat(static_cast<int>(n));
    double* eye = mData->mAugpunkt[n];
    DefaultAugpunkt(kfz.mFzgArt, kfz.mRadstand, kfz.mBreite, eye);
    VehicleCameraX[n] = eye[0];
    VehicleCameraY[n] = eye[1];
    VehicleCameraZ[n] = AugHoehe(kfz.mFzgArt, kfz.mHoehe) * 100.0;
    std::fill(std::begin(VehicleCameraRot[n]), std::end(VehicleCameraRot[n]), 0.0);
    VehicleCameraViewAngle[n] = kBlickwinkel;
}

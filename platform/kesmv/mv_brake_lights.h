// The brake lights of a vehicle: two lamps at the rear corners of the parent vehicle, drawn only
// while they are on.
#pragma once

#include "platform/kesmv/mv_vehicle_lamps.h"

class CMvBrakeLights : public CMvVehicleLamps
{
    DECLARE_SERIAL(CMvBrakeLights)
public:
    CMvBrakeLights() : CMvVehicleLamps(kSize) {}
    CMvBrakeLights(CKesData* pData, int nFzg, const char* name);

    void Serialize(CArchive& ar) override;

private:
    static constexpr double kSize = 20.0;

    void PlaceLamps(const CMvFzg& fzg, double size, MvPoint (&lamps)[2]) const override;
    CPath LampOutline(MvPoint c, double half) const override;
};

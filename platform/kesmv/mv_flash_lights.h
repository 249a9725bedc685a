// An indicator of a vehicle (side 0 left, 1 right): lamps at the front and rear corner of that side
// of the parent vehicle, drawn only while they are on.
#pragma once

#include "platform/kesmv/mv_vehicle_lamps.h"

class CMvFlashLights : public CMvVehicleLamps
{
    DECLARE_SERIAL(CMvFlashLights)
public:
    CMvFlashLights() : CMvVehicleLamps(kSize) {}
    CMvFlashLights(CKesData* pData, int nFzg, int nSide, const char* name);

    int GetSide() const { return mSide; }

    void Serialize(CArchive& ar) override;

private:
    static constexpr double kSize = 16.0;

    void PlaceLamps(const CMvFzg& fzg, double size, MvPoint (&lamps)[2]) const override;
    CPath LampOutline(MvPoint c, double half) const override;

    int mSide = 0;
};

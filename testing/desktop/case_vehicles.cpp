#include "testing/desktop/case_vehicles.h"

#include "platform/basilo/kes_data.h"

namespace TestSupport
{
void PlaceLockedVehicle(CKesData& data, int n, double x, double y, double degrees)
{
    CKfzDaten& kfz = data.KfzDat(n);
    for (int w = 0; w < 4; ++w)
    {
        kfz.mTeilbremsfaktor[w][0] = 1.0;
    }
    kfz.mZuladung[0] = 0.0;
    kfz.Init_KP_Umrisse(true, false);
    data.mSimuBasis[CKesData::SimuX][n] = x;
    data.mSimuBasis[CKesData::SimuY][n] = y;
    data.mSimuBasis[CKesData::SimuKurs][n] = degrees;
    data.mSimuBasis[CKesData::SimuGierWinkel][n] = degrees;
}

void GiveVehicle(CKesData& data, int n, double x, double y, double degrees, double speed)
{
    data.UPa(n).mEin = 1;
    data.KfzDat(n).mAbs = 1;
    PlaceLockedVehicle(data, n, x, y, degrees);
    data.mSimuBasis[CKesData::SimuGeschw][n] = speed;
}
} // namespace TestSupport

#include "collision_case.h"

#include "platform/basilo/kes_data.h"
#include "platform/kesxtra/kolli_dat.h"
#include "testing/desktop/case_vehicles.h"

namespace ReportTest
{
void TransferHeadOnCollision(CKesData& data)
{
    for (int i = 2; i < 16; ++i)
    {
        data.UPa(i).mEin = 0;
    }
    TestSupport::GiveVehicle(data, 0, -2.05, 0.0, 0.0, 15.0);
    TestSupport::GiveVehicle(data, 1, 2.05, 0.0, 180.0, 10.0);
    CKolliDat kolli(&data, nullptr);
    kolli.InitFromKesData();
    kolli.pAkt->mK = 0.1;
    kolli.DatBerechnung();
    kolli.GlobalUebertrag();
}
} // namespace ReportTest

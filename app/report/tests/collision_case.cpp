#include "collision_case.h"

#include "platform/basilo/kes_data.h"
#include "platform/kesxtra/kolli_dat.h"

namespace
{
void Car(CKesData& data, int i, double x, double gradKurs, double v)
{
    data.UPa(i).mEin = 1;
    CKfzDaten& kfz = data.KfzDat(i);
    kfz.mAbs = 1;
    for (int w = 0; w < 4; ++w)
    {
        kfz.mTeilbremsfaktor[w][0] = 1.0;
    }
    kfz.mZuladung[0] = 0.0;
    kfz.Init_KP_Umrisse(true, false);
    data.mSimuBasis[CKesData::SimuX][i] = x;
    data.mSimuBasis[CKesData::SimuY][i] = 0.0;
    data.mSimuBasis[CKesData::SimuKurs][i] = gradKurs;
    data.mSimuBasis[CKesData::SimuGierWinkel][i] = gradKurs;
    data.mSimuBasis[CKesData::SimuGeschw][i] = v;
}
} // namespace

namespace ReportTest
{
void TransferHeadOnCollision(CKesData& data)
{
    for (int i = 2; i < 16; ++i)
    {
        data.UPa(i).mEin = 0;
    }
    Car(data, 0, -2.05, 0.0, 15.0);
    Car(data, 1, 2.05, 180.0, 10.0);
    CKolliDat kolli(&data, nullptr);
    kolli.InitFromKesData();
    kolli.pAkt->mK = 0.1;
    kolli.DatBerechnung();
    kolli.GlobalUebertrag();
}
} // namespace ReportTest

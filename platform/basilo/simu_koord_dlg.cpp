#include "platform/basilo/simu_koord_dlg.h"

#include "platform/basilo/kes_data.h"

#include <cstdio>

namespace
{
CString VehicleName(int n)
{
    char head[16];
    std::snprintf(head, sizeof head, "Fzg %2d", n + 1);
    return CString(head);
}
} // namespace

CSimuKoordDlg::CSimuKoordDlg(CKesData& data)
    : CValueTableDlg(data, IDD_SIMU_KOORD, "Simulationskoordinaten",
                     {{"Fzg", 60},
                      {"t [s]", 70},
                      {"s [m]", 70},
                      {"v Koll. [km/h]", 100},
                      {"v [km/h]", 80},
                      // The collision view's vector (c, d): along and across the vehicle (its acceleration, or at
                      // the moment of a collision its impulse), not a place in the scene.
                      {"l\xC3\xA4ngs", 70},
                      {"quer", 70},
                      {"Kurs Koll. [\xC2\xB0]", 100},
                      {"Kurs [\xC2\xB0]", 80},
                      {"Gier [\xC2\xB0]", 80},
                      {"Gierrate", 80},
                      {"Gierbeschl.", 90},
                      {"Schwimm [\xC2\xB0]", 100}})
{
}

CString CSimuKoordDlg::RowText(int n) const
{
    const CSimuKoord& koord = GetKesData().m_SimuKoord;
    if (!koord.HasData(n))
    {
        return CString();
    }
    const CSimuKoord::Werte& w = koord.GetData(n);
    CString row = VehicleName(n);
    for (int k = 0; k < CSimuKoord::kWerte; ++k)
    {
        if (k != 1)
        {
            row += "\t" + ShownNumber(k == 0 ? "%.3f" : "%.2f", w[static_cast<size_t>(k)]);
        }
    }
    return row;
}

CString CSimuKoordDlg::TitleText() const
{
    return CString("Simulationswerte");
}

void CSimuKoordDlg::Forget()
{
    if (GetKesData().m_pSimuKoordDlg == this)
    {
        GetKesData().m_pSimuKoordDlg = nullptr;
    }
}

CSensKoordDlg::CSensKoordDlg(CKesData& data)
    : CValueTableDlg(data, IDD_SENS_KOORD, "Sensorkoordinaten",
                     {{"Fzg", 60},
                      {"t [s]", 70},
                      {"S1", 70},
                      {"S2", 70},
                      {"S3", 70},
                      {"S4", 70},
                      {"Betrag", 80},
                      {"x", 70},
                      {"y", 70},
                      {"Richtung [\xC2\xB0]", 100}})
{
}

CString CSensKoordDlg::RowText(int n) const
{
    const CSensKoord& koord = GetKesData().m_SensKoord;
    if (!koord.HasData(n))
    {
        return CString();
    }
    CString row = VehicleName(n) + "\t" + ShownNumber("%.3f", koord.GetTime(n));
    for (double value : koord.GetData(n))
    {
        row += "\t" + ShownNumber("%.2f", value);
    }
    return row;
}

CString CSensKoordDlg::TitleText() const
{
    return CString("Sensorsignale");
}

void CSensKoordDlg::Forget()
{
    if (GetKesData().m_pSensKoordDlg == this)
    {
        GetKesData().m_pSensKoordDlg = nullptr;
    }
}

void SwitchSimu_KoordDlg(CKesData* pData)
{
    if (pData)
    {
        SwitchValueTable(*pData, pData->m_pSimuKoordDlg);
    }
}

BOOL IsSimu_KoordDlgVisible(CKesData* pData, int nRefresh)
{
    if (!pData)
    {
        return FALSE;
    }
    if (nRefresh && pData->m_pSimuKoordDlg)
    {
        pData->m_pSimuKoordDlg->Refresh();
    }
    return CValueTableDlg::IsShown(pData->m_pSimuKoordDlg);
}

BOOL CanOpenSimu_KoordDlg(const CKesData* pData)
{
    if (!pData)
    {
        return FALSE;
    }
    if (pData->m_pSimuKoordDlg)
    {
        return TRUE;
    }
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        if (pData->UPa(n).mEin != 0)
        {
            return TRUE;
        }
    }
    return FALSE;
}

void SwitchSens_KoordDlg(CKesData* pData)
{
    if (pData)
    {
        SwitchValueTable(*pData, pData->m_pSensKoordDlg);
    }
}

BOOL IsSens_KoordDlgVisible(CKesData* pData, int nRefresh)
{
    if (!pData)
    {
        return FALSE;
    }
    if (nRefresh && pData->m_pSensKoordDlg)
    {
        pData->m_pSensKoordDlg->Refresh();
    }
    return CValueTableDlg::IsShown(pData->m_pSensKoordDlg);
}

// The collision run's two readouts of a document: the simulation values of each vehicle ("Simulationskoordinaten")
// and its sensor values ("Sensorkoordinaten"), each a modeless window that shows the vehicles with values, opened
// and closed by the collision view's commands, at most one of each per document data.
#pragma once

#include "platform/basilo/simu_koord.h"
#include "platform/basilo/value_table_dlg.h"

inline constexpr UINT IDD_SIMU_KOORD = 5640;
inline constexpr UINT IDD_SENS_KOORD = 5900;

class CSimuKoordDlg : public CValueTableDlg
{
public:
    explicit CSimuKoordDlg(CKesData& data);
    // "Fzg  n" and the values but the vehicle index, apart by tabs; empty for a vehicle without values.
    CString RowText(int n) const override;
    CString TitleText() const override;

protected:
    void Forget() override;
};

class CSensKoordDlg : public CValueTableDlg
{
public:
    explicit CSensKoordDlg(CKesData& data);
    // "Fzg  n", the time and the eight values, apart by tabs; empty for a vehicle without values.
    CString RowText(int n) const override;
    CString TitleText() const override;

protected:
    void Forget() override;
};

// Opens the simulation readout of the document data (modeless, owned by the main window) or closes it when open.
void SwitchSimu_KoordDlg(CKesData* pData);
// The simulation readout exists and is visible; with `nRefresh` set its values are brought up to date first.
BOOL IsSimu_KoordDlgVisible(CKesData* pData, int nRefresh);
// The simulation readout can be opened: it is open already, or a vehicle is switched on.
BOOL CanOpenSimu_KoordDlg(const CKesData* pData);

// The same for the sensor readout.
void SwitchSens_KoordDlg(CKesData* pData);
BOOL IsSens_KoordDlgVisible(CKesData* pData, int nRefresh);

// The coordinates readout of a document ("Koordinatenanzeige"): a small modeless window that shows the document's
// current time and, for each vehicle that is switched on and has path-time data, its path, speed and acceleration
// at that time. It follows the document's UM_TIME_CHANGED broadcasts (CKoord::FillData sends them) and data
// changes. At most one per document data, kept in CKesData::m_pKoordDlg while its window lives.
#pragma once

#include "platform/basilo/value_table_dlg.h"

class CBitmap;
class CKesData;

inline constexpr UINT IDD_KOORDINATEN = 5390;
inline constexpr UINT IDC_KOORD_ZEIT = 5391;
// Column headings: vehicle, s, v, a at IDC_KOORD_KOPF + 0 to 3.
inline constexpr UINT IDC_KOORD_KOPF = 5392;
// Row of vehicle n (0 to 15): its name IDC_KOORD_FZG_FIRST + n, then s, v and a 16, 32 and 48 further on.
inline constexpr UINT IDC_KOORD_FZG_FIRST = 5400;

class CKoordDlg : public CValueTableDlg
{
public:
    explicit CKoordDlg(CKesData& data);

    // The text of vehicle n's row: "Fzg  n", s in m, v in km/h and a in m/s^2 at the current time, apart by tabs;
    // empty when the vehicle is off or has no data.
    CString RowText(int n) const override;
    CString TitleText() const override;

protected:
    void Forget() override;
};

// Opens the readout of the document data (modeless, owned by the application's main window) or closes it when it
// is open.
void SwitchKoordinatenDlg(CKesData* pData);
// The readout of the data exists and is visible.
BOOL IsKoordinatenDlgVisible(const CKesData* pData);
// The readout can be opened: it is open already, or a vehicle that is switched on has path-time data.
BOOL CanOpenKoordinatenDlg(const CKesData* pData);

// Copies the window's current picture (caption, its painting and its controls) into a bitmap; FALSE when the window
// has no picture. `withFrame` keeps the caption bar (printing leaves it out).
BOOL CloneDlgInBmp(CWnd* pWnd, CBitmap& bitmap, bool withFrame);

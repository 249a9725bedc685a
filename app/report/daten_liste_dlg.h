// The options of the data list: which one or two vehicles are listed with which columns, the time increment, the
// curve start values, the direction of time and the rounding of the time points. OK stores the options (but the
// vehicles) for the rest of the program run in LastDatenListeOptionen; an increment of 0 or less is refused with
// message 1006.
#pragma once

#include "app/report/data_blocks.h"
#include "platform/basilo/mdi_dialog.h"

inline constexpr UINT IDD_DATEN_LISTE = 560;
inline constexpr UINT IDC_DL_FZG_A = 10850;
inline constexpr UINT IDC_DL_FZG_B = 10851;
inline constexpr UINT IDC_DL_SPALTEN_A = 10852; // phase, path, speed, deceleration of A: 10852 to 10855
inline constexpr UINT IDC_DL_SPALTEN_B = 10856; // the same of B: 10856 to 10859
inline constexpr UINT IDC_DL_INKREMENT = 10861;
inline constexpr UINT IDC_DL_KURVENSTART = 10862;
inline constexpr UINT IDC_DL_VORWAERTS = 10865;
inline constexpr UINT IDC_DL_RUECKWAERTS = 10866;
inline constexpr UINT IDC_DL_RUNDEN = 10867;

class CDatenListeDlg : public CMDIDialog
{
public:
    CDatenListeDlg(CWnd* pParent, CKesData* pData);

    void BuildObjects() override;
    void SetupWindow() override;
    void OnOK() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    LRESULT OnValueChanged();
    const DatenListeOptionen& GetOptions() const { return mOpt; }

    // The increment choices of the combo box.
    static constexpr double kInkremente[7] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0};

private:
    CKesData* mData;
    DatenListeOptionen mOpt;
};

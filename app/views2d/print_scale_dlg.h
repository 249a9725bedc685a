// The print-scale dialog ("Movie-Maßstab"): sets the printer scale 1:n of a 2D view. The denominator is typed or
// spun within the limits the view allows (1 to 999999 when it sets none); OK applies it to the view, a value of 0
// or less, or a text that is no number, is replaced by 100 with a beep when the field is left and ignored by OK.
#pragma once

#include "platform/basilo/mdi_dialog.h"
#include "platform/mfc/controls.h"

class CMvView;

inline constexpr UINT IDD_PRINT_SCALE = 580;
inline constexpr UINT IDC_PS_NENNER = 11001;
inline constexpr UINT IDC_PS_SPIN = 11002;
inline constexpr UINT ID_MV_MASSSTAB = 2217;

class CPrintScaleDlg : public CMDIDialog
{
public:
    static constexpr int kUntergrenze = 1;
    static constexpr int kObergrenze = 999999;

    // The dialog on `pView`, which is also its parent; run with DoModal.
    explicit CPrintScaleDlg(CMvView* pView);

    void DoDataExchange(CDataExchange* pDX) override;
    void SetupWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    int GetLower() const { return mLower; }
    int GetUpper() const { return mUpper; }
    CSpinButtonCtrl& GetSpin() { return mSpin; }

private:
    // The field's text (at most 9 characters) as a whole number; false for a text that is none.
    bool ReadDenominator(long long& n) const;

    CSpinButtonCtrl mSpin;
    CMvView* mView;
    unsigned mNenner = 100;
    int mLower = kUntergrenze;
    int mUpper = kObergrenze;
};

void RegisterPrintScaleTemplate();

// The collision calculation dialog (calculation masks 515, 516 and 524: the same dialog in three sizes). It shows
// and edits the current collision of the collision data it is given: the impact number k and the friction
// coefficient between the vehicles, and after "calculate" the result (speeds before and after, delta-v, energy
// loss). Modeless, one per document and mask number; found again by CMDIRechDialog::FindMDIRechDialogByDlgId.
#pragma once

#include "platform/basilo/mdi_dialog.h"

struct Kollisionsdaten;
class CKolliDat;

// The dialog's working copy of the collision's inputs and the result texts it shows.
struct CKolDlgDat
{
    double mK = 0.1;
    double mMu = 0.6;
    int mFzg1 = -1;
    int mFzg2 = -1;
    bool mBerechnet = false;
    double mVVor[2] = {0.0, 0.0};   // km/h
    double mVNach[2] = {0.0, 0.0};  // km/h
    double mDeltaV[2] = {0.0, 0.0}; // km/h
    double mEnergieVerlust = 0.0;   // kJ

    void UpdateDataFromKollisionsdaten(const Kollisionsdaten& k);
};

class CKolliDlg : public CMDIRechDialog
{
public:
    static constexpr UINT kMaskeMittel = 516;
    static constexpr UINT kMaskeGross = 515;
    static constexpr UINT kMaskeKlein = 524;
    // Control ids of the dialog.
    static constexpr UINT kIdK = 5101;
    static constexpr UINT kIdMu = 5102;
    static constexpr UINT kIdBerechnen = 5103;
    static constexpr UINT kIdErgebnis = 5104;

    CKolliDlg(CKesData* pData, UINT nMaske, CWnd* pParent = nullptr);
    ~CKolliDlg() override;

    // Hands the dialog the collision data it works on (null: none); the collision data learns its dialog.
    void SetKolliDat(CKolliDat* pKolli);
    CKolliDat* GetKolliDat() const { return mKolli; }
    // Brings the collision data in line with the document's calculation method (2 and 3: the vehicles are simulated
    // into their collision).
    void CheckRechenWeise();
    CKolDlgDat& GetDlgDat() { return mDat; }
    // Takes the edited inputs into the current collision and calculates it; false without collision data or when
    // the collision cannot be calculated. Posts UM_REPAINT_DATA to the collision data's view.
    bool Rechnen();
    bool IsClosing() const { return mClosing; }

    void BuildObjects() override;
    void SetupWindow() override;
    void UpdateDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void PostNcDestroy() override;

private:
    CString ErgebnisText() const;

    CKolliDat* mKolli = nullptr;
    CKolDlgDat mDat;
    bool mClosing = false;
};

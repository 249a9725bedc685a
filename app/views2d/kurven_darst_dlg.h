// The display mode ("Darstellmodus"): switches each vehicle's display on or off and chooses on which side of its
// path line the movie places the vehicle. Every change acts at once, marks the document changed and is announced to
// the views; OK only closes.
#pragma once

#include "app/views2d/movie_dialog_ids.h"
#include "platform/mfc/dialog.h"

class CKesData;

class CKurvenDarstDlg : public CDialog
{
public:
    static constexpr int kFzg = 16;
    static UINT FzgId(int n) { return IDC_KD_FZG_FIRST + static_cast<UINT>(n); }
    static UINT LinksId(int n) { return IDC_KD_LINKS_FIRST + static_cast<UINT>(n); }
    static UINT RechtsId(int n) { return IDC_KD_RECHTS_FIRST + static_cast<UINT>(n); }

    CKurvenDarstDlg(CKesData* pData, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnFzg(UINT nID);
    void OnLinks(UINT nID);
    void OnRechts(UINT nID);
    // Asks the active document's movie view to reset the form of vehicle n's path line.
    static void ResetFahrlinie(int n);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnSeite(int n, int side);

    CKesData* mData;
};

void RegisterKurvenDarstTemplate();

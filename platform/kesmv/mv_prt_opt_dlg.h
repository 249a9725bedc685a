// The print options of a scene view: the texts of the title block's fields (middle, report number, notes), whether
// the scale is printed, and whether printing is active (the page goes to the printer rather than to its preview).
// The view that prints reads them; the options page of the printing sets them. The options also show the view's
// print scale as 1 : n, as it was when they were last updated.
#pragma once

#include "platform/mfc/cstring.h"

class CMvView;

class CMvPrtOptDlg
{
public:
    // The view whose options these are (CMvView::SetPrtOptDlg sets it).
    void SetView(CMvView* pView) { mView = pView; }
    CMvView* GetView() const { return mView; }
    // Shows the view's print scale again: n of 1 : n, the rounded inverse of the printer scale (0 without view or
    // scale).
    void UpdateDialog();
    int GetMassstabNenner() const { return mMassstabNenner; }

    bool GetDruckAktiv() const { return mDruckAktiv; }
    void SetDruckAktiv(bool active) { mDruckAktiv = active; }
    const CString& GetDruckFeldMitte() const { return mMitte; }
    void SetDruckFeldMitte(const CString& text) { mMitte = text; }
    const CString& GetDruckFeldGutachten() const { return mGutachten; }
    void SetDruckFeldGutachten(const CString& text) { mGutachten = text; }
    const CString& GetDruckNotizen() const { return mNotizen; }
    void SetDruckNotizen(const CString& text) { mNotizen = text; }
    bool GetMassstab() const { return mMassstab; }
    void SetMassstab(bool on) { mMassstab = on; }

private:
    CMvView* mView = nullptr;
    int mMassstabNenner = 0;
    bool mDruckAktiv = false;
    CString mMitte;
    CString mGutachten;
    CString mNotizen;
    bool mMassstab = true;
};

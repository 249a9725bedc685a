// The print options of a scene view: the texts of the title block's fields (middle, report number, notes), whether
// the scale is printed, and whether printing is active (the page goes to the printer rather than to its preview).
// The view that prints reads them; the options page of the printing sets them.
#pragma once

#include "platform/mfc/cstring.h"

class CMvPrtOptDlg
{
public:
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
    bool mDruckAktiv = false;
    CString mMitte;
    CString mGutachten;
    CString mNotizen;
    bool mMassstab = true;
};

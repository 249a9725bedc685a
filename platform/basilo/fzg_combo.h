// The vehicle-number combo box of the vehicle dialogs: bound to a vehicle index (0 to 15), it shows the 1-based
// number ("Fzg 3") and lists the sixteen vehicles, or all but one (Ausser). Choosing another vehicle stores the index
// and tells the dialog with UM_VALUE_CHANGED (wParam the control id). UM_REFILL_FZG_COMBO makes it list the vehicles
// again, after the vehicle it leaves out changed.
#pragma once

#include "platform/basilo/kes_edit.h"

class CFzgCombo : public CKesEdit
{
public:
    CFzgCombo(CBoundControlHost* pHost, UINT nID, int style, LONGLONG* pIndex, int flag, const CEditColors* pColors,
              CEditMapColors* pMapColors);

    // The text shown for vehicle index n.
    static CString Text(LONGLONG n);
    // Leaves the vehicle whose index `pIndex` holds (when it holds one) out of the list; null lists all again.
    void Ausser(const LONGLONG* pIndex);
    // Lists the vehicles anew.
    void Fill();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    CString FormatValue() const override;
    // Takes "Fzg 3" or "3"; numbers outside 1 to 16 are no vehicle.
    bool ParseValue(const CString& text, bool& changed) override;
    bool StepValue(int) override { return false; }
    void OnBound() override { Fill(); }

private:
    LONGLONG* mIndex;
    const LONGLONG* mAusser = nullptr;
};

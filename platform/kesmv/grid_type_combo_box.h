// The list of background grid styles (none, lines, dots) that settings and property pages offer.
#pragma once

#include "platform/mfc/controls.h"

class CGridTypeComboBox : public CComboBox
{
public:
    // Takes over list `nID` of `pParent` and fills it with the first `nStyles` grid styles (at most all of them);
    // `nSelect` selects a style (-1 leaves the selection to the dialog's data exchange) and `nHidden` leaves one
    // style out (-1 none). FALSE when the dialog has no such list.
    BOOL Setup(CWnd* pParent, UINT nID, int nStyles, int nHidden, int nSelect);

    // The grid style (CMvGrid::Style) of a list index of a list set up with nothing left out.
    static int GetStyleFromIndex(int index);
};

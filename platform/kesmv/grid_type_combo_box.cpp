#include "platform/kesmv/grid_type_combo_box.h"

#include "platform/kesmv/mv_grid.h"

namespace
{
const char* const kStyleNames[] = {"Keins", "Linien", "Punkte"};
constexpr int kStyles = 3;
} // namespace

BOOL CGridTypeComboBox::Setup(CWnd* pParent, UINT nID, int nStyles, int nHidden, int nSelect)
{
    if (pParent == nullptr || (m_hWnd == nullptr && !SubclassDlgItem(nID, pParent)))
    {
        return FALSE;
    }
    ResetContent();
    for (int style = 0; style < nStyles && style < kStyles; ++style)
    {
        if (style != nHidden)
        {
            AddString(kStyleNames[style]);
        }
    }
    if (nSelect >= 0)
    {
        SetCurSel(nSelect);
    }
    return TRUE;
}

int CGridTypeComboBox::GetStyleFromIndex(int index)
{
    return index >= CMvGrid::StyleNone && index <= CMvGrid::StyleDots ? index : CMvGrid::StyleNone;
}

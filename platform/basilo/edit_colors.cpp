#include "platform/basilo/edit_colors.h"

#include "platform/basilo/kes_data.h"

void CEditMapColors::SetColorIds(int text, int background, int text2, int background2)
{
    mIds[0] = text;
    mIds[1] = background;
    mIds[2] = text2;
    mIds[3] = background2;
}

COLORREF CEditMapColors::GetColor(int slot, COLORREF fallback) const
{
    const int id = GetColorId(slot);
    if (id < 0 || mData == nullptr)
    {
        return fallback;
    }
    return mData->GetColor(static_cast<UINT>(id));
}

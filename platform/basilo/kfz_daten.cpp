#include "platform/basilo/kfz_daten.h"

#include "platform/basilo/archive_fields.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/version_tag.h"

void CKfzDaten::Uebertragen(CKesData& data, int n, HWND wnd, int flag) const
{
    if (n < 0 || n >= CKesData::kFahrzeuge)
    {
        return;
    }
    data.KfzDat(n) = *this;
    if (wnd != nullptr)
    {
        data.SetModifiedFlag(TRUE);
    }
    if (wnd != nullptr || flag != 0)
    {
        data.SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(n), 0, wnd);
    }
}

bool CKfzDaten::IsZweirad() const
{
    return mFzgArt == Fahrrad || mFzgArt == Motorroller || mFzgArt == Motorrad || mFzgArt == RollerScooter;
}

bool CKfzDaten::IsHindernis() const
{
    return mFzgArt == FestesHindernis || mFzgArt == Baum || mFzgArt == Leitplanke;
}

double CKfzDaten::GesMasse() const
{
    double total = mLeerMasse + mDachlast;
    for (double load : mZuladung)
    {
        total += load;
    }
    return total;
}

void CKfzDaten::Serialize(CArchive& ar)
{
    Basilo::SerializeVersioned(ar, kVersion, *this);
}

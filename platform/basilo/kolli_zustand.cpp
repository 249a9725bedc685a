#include "platform/basilo/kolli_zustand.h"

const Kollisionsdaten* CKolliZustand::GetFirstKolForFzg(int n) const
{
    for (const Kollisionsdaten& k : mKollisionen)
    {
        if (k.GetFzg_i(n) >= 0)
        {
            return &k;
        }
    }
    return nullptr;
}

const Kollisionsdaten* CKolliZustand::GetKolisionsDat_Via_HauptKolli(int n) const
{
    for (const Kollisionsdaten& k : mKollisionen)
    {
        if (k.mNummer == n)
        {
            return &k;
        }
    }
    return nullptr;
}

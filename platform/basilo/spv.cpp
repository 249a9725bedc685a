#include "platform/basilo/spv.h"

namespace
{
bool InRange(int position, int chain)
{
    return position >= 0 && position < CSpV::kPositionen && chain >= 0 && chain < CSpV::kKetten;
}
} // namespace

int CSpV::DatenVorhanden(int position, int chain) const
{
    return InRange(position, chain) ? mKetten[chain][position].mDaten : 0;
}

bool CSpV::KetteVorhanden(int chain) const
{
    for (int k = 0; k < kPositionen; ++k)
    {
        if (DatenVorhanden(k, chain) != 0)
        {
            return true;
        }
    }
    return false;
}

void CSpV::ResetData()
{
    for (auto& chain : mKetten)
    {
        for (Position& position : chain)
        {
            position = Position{};
        }
    }
}

CSpV::Position& CSpV::At(int position, int chain)
{
    return mKetten[chain][position];
}

const CSpV::Position& CSpV::At(int position, int chain) const
{
    return mKetten[chain][position];
}

#include "platform/basilo/koord.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"

#include <algorithm>

double CKoord::GetTime() const
{
    return mData.m_dAktZeit;
}

double CKoord::GetStartTime() const
{
    return mData.mStartZeit;
}

double CKoord::GetEndTime() const
{
    return mData.mEndZeit;
}

double CKoord::GetWeg(int n) const
{
    return n >= 0 && n < CKesData::kFahrzeuge ? mData.m_dAktWeg[n] : 0.0;
}

void CKoord::FillTimeBounds()
{
    double start = 0.0;
    double end = 0.0;
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        const CWegZeitDat& wz = mData.WZDat(n);
        const CUBEParameter& upa = mData.UPa(n);
        if (upa.mEin == 0 || wz.DatenVorhanden(-1) == 0)
        {
            continue;
        }
        start = std::max(start, wz.ZeitMaxPos() + upa.mZeitOffset);
        end = std::min(end, wz.ZeitMinPos() + upa.mZeitOffset);
    }
    mData.mStartZeit = start;
    mData.mEndZeit = end;
}

void CKoord::FillData(int n, double s, double t, HWND hSender)
{
    mData.m_dAktZeit = t;
    for (int v = 0; v < CKesData::kFahrzeuge; ++v)
    {
        mData.WZDat(v).CalcWZPos(mData, v);
    }
    if (n >= 0 && n < CKesData::kFahrzeuge)
    {
        mData.m_dAktWeg[n] = s;
    }
    mData.SendBroadcastMessage(UM_TIME_CHANGED, 0, 0, hSender);
}

#include "platform/basilo/simu_koord.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/simu_koord_dlg.h"

namespace
{
bool Valid(int i)
{
    return i >= 0 && i < CKesData::kFahrzeuge;
}
} // namespace

void CSimuKoord::FillSimuData(const Werte& werte)
{
    const int i = static_cast<int>(werte[1]);
    if (!Valid(i))
    {
        return;
    }
    mWerte[static_cast<size_t>(i)] = werte;
    mHat[static_cast<size_t>(i)] = true;
    if (mData.m_pSimuKoordDlg)
    {
        mData.m_pSimuKoordDlg->Refresh();
    }
}

bool CSimuKoord::HasData(int i) const
{
    return Valid(i) && mHat[static_cast<size_t>(i)];
}

const CSimuKoord::Werte& CSimuKoord::GetData(int i) const
{
    return mWerte[static_cast<size_t>(Valid(i) ? i : 0)];
}

void CSimuKoord::Reset()
{
    mHat.fill(false);
}

void CSensKoord::FillSensData(double t, int i, const Werte& werte)
{
    if (!Valid(i))
    {
        return;
    }
    mWerte[static_cast<size_t>(i)] = werte;
    mZeit[static_cast<size_t>(i)] = t;
    mHat[static_cast<size_t>(i)] = true;
    if (mData.m_pSensKoordDlg)
    {
        mData.m_pSensKoordDlg->Refresh();
    }
}

bool CSensKoord::HasData(int i) const
{
    return Valid(i) && mHat[static_cast<size_t>(i)];
}

double CSensKoord::GetTime(int i) const
{
    return mZeit[static_cast<size_t>(Valid(i) ? i : 0)];
}

const CSensKoord::Werte& CSensKoord::GetData(int i) const
{
    return mWerte[static_cast<size_t>(Valid(i) ? i : 0)];
}

void CSensKoord::Reset()
{
    mHat.fill(false);
}

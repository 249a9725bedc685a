#include "platform/basilo/weg_zeit_rech_dat.h"

#include "platform/basilo/archive_fields.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/version_tag.h"

CWegZeitRechDat::CWegZeitRechDat()
{
    Loeschen(-1);
}

void CWegZeitRechDat::ClearColumn(int k)
{
    m_nArt[k] = 0;
    mZeit[k] = 0.0;
    mWeg[k] = 0.0;
    mV[k] = 0.0;
    mA[k] = 0.0;
}

void CWegZeitRechDat::CopyColumn(int from, int to)
{
    m_nArt[to] = m_nArt[from];
    mZeit[to] = mZeit[from];
    mWeg[to] = mWeg[from];
    mV[to] = mV[from];
    mA[to] = mA[from];
}

void CWegZeitRechDat::Loeschen(int k)
{
    if (k == -1)
    {
        for (int i = 0; i < kSpalten; ++i)
        {
            ClearColumn(i);
        }
        mFall = 0;
    }
    else if (k >= 0 && k < kSpalten)
    {
        ClearColumn(k);
    }
}

void CWegZeitRechDat::Einfuegen(int k)
{
    if (k < 0 || k >= kSpalten)
    {
        return;
    }
    for (int i = kSpalten - 1; i > k; --i)
    {
        CopyColumn(i - 1, i);
    }
    ClearColumn(k);
}

void CWegZeitRechDat::EntferneLeereZwischenSpalten()
{
    int to = 0;
    for (int from = 0; from < kSpalten; ++from)
    {
        if (m_nArt[from] != 0)
        {
            if (from != to)
            {
                CopyColumn(from, to);
            }
            ++to;
        }
    }
    for (; to < kSpalten; ++to)
    {
        ClearColumn(to);
    }
}

int CWegZeitRechDat::DatenVorhanden(int k) const
{
    if (k == -1)
    {
        for (int i = 0; i < kSpalten; ++i)
        {
            if (m_nArt[i] != 0)
            {
                return 1;
            }
        }
        return 0;
    }
    return k >= 0 && k < kSpalten && m_nArt[k] != 0 ? 1 : 0;
}

void CWegZeitRechDat::Uebertragen(CKesData& data, int n, HWND wnd, int flag) const
{
    if (n < 0 || n >= CKesData::kFahrzeuge)
    {
        return;
    }
    data.WZRechDat(n) = *this;
    if (wnd != nullptr)
    {
        data.SetModifiedFlag(TRUE);
    }
    if (wnd != nullptr || flag != 0)
    {
        data.SendBroadcastMessage(UM_WZDAT_CHANGED, static_cast<WPARAM>(n), 0, wnd);
    }
}

void CWegZeitRechDat::Serialize(CArchive& ar)
{
    Basilo::SerializeVersioned(ar, kVersion, *this);
}

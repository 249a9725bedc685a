#include "platform/kesmod/ab_vor_dlg.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/weg_zeit_dat.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kKmh = 3.6;
}

bool CAbVorDlg::ChangeAbs(CKesData* pData, int fzg, int phase)
{
    if (pData == nullptr || fzg < 0 || fzg >= CKesData::kFahrzeuge || phase < 0 || phase >= CWegZeitDat::kPhasen)
    {
        return false;
    }
    CWegZeitDat& wz = pData->WZDat(fzg);
    const Kollisionsdaten* kolli = pData->mKolliZustand[0].GetFirstKolForFzg(fzg);
    if (wz.m_nArt[phase] != kBremsAusweichPhase || kolli == nullptr || !kolli->mBerechnet || kolli->GetFzg_i(fzg) < 0)
    {
        return false;
    }
    wz.BerechneSummen();
    const double weg = wz.mWeg[phase];
    const double v0 = std::max(kolli->mTeil[kolli->GetFzg_i(fzg)].mV, 0.0);
    const double a = wz.mA[phase];
    double dauer = wz.mDauer[phase];
    if (weg > 0.0)
    {
        if (a == 0.0)
        {
            dauer = v0 > 0.0 ? weg / v0 : dauer;
        }
        else
        {
            const double d = v0 * v0 + 2.0 * a * weg;
            dauer = d >= 0.0 ? (std::sqrt(d) - v0) / a : v0 / -a;
        }
    }
    wz.SetPhase(phase, kBremsAusweichPhase, v0 * kKmh, a, dauer);
    return true;
}

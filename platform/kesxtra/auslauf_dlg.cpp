#include "platform/kesxtra/auslauf_dlg.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/kolli_zustand.h"

#include <algorithm>
#include <vector>

namespace
{
struct Phase
{
    int art = 0;
    double v0Kmh = 0.0; // at the phase's latest moment
    double a = 0.0;     // m/s^2, change of speed per second toward the past
    double dauer = 0.0; // s
};

Phase Verzoegerung(double vSpaet, double vFrueh, double dauer)
{
    Phase p;
    p.art = CAuslaufDlg::kNachKolliPhase;
    p.v0Kmh = std::max(vSpaet, 0.0) * 3.6;
    p.dauer = std::max(dauer, 0.0);
    p.a = p.dauer > 0.0 ? (std::max(vFrueh, 0.0) - std::max(vSpaet, 0.0)) / p.dauer : 0.0;
    return p;
}
} // namespace

bool CAuslaufDlg::Import(int v, CKesData& data, const CKolliZustand& zustand)
{
    if (v < 0 || v >= CKesData::kFahrzeuge)
        return false;
    struct Ereignis
    {
        double zeit, vVor, vNach;
    };
    std::vector<Ereignis> ereignisse;
    for (const Kollisionsdaten& k : zustand.mKollisionen)
    {
        const int j = k.GetFzg_i(v);
        if (j >= 0 && k.mBerechnet)
            ereignisse.push_back({k.mZeit, k.mTeil[j].mV, k.mTeil[j].mVNach});
    }
    if (ereignisse.empty())
        return false;
    std::sort(ereignisse.begin(), ereignisse.end(),
              [](const Ereignis& a, const Ereignis& b) { return a.zeit < b.zeit; });
    const CKolliZustand::Auslauf& auslauf = zustand.mAuslauf[v];
    const double ende = std::max(auslauf.mEnde, ereignisse.back().zeit);

    // From the last moment back to the first collision.
    std::vector<Phase> neu;
    double vSpaet = auslauf.mVEnde;
    double tSpaet = ende;
    for (size_t e = ereignisse.size(); e-- > 0;)
    {
        const Ereignis& ev = ereignisse[e];
        neu.push_back(Verzoegerung(vSpaet, ev.vNach, tSpaet - ev.zeit));
        Phase stoss;
        stoss.art = kKolliPhase;
        stoss.v0Kmh = std::max(ev.vNach, 0.0) * 3.6;
        neu.push_back(stoss);
        vSpaet = ev.vVor;
        tSpaet = ev.zeit;
    }
    CWegZeitDat& wz = data.WZDat(v);
    // The phases up to the collision, as they were (an earlier import's run-out left out).
    for (int k = 0; k < CWegZeitDat::kPhasen && neu.size() < static_cast<size_t>(CWegZeitDat::kPhasen); ++k)
    {
        const int art = wz.m_nArt[k];
        if (art != 0 && art != kKolliPhase && art != kNachKolliPhase)
            neu.push_back({art, wz.mV0[k], wz.mA[k], wz.mDauer[k]});
    }
    const double startWeg = wz.mStartWeg;
    wz.Loeschen();
    wz.mStartWeg = startWeg;
    for (size_t k = 0; k < neu.size() && k < static_cast<size_t>(CWegZeitDat::kPhasen); ++k)
    {
        const Phase& p = neu[k];
        wz.SetPhase(static_cast<int>(k), p.art, p.v0Kmh, p.a, p.dauer);
    }
    wz.BerechneSummen();
    // The first collision lies at the end of the run-out phases: the document's time 0 and path 0.
    const int bisStoss = std::min(static_cast<int>(2 * ereignisse.size()), CWegZeitDat::kPhasen);
    const double dauer = wz.mZeitPunkt[bisStoss] - wz.mZeitPunkt[0];
    const double weg = wz.mWegPunkt[bisStoss];
    CUBEParameter& upa = data.UPa(v);
    upa.mZeitOffset = -dauer;
    upa.mWegOffset = -weg;
    return true;
}

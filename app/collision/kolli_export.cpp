// The export of the collisions and the run-out into the vehicles' path-time data, and the restoring of the
// vehicles' base outlines that the export replaced.
#include "app/collision/kolli_view.h"

#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmod/ab_vor_dlg.h"
#include "platform/kesxtra/auslauf_dlg.h"
#include "platform/kesxtra/kolli_dat.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
constexpr int kKolliPhase = CAuslaufDlg::kKolliPhase;
constexpr int kNachKolliPhase = CAuslaufDlg::kNachKolliPhase;
constexpr int kEndePhase = 9;
constexpr int kMeldungNichtBerechnet = 1872;

// The order in which the export writes the vehicles' path-time data. A vehicle's first collision is placed on the
// document's axes from its partner's data, so the vehicles of the primary collision go first: one whose index lies
// below both of them waits until the others are written.
std::vector<int> ExportReihenfolge(const Kollisionsdaten& primaer)
{
    std::vector<int> zuerst;
    std::vector<int> danach;
    for (int v = 0; v < CKolliDat::kFzg; ++v)
    {
        (v < primaer.mFzg1 && v < primaer.mFzg2 ? danach : zuerst).push_back(v);
    }
    zuerst.insert(zuerst.end(), danach.begin(), danach.end());
    return zuerst;
}

// The earliest collision phase of a vehicle's path-time data (the highest slot of that kind), -1 without one.
int ErsteKolliPhase(const CWegZeitDat& wz)
{
    int stoss = -1;
    for (int k = 0; k < CWegZeitDat::kPhasen; ++k)
    {
        if (wz.m_nArt[k] == kKolliPhase)
        {
            stoss = k;
        }
    }
    return stoss;
}

// Whether every phase from the fourth on is free or ends the motion.
bool FreiAbVierterPhase(const CWegZeitDat& wz)
{
    for (int k = 3; k < CWegZeitDat::kPhasen; ++k)
    {
        if (wz.m_nArt[k] != 0 && wz.m_nArt[k] != kEndePhase)
        {
            return false;
        }
    }
    return true;
}
} // namespace

bool CKolliView::ExportToWegZeit()
{
    CKolliDat& kd = *m_pKolliDat;
    if (m_pDaten == nullptr)
    {
        return false;
    }
    BeginWaitCursor();
    struct WarteEnde
    {
        CKolliView& view;
        ~WarteEnde() { view.EndWaitCursor(); }
    } warteEnde{*this};
    if (!kd.m_bExportSpurverfolgung && kd.m_Kollisionen.size() > 1)
    {
        for (const Kollisionsdaten& k : kd.m_Kollisionen)
        {
            if (!k.mBerechnet)
            {
                FehlerMeldung(this, kMeldungNichtBerechnet);
                return false;
            }
        }
    }
    if (!m_bRechenweise23 && !kd.m_Kollisionen.front().mBerechnet)
    {
        const int akt = kd.GetAktIndex();
        kd.Set_pAkt(0);
        kd.DatBerechnung(true, true);
        kd.Set_pAkt(akt);
        if (!kd.m_Kollisionen.front().mBerechnet)
        {
            return false;
        }
    }
    for (int i = 0; i < kFzg; ++i)
    {
        kd.Reset_Export_Vars(i);
    }

    // First run: the run-out of every vehicle up to the end time.
    const bool auslaufGezeigt = m_bShowAuslauf;
    m_bShowAuslauf = false;
    m_bExportLaeuft = true;
    ResetSimulation();
    if (!kd.m_bExportSpurverfolgung)
    {
        m_bShowAuslauf = auslaufGezeigt;
    }
    RunSilent(m_pDaten->m_dKolliEndZeit, false, &m_StroboListen, false);
    for (int i = 0; i < kFzg; ++i)
    {
        if (kd.m_bFzgAktiv[i])
        {
            kd.Correct_Abschnitte(i);
        }
    }
    for (int v = 0; v < kFzg; ++v)
    {
        if (!kd.m_bFzgAktiv[v])
        {
            continue;
        }
        FillExportLists(v);
        if (!kd.m_bFestHindernis[v])
        {
            WriteCollisionColumns(v);
        }
    }

    // Second run: every collision calculated, the result transferred into the document.
    ResetSimulation();
    kd.m_bAlleRechnen = true;
    RunSilent(m_pDaten->m_dKolliEndZeit, false, &m_StroboListen, false);
    kd.m_bAlleRechnen = false;
    for (int i = 0; i < kFzg; ++i)
    {
        if (kd.m_bFzgAktiv[i])
        {
            kd.Correct_Abschnitte(i);
        }
    }
    kd.GlobalUebertrag();
    m_bShowAuslauf = auslaufGezeigt;
    m_bExportLaeuft = false;

    for (int v : ExportReihenfolge(kd.m_Kollisionen.front()))
    {
        if (kd.m_bFzgAktiv[v])
        {
            ExportVehicle(v);
        }
    }
    kd.GlobalUebertrag();
    m_pDaten->mAssistent.ContinueExternIfCurrPageIs(KesAssist::StepCollisionExported, -1, -1);
    m_pDaten->SetModifiedFlag();
    return true;
}

void CKolliView::FillExportLists(int v)
{
    CKolliDat& kd = *m_pKolliDat;
    const Kollisionsdaten& primaer = kd.m_Kollisionen.front();
    kd.m_bExportiert[v] = true;
    m_pDaten->ResetSpurSaetze(v);
    m_pDaten->SpV(v).ResetData();
    const SimFzgDaten& start = kd.m_SimFzgStart[v];
    const bool vorherBewegt = m_bRechenweise23 ? (start.mV != 0.0 || kd.mSim.Wird_Beschleunigen(v, 0.0))
                                               : (start.mV != 0.0 && primaer.mBerechnet && primaer.GetFzg_i(v) < 0);
    int& n = kd.m_nExportAnzahl[v];
    n = 0;
    if (vorherBewegt)
    {
        kd.m_ExportZeit[v][n] = 0.0;
        kd.m_ExportWert[v][n] = start.mV;
        kd.m_ExportLage[v][n++] = start;
    }
    for (const Kollisionsdaten* k : kd.KolliEreignisse(v))
    {
        if (n >= CKolliDat::kExportWerte - 1)
        {
            break;
        }
        const KolliTeilnehmer& t = k->mTeil[k->GetFzg_i(v)];
        SimFzgDaten lage = k->mZustandGueltig ? k->mZustand[v] : SimFzgDaten{};
        if (!k->mZustandGueltig)
        {
            lage.mX = t.mX;
            lage.mY = t.mY;
            lage.mGierWinkel = t.mGierWinkel;
        }
        lage.mKurs = t.mKursNach;
        kd.m_ExportZeit[v][n] = k->mZeit;
        kd.m_ExportWert[v][n] = t.mVNach;
        kd.m_ExportLage[v][n++] = lage;
    }
    // The run-out end; GlobalUebertrag takes the place where the vehicle comes to rest.
    kd.m_ExportZeit[v][n] = kd.m_AuslaufErgebnis[v].mEnde;
    kd.m_ExportWert[v][n++] = kd.m_AuslaufErgebnis[v].mVEnde;
}

void CKolliView::ExportVehicle(int v)
{
    CKolliDat& kd = *m_pKolliDat;
    const int n = kd.m_nExportAnzahl[v];
    if (n > 0 && n <= CKesData::kSpurSaetze && m_pDaten->mSpurBelegt[v][n - 1] == 1)
    {
        kd.m_ExportLage[v][n - 1] = kd.m_SimFzg[v];
        kd.SchreibeSpurSatz(v, n - 1, CKesData::SpurAuslaufEnde);
    }
    const Kollisionsdaten* erste = kd.GetFirstKolForFzg(v);
    CUBEParameter& upa = m_pDaten->UPa(v);
    const auto wegAnzeigen = [&upa]
    {
        upa.mEin = 1;
        upa.mSichtbar = 1;
        upa.mWegZeit = 1;
        upa.mModus = 6;
    };
    if ((erste != nullptr && erste->mBerechnet) || m_bRechenweise23)
    {
        wegAnzeigen();
    }
    SetKolliVersatz(v);
    if (kd.m_bFestHindernis[v] || !CAuslaufDlg::Import(v, *m_pDaten, kd.Uebertragen()))
    {
        return;
    }
    CWegZeitDat& wz = m_pDaten->WZDat(v);
    // A vehicle whose data end with its first collision stood before it: a last phase of no motion.
    if (FreiAbVierterPhase(wz))
    {
        int frei = 0;
        while (frei < CWegZeitDat::kPhasen && wz.m_nArt[frei] != 0 && wz.m_nArt[frei] != kEndePhase)
        {
            ++frei;
        }
        if (frei < CWegZeitDat::kPhasen)
        {
            wz.SetPhase(frei, kEndePhase, 0.0, 0.0, 0.01);
        }
        wegAnzeigen();
    }
    // The first collision at its place on the document's axes: the data time and path of that collision phase,
    // moved by the offset pair.
    const int stoss = ErsteKolliPhase(wz);
    if (stoss >= 0)
    {
        wz.BerechneSummen();
        upa.mZeitOffset = -wz.mZeitPunkt[stoss] - m_pDaten->mKolliVersatz[v][CKesData::VersatzZeit];
        upa.mWegOffset = -wz.mWegPunkt[stoss] - m_pDaten->mKolliVersatz[v][CKesData::VersatzWeg];
        upa.mStartWegGegeben = 1;
        upa.mStartZeitGegeben = 1;
    }
    // A braking or evasion phase that leads a vehicle into the primary collision belongs to the braking/evasion
    // module of the calculation-module library, which adapts it to the collision. The imported data hold the
    // run-out and collision phases first; the phase after them ends at the vehicle's first collision.
    if (kd.m_Kollisionen.front().GetFzg_i(v) >= 0 && stoss >= 0 && stoss + 1 < CWegZeitDat::kPhasen &&
        wz.m_nArt[stoss + 1] == CAbVorDlg::kBremsAusweichPhase)
    {
        CAbVorDlg::ChangeAbs(m_pDaten, v, stoss + 1);
    }
    wz.CalcWZPos(*m_pDaten, v);
    m_pDaten->BroadcastMessage(UM_WZDAT_CHANGED, static_cast<WPARAM>(v), 0, this);
    m_pDaten->BroadcastMessage(UM_UPA_CHANGED, static_cast<WPARAM>(v), 0, this);
}

void CKolliView::SetKolliVersatz(int v)
{
    CKolliDat& kd = *m_pKolliDat;
    double* versatz = m_pDaten->mKolliVersatz[v];
    versatz[CKesData::VersatzWeg] = 0.0;
    versatz[CKesData::VersatzZeit] = 0.0;
    const Kollisionsdaten& primaer = kd.m_Kollisionen.front();
    const Kollisionsdaten* erste = kd.GetFirstKolForFzg(v);
    if (primaer.GetFzg_i(v) >= 0 || erste == nullptr)
    {
        return;
    }
    // The document's time runs from the primary collision (time 0) toward the past: a later collision lies at
    // minus its time after the primary one.
    const int w = erste->mFzg1 == v ? erste->mFzg2 : erste->mFzg1;
    const double nachPrimaer = erste->mZeit - primaer.mZeit;
    versatz[CKesData::VersatzZeit] = nachPrimaer + (primaer.GetFzg_i(w) < 0 ? kd.m_dZeitVersatz : 0.0);
    if (!Valid(w))
    {
        return;
    }
    // Both vehicles' paths meet at the collision: the partner's path there, turned when they count their paths in
    // opposite directions.
    CWegZeitDat& partner = m_pDaten->WZDat(w);
    const CUBEParameter& partnerUpa = m_pDaten->UPa(w);
    double weg = 0.0;
    double geschw = 0.0;
    partner.WegGeschwRechnen(-nachPrimaer - partnerUpa.mZeitOffset, weg, geschw, 0);
    weg += partnerUpa.mWegOffset;
    const int vorzeichen = partner.mRichtung * m_pDaten->WZDat(v).mRichtung < 0 ? -1 : 1;
    versatz[CKesData::VersatzWeg] = -vorzeichen * weg;
}

void CKolliView::WriteCollisionColumns(int v)
{
    CKolliDat& kd = *m_pKolliDat;
    if (m_pDaten == nullptr || !Valid(v))
    {
        return;
    }
    CWegZeitRechDat rech = m_pDaten->WZRechDat(v);
    for (int k = CWegZeitRechDat::kSpalten; k-- > 0;)
    {
        if (rech.m_nArt[k] == kKolliPhase || rech.m_nArt[k] == kNachKolliPhase)
        {
            rech.Loeschen(k);
        }
    }
    rech.EntferneLeereZwischenSpalten();
    const std::vector<Kollisionsdaten*> ereignisse = kd.KolliEreignisse(v);
    const int n = static_cast<int>(ereignisse.size());
    if (n == 0)
    {
        rech.Uebertragen(*m_pDaten, v, GetSafeHwnd(), 0);
        return;
    }
    // Three columns per collision event: the collision and the two phases after it. The run-out after the last
    // event takes columns 0 and 1, the last event column 2, each earlier event three columns further into the
    // past; the columns the vehicle had (its motion up to its first collision) move behind them.
    const int spalten = 3 * n;
    for (int k = 0; k < spalten; ++k)
    {
        rech.Einfuegen(0);
    }
    const double ende = std::max(kd.m_AuslaufErgebnis[v].mEnde, ereignisse.back()->mZeit);
    for (int e = 0; e < n; ++e)
    {
        Kollisionsdaten& k = *ereignisse[static_cast<size_t>(e)];
        KolliTeilnehmer& t = k.mTeil[k.GetFzg_i(v)];
        const int f = 2 + 3 * (n - 1 - e);
        rech.m_nArt[f] = kKolliPhase;
        rech.mZeit[f] = ende - k.mZeit;
        rech.mV[f] = t.mV * 3.6;
        rech.mA[f] = 0.0;
        rech.m_nArt[f - 1] = kNachKolliPhase;
        rech.mZeit[f - 1] = rech.mZeit[f];
        rech.mV[f - 1] = t.mVNach * 3.6;
        rech.m_nArt[f - 2] = kNachKolliPhase;
        const double tNaechste = e + 1 < n ? ereignisse[static_cast<size_t>(e) + 1]->mZeit : ende;
        rech.mZeit[f - 2] = ende - tNaechste;
        if (e + 1 < n)
        {
            const Kollisionsdaten& naechste = *ereignisse[static_cast<size_t>(e) + 1];
            rech.mV[f - 2] = naechste.mTeil[naechste.GetFzg_i(v)].mV * 3.6;
        }
        else
        {
            rech.mV[f - 2] = kd.m_AuslaufErgebnis[v].mVEnde * 3.6;
        }
        const double dauer = tNaechste - k.mZeit;
        rech.mA[f - 1] = dauer > 0.0 ? (rech.mV[f - 1] - rech.mV[f - 2]) / 3.6 / dauer : 0.0;
        // The vehicle's main-collision column: the column of its collision.
        t.mHauptKolNr = f;
    }
    // Paths: constant deceleration between the columns, counted from the vehicle's last moment.
    double weg = 0.0;
    for (int c = 0; c < spalten; ++c)
    {
        if (c > 0)
        {
            weg += (rech.mV[c - 1] + rech.mV[c]) / 3.6 / 2.0 * (rech.mZeit[c] - rech.mZeit[c - 1]);
        }
        rech.mWeg[c] = weg;
    }
    rech.EntferneLeereZwischenSpalten();
    rech.Uebertragen(*m_pDaten, v, GetSafeHwnd(), 0);
}

void CKolliView::RestoreFzgUmrisse(int phase)
{
    // The path-time data keep no outline per phase here: every phase up to `phase` shows the vehicle's base
    // outline, which is its undeformed contour.
    CKolliDat& kd = *m_pKolliDat;
    if (phase < 0)
    {
        return;
    }
    for (int i = 0; i < kFzg; ++i)
    {
        if (!kd.m_bFzgAktiv[i])
        {
            continue;
        }
        kd.Init_FzgUmrissVorKolli(i);
        RebuildBody(i);
    }
}

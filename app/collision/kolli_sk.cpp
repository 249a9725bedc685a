// Secondary collisions of the collision view: jumping to a collision of the list, taking a collision the run found
// into the list, the outlines a vehicle has after its collisions, and the collision and simulation tool dialogs.
#include "app/collision/kolli_frame.h"
#include "app/collision/kolli_view.h"

#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesxtra/kes_xtra_masks.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/kesxtra/kolli_dlg.h"
#include "platform/kesxtra/kolli_simul_tool_dlg.h"
#include "platform/mfc/win_app.h"

#include <algorithm>

namespace
{
constexpr int kMaxNummer = 15;
} // namespace

void CKolliView::Jump_to_SK(int a, bool redraw)
{
    CKolliDat& kd = *m_pKolliDat;
    const int anzahl = static_cast<int>(kd.m_Kollisionen.size());
    if (a < -1 || (a == -1 && !m_bRechenweise23) || std::max(a, 0) >= anzahl)
    {
        return;
    }
    if (a >= 0 && !kd.m_Kollisionen[static_cast<size_t>(a)].mBerechnet && a > m_nAktSK)
    {
        return;
    }
    CKolliFrame* frame = GetKolliFrame();
    if (a >= 0)
    {
        if (m_bRechenweise23 && m_pDaten != nullptr)
        {
            m_pDaten->m_nRechenweise = 3;
            OpenKolliDlg();
        }
        m_bNotStarted = a == 0 && !m_bRechenweise23;
        m_nAktSK = a;
        kd.Set_pAkt(a);
        if (frame != nullptr)
        {
            frame->ShowSKNumber(a);
        }
        m_tAkt = kd.pAkt->mZeit;
        kd.Set_mSim_to_pAkt(false);
    }
    else
    {
        m_nAktSK = 0;
        kd.Set_pAkt(0);
        if (frame != nullptr)
        {
            frame->ShowSKNumber(0);
        }
        m_tAkt = 0.0;
        kd.Set_mSim_to_pAkt(true);
        m_bNotStarted = true;
    }
    m_tStart = m_tAkt;
    for (auto& block : kd.m_dBlock)
    {
        std::fill(std::begin(block), std::end(block), 0.0);
    }
    if (a == -1)
    {
        kd.m_tSimStart[0] = kd.m_tSimStart[1] = 0.0;
    }
    else
    {
        kd.Set_mSim_to_pAktSED();
    }
    StopRun();
    // Outlines at the collision.
    for (int i = 0; i < kFzg; ++i)
    {
        if (a <= 0)
        {
            if (!kd.m_bFzgAktiv[i])
            {
                continue;
            }
            if (kd.m_bDeformiert)
            {
                SwitchOutline(i, kd.pAkt->mZeit);
                kd.Init_FzgUmrissVorKolli(i);
            }
        }
        else if (kd.m_bDeformiert)
        {
            LoadOutlineForSK(i, a);
        }
    }
    if (redraw)
    {
        m_bSensorFlags = true;
        const double t = a == -1 ? 0.0 : kd.pAkt->mZeit;
        for (int i = 0; i < kFzg; ++i)
        {
            if (!kd.m_bFzgAktiv[i])
            {
                continue;
            }
            UpdateVehicleAtTime(t, i);
            const int umriss = kd.FzgUmrissNeeded(i, m_tAkt);
            if (umriss != kd.m_nUmriss[i])
            {
                kd.Init_FzgUmriss(i, umriss);
            }
            if (kd.m_bDeformiert)
            {
                RebuildBody(i);
            }
            else
            {
                SwitchOutline(i, t);
            }
            SetWheelAngles(i);
        }
        Flush3D();
        m_bSensorFlags = false;
        BroadcastKolliTime();
        m_bStopped = false;
        RepaintData();
        if (m_bRunning)
        {
            Update_TanPos_from_RechenDat();
        }
    }
    UpdateCollisionWorkModes();
}

bool CKolliView::TakeSecondaryCollision()
{
    CKolliDat& kd = *m_pKolliDat;
    m_bPause = true;
    m_bPaceRealTime = true;
    m_bStepN = false;
    const int anzahl = static_cast<int>(kd.m_Kollisionen.size());
    const Kollisionsdaten& primaer = kd.m_Kollisionen.front();
    int i = 0;
    if (m_tAkt > primaer.mZeit)
    {
        while (i < m_nAktSK && i < anzahl - 1 && m_tAkt > kd.m_Kollisionen[static_cast<size_t>(i)].mZeit)
        {
            ++i;
        }
    }
    if (!(i < anzahl - 1 || (i == anzahl - 1 && m_bRechenweise23)))
    {
        return false;
    }
    if (m_tAkt > primaer.mZeit && (!m_bRecording || primaer.mZeit > 0.0))
    {
        m_nAktSK = i + 1;
    }
    if (m_nAktSK >= anzahl)
    {
        return false;
    }
    // The vehicles of the collision before the new one get the hidden value as their course-tracking flag.
    for (const int n : {kd.pAkt->mFzg1, kd.pAkt->mFzg2})
    {
        if (Valid(n))
        {
            kd.m_bKursverfolgung[n] = kd.m_bSKVersteckt;
        }
    }
    int a = -1;
    int b = -1;
    if (kd.m_bNeueKollision)
    {
        if (m_nAktSK > 0)
        {
            a = m_pDaten != nullptr ? kd.m_nLetzteKolliFzg[0] : kd.m_nNeuFzg1;
            b = m_pDaten != nullptr ? kd.m_nLetzteKolliFzg[1] : kd.m_nNeuFzg2;
            // The vehicle shared with the previous collision comes second when it was that collision's first.
            const Kollisionsdaten& vorher = kd.m_Kollisionen[static_cast<size_t>(m_nAktSK - 1)];
            if (a == vorher.mFzg1 && b != vorher.mFzg1)
            {
                std::swap(a, b);
            }
        }
        else
        {
            a = kd.m_nNeuFzg1;
            b = kd.m_nNeuFzg2;
        }
        for (const int n : {a, b})
        {
            if (Valid(n))
            {
                m_bFzgUnveraendert[n] = false;
            }
        }
        Kollisionsdaten& neu = kd.m_Kollisionen[static_cast<size_t>(m_nAktSK)];
        neu.mFzg1 = a;
        neu.mFzg2 = b;
        if (m_nAktSK == 0 && m_bRecording)
        {
            for (KolliTeilnehmer& t : neu.mTeil)
            {
                t.mHauptKolNr = std::max(t.mHauptKolNr, 2);
            }
            for (int j = 0; j < 2; ++j)
            {
                const int n = j == 0 ? a : b;
                if (Valid(n) && neu.mTeil[j].mVNach == 0.0)
                {
                    kd.m_tLetzteKolli[n] = m_tAkt;
                }
            }
            if (neu.mZeit == 0.0 || !neu.mBerechnet)
            {
                neu.mZeit = m_tAkt;
            }
        }
        if (m_nAktSK > 0)
        {
            Kollisionsdaten& vorher = kd.m_Kollisionen[static_cast<size_t>(m_nAktSK - 1)];
            const bool gleichesPaar =
                (vorher.mFzg1 == a && vorher.mFzg2 == b) || (vorher.mFzg1 == b && vorher.mFzg2 == a);
            if (!gleichesPaar || m_tAkt > vorher.mZeit + kd.m_dToleranzZeit)
            {
                // A new collision event: the next number, carried over to the later records of the old one.
                if (neu.mNummer < kMaxNummer)
                {
                    const int alt = neu.mNummer;
                    neu.mNummer = vorher.mNummer + 1;
                    for (size_t k = static_cast<size_t>(m_nAktSK) + 1; k < kd.m_Kollisionen.size(); ++k)
                    {
                        if (kd.m_Kollisionen[k].mNummer == alt)
                        {
                            kd.m_Kollisionen[k].mNummer = neu.mNummer;
                        }
                    }
                }
                for (const int n : {a, b})
                {
                    if (Valid(n) && vorher.GetFzg_i(n) < 0 && kd.m_nKolliArt[n] == 1)
                    {
                        neu.mZeit = m_tAkt;
                        kd.m_tLetzteKolli[n] = m_tAkt;
                    }
                }
            }
            else
            {
                // The same pair within the tolerance: one collision event.
                neu.mFzg1 = vorher.mFzg1;
                neu.mFzg2 = vorher.mFzg2;
                a = neu.mFzg1;
                b = neu.mFzg2;
                neu.mTeil[0].mHauptKolNr = vorher.mTeil[0].mHauptKolNr;
                neu.mTeil[1].mHauptKolNr = vorher.mTeil[1].mHauptKolNr;
                neu.mNummer = vorher.mNummer;
            }
            kd.Determine_SKMIN_SKMAX();
        }
    }
    else
    {
        a = kd.m_Kollisionen[static_cast<size_t>(m_nAktSK)].mFzg1;
        b = kd.m_Kollisionen[static_cast<size_t>(m_nAktSK)].mFzg2;
    }
    kd.m_Kollisionen[static_cast<size_t>(m_nAktSK)].mZeit = m_tAkt;
    kd.Set_pAkt(m_nAktSK);
    if (!kd.m_bSilent)
    {
        if (CKolliFrame* frame = GetKolliFrame())
        {
            frame->ShowSKNumber(m_nAktSK);
        }
    }
    if (Valid(a) && Valid(b))
    {
        kd.Simu_to_Kolli(m_nAktSK, true, a, b);
        const bool automatic = m_pDaten != nullptr && m_pDaten->m_bKolliAutoSK != 0;
        if (automatic || automatic != kd.m_bAlleRechnen)
        {
            if (!kd.pAkt->mBerechnet && (automatic || kd.m_bAlleRechnen))
            {
                kd.DatBerechnung();
            }
            if (kd.m_bDeformiert && kd.m_bKolliMarken)
            {
                DeformOutline(a, true);
                DeformOutline(b, true);
            }
        }
        m_bStopped = !kd.pAkt->mBerechnet;
    }
    return true;
}

void CKolliView::LoadOutlineForSK(int v, int a)
{
    CKolliDat& kd = *m_pKolliDat;
    if (!Valid(v) || !kd.m_bFzgAktiv[v])
    {
        return;
    }
    const int anzahl = static_cast<int>(kd.m_Kollisionen.size());
    const KolliTeilnehmer* quelle = nullptr;
    if (a > 0)
    {
        for (int k = std::min(a - 1, anzahl - 1); k >= 0 && quelle == nullptr; --k)
        {
            const Kollisionsdaten& r = kd.m_Kollisionen[static_cast<size_t>(k)];
            const int j = r.GetFzg_i(v);
            if (j >= 0 && r.mTeil[j].mKonturNachGueltig)
            {
                quelle = &r.mTeil[j];
            }
        }
    }
    else if (a == 0)
    {
        const Kollisionsdaten& r = kd.m_Kollisionen.front();
        const int j = r.GetFzg_i(v);
        if (j >= 0 && r.mTeil[j].mKonturNachGueltig)
        {
            quelle = &r.mTeil[j];
        }
    }
    if (quelle == nullptr)
    {
        kd.Init_FzgUmrissVorKolli(v);
        SwitchOutline(v, m_tAkt);
        return;
    }
    for (int p = 0; p < CKolliDat::kKonturPunkte; ++p)
    {
        kd.m_KonturPts[v][p] = CDPoint(quelle->mKonturNach[p][0], quelle->mKonturNach[p][1]);
    }
    kd.m_nUmriss[v] = kd.FzgUmrissNeeded(v, 0.0);
    kd.Calc_Norm_KP_from_KonturPts(v, kd.m_nUmriss[v]);
    RebuildBody(v);
}

void CKolliView::DeleteSecondaryCollisions()
{
    CKolliDat& kd = *m_pKolliDat;
    kd.LoescheSekKoll(m_bRechenweise23 ? 0 : 1);
    if (m_bRechenweise23)
    {
        kd.m_Kollisionen.front().mBerechnet = false;
    }
    if (m_nAktSK >= static_cast<int>(kd.m_Kollisionen.size()))
    {
        m_nAktSK = static_cast<int>(kd.m_Kollisionen.size()) - 1;
    }
}

void CKolliView::OpenKolliDlg()
{
    CKolliDat& kd = *m_pKolliDat;
    if (kd.m_pKolliDlg != nullptr || m_pDaten == nullptr)
    {
        return;
    }
    const int wahl = KesCfg.mStandardMaskengroesse;
    const int maske =
        wahl == 0 ? static_cast<int>(CKolliDlg::kMaskeMittel)
                  : (wahl == 1 ? static_cast<int>(CKolliDlg::kMaskeGross) : static_cast<int>(CKolliDlg::kMaskeKlein));
    ExecuteKesXtraRechnungsMaske(maske, m_pDaten);
    if (auto* dlg = dynamic_cast<CKolliDlg*>(CMDIRechDialog::FindMDIRechDialogByDlgId(m_pDaten, maske)))
    {
        dlg->SetKolliDat(&kd);
    }
}

void CKolliView::OpenSimulToolDlg()
{
    if (CKolliSimulToolDlg* offen = CKolliSimulToolDlg::KolliSimulToolDlg; offen != nullptr && offen->GetSafeHwnd())
    {
        offen->SetFocus();
        return;
    }
    auto* dlg = new CKolliSimulToolDlg(m_pDaten, m_pKolliDat.get());
    if (!dlg->DoModeless(AfxGetMainWnd()))
    {
        delete dlg;
        FehlerMeldung(this, 1001);
    }
}

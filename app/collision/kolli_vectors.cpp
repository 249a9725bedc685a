// The overlay of the current collision (tangent, impulse triangles, velocity vectors) and the visibility of the
// overlay and of the run-out positions.
#include "app/collision/kolli_view.h"

#include "app/collision/kolli_frame.h"
#include "app/collision/kolli_strings.h"
#include "app/views2d/movie_strings.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_dummy.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/kesmv/mv_vector.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/kesxtra/kolli_dlg.h"

#include <algorithm>
#include <cmath>
#include <iterator>

KolliImpulsDreieck CKolliView::ImpulsDreieck(int k) const
{
    return KolliImpulsDreieckVon(*m_pKolliDat, m_pDaten, k);
}

void CKolliView::UpdateCollisionVectors()
{
    CKolliDat& kd = *m_pKolliDat;
    const Kollisionsdaten* akt = kd.pAkt;
    if (kd.m_bSilent || !akt)
    {
        return;
    }
    const int fzg[2] = {akt->mFzg1, akt->mFzg2};
    for (int k = 0; k < 2; ++k)
    {
        if (fzg[k] >= 0 && m_pDaten)
        {
            const COLORREF c = m_pDaten->GetColor(kFzgColorIdx + fzg[k]);
            for (int j = 0; j < 3; ++j)
            {
                if (m_pImpulsVektor[3 * k + j])
                {
                    m_pImpulsVektor[3 * k + j]->GetPaintAttr().SetFgRGBColor(c);
                }
            }
            for (int j = 0; j < 2; ++j)
            {
                if (m_pGeschwVektor[2 * k + j])
                {
                    m_pGeschwVektor[2 * k + j]->GetPaintAttr().SetFgRGBColor(c);
                }
            }
        }
        const int nr = fzg[k] + 1;
        const UINT impulsNamen[3] = {IDS_AUSL_EINLAUFIMPULS, IDS_AUSL_AUSLAUFIMPULS, IDS_AUSL_STOSSANTRIEB};
        for (int j = 0; j < 3; ++j)
        {
            if (m_pImpulsVektor[3 * k + j])
            {
                m_pImpulsVektor[3 * k + j]->SetName(KolliString(impulsNamen[j], nr));
            }
        }
        if (m_pGeschwVektor[2 * k])
        {
            m_pGeschwVektor[2 * k]->SetName(KolliString(IDS_AUSL_ANFANGSGESCHW, nr));
        }
        if (m_pGeschwVektor[2 * k + 1])
        {
            m_pGeschwVektor[2 * k + 1]->SetName(KolliString(IDS_AUSL_AUSLAUFGESCHW, nr));
        }
    }

    const MvPoint punkt{akt->mStossX * 100.0, akt->mStossY * 100.0};
    if (m_pTangente)
    {
        m_pTangente->SetOpening(std::atan(akt->mMu));
        m_pTangente->SetRotation(akt->mTangentenWinkel);
        m_pTangente->SetOrigin(punkt);
    }
    for (CMvDummy* anker : {m_pImpulsAnker, m_pGeschwAnker[0], m_pGeschwAnker[1]})
    {
        if (anker)
        {
            anker->SetOrigin(punkt);
        }
    }
    for (int k = 0; k < 2; ++k)
    {
        const int n = fzg[k];
        if (!Valid(n))
        {
            continue;
        }
        const KolliImpulsDreieck d = ImpulsDreieck(k);
        if (CMvVector* v = m_pImpulsVektor[3 * k])
        {
            v->SetVector(MvPoint{-d.P.x, -d.P.y}, d.P);
        }
        if (CMvVector* v = m_pImpulsVektor[3 * k + 1])
        {
            v->SetVector(MvPoint{-d.P.x, -d.P.y}, d.PNach);
        }
        if (CMvVector* v = m_pImpulsVektor[3 * k + 2])
        {
            v->SetVector(MvPoint{}, d.S);
        }
        // The velocities the collision data shows: before the collision and at the start of the run-out.
        const KolliTeilnehmer& t = akt->mTeil[k];
        const bool fest = kd.m_bFestHindernis[n];
        if (CMvVector* v = m_pGeschwVektor[2 * k])
        {
            v->SetVector(MvPoint{}, fest ? MvPoint{} : Polar(t.mV, t.mKurs));
        }
        if (CMvVector* v = m_pGeschwVektor[2 * k + 1])
        {
            v->SetVector(MvPoint{}, fest ? MvPoint{} : Polar(t.mVNach, t.mKursNach));
        }
    }
    m_bNichtBerechnet = !akt->mBerechnet;
    UpdateOverlayVisibility(true);
    Redraw();
}

bool CKolliView::AnkerSoll(bool show, bool schalter) const
{
    const Kollisionsdaten* primaer = Primaer();
    if (!show || !schalter || !primaer || !primaer->mBerechnet)
    {
        return false;
    }
    const int methode = m_pDaten ? m_pDaten->m_nRechenweise : 1;
    if (methode == 2)
    {
        return false;
    }
    return methode != 3 || primaer->mZeit <= m_tAkt;
}

void CKolliView::UpdateOverlayVisibility(bool show)
{
    CKolliDat& kd = *m_pKolliDat;
    if (kd.m_bSilent)
    {
        return;
    }
    const Kollisionsdaten* primaer = Primaer();
    const int methode = m_pDaten ? m_pDaten->m_nRechenweise : 1;
    if (m_pTangente)
    {
        if (!m_pTangente->IsVisible() && !m_bRechenweise23)
        {
            InvalidateView();
        }
        if (show)
        {
            const bool dialog = kd.m_pKolliDlg && kd.m_pKolliDlg->GetSafeHwnd();
            const bool methode3 = methode == 3 && primaer && primaer->mBerechnet && dialog;
            // The tangent and its friction cone belong to a collision of two vehicles with data.
            const bool paar = kd.pAkt && FzgVorhanden(kd.pAkt->mFzg1) && FzgVorhanden(kd.pAkt->mFzg2);
            m_pTangente->SetVisible(paar && (!IsMethode23() || methode3));
        }
    }
    const struct
    {
        CMvDummy* anker;
        bool schalter;
    } gruppen[] = {
        {m_pImpulsAnker, m_bShowImpulse}, {m_pGeschwAnker[0], m_bShowGeschw[0]}, {m_pGeschwAnker[1], m_bShowGeschw[1]}};
    for (const auto& g : gruppen)
    {
        if (!g.anker)
        {
            continue;
        }
        const bool soll = AnkerSoll(show, g.schalter);
        if (g.anker->IsVisible() != soll)
        {
            g.anker->SetVisible(soll);
            InvalidateView();
        }
    }
    const int first = primaer ? primaer->mFzg1 : -1;
    if (!Valid(first) || !m_pAuslaufFzg[first] || m_bExportLaeuft)
    {
        return;
    }
    const bool soll = show && IsAuslaufVisible();
    if (m_pAuslaufFzg[first]->IsVisible() != soll)
    {
        for (CMvDummyFzg* a : m_pAuslaufFzg)
        {
            if (a)
            {
                InvalObj(a);
            }
        }
    }
    for (int j = 0; j < kFzg; ++j)
    {
        if (m_pAuslaufFzg[j])
        {
            m_pAuslaufFzg[j]->SetVisible(soll && kd.m_bFzgAktiv[j] && !kd.m_bFestHindernis[j]);
        }
    }
}

void CKolliView::HideAuslauf()
{
    m_bShowAuslauf = false;
    m_bShowStrobes = false;
    if (CKolliFrame* frame = GetKolliFrame())
    {
        frame->GetKolliToolBar().OnUpdateCmdUI(frame, FALSE);
    }
    for (int i = 0; i < kFzg; ++i)
    {
        UpdateAuslaufVisibility(i, false);
    }
    Redraw();
}

void CKolliView::UpdateAuslaufVisibility(int i, bool redraw)
{
    CMvDummyFzg* auslauf = GetAuslaufFzg(i);
    if (!auslauf || m_bExportLaeuft)
    {
        return;
    }
    const bool soll = m_bShowAuslauf && m_pFzg[i] && m_pFzg[i]->IsVisible() && !m_pKolliDat->m_bFestHindernis[i];
    const bool changed = auslauf->IsVisible() != soll;
    auslauf->SetVisible(soll);
    if (redraw && changed)
    {
        Redraw();
    }
}

void CKolliView::Update_TanPos_from_RechenDat()
{
    if (!m_pTangente)
    {
        return;
    }
    m_pTangente->SetOrigin(MvPoint{m_pKolliDat->m_TangentePos.x, m_pKolliDat->m_TangentePos.y});
    if (m_pKolliDat->pAkt)
    {
        m_pTangente->SetRotation(m_pKolliDat->pAkt->mTangentenWinkel);
    }
}

KolliSimuKoord CKolliView::SimuKoordWerte(int i, double t) const
{
    return KolliSimuKoordWerte(*m_pKolliDat,
                               KolliRunLage{m_nAktSK, m_bRechenweise23, m_pDaten ? m_pDaten->m_nRechenweise : 1}, i, t);
}

void CKolliView::FillSimuKoord(int i, double t)
{
    if (!Valid(i))
    {
        return;
    }
    m_LetzteSimuKoord[i] = SimuKoordWerte(i, t);
    if (m_pDaten)
    {
        CSimuKoord::Werte werte;
        std::copy(std::begin(m_LetzteSimuKoord[i].werte), std::end(m_LetzteSimuKoord[i].werte), werte.begin());
        m_pDaten->m_SimuKoord.FillSimuData(werte);
    }
}

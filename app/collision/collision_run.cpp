// The stepping of the collision run over the collision data.
#include "app/collision/collision_run.h"

#include "platform/kesxtra/kolli_dat.h"

bool CKolliRun::Bewegt(int i, double t, KolliRegel regel) const
{
    if (i < 0 || i >= kFzg || !m_kd->m_bFzgAktiv[i])
    {
        return false;
    }
    const bool fest = m_kd->m_bFestHindernis[i];
    const bool ruht = m_kd->m_bInRuhe[i];
    if (regel == KolliRegel::Animiert)
    {
        return t == 0.0 || ((!ruht || m_kd->m_bNeueKollision) && !fest);
    }
    return !fest && (!ruht || t <= 0.0);
}

bool CKolliRun::AlleInRuhe() const
{
    for (int i = 0; i < kFzg; ++i)
    {
        if (m_kd->m_bFzgAktiv[i] && !m_kd->m_bInRuhe[i])
        {
            return false;
        }
    }
    return true;
}

void CKolliRun::SetzeZeit(double t)
{
    m_tAkt = m_tSim = m_kd->m_tSim = t;
}

KolliHalt CKolliRun::Strecke::Advance(double to)
{
    CKolliDat& kd = *m_run.m_kd;
    for (;;)
    {
        if (m_k >= m_nMaxSchritte)
        {
            return KolliHalt::Schrittgrenze;
        }
        const double t = Zeit(m_k);
        m_run.SetzeZeit(t);
        if (!(t < to))
        {
            return KolliHalt::Erreicht;
        }
        // In the silent run every step at or before 0 starts from the state at the current collision (the
        // animated run loads that state once, before its stretch).
        if (m_regel == KolliRegel::Still && t <= 0.0)
        {
            kd.pAktSED_to_Sim();
        }
        for (int i = 0; i < kFzg; ++i)
        {
            m_bWarInRuhe[i] = kd.m_bInRuhe[i];
            if (!m_run.Bewegt(i, t, m_regel))
            {
                continue;
            }
            if (m_VorFahrzeug)
            {
                m_VorFahrzeug(i, t);
            }
            kd.AuslaufPosition(i, t, m_d, kd.m_bAufzeichnung);
        }
        kd.mSim.DoNewCollisionDetection(t);
        ++m_k;
        if (m_NachSchritt && !m_NachSchritt(t))
        {
            return KolliHalt::Angehalten;
        }
        if (kd.m_bNeueKollision)
        {
            return KolliHalt::Kollision;
        }
        if (m_run.AlleInRuhe())
        {
            return KolliHalt::Ruhe;
        }
    }
}
